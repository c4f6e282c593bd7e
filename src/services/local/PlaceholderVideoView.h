/*
 * Shows a countdown and a shrinking bar, fed by its owner through ShowTime, and passes on the
 * close button's click.
 */
#pragma once

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"

namespace services {

/// The screen that stands in for a rewarded video.
class PlaceholderVideoView final : public Component {
public:
    static constexpr std::string_view TemplateName = "Ads/PlaceholderVideo";

    struct Settings {
        Ref<Text> Countdown;
        Ref<Image> Progress;
        Ref<Button> CloseButton;
    };
    explicit PlaceholderVideoView(const Settings& settings) : _settings(settings) {}

    Event<>& CloseClicked() const { return _settings.CloseButton->Clicked; }

    void ShowTime(float elapsed, float length) {
        // Rounded up: 1.2 seconds into 5 leaves 3.8, shown as 4, with the bar at 0.76. `length`
        // must not be zero.
        _settings.Countdown->SetText(fmt::format("{}", std::ceil(length - elapsed)));
        _settings.Progress->SetFillAmount(1 - elapsed / length);
    }

private:
    Settings _settings;
};

}  // namespace services
