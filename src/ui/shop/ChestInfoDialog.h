#pragma once

#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "foundation/view/ActiveSwitcher.h"
#include "kit/dialog/DialogView.h"

namespace ui {

/// Which chest to describe; the cool one holds the extra equipment.
struct ChestInfoDialogArgs : DialogArgs {
    std::string ChestIcon;
    bool NeedExtraEquipment = false;
};

/// Tells what a kind of chest holds.
class ChestInfoDialog final : public DialogView {
public:
    static constexpr std::string_view DialogName = "ChestInfoDialog";
    static constexpr std::string_view CoolChestInfoKey = "Shop_Cool_Chest_Info";
    static constexpr std::string_view SpecialChestInfoKey = "Shop_Special_Chest_Info";

    struct Settings {
        DialogView::Settings View;
        Ref<Image> ChestIcon;
        Ref<Text> InfoText;
        /// Between the cool chest's rarities and the special chest's.
        Ref<ActiveSwitcher> ExtraEquipmentView;
    };
    explicit ChestInfoDialog(Settings settings) : DialogView(settings.View), _settings(std::move(settings)) {}

    void Show() override;

private:
    Settings _settings;
};

}  // namespace ui
