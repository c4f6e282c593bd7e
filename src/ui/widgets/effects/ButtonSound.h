#pragma once

#include "engine/canvas/controls/Button.h"
#include "kit/audio/AudioService.h"

namespace ui {

/// Plays a sound when the button is clicked.
class ButtonSound final : public Component {
public:
    struct Settings {
        Ref<engine::Button> Button;
        std::string Sound = "ui/click";
    };
    explicit ButtonSound(Settings settings);

private:
    void Inject(Container& container) override;
    void Play();

    std::string _sound;
    Ref<AudioService> _audio;
};

}  // namespace ui
