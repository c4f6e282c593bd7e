/*
 * Binds the services of the application and of each scene into dependency containers, and groups
 * these steps into the installer lists that AddGameScenes hands over. Many bindings are recipes:
 * Construct names a type and what it needs, and Bind takes a function that makes the object. The
 * configurations, the analytics object, the pools and the race camera are made or fetched at once,
 * while the installer runs. Eager marks the bindings that must not wait until something asks for
 * them.
 */
#include "app/Installers.h"

#include "app/cheats/CheatsController.h"
#include "content/player/PlayerTemplates.h"
#include "engine/data/Resources.h"
#include "foundation/pause/PauseService.h"
#include "foundation/pool/SceneObjectPool.h"
#include "foundation/scenes/SceneLoadService.h"
#include "foundation/vibration/VibrationsUtility.h"
#include "gameplay/player/CommonCamera.h"
#include "gameplay/player/input/MobileInputService.h"
#include "gameplay/run/LevelBuilder.h"
#include "kit/ads/IAdvertisementService.h"
#include "kit/data/IDataService.h"
#include "kit/dialog/IDialogService.h"
#include "model/equipment/EquipmentService.h"
#include "model/experience/PlayerExperience.h"
#include "model/levels/LevelController.h"
#include "model/levels/LevelLoader.h"
#include "model/quests/QuestsService.h"
#include "model/recovery/RecoverableResourcesController.h"
#include "model/shop/MetricsPurchaseReceiver.h"
#include "model/shop/store/PurchaseHandler.h"
#include "services/analytics/MetricsAdvertisementImpressionReceiver.h"
#include "services/analytics/MetricsService.h"
#include "services/gamestate/GameStateService.h"
#include "services/local/LocalAnalytics.h"
#include "services/local/SandboxBilling.h"
#include "ui/startup/LoadingCurtain.h"
#include "ui/tutorial/TutorController.h"
#include "ui/widgets/counters/FlyingRewards.h"

namespace app {
namespace {

/// Binds T to a new component on an object of that name.
template <class T, class... Args>
Container::Binding& BindComponent(Container& container, std::string name, SceneObject& parent, Args... args) {
    // The name and arguments are captured by copy because the function can run after this call has
    // returned. The parent is held by reference, so it must outlive the binding.
    return container.Bind<T>(
        [=, &parent](Container& owner) -> T& { return owner.CreateComponent<T>(name, &parent, args...); });
}

/// Binds the loaded configuration of that name.
template <class T>
void BindResource(Container& container, std::string_view name) {
    container.BindInstance(Resources::Get<T>(name));
}

void InstallCounters(Container& container) {
    BindResource<CountableItemsContainer>(container, "counters");
    container.Construct<CountService, IDataService, CountableItemsContainer, SceneLoadService>();
    BindResource<ExperienceData>(container, "experience");
    container.Construct<PlayerExperience, CountService, ExperienceData>();
    BindResource<RecoverableResourcesContainer>(container, "recovery");
    // No other binding here names this controller as a dependency, so Eager makes sure it exists.
    container
        .Construct<RecoverableResourcesController, CountService, RecoverableResourcesContainer, IDataService,
                   SceneLoadService>()
        .Eager();
}

void InstallLevels(Container& container) {
    BindResource<LevelConfigContainer>(container, LevelCatalogueName);
    container.Construct<LevelController, LevelConfigContainer>();
}

void InstallPurchaseServices(Container& container, SceneObject& holder) {
    // The factory resolves the dialog service through owner when it runs, so IDialogService need
    // not be bound before this line.
    container.Bind<IBillingService>([](Container& owner) {
        return std::make_unique<SandboxBilling>(Resources::Get<SandboxCatalogue>("store"),
                                                owner.Resolve<IDialogService>());
    });
    BindResource<PurchaseDataContainer>(container, "purchases");
    BindComponent<PurchaseHandler>(container, "PurchaseHandler", holder);
    container
        .Construct<PurchaseController, PurchaseDataContainer, CountService, PurchaseHandler, EquipmentService,
                   IDataService, IAdvertisementService, IRevenueAnalytics>()
        .Eager();
    container.Construct<MetricsPurchaseReceiver, PurchaseController>().Eager();
}

void InstallMetrics(Container& container, SceneObject& holder) {
    // One LocalAnalytics object, owned by the container, answers for all three interfaces, so
    // event, revenue and social calls reach the same instance.
    auto& analytics = container.Own(std::make_unique<LocalAnalytics>());
    container.BindInstance<IEventAnalytics>(analytics);
    container.BindInstance<IRevenueAnalytics>(analytics);
    container.BindInstance<ISocialAnalytics>(analytics);
    // Settings::Load runs here, during installation, because it is an ordinary argument; the
    // component gets the copy stored in its factory.
    BindComponent<MetricsService>(container, "MetricsService", holder, MetricsService::Settings::Load()).Eager();
    BindComponent<MetricsAdvertisementImpressionReceiver>(container, "ImpressionReceiver", holder).Eager();
}

void InstallSceneLoading(Container& container) {
    container.Bind<SceneLoadService>([](Container& owner) {
        // The curtain is instantiated together with the service, when the factory runs.
        return std::make_unique<SceneLoadService>(owner.Instantiate<LoadingCurtain>(LoadingCurtain::TemplateName));
    });
}

void ServicesInstaller(Container& container) {
    // The services that are components live under this object.
    SceneObject& holder = SceneObject::Create("Services");
    // The holder outlives scene changes because the application's container keeps using the
    // components under it.
    holder.KeepAcrossScenes();

    container.Construct<PauseService>();
    container.Construct<GameStateService, IDataService>();
    InstallCounters(container);
    InstallLevels(container);
    InstallPurchaseServices(container, holder);
    InstallMetrics(container, holder);
    InstallSceneLoading(container);
    container.Construct<VibrationsUtility>();
    container.Bind<CheatsController>([](Container& owner) { return std::make_unique<CheatsController>(owner); })
        .Eager();
    container.Construct<FlyingRewards>();
    container.Bind<IInputService>([](Container&) { return std::make_unique<MobileInputService>(); });
}

void EquipmentInstaller(Container& container) {
    BindResource<EquipmentConfigsContainer>(container, "equipment");
    container.Construct<EquipmentService, EquipmentConfigsContainer, IDataService, CountService>();
}

void QuestsInstaller(Container& container) {
    container.Construct<QuestsService, IDataService, CountService, LevelConfigContainer>();
}

void TutorInstaller(Container& container) {
    container.Bind<TutorController>(
        [](Container& owner) { return std::make_unique<TutorController>(TutorConfig::Load(), owner); });
}

// Returns an installer instead of being one, so that the flag can be chosen per list: true for the
// application, false for the scenes. Unlike the objects made by factories, the pool is built as
// the installer runs.
Installer SceneObjectPoolInstaller(bool isGlobal) {
    return [isGlobal](Container& container) {
        container.BindInstance<ISceneObjectPool>(container.Own(std::make_unique<SceneObjectPool>(container, isGlobal)));
    };
}

// The menu builds the player's Entity from its config and the equipment service, and binds a
// PauseService in its own container too.
void MainMenuInstaller(Container& container) {
    container.Construct<PauseService>();
    BindResource<EntityConfig>(container, PlayerEntityName);
    container.Construct<Entity, EntityConfig, EquipmentService>();
}

void RaceSceneInstaller(Container& container) {
    // The camera is instantiated right away, so it exists before the eager LevelBuilder can be
    // created.
    container.BindInstance(container.Instantiate<CommonCamera>(PlayerTemplates::Camera));
    BindResource<EntityConfig>(container, PlayerEntityName);
    BindResource<LevelConfig>(container, EnumName(LevelId::DesertTest));
    container
        .Bind<LevelBuilder>([](Container& owner) -> LevelBuilder& {
            // A null parent keeps the LevelBuilder out of the Services holder, which survives
            // scene changes.
            return owner.CreateComponent<LevelBuilder>("LevelBuilder", nullptr);
        })
        .Eager();
}

}  // namespace

// The eager bindings in ServicesInstaller depend on services that later entries bind, such as
// PurchaseController on EquipmentService, so they can be created only after the whole list has
// run.
std::vector<Installer> ApplicationInstallers() {
    return {ServicesInstaller, EquipmentInstaller, QuestsInstaller, TutorInstaller, SceneObjectPoolInstaller(true)};
}

std::vector<Installer> MainMenuInstallers() {
    return {SceneObjectPoolInstaller(false), MainMenuInstaller};
}

std::vector<Installer> RaceSceneInstallers() {
    return {SceneObjectPoolInstaller(false), RaceSceneInstaller};
}

}  // namespace app
