/*
 * Builds the audio configuration from its JSON asset, turning the names of scene themes into
 * pointers to loaded sounds.
 */
#include "kit/audio/AudioServiceConfig.h"

#include "engine/data/Json.h"
#include "engine/data/Resources.h"

namespace kit {

namespace {

SceneThemes ReadSceneThemes(const Json& json) {
    json.AllowOnly({"SceneName", "Themes"});
    SceneThemes scene{.SceneName = json.Get<std::string>("SceneName")};
    for (const Json& theme : json["Themes"].Items()) {
        // The configuration only points at the sound, which stays in Resources. The pointer is
        // checked while its JSON entry is still at hand for the message.
        scene.Themes.push_back(Resources::Find<AudioData>(theme.AsString()));
        theme.Check(scene.Themes.back(), "there is no such sound");
    }
    return scene;
}

}  // namespace

AudioServiceConfig AudioServiceConfig::Load() {
    // Must come first, since ReadSceneThemes looks the sounds up by name.
    LoadSounds();
    const Json json = Json::LoadAsset("config/audio/service.json");
    AudioServiceConfig config;
    // The file's order is kept, and AudioService adds the groups in that order, so the file must
    // list a parent before its children.
    for (const Json& group : json["Mixer"].Items())
        config.Mixer.push_back({group.Get<std::string>("Name"), group.Get<std::string>("Parent", "")});
    for (const Json& scene : json["ScenesThemes"].Items()) config.ScenesThemes.push_back(ReadSceneThemes(scene));
    ReadJson(json["SourcesLimit2D"], config.SourcesLimit2D);
    ReadJson(json["SourcesLimit3D"], config.SourcesLimit3D);
    ReadJson(json["MusicTransitionDuration"], config.MusicTransitionDuration);
    ReadJson(json["MixerVolumeParameters"], config.MixerVolumeParameters);
    ReadJson(json["PlaybackPrioritiesAmount"], config.PlaybackPrioritiesAmount);
    return config;
}

}  // namespace kit
