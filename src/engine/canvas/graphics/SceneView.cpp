#include "engine/canvas/graphics/SceneView.h"

#include "engine/camera/Camera.h"
#include "engine/canvas/draw/Painter.h"
#include "engine/render/Graphics.h"

namespace engine {

namespace {
constexpr float LongestSide = 2048;
}

void SceneView::Paint(const Painter& painter, const Rect& area) const {
    if (!_source || !_source->IsActiveAndEnabled() || area.IsEmpty()) return;
    Graphics& graphics = World::Get<Graphics>();
    // Multisampling smooths the edges already; on top of a larger picture it would take four times the memory.
    const float wanted = std::max(painter.PixelsPerUnit(), graphics.Quality() == 0 ? _minResolution : 0);
    const float resolution = std::min(wanted, LongestSide / std::max(area.Size().x, area.Size().y));
    const gl::Texture& picture = graphics.DrawToTexture(*_source, glm::round(area.Size() * resolution));
    painter.Quad(area, {picture.Id(), {{0, 0}, {1, 1}}}, {GetColor()});
}

}  // namespace engine
