/*
 * In the camera phase, Direct lets the enabled virtual cameras track their targets, picks a leader
 * and writes its shot to the real camera. During a blend the shot is mixed from a stored start
 * towards the leader, which may itself keep moving. The shake is added only on the way out, so the
 * stored shot stays free of it.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/render/Enabled.h"

namespace engine {

namespace {

/// A jumpy but unbroken path within the unit square.
Vec3 Sway(double time) {
    // The weights of each axis add up to 1, which keeps both within -1 and 1.
    return Vec3(std::sin(time * 61) * 0.7 + std::sin(time * 103) * 0.3,
                std::cos(time * 53) * 0.7 + std::sin(time * 89) * 0.3, 0);
}

}  // namespace

void CameraBrain::OnEnable() {
    World::At(Phase::Cameras).Subscribe(this, &CameraBrain::Direct);
}

void CameraBrain::OnDisable() {
    World::At(Phase::Cameras).Unsubscribe(this);
}

VirtualCamera* CameraBrain::Leader() const {
    // One that drops back to the priority of an older camera hands the lead back to it.
    const auto& cameras = Enabled<VirtualCamera>::All();
    const auto leader = std::ranges::max_element(cameras, {}, &VirtualCamera::Priority);
    return leader == cameras.end() ? nullptr : *leader;
}

bool CameraBrain::IsBlending() const {
    const VirtualCamera* leader = Leader();
    // The second case covers the time between a change of leader and the next Direct, which sets
    // the start.
    return leader && (_blendStart || (_shot && leader != _live.Get()));
}

void CameraBrain::Direct() {
    const float deltaTime = Time::DeltaTime();
    _shakeLeft = std::max(0.f, _shakeLeft - deltaTime);
    // Those without the lead track too, so one that takes over has already caught up.
    for (VirtualCamera* camera : Enabled<VirtualCamera>::All()) camera->Track(deltaTime);
    VirtualCamera* leader = Leader();
    if (!leader) return;

    if (leader != _live.Get()) {
        _live = leader;
        // Empty on the first run, so the first leader is taken at once. A change during a blend
        // starts from the mixed shot.
        _blendStart = _shot;
        _blendTime = 0;
    }
    _blendTime += deltaTime;
    // With a duration of 0 this ends the blend before smoothstep would get two equal edges.
    if (_blendTime >= _settings.BlendDuration) _blendStart.reset();

    Shot shot{leader->Object().Position(), leader->Object().Rotation(), leader->FieldOfView()};
    if (_blendStart) {
        const float share = glm::smoothstep(0.f, _settings.BlendDuration, _blendTime);
        shot = {Lerp(_blendStart->Position, shot.Position, share), Slerp(_blendStart->Rotation, shot.Rotation, share),
                Lerp(_blendStart->FieldOfView, shot.FieldOfView, share)};
    }
    _shot = shot;
    Object().SetPositionAndRotation(shot.Position + shot.Rotation * Sway(Time::Now()) * ShakeStrength(), shot.Rotation);
    Object().Require<Camera>().SetFieldOfView(shot.FieldOfView);
}

float CameraBrain::ShakeStrength() const {
    // Falls in a straight line: 0.4 over 0.35 seconds is down to 0.2 with 0.175 left.
    return _shakeStrength * _shakeLeft / _shakeDuration;
}

void CameraBrain::Shake(float strength, float duration) {
    if (duration <= 0 || strength < ShakeStrength()) return;
    _shakeStrength = strength;
    _shakeDuration = _shakeLeft = duration;
}

void ShakeCamera(float strength, float duration) {
    const Camera* camera = Camera::Main();
    if (CameraBrain* brain = camera ? camera->Object().Get<CameraBrain>() : nullptr) brain->Shake(strength, duration);
}

}  // namespace engine
