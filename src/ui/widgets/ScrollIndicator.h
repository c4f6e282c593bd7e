#pragma once

#include "engine/canvas/controls/ScrollView.h"

namespace ui {

/// A thumb on a track beside an upright scrolling list: its length is the share of the content in view, and its place
/// where that share lies. The track shows only while the content is longer than the view.
class ScrollIndicator final : public Component {
public:
    struct Settings {
        Ref<ScrollView> View;
        Ref<RectTransform> Track;
        /// A child of the track, which it is stretched across.
        Ref<RectTransform> Thumb;
    };
    explicit ScrollIndicator(Settings settings) : _settings(std::move(settings)) {}

    bool IsShown() const { return _settings.Track->Object().IsActive(); }

private:
    void OnLateUpdate() override;

    Settings _settings;
};

}  // namespace ui
