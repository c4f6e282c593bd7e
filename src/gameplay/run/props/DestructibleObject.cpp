/*
 * Breaks a prop and, if its flags say so, restores it. A trigger entry on screen or
 * DestructWithImpulse leads to Destruct, which acts once per break, plays the chosen effects and
 * starts Recover. Recover waits until nothing has been inside the trigger for the whole delay,
 * then either grows the prop back in place or clears the spawned parts away and shows it once out
 * of view. _isDestructed stays set until then and blocks further breaks, while _triggersInside is
 * kept up to date throughout.
 */
#include "gameplay/run/props/DestructibleObject.h"

#include "engine/camera/Camera.h"
#include "engine/core/Random.h"
#include "engine/di/Container.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "foundation/effects/PlayEffect.h"
#include "gameplay/Layers.h"
#include "gameplay/enemies/soldier/Enemy.h"
#include "gameplay/health/CollidingDamageDealer.h"
#include "gameplay/player/CommonCamera.h"
#include "kit/audio/AudioService.h"

namespace gameplay {

namespace {

constexpr float MinRecoverDelay = 0.1f;
constexpr float GrowDuration = 0.5f;
constexpr float SinkDuration = 1;
constexpr float SunkHeight = -3;
constexpr float SoundFollowPeriod = 0.2f;
const Vec3 PartsOrigin{0, 0.5f, 0};

/// Lets a piece loose, tumbling away with most of the velocity of what struck it.
void Fling(Rigidbody& piece, const Vec3& blow) {
    constexpr float CarriedShare = 0.8f, Scatter = 6, Lift = 7, Spin = 7;
    const Vec2 aside = Normalized(Random::InsideUnitCircle()) * Scatter;
    // Released first, as a kinematic body does not move by its velocity.
    piece.SetKinematic(false);
    // A level blow of 10 along x gives 8 along x and 7 upwards, plus a scatter 6 long in a random
    // horizontal direction.
    piece.SetVelocity(blow * CarriedShare + Vec3(aside.x, Lift, aside.y));
    piece.SetAngularVelocity(Random::OnUnitSphere() * Spin);
}

}  // namespace

DestructibleObject::DestructibleObject(Settings settings) : _settings(std::move(settings)) {
    // With a delay of 0 the loop in Recover would end before its first frame, without a look at
    // _triggersInside.
    _settings.RecoverDelay = std::max(_settings.RecoverDelay, MinRecoverDelay);
}

void DestructibleObject::Inject(Container& container) {
    _objectsPool = container.Resolve<ISceneObjectPool>();
    _audioPlayer = container.Resolve<AudioService>().Player3D();
    _pauseService = container.Resolve<PauseService>();
    _camera = container.Resolve<CommonCamera>();
    _vibrations = &container.Resolve<VibrationsUtility>();
    _defaultLocalScale = Object().LocalScale();
    _currentCollider = Object().Require<Collider>();
}

void DestructibleObject::OnCreate() {
    if (Has(Crumbly)) {
        for (const Ref<Collider>& piece : _settings.CrumblyObjects) {
            Physics::IgnoreCollision(*piece, Object().Require<Collider>());
            const SceneObject& object = piece->Object();
            _crumblyObjectsData.push_back(
                {object.Require<Rigidbody>(), object.LocalPosition(), object.LocalRotation()});
        }
    }
    if (Has(DestructIntoParts)) {
        for (Renderer* renderer : Object().GetAllInChildren<Renderer>()) {
            // Renderers that are inactive now stay out of the list, so breaking and recovering
            // leave them as they are.
            if (renderer->Object().IsActive()) _mainObjectRenderers.emplace_back(renderer);
        }
    }
}

void DestructibleObject::OnTriggerEnter(Collider& other) {
    // Counted before any check, since each exit counts down without one and Recover relies on the
    // balance.
    ++_triggersInside;
    // An entry off screen is not tried again: the prop stands until the next entry in view.
    if (!_isDestructed && IsVisible()) Destruct(other.Object().GetLayer(), &other);
}

void DestructibleObject::OnTriggerExit(Collider*) {
    --_triggersInside;
}

bool DestructibleObject::IsVisible() const {
    return _camera->Main().Sees(Bounds::Around(_currentCollider->WorldCentre(), _currentCollider->WorldExtents()));
}

void DestructibleObject::DestructWithImpulse(const Vec3& impulse) {
    // Comes first, as it makes the pieces non-kinematic, without which the impulse would not move
    // them. The player's layer lets the vibration play.
    Destruct(Layers::Player, nullptr);
    for (const CrumblyObjectData& piece : _crumblyObjectsData) piece.Body->AddForce(impulse, ForceMode::Impulse);
}

void DestructibleObject::SetPaused(bool isPaused) {
    const auto hold = [isPaused](Rigidbody& piece) { isPaused ? piece.Sleep() : piece.WakeUp(); };
    for (const CrumblyObjectData& piece : _crumblyObjectsData) hold(*piece.Body);
    for (const Ref<DestructibleObjectPart>& part : _destructibleObjectParts) hold(part->Object().Require<Rigidbody>());
}

void DestructibleObject::Destruct(Layer triggerLayer, const Collider* culprit) {
    if (_isDestructed) return;
    Object().SetLayer(Layers::Default);
    _isDestructed = true;

    if (Has(SwapMeshes)) {
        for (const MeshSwap& swap : _settings.SwappingMeshes) swap.Renderer->SetMesh(swap.DestructedMesh);
    }
    if (Has(SpawnParticle) && _objectsPool) PlayParticle();
    // With no body behind it the blow is zero, and the pieces fly by scatter and lift alone.
    Crumble(culprit && culprit->Body() ? culprit->Body()->Velocity() : Vec3(0));
    if (_pauseService) _pauseService->Register(this);
    if (Has(PlaySound)) PlayCollisionSound(culprit);
    for (const Ref<SceneObject>& object : _settings.ActivityChangedObjects) object->SetActive(false);
    if (Has(PlayVibration) && triggerLayer == Layers::Player) _vibrations->Vibrate(_settings.VibrationType);
    if (Has(IsRecoverable)) Run(Recover());
}

void DestructibleObject::PlayParticle() {
    const SceneObject& place = _settings.DestroyParticlePosition ? *_settings.DestroyParticlePosition : Object();
    PlayEffect(*_objectsPool, _settings.ParticleTemplate, place.Position());
}

void DestructibleObject::Crumble(const Vec3& blow) {
    // The list is empty unless OnCreate saw the Crumbly flag, so no check is needed.
    for (const CrumblyObjectData& piece : _crumblyObjectsData) Fling(*piece.Body, blow);
    if (Has(DestructIntoParts)) SpawnParts(blow);
}

void DestructibleObject::SpawnParts(const Vec3& blow) {
    SetMainRenderersEnabled(false);
    for (const Template& source : _settings.PartsTemplates) {
        if (!source) continue;
        auto& part = _objectsPool->Get<DestructibleObjectPart>(source);
        part.SetSource(source);
        SceneObject& object = part.Object();
        object.SetParent(nullptr);
        object.SetPosition(Object().TransformPoint(PartsOrigin));
        object.SetLocalScale(1);
        object.SetActive(true);
        Fling(object.Require<Rigidbody>(), blow);
        _destructibleObjectParts.emplace_back(part);
    }
}

void DestructibleObject::PlayCollisionSound(const Collider* culprit) {
    const auto* dealer = culprit ? culprit->Object().Get<CollidingDamageDealer>() : nullptr;
    // Strictly below 5: at 4.9 the slow sound plays, at 5 the normal one.
    if (Has(HaveSlowSound) && dealer && dealer->Speed() < CollisionSounds::SlowSpeed) {
        _audioPlayer->Play(_settings.Sounds.Slow, Object());
        return;
    }
    const Ref<IPlayer3DAgent> agent = _audioPlayer->TryGetAgent(AudioPriority::High);
    agent->Play(_settings.Sounds.Normal, Object(), true, true, SoundFollowPeriod);
    if (culprit && culprit->Object().Get<Enemy>()) agent->SetVolume(agent->Volume() / 2);
}

void DestructibleObject::SetMainRenderersEnabled(bool isEnabled) {
    for (const Ref<Renderer>& renderer : _mainObjectRenderers) renderer->SetEnabled(isEnabled);
}

Task DestructibleObject::Recover() {
    for (float undisturbed = 0; undisturbed < _settings.RecoverDelay;) {
        co_await NextFrame();
        // Anything inside restarts the wait: with a delay of 1 s, an entry after 0.6 s means
        // another full second once it has left.
        undisturbed = _triggersInside > 0 ? 0 : undisturbed + _pauseService->DeltaTime();
    }
    if (Has(DestructIntoParts)) {
        co_await ClearPartsAway();
        // The renderers come back at once, with no growth to soften it, so this waits until the
        // prop is out of view.
        co_await WaitWhile([this] { return IsVisible(); });
        SetMainRenderersEnabled(true);
    } else {
        GrowBack();
    }
    // Only from here on can the prop break again. After GrowBack it is still growing then, since
    // the tween is not awaited.
    _pauseService->UnRegister(this);
    _isDestructed = false;
    Object().SetLayer(Layers::DestructibleObject);
}

void DestructibleObject::GrowBack() {
    for (const MeshSwap& swap : _settings.SwappingMeshes) swap.Renderer->SetMesh(swap.DefaultMesh);
    for (const CrumblyObjectData& piece : _crumblyObjectsData) {
        // Kinematic first, so that physics does not move the piece out of its restored pose.
        piece.Body->SetKinematic(true);
        piece.Body->Object().SetLocalPosition(piece.DefaultLocalPosition);
        piece.Body->Object().SetLocalRotation(piece.DefaultLocalRotation);
    }
    for (const Ref<SceneObject>& object : _settings.ActivityChangedObjects) object->SetActive(true);
    Object().SetLocalScale(0);
    Tweens::Scale(Object(), _defaultLocalScale, GrowDuration).SetEase(Ease::OutQuart);
}

Task DestructibleObject::ClearPartsAway() {
    // The member is emptied before the sinking starts, so SetPaused no longer holds or wakes these
    // parts.
    for (const Ref<DestructibleObjectPart>& part : std::exchange(_destructibleObjectParts, {})) {
        SceneObject& object = part->Object();
        object.Require<Rigidbody>().SetKinematic(true);
        const Vec3 position = object.Position();
        // The callback holds its own references to the part and the pool, so the return does not
        // read the prop's members.
        Tweens::Move(object, {position.x, SunkHeight, position.z}, SinkDuration)
            .OnComplete([part, pool = _objectsPool] { pool->Return(*part, part->Source()); });
    }
    for (float waited = 0; waited < SinkDuration; waited += _pauseService->DeltaTime()) co_await NextFrame();
}

}  // namespace gameplay
