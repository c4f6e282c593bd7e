#pragma once

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "kit/dialog/DialogView.h"

namespace services {

/// The sandbox store's sheet. Leaving it in any other way than by its confirm button cancels the purchase.
class SandboxStoreDialog final : public DialogView {
public:
    struct Settings {
        Ref<Image> Picture;
        Ref<Text> Title;
        Ref<Text> Price;
        Ref<Button> Confirm;
        Ref<Button> Cancel;
    };
    explicit SandboxStoreDialog(Settings settings)
        : DialogView({.CloseButton = settings.Cancel}), _settings(settings) {}

    void Show() override;
    void Hide() override { Close(false); }

private:
    void OnDestroy() override { Answer(false); }
    void Close(bool isConfirmed);
    void Answer(bool isConfirmed);

    Settings _settings;
    std::function<void(bool)> _answer;
};

}  // namespace services
