/*
 * Holds the start-up options and the service sections as plain data with defaults. Load fills them
 * once from JSON, and Core reads them to decide what to create.
 */
#pragma once

#include "engine/platform/Screen.h"
#include "kit/ads/AdvertisementServiceConfig.h"
#include "kit/audio/AudioServiceConfig.h"
#include "kit/dialog/DialogsServiceConfig.h"
#include "kit/remoteconfig/RemoteConfigServiceConfig.h"

namespace engine {
class Json;
}

namespace kit {

NAMED_ENUM(TargetFrameRateType, ADAPTIVE, CONSTANT, UNLIMITED);

/// What is applied at every start.
struct CoreBootstrapOptions {
    TargetFrameRateType FrameRateType = TargetFrameRateType::ADAPTIVE;
    // Applies to CONSTANT alone, yet must be positive in any case.
    int TargetRate = 60;
    // Added to SequencesCapacity for a single reservation, so the defaults make 625.
    int TweenersCapacity = 500;
    int SequencesCapacity = 125;
    ScreenOrientation Orientation = ScreenOrientation::Portrait;
};

struct DataServiceConfig : ServiceConfigBase {};
struct SignalBusServiceConfig : ServiceConfigBase {};
// Joins the switch from kit.json with settings that AudioServiceConfig loads by itself.
struct AudioSection : ServiceConfigBase, AudioServiceConfig {};

/// The kit's configuration: one section per service.
struct MorvanthCoreKitConfig {
    // Load stores under this key and CoreBootstrap looks it up, so both must use this constant.
    static constexpr std::string_view ResourceName = "QRV Config";

    /// Reads assets/config/kit.json into the resources, where the bootstrap finds it.
    static MorvanthCoreKitConfig& Load();

    CoreBootstrapOptions BootstrapOptions;
    DataServiceConfig DataSettings;
    SignalBusServiceConfig SignalBusSettings;
    DialogsServiceConfig DialogsSettings;
    AdvertisementServiceConfig AdvertisementSettings;
    AudioSection AudioSettings;
    RemoteConfigServiceConfig RemoteConfigSettings;
};

}  // namespace kit
