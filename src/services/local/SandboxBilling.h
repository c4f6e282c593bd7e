#pragma once

#include "engine/async/Task.h"
#include "kit/dialog/DialogArgs.h"
#include "services/billing/IBillingService.h"

namespace kit {
class IDialogService;
}

namespace services {

/// A product of the sandbox store, with what its sheet shows.
struct SandboxProduct {
    std::string Id;
    std::string Price;
    std::string TitleKey;
    std::string Image;
};
using SandboxCatalogue = std::vector<SandboxProduct>;

/// What the sandbox store's sheet is opened with.
struct SandboxStoreDialogArgs : DialogArgs {
    static constexpr std::string_view DialogName = "SandboxStoreDialog";

    SandboxProduct Product;
    /// Called once, with whether the player confirmed.
    std::function<void(bool)> Answer;
};

/// A store that charges nothing: a buy opens a sheet that says so, and succeeds when the player confirms it.
class SandboxBilling final : public IBillingService {
public:
    SandboxBilling(const SandboxCatalogue& catalogue, IDialogService& dialogs)
        : _catalogue(catalogue), _dialogs(dialogs) {}

    bool IsAvailable() const override { return true; }
    bool CanMakePayments() const override { return true; }
    void InitializeStore() override { _answers.Run(AnswerInitialization()); }
    void BuyProduct(const std::string& productId, int quantity) override;
    void RestorePurchases() override { _answers.Run(AnswerRestore()); }

private:
    Task AnswerInitialization();
    Task AnswerRestore();
    void Report(const BillingTransaction& transaction) { TransactionStateChanged.Raise({&transaction, 1}); }

    const SandboxCatalogue& _catalogue;
    IDialogService& _dialogs;
    bool _isSheetOpen = false;
    TaskScope _answers;
};

}  // namespace services
