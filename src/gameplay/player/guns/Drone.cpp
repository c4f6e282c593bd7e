/*
 * Replaces the search for a target with a fixed sweep: one shot at each point of a ring around the
 * flying body, then the cooldown. The body comes from the pool on the first activation and is only
 * hidden by Deactivate, so later activations show the same one again.
 */
#include "gameplay/player/guns/Drone.h"

#include "engine/feedback/FollowTarget.h"
#include "engine/physics/Physics.h"
#include "foundation/math/MathExt.h"

namespace gameplay {

void Drone::UpdateProperties() {
    ProjectileGun::UpdateProperties();
    // Set after the base call, which fills both fields from its own choice of properties and
    // defaults.
    _shotInterval = Group().Get<float>(PropertyId::Delay);
    _projectilesAmount = Group().Get<int>(PropertyId::ParallelTargetsAmount);
}

void Drone::Activate() {
    ProjectileGun::Activate();
    if (!_activeDrone) SpawnDrone();
    _activeDrone->Object().SetActive(true);
    _workPlayer3DAgent = _audioPlayer3D->PlayLoop(_settings.FlightAudioData, Object());
}

void Drone::Deactivate() {
    ReturnAgent(_workPlayer3DAgent);
    if (_activeDrone) _activeDrone->Object().SetActive(false);
    ProjectileGun::Deactivate();
}

void Drone::SpawnDrone() {
    _activeDrone = _scenePool->Get<DroneView>(_settings.DroneTemplate);
    SceneObject& body = _activeDrone->Object();
    auto& follow = body.Require<FollowTarget>();
    follow.SetTarget(Object());
    // The first shot may come before the follower's first frame.
    body.SetPosition(Object().Position() + follow.Offset());
    SetProjectileParent(body);
}

Task Drone::AwaitTarget() {
    // The first activation starts this routine before SpawnDrone is called, so it waits a step for
    // the body that RingPoint measures from.
    if (!_activeDrone) co_await NextPhysicsStep();
    while (true) {
        for (int i = 0; i < _projectilesAmount; ++i) {
            _targetPos = RingPoint(i);
            Shoot();
            co_await Delay(_shotInterval);
        }
        co_await Delay(_cooldown);
    }
}

Vec3 Drone::RingPoint(int index) const {
    const SceneObject& body = *_gunSettings.ProjectileParent;
    // With 4 projectiles the turns are 0, 0.25, 0.5 and 0.75.
    const float turn = static_cast<float>(index) / static_cast<float>(_projectilesAmount);
    Vec3 point = MathExt::GetPointOnRing(body.Position(), _radius, turn);
    if (const auto hit = Physics::Raycast(point, -body.Up(), Physics::Unlimited, LayerMask::All()))
        point.y -= hit->Distance;
    return point;
}

}  // namespace gameplay
