#pragma once

#include "engine/scene/Component.h"

namespace gameplay {

/// A component that acts at the attack event of an animation.
class IAttackAnimationReceiver {
public:
    virtual void OnAttackAnimation() = 0;

protected:
    ~IAttackAnimationReceiver() = default;
};

/// Relays the attack event of the Animator on its object.
class OnAttackAnimationMessageTransmitter final : public Component {
public:
    struct Settings {
        std::vector<Ref<IAttackAnimationReceiver>> Receivers;
    };
    explicit OnAttackAnimationMessageTransmitter(Settings settings) : _settings(std::move(settings)) {}

    /// A receiver that fails is logged, and the next is served.
    void OnAttackAnimation();

private:
    void OnCreate() override;

    Settings _settings;
};

}  // namespace gameplay
