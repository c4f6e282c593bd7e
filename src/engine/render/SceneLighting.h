#pragma once

#include "engine/render/Enabled.h"
#include "engine/render/Lighting.h"
#include "engine/scene/Component.h"

namespace engine {

/// Gives the scene its lighting for as long as it is enabled; of several, the one enabled last holds.
class SceneLighting : public Component {
public:
    using Settings = Lighting;
    explicit SceneLighting(Settings settings) : _lighting(settings) {}

    static Lighting Current() {
        const auto& all = Enabled<SceneLighting>::All();
        return all.empty() ? Lighting{} : all.back()->_lighting;
    }

protected:
    void OnEnable() override { Enabled<SceneLighting>::Add(*this); }
    void OnDisable() override { Enabled<SceneLighting>::Remove(*this); }

private:
    Lighting _lighting;
};

}  // namespace engine
