#pragma once

#include "engine/scene/Component.h"
#include "kit/audio/AudioData.h"
#include "kit/audio/AudioPlayer3D.h"

namespace gameplay {

/// A sound at its object, for an event or a feedback to play.
class SoundCue : public Component {
public:
    explicit SoundCue(const AudioData* sound) : _sound(sound) {}

    void Play() { _player->Play(_sound, Object()); }

private:
    void Inject(Container& container) override;

    const AudioData* _sound;
    Ref<AudioPlayer3D> _player;
};

/// Plays its sound whenever its object is switched on: the voice of a pooled effect.
class EffectSound final : public SoundCue {
public:
    using SoundCue::SoundCue;

private:
    void OnEnable() override { Play(); }
};

/// A loop that is heard at its object for as long as that is switched on.
class LoopingSound final : public Component {
public:
    explicit LoopingSound(const AudioData* sound) : _sound(sound) {}

private:
    void Inject(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;

    const AudioData* _sound;
    Ref<AudioPlayer3D> _player;
    Ref<IPlayer3DAgent> _agent;
};

}  // namespace gameplay
