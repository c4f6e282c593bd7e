#pragma once

#include "engine/di/Container.h"
#include "kit/core/CoreSetup.h"
#include "kit/core/MorvanthCoreKitConfig.h"

namespace kit {

class AdvertisementService;
class AudioService;
class DataService;
class DialogService;
class IAdvertisementService;
class IDataService;
class IDialogService;
class IntentService;
class RemoteConfigService;

/// Applies the start-up options, then creates, prepares and binds the kit services that are enabled.
/// While one exists, another creates nothing.
class Core : public Tracked {
public:
    Core(const MorvanthCoreKitConfig& config, const CoreSetup& setup, Container& container, SceneObject& parent,
         SceneObject& rectForDialogs);
    ~Core() override;

    static Core* Instance() { return _instance.Get(); }
    bool Initialized() const { return _initialized; }

    // Each throws when its service is not enabled.
    IDataService& DataService() const;
    ISignalBusService& SignalBusService() const;
    IDialogService& DialogService() const;
    IAdvertisementService& AdvertisementService() const;
    kit::AudioService& AudioService() const;
    kit::RemoteConfigService& RemoteConfigService() const;
    kit::IntentService& IntentService() const { return *_intentService; }

    /// Raised when the services exist, and when they are bound.
    static Event<>& PreInitialized();
    static Event<>& PostInitialized();

private:
    void CreateServices(const MorvanthCoreKitConfig& config, const CoreSetup& setup, SceneObject& rectForDialogs);
    void PrepareServices(Container& container);
    void SaveWhenLeft();

    static inline Ref<Core> _instance;

    Ref<kit::IntentService> _intentService;
    std::unique_ptr<kit::DataService> _dataService;
    std::unique_ptr<kit::SignalBusService> _signalBusService;
    std::unique_ptr<kit::DialogService> _dialogService;
    std::unique_ptr<IAdsProvider> _adsProvider;
    std::unique_ptr<kit::AdvertisementService> _advertisementService;
    std::unique_ptr<kit::AudioService> _audioService;
    std::unique_ptr<IRemoteConfigClient> _remoteConfigClient;
    std::unique_ptr<kit::RemoteConfigService> _remoteConfigService;
    bool _initialized = false;
};

}  // namespace kit
