#pragma once

#include "gameplay/enemies/soldier/CommonFields.h"

namespace gameplay {

/// A state of a soldier: a routine that runs from Enter to Exit. Entering it again starts the routine anew.
class EnemyBaseState : public Tracked, public IState {
public:
    explicit EnemyBaseState(CommonFields& fields) : _fields(fields) {}

    /// Does nothing while the soldier is paused, dead or in the pool; the end of a pause enters it again.
    void Enter() final;
    void Exit(const std::function<void()>& onComplete) override;
    virtual void OnAnimationReadyAttack() {}
    void SetPaused(bool isPaused);

protected:
    virtual Task Routine() = 0;

    CommonFields& _fields;

private:
    TaskScope _routine;
};

/// Chases the car until it can attack, or is hit.
class EnemyRunState final : public EnemyBaseState {
public:
    using EnemyBaseState::EnemyBaseState;

    void Exit(const std::function<void()>& onComplete) override;
    void OnAnimationReadyAttack() override;

private:
    Task Routine() override;
    void Chase();
    bool IsCooledDown() const;
};

/// Turns to the car and strikes once.
class EnemyAttackState final : public EnemyBaseState {
public:
    using EnemyBaseState::EnemyBaseState;

private:
    Task Routine() override;
    bool IsBlocked() const;
    void Strike();
};

/// Stands stunned for a moment.
class EnemyReceivedDamageState final : public EnemyBaseState {
public:
    using EnemyBaseState::EnemyBaseState;

private:
    Task Routine() override;
};

/// Was knocked back, and waits for the ground.
class EnemyCarCollisionState final : public EnemyBaseState {
public:
    using EnemyBaseState::EnemyBaseState;

private:
    Task Routine() override;
};

}  // namespace gameplay
