#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace foundation {

/// Lends instances of templates, so that what comes and goes is reused.
class ISceneObjectPool : public Tracked {
public:
    /// An inactive instance, in the state in which it was returned: place it, set it up, then switch it on.
    virtual SceneObject& Get(const Template& source) = 0;

    template <class T>
    T& Get(const Template& source) {
        return Get(source).Require<T>();
    }

    /// Switches the instance off and keeps it. One that is here already, or destroyed, is ignored.
    virtual void Return(SceneObject& instance, const Template& source) = 0;
    void Return(Component& instance, const Template& source) { Return(instance.Object(), source); }
};

}  // namespace foundation
