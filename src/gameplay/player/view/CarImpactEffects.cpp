/*
 * Events of the car, its landings and its collisions each end in a sound with a camera shake, some
 * with particles too. The fixed update records the velocity and the time spent in the air, and the
 * collision handler judges the force of a hit by that recorded velocity.
 */
#include "gameplay/player/view/CarImpactEffects.h"

#include "engine/camera/CameraBrain.h"
#include "engine/di/Container.h"
#include "foundation/effects/PlayEffect.h"

namespace gameplay {
namespace {

/// Anything slower is a nudge.
constexpr float ImpactSpeed = 4;
/// Anything shorter is a bump in the road.
constexpr float JumpTime = 0.3f;

}  // namespace

void CarImpactEffects::Inject(Container& container) {
    _audioPlayer = container.Resolve<AudioService>().Player3D();
    _pool = container.Resolve<ISceneObjectPool>();
    _settings.Car->Died.Subscribe(this, [this] { Play("impacts/explosion-big", 0.7f, AudioPriority::High); });
    _settings.Car->Revived.Subscribe(this, [this] { Play("run/revive", 0.2f, AudioPriority::High); });
}

void CarImpactEffects::OnFixedUpdate() {
    const PBMovementCore& core = *_settings.Car->Movement();
    // A pause leaves the air time and the recorded velocity as they were, so a jump carries on
    // counting afterwards.
    if (core.IsPaused()) return;
    _approachVelocity = core.CurrentVelocity();
    if (!core.IsGrounded()) {
        _timeInAir += Time::FixedDeltaTime;
    } else if (std::exchange(_timeInAir, 0) > JumpTime) {
        _settings.LandingEffect->Restart();
        Play("car/land", 0.25f);
    }
}

void CarImpactEffects::OnCollisionEnter(const Collision& collision) {
    const SceneObject& other = collision.Other->Object();
    // Comes before the speed test, so even a gentle touch between cars is heard.
    if (other.Get<PBMovementCore>()) return Play("car/crash", 0.35f, AudioPriority::High);
    // Only the speed into the surface counts. Driving at 10 straight into a wall gives 10, while
    // scraping along it at the same speed gives almost 0 and is ignored.
    if (-glm::dot(_approachVelocity, collision.Normal) < ImpactSpeed) return;

    if (other.GetLayer() == Layers::Enemy) {
        Play("car/ram", 0.08f);
    } else if (other.GetLayer() == Layers::Obstacle) {
        PlayEffect(*_pool, _settings.SparksEffect, collision.Point);
        Play("car/bump", 0.2f);
    }
}

void CarImpactEffects::Play(std::string_view sound, float shake, AudioPriority priority) {
    _audioPlayer->Play(Sound(sound), Object(), priority);
    ShakeCamera(shake);
}

}  // namespace gameplay
