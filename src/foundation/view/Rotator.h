#pragma once

#include "engine/scene/Component.h"

namespace foundation {

/// Spins some objects.
class Rotator final : public Component {
public:
    enum class Space { Self, World };
    struct Settings {
        Vec3 Axis{0, 1, 0};
        Rotator::Space Space = Space::Self;
        /// Degrees per second for each unit of the axis.
        float Speed = 90;
        std::vector<Ref<SceneObject>> Targets;
        bool IsActive = true;
    };
    explicit Rotator(Settings settings) : IsActive(settings.IsActive), _settings(std::move(settings)) {}

    bool IsActive;

private:
    void OnUpdate() override;

    Settings _settings;
};

}  // namespace foundation
