#pragma once

#include "engine/scene/Component.h"

namespace foundation {

/// Keeps a copy of its world position for inspection.
class PositionDisplay final : public Component {
public:
    const Vec3& Position() const { return _position; }

private:
    void OnUpdate() override { _position = Object().Position(); }

    Vec3 _position;
};

}  // namespace foundation
