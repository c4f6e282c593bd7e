#pragma once

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Input.h"

namespace foundation {

/// For test scenes: rolls the body on its object with the stick.
class PlayerController final : public Component {
public:
    struct Settings {
        float Speed = 0;
    };
    explicit PlayerController(const Settings& settings) : _speed(settings.Speed) {}

private:
    void OnUpdate() override {
        const Vec3 axes(Input::Get().GetAxis("Horizontal"), 0, Input::Get().GetAxis("Vertical"));
        Object().Require<Rigidbody>().AddTorque(axes * _speed * Time::DeltaTime());
    }

    float _speed;
};

}  // namespace foundation
