/*
 * Puts a resource's icon and amount into two controls that it is given.
 */
#pragma once

#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "model/counters/CountableItem.h"

namespace ui {

/// A resource's icon with a whole amount on it.
class ResourceRewardView final : public Component {
public:
    struct Settings {
        Ref<Image> Background;
        Ref<Text> RewardAmount;
    };
    explicit ResourceRewardView(const Settings& settings) : _settings(settings) {}

    void Setup(const CountableItem& item, float amount) {
        _settings.Background->SetSprite(item.Icon());
        // The cast drops the fraction, so 12.9 shows as 12; to_string on the float itself would
        // print six decimals.
        _settings.RewardAmount->SetText(std::to_string(static_cast<int64_t>(amount)));
    }

private:
    Settings _settings;
};

}  // namespace ui
