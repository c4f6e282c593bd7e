/*
 * Holds two objects in opposite active states, set once on construction and then by each call of
 * Switch.
 */
#pragma once

#include "engine/scene/Component.h"

namespace foundation {

/// Shows one of two objects.
class ActiveSwitcher final : public Component {
public:
    struct Settings {
        Ref<SceneObject> Object1;
        Ref<SceneObject> Object2;
        bool IsFirstActive = false;
    };
    explicit ActiveSwitcher(const Settings& settings) : _object1(settings.Object1), _object2(settings.Object2) {
        // Switch dereferences both objects, so the initial state is applied only when both are
        // set.
        if (_object1 && _object2) Switch(settings.IsFirstActive);
    }

    SceneObject& Object1() const { return *_object1; }
    SceneObject& Object2() const { return *_object2; }

    void Switch(bool toFirst) {
        _object1->SetActive(toFirst);
        _object2->SetActive(!toFirst);
    }

private:
    Ref<SceneObject> _object1;
    Ref<SceneObject> _object2;
};

}  // namespace foundation
