#pragma once

#include "kit/audio/AudioData.h"

namespace kit {

/// The music of one scene.
struct SceneThemes {
    std::string SceneName;
    std::vector<const AudioData*> Themes;
};

/// A group of the mixer. Its volume parameter has the same name.
struct MixerGroup {
    std::string Name;
    std::string Parent;
};

/// The audio section of the kit's configuration.
struct AudioServiceConfig {
    /// Parents come before their children.
    std::vector<MixerGroup> Mixer;
    int SourcesLimit2D = 0;
    int SourcesLimit3D = 0;
    float MusicTransitionDuration = 1;
    std::vector<SceneThemes> ScenesThemes;
    /// Each is also the preference key of its saved volume.
    std::vector<std::string> MixerVolumeParameters;
    int PlaybackPrioritiesAmount = 1;

    /// The game's own, from assets/config/audio/service.json.
    static AudioServiceConfig Load();
};

}  // namespace kit
