#pragma once

#include "engine/core/World.h"
#include "engine/render/DrawCounters.h"

#include "engine/math/Vectors.h"

namespace engine {

class Camera;
class Renderer;

namespace gl {
class Texture;
}

/// Draws the world through the main camera, at the chosen quality, and counts what that takes.
class Graphics : public System {
public:
    Graphics();
    ~Graphics() override;

    /// 0 has blob shadows, 1 a shadow map and multisampling. Until it is set, it is 1 on a graphics card and else 0.
    int Quality() const { return _chosenQuality.value_or(_defaultQuality); }
    void SetQuality(int quality) { _chosenQuality = std::clamp(quality, 0, 1); }

    /// Of the frame that was drawn last, its canvas included.
    const DrawCounters& Counters() const { return _counters; }
    void CountDraw(size_t triangles) { _counters.CountDraw(triangles); }

    /// Those that are enabled.
    std::span<Renderer* const> Renderers() const { return _renderers; }

    /// Draws what a camera sees into a texture with premultiplied alpha and its bottom row at v = 0, for use in this
    /// frame. The framebuffer and the viewport are put back; any other GL state may change.
    const gl::Texture& DrawToTexture(const Camera& camera, glm::ivec2 size);

private:
    friend class Renderer;
    struct Device;

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void BeginFrame();
    void DrawWorld();
    void Collect(const Camera& camera, glm::ivec2 size);

    std::vector<Renderer*> _renderers;
    std::optional<int> _chosenQuality;
    int _defaultQuality = 0;
    DrawCounters _counters;
    /// Made at the first drawn frame: an undrawn game has no GL context.
    std::unique_ptr<Device> _device;
};

}  // namespace engine
