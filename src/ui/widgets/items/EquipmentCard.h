#pragma once

#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "model/equipment/Equipment.h"

namespace ui {

/// The elements that draw an equipment item.
struct EquipmentCard {
    /// The rarity's tile, with all the others on it.
    Ref<Image> Background;
    Ref<Image> EquipmentIcon;
    Ref<Image> EquipmentTypeImage;
    Ref<Image> LevelParent;
    Ref<Text> LevelText;

    void Show(const Equipment& equipment) const;
};

}  // namespace ui
