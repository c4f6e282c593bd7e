#pragma once

#include "gameplay/enemies/boss/legs/LegRaycast.h"
#include "gameplay/enemies/boss/legs/LegTarget.h"

namespace gameplay {

/// Walks a ring of legs: a foot steps when it has fallen behind and neither of its neighbours is in the air.
class Mech final : public Component {
public:
    struct LegData {
        Ref<LegTarget> Leg;
        Ref<LegRaycast> Raycast;
    };
    explicit Mech(std::vector<LegData> legs) : _legs(std::move(legs)) {}

private:
    void OnUpdate() override;

    std::vector<LegData> _legs;
};

}  // namespace gameplay
