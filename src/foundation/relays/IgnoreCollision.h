#pragma once

#include "engine/physics/Collider.h"

namespace foundation {

/// Lets colliders pass through each other from the moment that it is created.
class IgnoreCollision final : public Component {
public:
    struct Settings {
        /// Many to many.
        std::vector<Ref<Collider>> MutuallyIgnored;
        /// One to many.
        Ref<Collider> IgnoredCollider;
        std::vector<Ref<Collider>> IgnoredThat;
    };
    explicit IgnoreCollision(Settings settings) : _settings(std::move(settings)) {}

private:
    void OnCreate() override;

    Settings _settings;
};

}  // namespace foundation
