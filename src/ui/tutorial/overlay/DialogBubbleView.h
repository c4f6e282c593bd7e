#pragma once

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Text.h"

namespace ui {

/// A speech bubble that takes the size of its text and types it out.
class DialogBubbleView final : public Component {
public:
    struct Settings {
        /// It fills the bubble, and keeps off the rim by its margins.
        Ref<engine::Text> Text;
        Ref<Button> BubbleButton;
        Vec2 MinBubbleSize;
        float MaxWidth = 0;
    };
    explicit DialogBubbleView(Settings settings);

    Event<> Click;

    void Show(std::string text);
    /// Ends the typing with the whole text; false when it was over already.
    bool TryShowTextImmediately();
    void Hide() { _typing.Cancel(); }

private:
    void FitToText();

    Settings _settings;
    std::string _displayingText;
    TaskScope _typing{this};
};

}  // namespace ui
