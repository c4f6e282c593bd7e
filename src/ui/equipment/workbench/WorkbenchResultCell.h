#pragma once

#include "ui/equipment/workbench/WorkbenchCells.h"

namespace ui {

/// One stat of an item, on an object that is shown only for an item that has it.
class StatItem final : public Component {
public:
    explicit StatItem(Text& valueText) : _valueText(valueText) {}

    void Setup(std::string valueText) { _valueText->SetText(std::move(valueText)); }

private:
    Ref<Text> _valueText;
};

/// Previews what the base cell's item would be merged into.
class WorkbenchResultCell final : public Component {
public:
    /// In scale units per second.
    static constexpr float InfoMovementSpeed = 5;
    static constexpr float WiresMovementSpeed = 2;

    struct Settings {
        Ref<WorkbenchEquipmentCell> BaseCell;
        Ref<EquipmentItemView> ItemView;
        /// Opens sideways.
        Ref<SceneObject> Info;
        /// Open upwards.
        Ref<SceneObject> Wires;
        Ref<Text> NameLocalize;
        Ref<StatItem> DamageValue;
        Ref<StatItem> HealthValue;
    };
    explicit WorkbenchResultCell(Settings settings) : _settings(std::move(settings)) {}

private:
    void OnCreate() override;
    void Show();
    void Hide();
    void StopPanels();
    Tween OpenInfo(float share);
    Tween OpenWires(float share, float speed);

    Settings _settings;
};

}  // namespace ui
