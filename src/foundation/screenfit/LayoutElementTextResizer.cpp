/*
 * Adds the recorded difference between element and text size to the text's present bounds.
 */
#include "foundation/screenfit/LayoutElementTextResizer.h"

namespace foundation {

void LayoutElementTextResizer::UpdateLayoutElement() {
    // An element 200 wide around a text of 180 leaves 20, so a text of 250 asks for 270.
    const Vec2 margins = _settings.DefaultElementSize - _settings.DefaultTextSize;
    Object().Require<LayoutElement>().SetMinSize(_settings.Text->Bounds() + margins);
}

void LayoutElementTextResizer::CollectData() {
    _settings.DefaultElementSize = RectOf(*this).Size();
    _settings.DefaultTextSize = _settings.Text->Bounds();
}

}  // namespace foundation
