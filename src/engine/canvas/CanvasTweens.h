#pragma once

#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class LayoutElement;
class RectTransform;
class ScrollView;
class Slider;

/// The target of each of these is the component, not its object: stop it with `Tweens::Kill(&component)`.
namespace Tweens {

Tween Fade(CanvasGroup& group, float to, float duration);
Tween Fade(Graphic& graphic, float to, float duration);
Tween Tint(Graphic& graphic, const Color& to, float duration);
Tween Fill(Image& image, float to, float duration);
Tween AnchoredMove(RectTransform& rect, Vec2 to, float duration);
/// These two leave the other coordinate alone.
Tween AnchoredMoveX(RectTransform& rect, float to, float duration);
Tween AnchoredMoveY(RectTransform& rect, float to, float duration);
Tween SizeDelta(RectTransform& rect, Vec2 to, float duration);
Tween FlexibleSize(LayoutElement& element, Vec2 to, float duration);
Tween SliderValue(Slider& slider, float to, float duration);
Tween ScrollTo(ScrollView& view, Vec2 normalizedPosition, float duration);

}  // namespace Tweens

}  // namespace engine
