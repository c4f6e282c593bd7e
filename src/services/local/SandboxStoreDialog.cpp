/*
 * Shows the product and gives the buyer's choice back through a callback that is used up by its
 * first call.
 */
#include "services/local/SandboxStoreDialog.h"

#include "services/local/SandboxBilling.h"

namespace services {

void SandboxStoreDialog::Show() {
    const auto& args = *GetArgs<SandboxStoreDialogArgs>();
    _answer = args.Answer;
    _settings.Picture->SetSprite(args.Product.Image);
    _settings.Title->SetTerm(args.Product.TitleKey);
    _settings.Price->SetText(args.Product.Price);
    _settings.Confirm->Clicked.Subscribe(this, [this] { Close(true); });
    DialogView::Show();
}

void SandboxStoreDialog::Close(bool isConfirmed) {
    Answer(isConfirmed);
    // The base's Hide, because this class's own would lead back here.
    DialogView::Hide();
}

void SandboxStoreDialog::Answer(bool isConfirmed) {
    // Emptied before the call, so OnDestroy cannot cancel a confirmed purchase.
    if (const auto answer = std::exchange(_answer, nullptr)) answer(isConfirmed);
}

}  // namespace services
