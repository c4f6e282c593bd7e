#pragma once

#include "engine/scene/Template.h"
#include "ui/equipment/dialogs/UpgradeDialog.h"
#include "ui/equipment/stats/EquipmentPropertyView.h"
#include "ui/widgets/items/EquipmentItemView.h"

namespace ui {

/// Shows one item in detail, and upgrades it.
class EquipmentInfoDialog final : public UpgradeDialog {
public:
    static constexpr std::string_view DialogName = "EquipmentInfoDialog";

    struct Args : DialogArgs {
        /// The card whose item is shown.
        Ref<ui::EquipmentItemView> EquipmentItemView;
    };
    struct Settings {
        UpgradeDialog::Settings Upgrade;
        Ref<EquipmentItemView> ItemView;
        Ref<Text> RarityText;
        Ref<EquipmentPropertyView> PropertyView;
        Ref<Text> EquipmentUpgradeDifference;
        Ref<Image> ValueType;
        std::string DamageIcon;
        std::string HealthIcon;
        Ref<Text> LevelInfo;
        Template AbilityInfoTemplate;
        Ref<SceneObject> AbilityInfoParent;
    };
    explicit EquipmentInfoDialog(Settings settings) : UpgradeDialog(settings.Upgrade), _settings(std::move(settings)) {}

    void Show() override;
    void CloseDialog() { Hide(); }

private:
    void UpdateView(const Equipment& item) override;
    /// The main stat at the next level; at the highest level, the present one.
    float FindUpgradedValue(const Equipment& item) const;
    float MainStatOf(const Equipment& item) const;
    void UpdateAbilsDescriptions(const Equipment& item);

    Settings _settings;
    PropertyId _basePropertyId = PropertyId::BaseDamage;
};

}  // namespace ui
