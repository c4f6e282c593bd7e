#pragma once

#include "engine/render/effects/LineRenderer.h"

namespace gameplay {

/// A bolt from a moving source to a point above its own object, which thins away in a moment.
class LightningArc final : public Component {
public:
    struct Settings {
        Ref<LineRenderer> Line;
        float Width = 0.5f;
        float Duration = 0.3f;
        /// Above this object, where the bolt ends.
        float Height = 1.2f;
    };
    explicit LightningArc(const Settings& settings) : _settings(settings) {}

    void StrikeFrom(const SceneObject& source);

private:
    void OnLateUpdate() override;

    Settings _settings;
    Ref<const SceneObject> _source;
    double _strikeTime = 0;
};

}  // namespace gameplay
