/*
 * Fills one price line: Setup reads the balance from the service that Inject resolves, so
 * injection has to come first.
 */
#include "ui/widgets/price/CountableAmountDisplay.h"

#include "engine/di/Container.h"
#include "foundation/text/TextUtils.h"

namespace ui {

void CountableAmountDisplay::Inject(Container& container) {
    _countService = container.Resolve<CountService>();
}

void CountableAmountDisplay::Setup(const CountableItemConfig& countable, float displayAmount) {
    constexpr Color Shortage{1, 0.17f, 0.13f, 1};
    const float balance = _countService->Get(countable).Amount();
    const std::string amount = TextUtils::ToShortString(displayAmount);
    _settings.Icon->SetSprite(countable.Icon);
    _settings.Text->SetText(_settings.ShowTotalAmount ? TextUtils::ToShortString(balance) + "/" + amount : amount);
    // A balance equal to the price is enough: 50 against 50 stays white, 49 against 50 turns red.
    if (_settings.PaintIfNotEnough) _settings.Text->SetColor(displayAmount <= balance ? Colors::White : Shortage);
    if (_settings.LayoutElementResizer) _settings.LayoutElementResizer->UpdateLayoutElement();
}

}  // namespace ui
