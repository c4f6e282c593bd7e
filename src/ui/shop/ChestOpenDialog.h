#pragma once

#include "engine/canvas/graphics/Image.h"
#include "kit/dialog/DialogView.h"
#include "model/shop/Purchase.h"

namespace ui {

/// The chest that has just been bought.
struct ChestOpenDialogArgs : DialogArgs {
    Ref<model::Purchase> Purchase;
    bool IsForCoolChest = false;
};

/// Drops a chest, rattles it open and lets its reward, which is granted already, rise out of it.
class ChestOpenDialog final : public DialogView {
public:
    static constexpr std::string_view DialogName = "ChestOpenDialog";

    struct ChestViewSprites {
        std::string Open;
        std::string Closed;
        Color Rays;
    };
    struct Settings {
        /// The close button claims the reward.
        DialogView::Settings View;
        Ref<SceneObject> Foreground;
        Ref<Image> Chest;
        Ref<Image> ChestRays;
        ChestViewSprites SpecialChestSprites;
        ChestViewSprites CoolChestSprites;
    };
    explicit ChestOpenDialog(Settings settings) : DialogView(settings.View), _settings(std::move(settings)) {}

    Event<> Dropped;
    Event<> Opened;

    void Show() override;

private:
    void Inject(Container& container) override;

    void DropChest(const ChestViewSprites& sprites);
    void OpenChest(const ChestViewSprites& sprites);
    void PrepareClaimButton();

    Settings _settings;
    Ref<Container> _container;
    std::shared_ptr<IPurchaseContent> _reward;
};

}  // namespace ui
