#include "app/Installers.h"

#include "foundation/pause/PauseService.h"
#include "foundation/pool/SceneObjectPool.h"
#include "foundation/scenes/SceneLoadService.h"
#include "foundation/vibration/VibrationsUtility.h"
#include "services/analytics/MetricsAdvertisementImpressionReceiver.h"
#include "services/analytics/MetricsService.h"
#include "services/gamestate/GameStateService.h"
#include "services/local/LocalAnalytics.h"
#include "ui/startup/LoadingCurtain.h"

namespace app {
namespace {

/// Binds T to a new component on an object of that name.
template <class T, class... Args>
Container::Binding& BindComponent(Container& container, std::string name, SceneObject& parent, Args... args) {
    return container.Bind<T>(
        [=, &parent](Container& owner) -> T& { return owner.CreateComponent<T>(name, &parent, args...); });
}

void InstallMetrics(Container& container, SceneObject& holder) {
    auto& analytics = container.Own(std::make_unique<LocalAnalytics>());
    container.BindInstance<IEventAnalytics>(analytics);
    container.BindInstance<IRevenueAnalytics>(analytics);
    container.BindInstance<ISocialAnalytics>(analytics);
    BindComponent<MetricsService>(container, "MetricsService", holder, MetricsService::Settings::Load()).Eager();
    BindComponent<MetricsAdvertisementImpressionReceiver>(container, "ImpressionReceiver", holder).Eager();
}

void InstallSceneLoading(Container& container) {
    container.Bind<SceneLoadService>([](Container& owner) {
        return std::make_unique<SceneLoadService>(owner.Instantiate<LoadingCurtain>(LoadingCurtain::TemplateName));
    });
}

void ServicesInstaller(Container& container) {
    // The services that are components live under this object.
    SceneObject& holder = SceneObject::Create("Services");
    holder.KeepAcrossScenes();

    container.Construct<PauseService>();
    container.Construct<GameStateService, IDataService>();
    InstallMetrics(container, holder);
    InstallSceneLoading(container);
    container.Construct<VibrationsUtility>();
}

Installer SceneObjectPoolInstaller(bool isGlobal) {
    return [isGlobal](Container& container) {
        container.BindInstance<ISceneObjectPool>(container.Own(std::make_unique<SceneObjectPool>(container, isGlobal)));
    };
}

void MainMenuInstaller(Container& container) {
    container.Construct<PauseService>();
}

}  // namespace

std::vector<Installer> ApplicationInstallers() {
    return {ServicesInstaller, SceneObjectPoolInstaller(true)};
}

std::vector<Installer> MainMenuInstallers() {
    return {SceneObjectPoolInstaller(false), MainMenuInstaller};
}

std::vector<Installer> RaceSceneInstallers() {
    return {SceneObjectPoolInstaller(false)};
}

}  // namespace app
