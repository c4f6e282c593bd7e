#pragma once

#include "gameplay/enemies/boss/ai/UAIBehaviour.h"

namespace gameplay {

/// Keeps the boss turned to the car: what it does when nothing else scores higher.
class LookAtEnemyBehaviour final : public UAIBehaviour {
public:
    explicit LookAtEnemyBehaviour(float score) : _score(score) {}

    float Evaluate(const UAIContext&) override { return _score; }
    void Enter() override { StartRoutine(Look()); }
    void Exit() override { StopRoutines(); }

private:
    Task Look();

    float _score;
};

}  // namespace gameplay
