/*
 * Connects the menu's parts: a plus button on a resource counter leads to the place that sells the
 * resource, and the load curtain closes whatever dialogs are open. It also tells other code where
 * a flying resource should land.
 */
#include "ui/menu/MainMenuSceneRoot.h"

#include "engine/di/Container.h"
#include "foundation/scenes/SceneLoadService.h"
#include "kit/dialog/DialogView.h"
#include "ui/shop/EnergyPurchaseDialog.h"
#include "ui/shop/PremShopPage.h"

namespace ui {

void MainMenuSceneRoot::Inject(Container& container) {
    _dialogService = container.Resolve<IDialogService>();
    container.Resolve<SceneLoadService>().LoadCurtainShown.Subscribe(this, &MainMenuSceneRoot::CloseDialogs);
}

void MainMenuSceneRoot::OnEnable() {
    ResourceCountersPanel().OnPlusButtonClicked.Subscribe(this, &MainMenuSceneRoot::OpenPremShop);
}

void MainMenuSceneRoot::OnDisable() {
    // When the scene is torn down, the panel may be gone before this component.
    if (_settings.ResourceCountersPanel) ResourceCountersPanel().OnPlusButtonClicked.Unsubscribe(this);
}

void MainMenuSceneRoot::CloseDialogs() {
    // One that opens after its button's animation can come up behind the closing curtain, and would cover the run.
    const std::span active = _dialogService->ActiveDialogs();
    // Hiding a dialog can change the list that the span looks into, so the loop walks a copy and
    // skips dialogs that are gone by their turn.
    for (const Ref<DialogView>& dialog : std::vector(active.begin(), active.end())) {
        if (dialog) dialog->Hide();
    }
}

void MainMenuSceneRoot::OpenPremShop(CountableItemId counterResourceId) {
    if (counterResourceId == CountableItemId::Fuel) {
        _dialogService->CallDialog(EnergyPurchaseDialog::DialogName, SourceContext::PROJECT_CONTEXT);
        return;
    }
    // If the page is of another type, only the snap is skipped; the bar still opens the shop tab.
    if (auto* shop = SwipeLayout().GetWindowByType(MainMenuWindowType::PremShop).As<PremShopPage>())
        shop->SnapToResourceBlock(counterResourceId);
    NavBar().OpenPremShop();
}

RectTransform& MainMenuSceneRoot::GetFlyingResourceTarget(CountableItemId id) const {
    using enum CountableItemId;
    // Both checks are ranges, so they depend on the order of the enumerators: a new resource
    // placed between two of these is sent to the same panel.
    if (id >= Money && id <= Fuel) return ResourceCountersPanel().GetFlyingResourceTarget(id);
    if (id >= Spares && id <= KeySilver) return NavBar().GetFlyingResourceTarget(id);
    // Other ids have no counter here and get the root's own rectangle.
    return RectOf(*this);
}

}  // namespace ui
