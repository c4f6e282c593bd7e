#pragma once

#include "gameplay/enemies/boss/arena/SharedFields.h"

namespace gameplay {

/// A state of an arena. Leaving it undoes all that it did, however early that comes.
class ArenaState : public IState, public Tracked {
public:
    explicit ArenaState(SharedFields& sharedFields) : _sharedFields(sharedFields) {}

    void Exit(const std::function<void()>& onComplete) final;

protected:
    virtual void CleanUp() = 0;

    SharedFields& _sharedFields;
    TaskScope _routines;
};

/// The game stands still while the camera shows the boss's intro.
class BattlePreviewBossState final : public ArenaState {
public:
    using ArenaState::ArenaState;
    void Enter() override;

private:
    void CleanUp() override;
    Task Preview();
    void Finish();
    void SetBossLayer(Layer layer);
};

/// A pointer leads the car to the arena.
class BattleAwaitPlayerState final : public ArenaState {
public:
    using ArenaState::ArenaState;
    void Enter() override;

private:
    static constexpr float CarLengthwiseSize = 2;

    void CleanUp() override;
    void SizeTrigger();
    void OnTouched(Collider& other);
    Task ShowPointer();

    Ref<BoxCollider> _trigger;
    Ref<SceneObject> _pointer;
};

/// The fight behind the fence.
class BattleState final : public ArenaState {
public:
    using ArenaState::ArenaState;
    void Enter() override;

private:
    void CleanUp() override;
    void RaiseFence();
    Task KeepBossInView();
    void OnBossDied();

    std::vector<Ref<SceneObject>> _fenceParts;
};

}  // namespace gameplay
