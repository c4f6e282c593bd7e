#pragma once

#include "foundation/pause/PauseService.h"
#include "foundation/pool/ISceneObjectPool.h"
#include "gameplay/Layers.h"
#include "gameplay/enemies/StateMachine.h"

namespace kit {
struct AudioData;
class AudioPlayer3D;
}  // namespace kit

namespace gameplay {

class AnimatorController;
class EnemyWeapon;
class Health;
class SimpleCharController;

/// What a soldier's template gives it.
struct SoldierParts {
    Ref<gameplay::EnemyWeapon> EnemyWeapon;
    Ref<gameplay::AnimatorController> AnimatorController;
    Ref<SimpleCharController> CharController;
    /// Played at each attack.
    const AudioData* VocSounds = nullptr;
    /// Each of the three effects may be empty.
    Template AppearanceParticleTemplate;
    Template DeathParticleTemplate;
    Template HitParticleSystem;
    /// Where a blow shows its effect.
    LayerMask LayerHit = Layers::Player;
    /// It cannot strike a car whose nose points at it.
    bool DisableAttackForEnemiesTurnedFront = false;
};

/// What a soldier shares with its states.
struct CommonFields : SoldierParts {
    IStateSwitcher* StateSwitcher = nullptr;
    SceneObject* Transform = nullptr;
    Ref<SceneObject> Target;
    Ref<gameplay::Health> Health;
    Ref<kit::AudioPlayer3D> AudioPlayer3D;
    Ref<ISceneObjectPool> SceneObjectPool;
    Ref<foundation::PauseService> PauseService;

    float AttackRange = 0;
    float AttackCooldown = 1;
    /// On the level's clock without pauses.
    float LastAttackTime = 0;
    float MovementSpeed = 0;
    float MovementSpeedMul = 1;
    double ApproachDistance = 1;
    bool IsPaused = false;
};

}  // namespace gameplay
