/*
 * Paints a list of elements from back to front into one batch and flushes it at the end. Whatever
 * lies beneath the topmost element that hides the whole screen is skipped. An element with a hole
 * is painted as pieces around that hole instead of as one picture.
 */
#include "engine/canvas/draw/CanvasRenderer.h"

#include "engine/canvas/draw/Painter.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

bool HidesScreen(const Element& element) {
    // The visible rectangle tells what is really covered only if the element is not tilted.
    const bool isUpright = element.ToScreen.Axes[0].y == 0;
    const bool isOpaque = element.Picture && element.Picture->IsOpaque() && element.Shade.A == 1 && !element.Hole;
    return isOpaque && isUpright &&
           glm::all(glm::greaterThan(element.VisibleRect().Size(), Screen::Get().Size() - 0.5f));
}

}  // namespace

CanvasRenderer::CanvasRenderer() {
    World::Get<Scenes>().SceneLoaded.Subscribe(this, [this] { _atlas.ReleaseLarge(); });
}

void CanvasRenderer::Draw(std::span<const Element> elements) {
    const auto cover = std::find_if(elements.rbegin(), elements.rend(), HidesScreen);
    // The search runs from the top, and the cover itself stays: with 10 elements and the cover at
    // index 6, the last 4 remain.
    if (cover != elements.rend()) elements = elements.last(cover - elements.rbegin() + 1);
    for (const Element& element : elements) {
        if (!element.IsVisible()) continue;
        if (element.Hole) {
            PaintAroundHole(element);
        } else {
            element.Picture->Paint({_atlas, _batch, element.ToScreen, element.Clip, element.Shade}, element.Area);
        }
    }
    _batch.Flush();
}

void CanvasRenderer::PaintAroundHole(const Element& element) {
    // Everything is drawn in the hole's own units, so that the pieces meet exactly.
    const Affine toScreen = element.Hole->ToScreen();
    const Rect onScreen = element.VisibleRect();
    const auto lower = toScreen.Source(onScreen.Min), upper = toScreen.Source(onScreen.Max);
    if (!lower || !upper) return;

    const Painter painter(_atlas, _batch, toScreen, onScreen, element.Shade);
    const Color color = element.Picture->GetColor();
    const Rect all{*lower, *upper}, hole = element.Hole->LocalRect();
    // The strips below and above take the full width and the side ones only the hole's height, so
    // none overlap and a translucent colour is not laid on twice. For a hole from 40 to 60 in a
    // square of 100, they are two of 100 by 40 and two of 40 by 20.
    for (const Rect& side : {Rect{all.Min, {all.Max.x, hole.Min.y}}, Rect{{all.Min.x, hole.Max.y}, all.Max},
                             Rect{{all.Min.x, hole.Min.y}, {hole.Min.x, hole.Max.y}},
                             Rect{{hole.Max.x, hole.Min.y}, {all.Max.x, hole.Max.y}}}) {
        painter.Quad(side, {}, {color});
    }
    if (const auto* shape = element.Hole->Object().Get<Image>(); shape && !hole.IsEmpty())
        shape->PaintInverse(painter, hole, color);
}

}  // namespace engine
