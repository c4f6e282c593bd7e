/*
 * Holds the parts of one ability line and its two sprite lists keyed by rarity, one for each
 * state, from which Setup picks.
 */
#pragma once

#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "foundation/collections/KeyValue.h"
#include "model/equipment/EquipmentConfig.h"

namespace ui {

/// A line that says what one rarity of an item unlocks.
class EquipmentAbilityInfoItem final : public Component {
public:
    using Sprites = std::vector<KeyValue<RarityTypeId, std::string>>;
    struct Settings {
        Ref<Image> IconImage;
        Ref<Image> LockImage;
        // The type needs its namespace, because the field takes the name Text for itself within
        // this struct.
        Ref<engine::Text> Text;
        Sprites EnabledAbilitySprites;
        Sprites DisabledAbilitySprites;
    };
    explicit EquipmentAbilityInfoItem(Settings settings) : _settings(std::move(settings)) {}

    void Setup(RarityTypeId rarity, std::string text, bool isEnabled);

private:
    Settings _settings;
};

}  // namespace ui
