#pragma once

#include "ui/widgets/items/EquipmentItemView.h"

namespace ui {

/// A card of a workbench's list, which fades when its item is on the workbench or cannot go there.
class MergeEquipmentItemView final : public EquipmentItemView {
public:
    enum class State { Default, Blocked, Applied };

    struct Settings {
        EquipmentItemView::Settings View;
        Ref<Image> StateIcon;
        std::string BlockSprite;
        std::string AppliedSprite;
        Color FadeColor;
    };
    explicit MergeEquipmentItemView(Settings settings);

    void SetState(State state);
    void SetColor(bool isDefault);

private:
    Settings _settings;
    std::vector<std::pair<Ref<Graphic>, Color>> _defaultColors;
};

}  // namespace ui
