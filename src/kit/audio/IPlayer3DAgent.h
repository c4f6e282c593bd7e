#pragma once

#include "engine/scene/SceneObject.h"
#include "kit/audio/AudioData.h"

namespace kit {

/// A borrowed voice for a positional sound that its holder drives, such as an engine.
class IPlayer3DAgent {
public:
    virtual ~IPlayer3DAgent() = default;

    /// The holder's factor on the sound's own volume.
    virtual float Volume() const = 0;
    virtual void SetVolume(float volume) = 0;
    virtual float Pitch() const = 0;
    virtual void SetPitch(float pitch) = 0;

    /// Replaces what the agent plays, and moves to the client every `synchronizeRate` seconds. Null data is silence.
    virtual void Play(const AudioData* data, SceneObject& client, bool returnAfterPlay, bool synchronizePosition,
                      float synchronizeRate) = 0;
    /// Applies the sound's settings anew, with a fresh clip and pitch.
    virtual void Configure() = 0;
    virtual void Stop() = 0;
    /// Stops and goes back to the pool; the holder must forget the agent.
    virtual void Return() = 0;
};

/// Returns the agent, if there is one, and forgets it.
inline void ReturnAgent(Ref<IPlayer3DAgent>& agent) {
    if (const Ref<IPlayer3DAgent> held = std::exchange(agent, nullptr)) held->Return();
}

}  // namespace kit
