#pragma once

#include "engine/canvas/text/Text.h"

namespace foundation {

/// Sizes the layout element on its object after a text, keeping the margins it was designed with.
class LayoutElementTextResizer final : public Component {
public:
    struct Settings {
        Ref<engine::Text> Text;
        Vec2 DefaultElementSize;
        Vec2 DefaultTextSize;
    };
    explicit LayoutElementTextResizer(Settings settings) : _settings(std::move(settings)) {}

    void UpdateLayoutElement();
    /// Takes the present sizes of the element and the text as the designed ones.
    void CollectData();

private:
    void OnStart() override { UpdateLayoutElement(); }

    Settings _settings;
};

}  // namespace foundation
