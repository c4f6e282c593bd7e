#pragma once

#include "engine/canvas/text/Text.h"
#include "model/recovery/RecoverableResourcesController.h"

namespace ui {

/// Counts down to a resource's next refill.
class ResourceCounterTimer final : public Component {
public:
    struct Settings {
        CountableItemId ItemId = CountableItemId::None;
        /// Shown while counting; not this component's own object.
        Ref<SceneObject> EnergyTimerParent;
        Ref<Text> EnergyTimer;
    };
    explicit ResourceCounterTimer(Settings settings) : _settings(std::move(settings)) {}

    void InitTimer(CountableItemId itemId, float time);
    void StopTimer(CountableItemId itemId);

private:
    void Inject(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;
    Task CountDown(int seconds);

    Settings _settings;
    Ref<RecoverableResourcesController> _recoverableResourcesController;
    TaskScope _ticking{this};
};

}  // namespace ui
