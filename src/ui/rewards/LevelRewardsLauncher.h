#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "foundation/pool/ISceneObjectPool.h"
#include "foundation/scenes/SceneLoadService.h"
#include "model/counters/CountableItem.h"
#include "model/equipment/Equipment.h"
#include "ui/widgets/counters/FlyingRewards.h"

namespace engine {
class RectTransform;
}

namespace ui {

class MainMenuSceneRoot;

/// Carries a run's rewards, credited already, over to the menu and flies their icons to where they are kept.
/// Make it through the application's container; it destroys itself when the last icon has landed.
class LevelRewardsLauncher final : public Component, public IFlyingRewards {
public:
    static constexpr std::string_view TemplateName = "Rewards/Launcher";

    struct ResourceData {
        Ref<model::CountableItem> CountableItem;
        float OldCounterAmount = 0;
        float RewardedAmount = 0;
    };
    struct Settings {
        /// Its root is an Image.
        Template RewardIconTemplate;
        float IconsCountMultiplier = 1;
        int MaxIconsCount = 25;
    };
    explicit LevelRewardsLauncher(const Settings& settings) : _settings(settings) {}

    /// The icons burst out, and the first of them arrive.
    Event<> Launched;
    Event<> Arrived;

    /// Launches at once in the menu; elsewhere, a second after the menu has been loaded.
    LevelRewardsLauncher& Initialize(std::vector<ResourceData> resources, std::vector<EquipmentPtr> equipment);

    bool ContainsResource(CountableItemId id) const override { return Find(id) != nullptr; }
    float GetOldCounterValue(CountableItemId id) const override;
    int GetResourceIconsCount(float resourceAmount) const;
    /// Flies five coins to the money counter.
    void LaunchRewardsForTesting();

private:
    void Inject(Container& container) override;

    const ResourceData* Find(CountableItemId id) const;
    void OnSceneLoaded(const std::string& name);
    void LaunchRewardsAndDestroy();
    void FlyResource(MainMenuSceneRoot& menu, const CountableItemConfig& resource, int iconsCount);
    void FlyIcon(MainMenuSceneRoot& menu, const std::string& sprite, const RectTransform& target, float targetScale);

    Settings _settings;
    std::vector<ResourceData> _resources;
    std::vector<EquipmentPtr> _equipment;
    Ref<SceneLoadService> _sceneLoadService;
    Ref<ISceneObjectPool> _sceneObjectPool;
    Ref<FlyingRewards> _flyingRewards;
};

}  // namespace ui
