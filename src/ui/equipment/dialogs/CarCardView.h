#pragma once

#include "model/equipment/EquipmentService.h"
#include "ui/equipment/stats/EquipmentPropertyView.h"

namespace ui {

/// Shows one kind of car: as the player has it, or else as it would be when new.
class CarCardView final : public Component {
public:
    struct Settings {
        const EquipmentConfig* AttachedCarConfig = nullptr;
        Ref<Text> HeaderLocalize;
        Ref<Text> HealthText;
        Ref<Text> DamageText;
        /// Optional.
        Ref<Text> LevelText;
        std::vector<Ref<EquipmentPropertyView>> EquipmentPropertyViews;
    };
    explicit CarCardView(Settings settings) : _settings(std::move(settings)) {}

    EquipmentPtr GetEquipment(const EquipmentConfig& config) const;
    void UpdateView(const EquipmentConfig& config);

private:
    void Inject(Container& container) override;
    void OnStart() override { UpdateView(*_settings.AttachedCarConfig); }

    Settings _settings;
    Ref<EquipmentService> _equipmentService;
};

}  // namespace ui
