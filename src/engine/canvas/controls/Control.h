#pragma once

#include "engine/canvas/layout/RectTransform.h"

namespace engine {

/// An element that answers the pointer, in its own rectangle and on the raycast targets below it.
/// Positions are screen pixels from the bottom left.
class Control : public Component {
public:
    /// False also under a CanvasGroup that is not interactable.
    bool TakesInput() const;
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable);
    bool IsPressed() const { return _isPressed; }

    /// The name that automated play knows it by: "main/start", or "close" for "PauseDialog/close" in a dialog.
    const std::string& ControlName() const { return _name; }
    void SetControlName(std::string name) { _name = std::move(name); }

    /// Whether its own rectangle stops taps.
    virtual bool CatchesTaps() const { return true; }
    /// How brightly its element and those below it are drawn.
    virtual float Brightness() const { return 1; }

protected:
    explicit Control(std::string name = {}) : _name(std::move(name)) {}

    virtual void OnPointerDown(Vec2 /*position*/) {}
    /// Every frame from the press to the release.
    virtual void OnPointerHeld(Vec2 /*position*/) {}
    virtual void OnPointerUp() {}
    /// After a release over the control that was pressed, unless a scroll view took the pointer.
    virtual void OnClick() {}
    /// True keeps the scroll views around it from taking over a drag.
    virtual bool KeepsPointer() const { return false; }
    virtual void OnInteractableChanged() {}

private:
    friend class PointerRouter;

    std::string _name;
    bool _isInteractable = true;
    bool _isPressed = false;
};

}  // namespace engine
