#pragma once

#include "kit/dialog/DialogView.h"

namespace ui {

/// Offers fuel; its tiles do the selling.
class EnergyPurchaseDialog final : public DialogView {
public:
    static constexpr std::string_view DialogName = "EnergyPurchaseDialog";

    using DialogView::DialogView;

    void CloseDialog() { Hide(); }
};

}  // namespace ui
