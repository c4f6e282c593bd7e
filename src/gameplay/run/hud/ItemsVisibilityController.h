#pragma once

#include "engine/canvas/graphics/Groups.h"
#include "engine/core/NamedEnum.h"

namespace gameplay {

NAMED_ENUM(HudItemType, None = 0, PauseButton = 1, ExperienceBar = 2, MoneyCounter = 3, KillsCounter = 4, Timer = 5,
           Joystick = 6, HealthBar = 7, LevelProgressBar = 8);

/// Fades groups of a run's screen in and out. A hidden group does not answer taps.
class ItemsVisibilityController final : public Component {
public:
    using ItemType = HudItemType;

    static constexpr float AppearingDuration = 0.5f;

    struct HudItem {
        ItemType Type = ItemType::None;
        Ref<CanvasGroup> Group;
    };
    struct Settings {
        std::vector<HudItem> HudItems;
    };
    explicit ItemsVisibilityController(Settings settings) : _settings(std::move(settings)) {}

    /// These three throw for a type that has no group. A duration of 0 acts at once.
    void Show(ItemType type, float duration = AppearingDuration);
    void Hide(ItemType type, float duration = AppearingDuration);
    void SetInteractable(ItemType type, bool isInteractable);

    void ShowAll(float duration = AppearingDuration, std::initializer_list<ItemType> except = {});
    void HideAll(float duration = AppearingDuration, std::initializer_list<ItemType> except = {});

private:
    CanvasGroup& GroupOf(ItemType type) const;
    void FadeAll(bool isShown, float duration, std::initializer_list<ItemType> except);

    Settings _settings;
};

}  // namespace gameplay
