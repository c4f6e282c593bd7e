#pragma once

#include "engine/tween/Tween.h"
#include "kit/audio/AudioService.h"

namespace ui {

/// Answers an event with a sound, a motion of its object, or both.
class Reaction final : public Component {
public:
    enum class Motion {
        None,
        /// From side to side, as a refusal.
        Shake,
        /// Larger and back.
        Bounce,
        /// Grows and fades away; for a picture that is unseen otherwise.
        Burst,
        /// Springs up large for a moment and shrinks away; for an object whose scale is 0 otherwise.
        Present
    };
    struct Settings {
        std::string Sound;
        Motion Move = Motion::None;
    };

    template <class... Args>
    Reaction(Event<Args...>& event, Settings settings) : _settings(std::move(settings)) {
        event.Subscribe(this, &Reaction::Play);
    }

private:
    void Inject(Container& container) override;
    void Play();
    Tween Move();

    Settings _settings;
    Ref<AudioService> _audio;
    Tween _motion;
};

}  // namespace ui
