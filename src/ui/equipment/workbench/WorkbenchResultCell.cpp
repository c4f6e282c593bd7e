/*
 * Shows the merge result as soon as the base cell is filled, before the other items are added.
 * Info opens along x and then the wires along y; hiding runs the two in reverse. The base cell's
 * events start both sequences.
 */
#include "ui/equipment/workbench/WorkbenchResultCell.h"

#include "foundation/text/TextUtils.h"
#include "model/equipment/EquipmentService.h"

namespace ui {

namespace {

void ShowStat(StatItem& stat, const Equipment& item, PropertyId id) {
    const std::optional<float> value = item.TryGetPropertyValue<float>(PropertyGroupId::BaseValues, id);
    // An item without this stat hides the whole entry instead of showing a zero.
    stat.Object().SetActive(value.has_value());
    if (value) stat.Setup(TextUtils::ToShortString(*value));
}

}  // namespace

void WorkbenchResultCell::OnCreate() {
    _settings.ItemView->Object().SetLocalScale(0);
    _settings.Info->SetLocalScale({0, 1, 1});
    _settings.Wires->SetLocalScale({1, 0, 1});
    _settings.BaseCell->SettedUp.Subscribe(this, &WorkbenchResultCell::Show);
    _settings.BaseCell->BecameEmpty.Subscribe(this, &WorkbenchResultCell::Hide);
}

void WorkbenchResultCell::Show() {
    const EquipmentPtr result = EquipmentService::CalculateMergeResult(*_settings.BaseCell->AttachedEquipment());
    _settings.ItemView->SetView(result);
    _settings.NameLocalize->SetTerm(result->EquipmentNameTerm());
    ShowStat(*_settings.HealthValue, *result, PropertyId::BaseHealthMaxAmount);
    ShowStat(*_settings.DamageValue, *result, PropertyId::BaseDamage);

    ScaleCellView(*_settings.ItemView, 1);
    // Stops a closing sequence still under way, so it does not work against the opening one.
    StopPanels();
    OpenInfo(1).OnComplete([this] { OpenWires(1, WiresMovementSpeed).SetEase(Ease::OutElastic); });
}

void WorkbenchResultCell::Hide() {
    Tweens::Kill(&_settings.ItemView->Object());
    // The item vanishes at once, while the panels close gradually.
    _settings.ItemView->Object().SetLocalScale(0);
    StopPanels();
    OpenWires(0, 2 * WiresMovementSpeed).OnComplete([this] { OpenInfo(0); });
}

void WorkbenchResultCell::StopPanels() {
    Tweens::Kill(_settings.Info.Get());
    Tweens::Kill(_settings.Wires.Get());
}

Tween WorkbenchResultCell::OpenInfo(float share) {
    // The speed sets the time: a full opening at 5 units per second takes 0.2 seconds, and one
    // from half open takes 0.1.
    return Tweens::Scale(*_settings.Info, {share, 1, 1}, InfoMovementSpeed).SetSpeedBased();
}

Tween WorkbenchResultCell::OpenWires(float share, float speed) {
    return Tweens::Scale(*_settings.Wires, {1, share, 1}, speed).SetSpeedBased();
}

}  // namespace ui
