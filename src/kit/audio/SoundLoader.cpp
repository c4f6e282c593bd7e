/*
 * Reads families of sounds from JSON files and adds an AudioData for each sound to the resources,
 * under the sound's own name. A family's Defaults are copied into each of its entries, which then
 * override single fields. Sound triggers the loading on first use, and the LoadedSounds system
 * marks the current world as done.
 */
#include "engine/data/Files.h"
#include "engine/data/Json.h"
#include "engine/data/Resources.h"
#include "kit/audio/AudioData.h"

namespace kit {

namespace {

const std::filesystem::path SoundsFolder = "config/audio/sounds";

/// Its existence tells that the running world has its sounds.
struct LoadedSounds : System {};

// `blamed` is the JSON that led to this clip, so a missing file is reported against it.
AudioClip ClipAt(const Json& blamed, const std::string& asset) {
    const std::filesystem::path file = AssetPath(asset);
    blamed.Check(std::filesystem::is_regular_file(file), fmt::format("there is no clip '{}'", asset));
    return AudioClip(file);
}

/// Changes the fields that `json` names and leaves the rest.
void Override(const Json& json, AudioData& data) {
    // Counts the members that were recognised. With three members and one misspelt, the count is
    // 2, and the comparison at the end fails.
    size_t knownFields = 0;
    const auto read = [&](std::string_view key, auto& field) {
        if (!json.Has(key)) return;
        ReadJson(json[key], field);
        ++knownFields;
    };
    read("VolumePriority", data.VolumePriority);
    read("Output", data.Output);
    read("LimitPlaybacksCount", data.LimitPlaybacksCount);
    read("MaxParallelPlaybacksCount", data.MaxParallelPlaybacksCount);
    read("Mute", data.Mute);
    read("BypassEffects", data.BypassEffects);
    read("BypassListenerEffects", data.BypassListenerEffects);
    read("BypassReverbZones", data.BypassReverbZones);
    read("Loop", data.Loop);
    read("Priority", data.Priority);
    read("Volume", data.Volume);
    read("PitchMin", data.PitchMin);
    read("PitchMax", data.PitchMax);
    read("StereoPan", data.StereoPan);
    read("SpatialBlend", data.SpatialBlend);
    read("ReverbZoneMix", data.ReverbZoneMix);
    read("DopplerLevel", data.DopplerLevel);
    read("Spread", data.Spread);
    read("RolloffMode", data.RolloffMode);
    read("MinDistance", data.MinDistance);
    read("MaxDistance", data.MaxDistance);

    if (const Json* clips = json.Find("AudioClips")) {
        ++knownFields;
        // A list given here replaces the inherited one instead of extending it. A clip without a
        // Probability gets 1.
        data.AudioClips.clear();
        for (const Json& clip : clips->Items()) {
            clip.AllowOnly({"AudioClip", "Probability"});
            data.AudioClips.push_back({ClipAt(clip, clip.Get<std::string>("AudioClip")), clip.Get("Probability", 1.f)});
        }
    }
    json.Check(knownFields == json.Members().size(), "one of its fields is unknown");
}

void LoadFamily(const Json& family) {
    family.AllowOnly({"Defaults", "Sounds"});
    AudioData defaults;
    Override(family["Defaults"], defaults);
    for (const Json& entry : family["Sounds"].Members()) {
        // Each sound starts from its own copy, so an override in one entry does not reach its
        // siblings.
        auto data = std::make_unique<AudioData>(defaults);
        data->Name = entry.Key();
        Override(entry, *data);
        // Applies when neither Defaults nor the entry lists clips: a sound named door then plays
        // sounds/door.wav.
        if (data->AudioClips.empty()) data->AudioClips.push_back({ClipAt(entry, "sounds/" + entry.Key() + ".wav")});
        data->Validate();
        Resources::Add(entry.Key(), std::move(data));
    }
}

}  // namespace

void LoadSounds() {
    if (World::Find<LoadedSounds>()) return;
    for (const std::string& name : ListAssets(SoundsFolder, ".json"))
        LoadFamily(Json::LoadAsset(SoundsFolder / (name + ".json")));
    // The marker comes last: if a file fails to load, the world is not marked as having its
    // sounds.
    World::Get<LoadedSounds>();
}

// The result points at the object held by the resources, so callers must not delete it.
const AudioData* Sound(std::string_view name) {
    LoadSounds();
    return &Resources::Get<AudioData>(name);
}

}  // namespace kit
