/*
 * Shows a resource's icon and shortened amount, and passes on button clicks while enabled.
 */
#include "ui/widgets/items/CountableItemView.h"

#include "foundation/text/TextUtils.h"

namespace ui {

void CountableItemView::SetView(const CountableItemConfig& countable, float displayingAmount) {
    // Only the address is kept, so the config must outlive its use here.
    _countable = &countable;
    _view.Icon->SetSprite(countable.Icon);
    _view.AmountText->SetText(TextUtils::ToShortString(displayingAmount));
}

void CountableItemView::OnEnable() {
    _view.Button->Clicked.Subscribe(this, [this] { Clicked.Raise(); });
}

}  // namespace ui
