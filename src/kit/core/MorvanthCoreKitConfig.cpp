/*
 * Turns config/kit.json into a MorvanthCoreKitConfig and adds it to the resources. Load passes
 * each section that is present to the Read overload for its type. Fields start with their defaults
 * and change where the JSON names them, so a service whose section is missing keeps IsEnabled as
 * it was, which is off by default.
 */
#include "kit/core/MorvanthCoreKitConfig.h"

#include "engine/data/Json.h"
#include "engine/data/Resources.h"

namespace kit {
namespace {

// The field's current value serves as the fallback: without a TargetRate key, the default of 60 is
// written back unchanged.
template <class T>
void ReadOptional(const Json& json, std::string_view key, T& field) {
    field = json.Get(key, field);
}

void Read(const Json& json, CoreBootstrapOptions& options) {
    json.AllowOnly({"FrameRateType", "TargetRate", "TweenersCapacity", "SequencesCapacity", "ScreenOrientation"});
    ReadOptional(json, "FrameRateType", options.FrameRateType);
    ReadOptional(json, "TargetRate", options.TargetRate);
    ReadOptional(json, "TweenersCapacity", options.TweenersCapacity);
    ReadOptional(json, "SequencesCapacity", options.SequencesCapacity);
    ReadOptional(json, "ScreenOrientation", options.Orientation);
    // Checked after the defaults are merged, and whatever the FrameRateType is: a TargetRate of 0
    // fails even when the rate is adaptive. A capacity of 0 is accepted.
    json.Check(options.TargetRate > 0, "the target rate must be positive");
    json.Check(options.TweenersCapacity >= 0 && options.SequencesCapacity >= 0, "a capacity is negative");
}

// Serves the sections that have nothing but a switch here: Data, SignalBus and Audio, which
// convert to this base. Sections with more keys have an overload of their own, which is the closer
// match. A new section type without one would land here and accept IsEnabled alone.
void Read(const Json& json, ServiceConfigBase& section) {
    json.AllowOnly({"IsEnabled"});
    ReadOptional(json, "IsEnabled", section.IsEnabled);
}

void Read(const Json& json, DialogsServiceConfig& section) {
    json.AllowOnly({"IsEnabled", "DialogSortingOrder", "DefaultResources"});
    ReadOptional(json, "IsEnabled", section.IsEnabled);
    ReadOptional(json, "DialogSortingOrder", section.DialogSortingOrder);
    ReadOptional(json, "DefaultResources", section.DefaultResources);
}

void Read(const Json& json, AdvertisementOptions& options) {
    json.AllowOnly({"InterstitialsTimeout", "FreeInterstitialsAtStart"});
    ReadOptional(json, "InterstitialsTimeout", options.InterstitialsTimeout);
    ReadOptional(json, "FreeInterstitialsAtStart", options.FreeInterstitialsAtStart);
}

void Read(const Json& json, AdvertisementServiceConfig& section) {
    json.AllowOnly({"IsEnabled", "AndroidIdentifier", "IosIdentifier", "Options"});
    ReadOptional(json, "IsEnabled", section.IsEnabled);
    ReadOptional(json, "AndroidIdentifier", section.AndroidIdentifier);
    ReadOptional(json, "IosIdentifier", section.IosIdentifier);
    // Without Options, the section's own defaults stay.
    if (const Json* options = json.Find("Options")) Read(*options, section.Options);
}

// Reads one fallback value. Name, Type and Value are asked for without a default, while a missing
// Description becomes empty.
RemoteConfigDefault ReadDefault(const Json& json) {
    json.AllowOnly({"Name", "Type", "Description", "Value"});
    RemoteConfigDefault entry{.Name = json.Get<std::string>("Name"),
                              .Type = json.Get<ValType>("Type"),
                              .Description = json.Get<std::string>("Description", "")};
    const Json& value = json["Value"];
    // Type decides which field is filled, and the others keep their initial values: a Long of 5
    // sets LongValue and leaves DoubleValue alone. A Json value is kept as text.
    switch (entry.Type) {
        case ValType::Bool: entry.BoolValue = value.AsBool(); break;
        case ValType::Long: entry.LongValue = value.AsInteger(); break;
        case ValType::Double: entry.DoubleValue = value.AsNumber(); break;
        case ValType::String: entry.StringValue = value.AsString(); break;
        case ValType::Json: entry.JsonValue = value.Dump(); break;
    }
    return entry;
}

void Read(const Json& json, RemoteConfigServiceConfig& section) {
    json.AllowOnly({"IsEnabled", "LoadingStrategy", "CacheExpirationInSeconds", "IsLoggingEnabled", "Values"});
    ReadOptional(json, "IsEnabled", section.IsEnabled);
    ReadOptional(json, "LoadingStrategy", section.LoadingStrategy);
    ReadOptional(json, "CacheExpirationInSeconds", section.CacheExpirationInSeconds);
    ReadOptional(json, "IsLoggingEnabled", section.IsLoggingEnabled);
    if (const Json* values = json.Find("Values")) {
        for (const Json& item : values->Items()) section.Values.push_back(ReadDefault(item));
    }
}

}  // namespace

MorvanthCoreKitConfig& MorvanthCoreKitConfig::Load() {
    const Json json = Json::LoadAsset("config/kit.json");
    json.AllowOnly({"Bootstrap", "Data", "SignalBus", "Dialogs", "Advertisement", "Audio", "RemoteConfig"});
    // Generic, so that the static type of `section` picks the Read overload.
    const auto readSection = [&json](std::string_view key, auto& section) {
        if (const Json* found = json.Find(key)) Read(*found, section);
    };
    auto config = std::make_unique<MorvanthCoreKitConfig>();
    // The empty braces are the ServiceConfigBase part, so audio starts switched off. This must
    // come before the Audio section is read, or the assignment would overwrite its IsEnabled.
    config->AudioSettings = {{}, AudioServiceConfig::Load()};
    readSection("Bootstrap", config->BootstrapOptions);
    readSection("Data", config->DataSettings);
    readSection("SignalBus", config->SignalBusSettings);
    readSection("Dialogs", config->DialogsSettings);
    readSection("Advertisement", config->AdvertisementSettings);
    readSection("Audio", config->AudioSettings);
    readSection("RemoteConfig", config->RemoteConfigSettings);
    // Added after all sections are read, so an exception on the way leaves no half-filled
    // configuration in the resources.
    return Resources::Add(ResourceName, std::move(config));
}

}  // namespace kit
