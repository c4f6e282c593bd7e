/*
 * Keeps up to _projectilesAmount bombs lying, replacing those that exploded or were left behind.
 * AwaitTarget is the loop: after each cooldown it takes back the far ones and fills the gaps,
 * while an explosion comes back through OnExploded. Both shorten _activeBombs, whose size says how
 * many are due.
 */
#include "gameplay/player/area/BombsAbility.h"

#include "engine/physics/Physics.h"
#include "foundation/math/MathExt.h"

namespace gameplay {
namespace {

/// About the edge of the screen. Enemies seldom go there, so bombs left that far behind would block the weapon for
/// good.
constexpr float LostDistance = 24;

}  // namespace

void BombsAbility::UpdateProperties() {
    ProjectileGun::UpdateProperties();
    _projectilesAmount = Group().Get<int>(PropertyId::MaxAmount);
    _bombTemplate = Group().Get<Template>(PropertyId::Template);
    _charge = {.TriggerRadius = Group().Get<float>(PropertyId::ProjectileTriggerRadius),
               .ExplosiveRadius = Group().Get<float>(PropertyId::ProjectileExplosionRadius),
               .Damage = Group().Get<float>(PropertyId::Damage),
               .VacuumDuration = Group().Get(PropertyId::PrepareDuration, 0.f),
               .TargetLayers = _gunSettings.TargetLayerMask};
}

Task BombsAbility::AwaitTarget() {
    while (true) {
        co_await NextFrame();
        TakeBackLostBombs();
        // SpawnBomb lengthens the list, which ends the loop. With an amount of 5 and 3 still
        // lying, slots 0 and 1 are filled.
        for (int slot = 0; std::ssize(_activeBombs) < _projectilesAmount; ++slot) SpawnBomb(SlotPosition(slot));
        co_await Delay(_cooldown);
    }
}

Vec3 BombsAbility::SlotPosition(int slot) const {
    // Four bombs give turns of 0, 0.25, 0.5 and 0.75. The amount is at least 1 here, or
    // AwaitTarget's loop would not have run.
    const float turn = static_cast<float>(slot) / static_cast<float>(_projectilesAmount);
    const Vec3 point = MathExt::GetPointOnRing(_gunSettings.ProjectileParent->Position(), _radius, turn);
    const auto ground = Physics::Raycast(point, -Axis::Up, Physics::Unlimited, Layers::Ground);
    return ground ? ground->Point : point;
}

void BombsAbility::SpawnBomb(const Vec3& spawnPos) {
    // The template is kept with the bomb: _bombTemplate may change while it lies, and it must go
    // back to the pool under the one it came from.
    const LaidBomb laid{_scenePool->Get<BombBehaviour>(_bombTemplate), _bombTemplate};
    _activeBombs.push_back(laid);
    laid.Bomb->Object().SetPosition(spawnPos);
    laid.Bomb->Object().SetActive(true);
    laid.Bomb->Setup(_charge, [self = Ref(this), laid] {
        if (self) self->OnExploded(laid);
    });
}

void BombsAbility::OnExploded(const LaidBomb& laid) {
    _audioPlayer3D->Play(_gunSettings.ShootAudioData, Object(), AudioPriority::High);
    std::erase_if(_activeBombs, [&laid](const LaidBomb& active) { return active.Bomb == laid.Bomb; });
    _scenePool->Return(*laid.Bomb, laid.Source);
}

void BombsAbility::TakeBackLostBombs() {
    for (const auto& [bomb, source] : _activeBombs) {
        if (glm::distance(bomb->Object().Position(), Object().Position()) > LostDistance)
            _scenePool->Return(*bomb, source);
    }
    // Erased in a pass of its own, since erasing inside the loop above would break its iteration.
    std::erase_if(_activeBombs, [](const LaidBomb& laid) { return !laid.Bomb->Object().IsActive(); });
}

}  // namespace gameplay
