#pragma once

#include "engine/audio/AudioSystem.h"
#include "engine/scene/Component.h"

namespace engine {

/// The ears, usually on the camera. The one enabled last counts; without any, every sound is heard as if it were near.
class AudioListener : public Component {
private:
    void OnEnable() override { World::Get<AudioSystem>().SetListener(*this); }
};

}  // namespace engine
