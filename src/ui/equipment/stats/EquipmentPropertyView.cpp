/*
 * Ties a StatText to one item at a time, listening for its upgrades only between Activate and
 * Deactivate.
 */
#include "ui/equipment/stats/EquipmentPropertyView.h"

namespace ui {

EquipmentPropertyView::EquipmentPropertyView(const Settings& settings)
    : _property(settings.Property), _text(settings.Text, [this] {
          return _equipment->GetValueOrDefault<float>(_property.GroupId, _property.PropertyId);
      }) {}

void EquipmentPropertyView::SetEquipment(EquipmentPtr equipment) {
    // Must come before the assignment, while _equipment is still the old item, to end its
    // subscription and drop a pending read.
    Deactivate();
    _equipment = std::move(equipment);
    if (IsActiveAndEnabled()) Activate();
}

void EquipmentPropertyView::Activate() {
    if (!_equipment) return;
    _equipment->Upgraded.Subscribe(&_text, &StatText::RequestUpdate);
    _text.RequestUpdate();
}

void EquipmentPropertyView::Deactivate() {
    if (!_equipment) return;
    _equipment->Upgraded.Unsubscribe(&_text);
    _text.Stop();
}

}  // namespace ui
