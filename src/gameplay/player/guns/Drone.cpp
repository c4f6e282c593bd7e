#include "gameplay/player/guns/Drone.h"

#include "engine/feedback/FollowTarget.h"
#include "engine/physics/Physics.h"

namespace gameplay {
namespace {

constexpr float SoundSynchronizeRate = 0.2f;

}  // namespace

void Drone::UpdateProperties() {
    ProjectileGun::UpdateProperties();
    _shotInterval = Group().Get<float>(PropertyId::Delay);
    _projectilesAmount = Group().Get<int>(PropertyId::ParallelTargetsAmount);
}

void Drone::Activate() {
    ProjectileGun::Activate();
    if (!_activeDrone) SpawnDrone();
    _activeDrone->Object().SetActive(true);
    _workPlayer3DAgent = _audioPlayer3D->TryGetAgent(AudioPriority::High);
    if (_workPlayer3DAgent)
        _workPlayer3DAgent->Play(_settings.FlightAudioData, Object(), false, true, SoundSynchronizeRate);
}

void Drone::Deactivate() {
    if (const Ref<IPlayer3DAgent> agent = std::exchange(_workPlayer3DAgent, nullptr)) agent->Return();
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
    const float angle = 2 * Pi * static_cast<float>(index) / static_cast<float>(_projectilesAmount);
    Vec3 point = body.Position() + Vec3(std::cos(angle), 0, std::sin(angle)) * _radius;
    if (const auto hit = Physics::Raycast(point, -body.Up(), Physics::Unlimited, LayerMask::All()))
        point.y -= hit->Distance;
    return point;
}

}  // namespace gameplay
