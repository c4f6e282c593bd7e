#pragma once

#include "engine/canvas/controls/Button.h"
#include "kit/dialog/DialogView.h"
#include "model/equipment/EquipmentService.h"
#include "ui/widgets/WidthProgressBar.h"
#include "ui/widgets/price/CountableAmountDisplay.h"

namespace ui {

/// A dialog that sells the next level of one item.
class UpgradeDialog : public DialogView {
public:
    struct Settings {
        Ref<Button> CloseButton;
        Ref<Text> NameLocalize;
        Ref<WidthProgressBar> LevelProgressBar;
        /// Holds the button and the price.
        Ref<SceneObject> UpgradeButtonContainer;
        Ref<Button> UpgradeButton;
        std::vector<Ref<CountableAmountDisplay>> PriceDisplays;
        /// Takes the container's place at the highest level.
        Ref<SceneObject> MaxLevelSign;
    };

    Event<> Upgraded;
    Event<> NotEnoughResources;

    Button& UpgradeButton() const { return *_upgrade.UpgradeButton; }

protected:
    explicit UpgradeDialog(Settings settings);

    /// Without an item there is nothing on sale.
    void SetEquipment(EquipmentPtr equipment);
    static int GetMaxEquipmentLevel(const Equipment& item) { return item.GetMaxLevel() + 1; }

    void Inject(Container& container) override;
    /// Redraws what depends on the item's level.
    virtual void UpdateView(const Equipment& item) = 0;

private:
    void UpgradeEquipment();
    void Refresh();
    void UpdatePrice();

    Settings _upgrade;
    Ref<EquipmentService> _equipmentService;
    Ref<CountService> _resources;
    EquipmentPtr _currentEquipment;
};

}  // namespace ui
