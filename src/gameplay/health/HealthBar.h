#pragma once

#include "engine/canvas/controls/Slider.h"
#include "gameplay/health/Health.h"

namespace gameplay {

/// Shows a health as a bar that slides to each new value.
class HealthBar final : public Component {
public:
    struct Settings {
        /// From 0 to 1.
        Ref<engine::Slider> Slider;
        /// May be given later, by SetHealth.
        Ref<gameplay::Health> Health;
    };
    explicit HealthBar(const Settings& settings) : _slider(settings.Slider), _health(settings.Health) {}

    void SetHealth(Ref<Health> health);

private:
    void OnEnable() override { Subscribe(); }
    void OnDisable() override { Unsubscribe(); }

    void Subscribe();
    void Unsubscribe();
    void OnHealthChanged();
    void OnRevive(float restored);
    float ShareOf(float hitPoints) const;

    Ref<Slider> _slider;
    Ref<Health> _health;
};

}  // namespace gameplay
