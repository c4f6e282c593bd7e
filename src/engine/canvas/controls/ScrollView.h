#pragma once

#include "engine/canvas/layout/RectTransform.h"

namespace engine {

/// Lets the player drag a child rectangle about inside this one; add a RectMask to hide what sticks out.
/// Of nested views, the innermost one that scrolls the way the finger moves takes the drag. A disabled view stands
/// still.
class ScrollView final : public Component {
public:
    struct Settings {
        Ref<RectTransform> Content;
        bool Horizontal = false;
        bool Vertical = true;
        bool Inertia = true;
    };
    explicit ScrollView(Settings settings) : _settings(std::move(settings)) {}

    RectTransform& Content() const { return *_settings.Content; }
    bool IsHorizontal() const { return _settings.Horizontal; }
    void SetHorizontal(bool scrolls) { _settings.Horizontal = scrolls; }

    /// (0, 0) shows the content's bottom left, (1, 1) its top right; beyond that while pulled over an end.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    bool IsDragged() const { return _grip.has_value(); }
    void StopMovement() { _velocity = {}; }

private:
    friend class PointerRouter;

    void OnDisable() override;
    void OnUpdate() override;

    bool Scrolls(int axis) const { return axis == 0 ? _settings.Horizontal : _settings.Vertical; }
    bool IsCoasting() const;
    void BeginDrag(Vec2 pointer);
    void Drag(Vec2 pointer);
    void EndDrag() { _grip.reset(); }

    /// The content's anchored positions that leave no gap in the view.
    Rect Travel() const;
    Vec2 ToLocal(Vec2 pointer) const;

    Settings _settings;
    /// While dragged: the content's position as seen from the finger.
    std::optional<Vec2> _grip;
    Vec2 _velocity;
};

}  // namespace engine
