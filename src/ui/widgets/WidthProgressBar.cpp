/*
 * Clamps the value to 0..1 and draws it as a width and an optional percentage.
 */
#include "ui/widgets/WidthProgressBar.h"

namespace ui {

void WidthProgressBar::SetValue(float value) {
    _settings.Value = std::clamp(value, 0.f, 1.f);
    _settings.Filling->SetLength(0, std::lerp(_settings.ZeroWidth, _settings.OneWidth, Value()));
    // The cast truncates, so 0.999 reads 99%.
    if (_settings.Text) _settings.Text->SetText(fmt::format("{}%", static_cast<int>(Value() * 100)));
}

}  // namespace ui
