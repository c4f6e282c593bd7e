/*
 * Carries the rewards of a run into the main menu and lets them fly as icons to the tabs and
 * counters there. Initialize() stores them and launches at once if the menu is the active scene;
 * otherwise the object outlives the scene change and waits for the menu to load. The launch starts
 * all flights together, raises Launched, later Arrived, and ends with the object destroying
 * itself. The icons come from a pool and return to it when they land.
 */
#include "ui/rewards/LevelRewardsLauncher.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/core/Random.h"
#include "engine/di/Container.h"
#include "engine/scene/Scenes.h"
#include "ui/menu/MainMenuSceneRoot.h"

namespace ui {
namespace {

constexpr float LaunchDelay = 1;
constexpr float DispersionDuration = 0.35f;
constexpr float DispersionRadius = 145;
constexpr float MinJourneyDuration = 0.85f;
constexpr float MaxJourneyDuration = 1.05f;
// Equals DispersionDuration plus MinJourneyDuration, 0.35 + 0.85, the earliest moment at which an
// icon can land. A change to either should be matched here.
constexpr float CounterUpdateDelay = 1.2f;
constexpr float TargetResourceScale = 0.65f;
constexpr float TargetEquipmentScale = 0.7f;

constexpr std::string_view SceneToLaunchName = "MainMenu";

}  // namespace

void LevelRewardsLauncher::Inject(Container& container) {
    _sceneLoadService = container.Resolve<SceneLoadService>();
    _sceneObjectPool = container.Resolve<ISceneObjectPool>();
    _flyingRewards = container.Resolve<FlyingRewards>();
}

LevelRewardsLauncher& LevelRewardsLauncher::Initialize(std::vector<ResourceData> resources,
                                                       std::vector<EquipmentPtr> equipment) {
    _resources = std::move(resources);
    _equipment = std::move(equipment);
    _flyingRewards->Launcher = *this;

    Scenes& scenes = World::Get<Scenes>();
    // In the menu the launch is immediate, and with nothing to show it destroys this object before
    // Initialize() returns.
    if (scenes.ActiveName() == SceneToLaunchName) {
        LaunchRewardsAndDestroy();
    } else {
        // Without this the object would go down with the scene being left, before the menu has
        // loaded.
        Object().KeepAcrossScenes();
        scenes.SceneLoaded.Subscribe(this, &LevelRewardsLauncher::OnSceneLoaded);
    }
    return *this;
}

const LevelRewardsLauncher::ResourceData* LevelRewardsLauncher::Find(CountableItemId id) const {
    const auto found = std::ranges::find(_resources, id, [](const auto& data) { return data.CountableItem->Id(); });
    return found == _resources.end() ? nullptr : &*found;
}

float LevelRewardsLauncher::GetOldCounterValue(CountableItemId id) const {
    const ResourceData* data = Find(id);
    // A resource that is not among the rewards also gives 0, the same as one that started from
    // nothing.
    return data ? data->OldCounterAmount : 0;
}

int LevelRewardsLauncher::GetResourceIconsCount(float resourceAmount) const {
    // The square root keeps large rewards from flooding the screen: with a multiplier of 1, an
    // amount of 100 gives 10 icons and 400 gives 20, up to the maximum. A negative amount counts
    // as 0. The clamp comes before the cast, so a huge count cannot overflow the int.
    const float count = std::nearbyint(std::sqrt(std::max(resourceAmount, 0.f)) * _settings.IconsCountMultiplier);
    return static_cast<int>(std::clamp(count, 0.f, static_cast<float>(_settings.MaxIconsCount)));
}

void LevelRewardsLauncher::LaunchRewardsForTesting() {
    // Flies five icons without touching the stored rewards, raising events or destroying the
    // launcher.
    if (auto* menu = _sceneLoadService->TryGetSceneRoot<MainMenuSceneRoot>())
        FlyResource(*menu, CountableItemConfig::Of(CountableItemId::Money), 5);
}

void LevelRewardsLauncher::OnSceneLoaded(const std::string& name) {
    // Scenes loaded on the way to the menu are passed over, and the subscription stays.
    if (name != SceneToLaunchName) return;
    // The rewards fly once, so later loads of the menu must not reach this object during the
    // delay.
    World::Get<Scenes>().SceneLoaded.Unsubscribe(this);
    Tweens::DelayedCall(this, LaunchDelay, [this] { LaunchRewardsAndDestroy(); });
}

void LevelRewardsLauncher::LaunchRewardsAndDestroy() {
    auto* menu = _sceneLoadService->TryGetSceneRoot<MainMenuSceneRoot>();
    // Without a menu or rewards the object goes quietly: neither Launched nor Arrived is raised.
    if (!menu || (_resources.empty() && _equipment.empty())) {
        Object().Destroy();
        return;
    }

    // An amount too small for a single icon still gets its counter updated, as FlyResource()
    // schedules that in any case.
    for (const ResourceData& data : _resources)
        FlyResource(*menu, data.CountableItem->Config(), GetResourceIconsCount(data.RewardedAmount));
    for (const EquipmentPtr& item : _equipment)
        FlyIcon(*menu, item->Icon(), menu->GetFlyingEquipmentTarget(), TargetEquipmentScale);

    Launched.Raise();
    // Both times count from the start of the sequence. Arrived comes at 1.2 seconds and the end at
    // 0.35 + 1.05 = 1.4, when the slowest possible icon lands.
    Sequence(this)
        .InsertCallback(CounterUpdateDelay, [this] { Arrived.Raise(); })
        .InsertCallback(DispersionDuration + MaxJourneyDuration, [this] { Object().Destroy(); });
}

// The flights and the counters' updates belong to the menu, so that they end with it if a new run starts meanwhile.
void LevelRewardsLauncher::FlyResource(MainMenuSceneRoot& menu, const CountableItemConfig& resource, int iconsCount) {
    for (int i = 0; i < iconsCount; ++i)
        FlyIcon(menu, resource.Icon, menu.GetFlyingResourceTarget(resource.Id), TargetResourceScale);
    // Captures the id by value, since the call may come when the launcher and its list are no
    // longer there.
    Tweens::DelayedCall(&menu, CounterUpdateDelay,
                        [&menu, id = resource.Id] { menu.ResourceCountersPanel().UpdateResourceCounter(id); });
}

void LevelRewardsLauncher::FlyIcon(MainMenuSceneRoot& menu, const std::string& sprite, const RectTransform& target,
                                   float targetScale) {
    // A local copy for the callback below, which captures the pool and the template but not the
    // launcher, so an icon can be returned even after the launcher has gone.
    const Template source = _settings.RewardIconTemplate;
    SceneObject& icon = _sceneObjectPool->Get(source);
    // A pooled icon still has the state of its last flight, so parent, position, scale and sprite
    // are all set before it becomes visible.
    icon.SetParent(&menu.Object(), false);
    RectOf(icon).SetAnchoredPosition(Vec2(0));
    icon.SetLocalScale(0);
    icon.Require<Image>().SetSprite(sprite);
    icon.SetActive(true);

    // A random point up to 145 units from the centre, where the icon pops up before it sets off.
    const Vec2 scattered = Random::InsideUnitCircle() * DispersionRadius;
    // The varied journey spreads the landings between 1.2 and 1.4 seconds after the launch.
    const float journey = Random::Range(MinJourneyDuration, MaxJourneyDuration);
    // Two legs, each moving and scaling at once. The target's position is read here, so the icon
    // does not follow a target that moves during the flight.
    Sequence(&icon)
        .Append(Tweens::AnchoredMove(RectOf(icon), scattered, DispersionDuration).SetEase(Ease::OutCubic))
        .Join(Tweens::Scale(icon, 1, DispersionDuration).SetEase(Ease::OutBack))
        .Append(Tweens::Move(icon, target.Object().Position(), journey).SetEase(Ease::OutCubic))
        .Join(Tweens::Scale(icon, targetScale, journey).SetEase(Ease::OutCubic))
        .OnComplete([pool = _sceneObjectPool, &icon, source] { pool->Return(icon, source); });
}

}  // namespace ui
