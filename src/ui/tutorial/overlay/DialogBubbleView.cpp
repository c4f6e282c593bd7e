/*
 * Sizes the bubble for the whole text before typing begins, so it does not grow with the letters.
 * `TryShowTextImmediately` tells its caller whether a click was used up by finishing the text.
 */
#include "ui/tutorial/overlay/DialogBubbleView.h"

#include "foundation/text/TextAnimationOps.h"

namespace ui {

DialogBubbleView::DialogBubbleView(Settings settings) : _settings(std::move(settings)) {
    _settings.BubbleButton->Clicked.Subscribe(this, [this] { Click.Raise(); });
}

void DialogBubbleView::Show(std::string text) {
    constexpr float CharacterDelay = 0.01f;
    _typing.Cancel();
    if (text.empty()) return;
    _displayingText = std::move(text);
    FitToText();
    _typing.Run(TextAnimationOps::DoPrintAnimation(_settings.Text, _displayingText, CharacterDelay));
}

bool DialogBubbleView::TryShowTextImmediately() {
    if (!_typing.IsRunning()) return false;
    _typing.Cancel();
    _settings.Text->SetText(_displayingText);
    return true;
}

void DialogBubbleView::FitToText() {
    Text& text = *_settings.Text;
    RectTransform& bubble = RectOf(*this);
    const auto needed = [&] { return text.Bounds() + text.Margins().Total(); };

    text.SetWrap(false);
    text.SetText(_displayingText);
    const float lineWidth = needed().x;
    // With a minimum of 120 and a maximum of 400, a line of 90 gives 120 and one of 700 gives 400,
    // wrapped.
    bubble.SetLength(0, std::clamp(lineWidth, _settings.MinBubbleSize.x, _settings.MaxWidth));
    text.SetWrap(lineWidth > _settings.MaxWidth);
    // Measured again only now, since the height depends on the width and wrapping just set.
    bubble.SetLength(1, std::max(needed().y, _settings.MinBubbleSize.y));
}

}  // namespace ui
