#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace gameplay {

/// Fills a fence part, which is stretched along x to its length, with sections that keep their shape, and raises them.
class FenceView final : public Component {
public:
    struct Settings {
        MeshPtr Section;
        float SectionLength = 1;
        float Height = 1;
    };
    explicit FenceView(Settings settings) : _settings(std::move(settings)) {}

private:
    void OnEnable() override;

    Settings _settings;
};

}  // namespace gameplay
