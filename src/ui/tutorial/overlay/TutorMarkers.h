#pragma once

#include "engine/core/NamedEnum.h"
#include "engine/core/World.h"
#include "engine/scene/Component.h"

namespace ui {

NAMED_ENUM(UiTutorTargetType, None = 0, ControlsFinger = 1, MenuPageEquipment = 50, MenuPageMain = 51,
           MenuEquipmentHighlightedApply = 60, MenuEquipmentHighlightedUpgrade = 61, MenuStartRaceBtn = 71,
           EquipmentInfoUpgradeBtn = 72);
NAMED_ENUM(PositionId, None = 0, HudBeforeBlackout, HudAfterBlackout, StartTrashBarrels, FirstTruckSpawn,
           FirstTruckBotSpawn);

/// Marks its object so that the tutorial can find it, for as long as it is enabled.
template <class Kind>
class TutorMarker final : public Component {
public:
    explicit TutorMarker(Kind type) : _type(type) {}

    /// The first enabled marker of that type, or null.
    static TutorMarker* Find(Kind type) {
        for (const Ref<TutorMarker>& marker : World::Get<Registry>().All) {
            if (marker->Type() == type) return marker.Get();
        }
        return nullptr;
    }

    Kind Type() const { return _type; }
    void ChangeType(Kind type) { _type = type; }

private:
    struct Registry : System {
        std::vector<Ref<TutorMarker>> All;
    };

    void OnEnable() override { World::Get<Registry>().All.push_back(this); }
    void OnDisable() override { std::erase(World::Get<Registry>().All, Ref(this)); }

    Kind _type;
};

/// A button that a step points at.
using UiTutorTarget = TutorMarker<UiTutorTargetType>;
/// A place where a hint may appear.
using TutorSpawnPosition = TutorMarker<PositionId>;

}  // namespace ui
