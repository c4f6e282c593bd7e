/*
 * Plays the part of a store without charging. Initialization and restoring are answered by events
 * after a delay, while a purchase is reported as Purchasing and then waits for the player's choice
 * in a dialog. One purchase runs at a time.
 */
#include "services/local/SandboxBilling.h"

#include "kit/dialog/IDialogService.h"

namespace services {

namespace {

/// A real store takes a moment too, and the shop has to look right meanwhile.
constexpr double AnswerSeconds = 1;

}  // namespace

Task SandboxBilling::AnswerInitialization() {
    co_await Delay(AnswerSeconds, TimeMode::Real);
    std::vector<BillingProduct> products;
    for (const SandboxProduct& product : _catalogue) products.push_back({product.Id, product.Price});
    StoreInitialized.Raise(products, std::nullopt);
}

Task SandboxBilling::AnswerRestore() {
    co_await Delay(AnswerSeconds, TimeMode::Real);
    // Every product is consumed when it is bought, which leaves nothing to restore.
    RestoreCompleted.Raise({}, std::nullopt);
}

void SandboxBilling::BuyProduct(const std::string& productId, int quantity) {
    const auto product = std::ranges::find(_catalogue, productId, &SandboxProduct::Id);
    // A refusal leaves a sheet that is already open untouched, and its purchase can still finish.
    if (product == _catalogue.end() || quantity != 1 || _isSheetOpen) {
        Report({productId, TransactionState::Failed, "The sandbox sells one known product at a time"});
        return;
    }

    _isSheetOpen = true;
    Report({productId, TransactionState::Purchasing});
    // The id is copied because the answer comes after this call has returned, and the store itself
    // may be gone by then.
    const auto answer = [self = Ref(this), productId](bool isConfirmed) {
        if (!self) return;
        // Cleared before the report, so a listener can start the next purchase from the event.
        self->_isSheetOpen = false;
        self->Report(isConfirmed ? BillingTransaction{productId, TransactionState::Purchased}
                                 : BillingTransaction{productId, TransactionState::Failed, "Cancelled by the player"});
    };
    _dialogs.CallDialog(SandboxStoreDialogArgs::DialogName,
                        SandboxStoreDialogArgs{.Product = *product, .Answer = answer}, SourceContext::PROJECT_CONTEXT);
}

}  // namespace services
