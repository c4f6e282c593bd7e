/*
 * Brings the kit up within Core's constructor: options are applied, enabled services are created,
 * PreInitialized is raised, the services are prepared and bound to the container, and
 * PostInitialized is raised. A disabled service stays a null pointer, which binding skips and the
 * accessors turn into an exception. The events live in the world and not in Core, so their static
 * accessors work without an instance.
 */
#include "kit/core/Core.h"

#include "engine/platform/Device.h"
#include "engine/tween/Tween.h"
#include "foundation/text/NumberCulture.h"
#include "kit/ads/AdvertisementService.h"
#include "kit/audio/AudioService.h"
#include "kit/core/IntentService.h"
#include "kit/data/DataService.h"
#include "kit/dialog/DialogService.h"
#include "kit/remoteconfig/RemoteConfigService.h"

namespace kit {
namespace {

/// They belong to the world, since they are subscribed to before there is a Core.
struct CoreEvents : System {
    Event<> PreInitialized;
    Event<> PostInitialized;
};

// By memory: 2900 MB gives 30, 3500 MB gives 45, and from 4000 MB on the screen's own refresh rate
// is used.
int AdaptiveFrameRate() {
    const int memoryMb = Device::Get().SystemMemoryMb;
    if (memoryMb < 3000) return 30;
    return memoryMb < 4000 ? 45 : Screen::Get().RefreshRate;
}

void SetupOptions(const CoreBootstrapOptions& options) {
    Screen& screen = Screen::Get();
    switch (options.FrameRateType) {
        case TargetFrameRateType::ADAPTIVE: screen.TargetFrameRate = AdaptiveFrameRate(); break;
        case TargetFrameRateType::CONSTANT: screen.TargetFrameRate = options.TargetRate; break;
        case TargetFrameRateType::UNLIMITED: screen.TargetFrameRate = Screen::NoFrameRateCap; break;
    }
    screen.NeverSleeps = true;
    screen.Orientation = options.Orientation;
    // Tweens and sequences share one reservation: capacities of 500 and 125 reserve 625.
    Tweens::Reserve(static_cast<size_t>(options.TweenersCapacity + options.SequencesCapacity));
    World::Get<NumberCulture>().Follow(Device::Get().SystemLanguage);
}

// Turns a null service into an error that names it; the name is taken from the type unless the
// caller passes one.
template <class Service>
Service& RequireEnabled(const std::unique_ptr<Service>& service,
                        const std::string& name = FullTypeName(typeid(Service))) {
    if (!service) throw std::logic_error(fmt::format("Before using {} you must -turn (ON) it in config", name));
    return *service;
}

template <class Contract, class Service>
void PrepareAndBind(Container& container, const std::unique_ptr<Service>& service) {
    if (!service) return;
    // The check is made at compile time, so a type without an accessible PrepareService is simply
    // bound. The container gets a reference, while Core keeps ownership.
    if constexpr (requires { service->PrepareService(); }) service->PrepareService();
    container.BindInstance<Contract>(*service);
}

}  // namespace

Core::Core(const MorvanthCoreKitConfig& config, const CoreSetup& setup, Container& container, SceneObject& parent,
           SceneObject& rectForDialogs) {
    // A second Core stays an empty shell: it has no intent service, so its IntentService() must
    // not be called, and Initialized() stays false.
    if (_instance) return;
    // Set before the services are created, so that code run by their constructors or by the events
    // can already reach this Core through Instance().
    _instance = this;
    // Inside Core the plain name means the accessor of that name, so the type needs its kit::
    // prefix.
    _intentService = parent.Add<kit::IntentService>();
    SetupOptions(config.BootstrapOptions);
    CreateServices(config, setup, rectForDialogs);
    PreInitialized().Raise();
    PrepareServices(container);
    if (_dataService) SaveWhenLeft();
    // Set before the event, so that its subscribers see Initialized() as true.
    _initialized = true;
    PostInitialized().Raise();
}

// Defined here because the header merely declares some of the service types, and destroying a
// unique_ptr needs the complete type.
Core::~Core() = default;

Event<>& Core::PreInitialized() {
    return World::Get<CoreEvents>().PreInitialized;
}

Event<>& Core::PostInitialized() {
    return World::Get<CoreEvents>().PostInitialized;
}

IDataService& Core::DataService() const {
    return RequireEnabled(_dataService);
}

ISignalBusService& Core::SignalBusService() const {
    return RequireEnabled(_signalBusService);
}

IDialogService& Core::DialogService() const {
    return RequireEnabled(_dialogService);
}

IAdvertisementService& Core::AdvertisementService() const {
    return RequireEnabled(_advertisementService);
}

AudioService& Core::AudioService() const {
    return RequireEnabled(_audioService, "AudioService");
}

RemoteConfigService& Core::RemoteConfigService() const {
    return RequireEnabled(_remoteConfigService);
}

// Creates without preparing, so that subscribers to PreInitialized find the enabled services in
// place before any PrepareService has run.
void Core::CreateServices(const MorvanthCoreKitConfig& config, const CoreSetup& setup, SceneObject& rectForDialogs) {
    if (config.DataSettings.IsEnabled) _dataService = std::make_unique<kit::DataService>(setup.Models);
    if (config.SignalBusSettings.IsEnabled) _signalBusService = std::make_unique<kit::SignalBusService>(setup.Signals);
    if (config.DialogsSettings.IsEnabled) {
        _dialogService = std::make_unique<kit::DialogService>(config.DialogsSettings, rectForDialogs);
    }
    if (config.AdvertisementSettings.IsEnabled) {
        // The factory is called for an enabled section alone, so a game without advertisements may
        // leave it empty. The service is built on a reference to the provider, which Core declares
        // first and therefore destroys last.
        _adsProvider = setup.CreateAdsProvider();
        _advertisementService = std::make_unique<kit::AdvertisementService>(
            *_intentService, config.AdvertisementSettings, *_adsProvider, *setup.Consent);
    }
    if (config.AudioSettings.IsEnabled) _audioService = std::make_unique<kit::AudioService>(config.AudioSettings);
    if (config.RemoteConfigSettings.IsEnabled) {
        _remoteConfigClient = setup.CreateRemoteConfigClient();
        _remoteConfigService =
            std::make_unique<kit::RemoteConfigService>(config.RemoteConfigSettings, *_remoteConfigClient);
    }
}

// Works in a fixed order, data first. Each service is bound right after its own preparation, so a
// later one is not yet in the container while an earlier one prepares.
void Core::PrepareServices(Container& container) {
    PrepareAndBind<IDataService>(container, _dataService);
    PrepareAndBind<kit::AudioService>(container, _audioService);
    PrepareAndBind<ISignalBusService>(container, _signalBusService);
    PrepareAndBind<IDialogService>(container, _dialogService);
    PrepareAndBind<IAdvertisementService>(container, _advertisementService);
    PrepareAndBind<IAdsProvider>(container, _adsProvider);
    PrepareAndBind<kit::RemoteConfigService>(container, _remoteConfigService);
    PrepareAndBind<IRemoteConfigClient>(container, _remoteConfigClient);
}

// Needs a data service, which the constructor checks before calling. Pause changes are passed on
// in both directions, while focus matters when it is lost.
void Core::SaveWhenLeft() {
    _intentService->OnPauseChanged.Subscribe(_dataService.get(), &DataService::SetSuspended);
    _intentService->OnFocusChanged.Subscribe(this, [this](bool hasFocus) {
        if (!hasFocus) _dataService->SavePending();
    });
}

}  // namespace kit
