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
    const float resolution = std::min(std::max(painter.PixelsPerUnit(), _minResolution),
                                      LongestSide / std::max(area.Size().x, area.Size().y));
    const gl::Texture& picture = World::Get<Graphics>().DrawToTexture(*_source, glm::round(area.Size() * resolution));
    painter.Quad(area, {picture.Id(), {{0, 0}, {1, 1}}}, {GetColor()});
}

}  // namespace engine
