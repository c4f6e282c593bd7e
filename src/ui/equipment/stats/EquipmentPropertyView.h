/*
 * Declares a component in which enabling, disabling and a change of item all go through one
 * Activate and Deactivate pair.
 */
#pragma once

#include "model/equipment/Equipment.h"
#include "ui/equipment/stats/StatText.h"

namespace ui {

/// Shows one property of an item, and follows the item's upgrades.
class EquipmentPropertyView final : public Component {
public:
    struct Settings {
        PropertyAddress Property;
        StatText::Settings Text;
    };
    explicit EquipmentPropertyView(const Settings& settings);

    // Only stores the address, for the next read to use. Set before SetEquipment, it already
    // applies to the new item's first read.
    void SetProperty(PropertyGroupId pGroupId, PropertyId pId) { _property = {pGroupId, pId}; }
    void SetEquipment(EquipmentPtr equipment);

private:
    void OnEnable() override { Activate(); }
    void OnDisable() override { Deactivate(); }
    void Activate();
    void Deactivate();

    PropertyAddress _property;
    EquipmentPtr _equipment;
    StatText _text;
};

}  // namespace ui
