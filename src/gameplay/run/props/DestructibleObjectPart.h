#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace gameplay {

/// A pooled piece of a broken prop, on an object with a Rigidbody.
class DestructibleObjectPart final : public Component {
public:
    /// The template that it was taken from, and goes back under.
    const Template& Source() const { return _source; }
    void SetSource(const Template& source) { _source = source; }

private:
    Template _source;
};

}  // namespace gameplay
