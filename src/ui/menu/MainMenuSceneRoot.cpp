#include "ui/menu/MainMenuSceneRoot.h"

#include "engine/di/Container.h"
#include "ui/shop/EnergyPurchaseDialog.h"
#include "ui/shop/PremShopPage.h"

namespace ui {

void MainMenuSceneRoot::Inject(Container& container) {
    _dialogService = container.Resolve<IDialogService>();
}

void MainMenuSceneRoot::OnEnable() {
    ResourceCountersPanel().OnPlusButtonClicked.Subscribe(this, &MainMenuSceneRoot::OpenPremShop);
}

void MainMenuSceneRoot::OnDisable() {
    if (_settings.ResourceCountersPanel) ResourceCountersPanel().OnPlusButtonClicked.Unsubscribe(this);
}

void MainMenuSceneRoot::OpenPremShop(CountableItemId counterResourceId) {
    if (counterResourceId == CountableItemId::Fuel) {
        _dialogService->CallDialog(EnergyPurchaseDialog::DialogName, SourceContext::PROJECT_CONTEXT);
        return;
    }
    if (auto* shop = SwipeLayout().GetWindowByType(MainMenuWindowType::PremShop).As<PremShopPage>())
        shop->SnapToResourceBlock(counterResourceId);
    NavBar().OpenPremShop();
}

RectTransform& MainMenuSceneRoot::GetFlyingResourceTarget(CountableItemId id) const {
    using enum CountableItemId;
    if (id >= Money && id <= Fuel) return ResourceCountersPanel().GetFlyingResourceTarget(id);
    if (id >= Spares && id <= KeySilver) return NavBar().GetFlyingResourceTarget(id);
    return RectOf(*this);
}

}  // namespace ui
