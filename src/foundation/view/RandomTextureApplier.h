#pragma once

#include "engine/render/MeshRenderer.h"

namespace foundation {

/// Gives a renderer one of some textures each time it is enabled.
class RandomTextureApplier final : public Component {
public:
    struct Settings {
        Ref<MeshRenderer> Renderer;
        std::vector<std::string> Textures;
    };
    explicit RandomTextureApplier(Settings settings) : _settings(std::move(settings)) {}

private:
    void OnEnable() override;

    Settings _settings;
};

}  // namespace foundation
