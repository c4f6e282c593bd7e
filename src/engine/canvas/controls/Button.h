#pragma once

#include "engine/canvas/controls/Control.h"

namespace engine {

/// Raises `Clicked` when it is tapped. It darkens while it is held.
class Button : public Control {
public:
    struct Settings {
        std::string Name;
        /// Shown by the Image on its object while the button is not interactable.
        std::string DisabledSprite;
        /// Off for a button whose look must not change, such as one over a whole screen.
        bool Darkens = true;
    };
    Button() = default;
    explicit Button(Settings settings) : Control(settings.Name), _settings(std::move(settings)) {}

    Event<> Clicked;

    /// Raises `Clicked` as a tap does.
    void Click() { OnClick(); }
    float Brightness() const override;

protected:
    void OnClick() override { Clicked.Raise(); }

private:
    void OnInteractableChanged() override;

    Settings _settings;
};

/// A button that is on or off, and changes with every tap.
class Toggle final : public Button {
public:
    struct Settings {
        std::string Name;
        bool IsOn = false;
        /// Optional; active while the toggle is on.
        Ref<SceneObject> Checkmark;
        /// Optional; switching this toggle on switches off the other toggles below that object.
        Ref<SceneObject> Group;
    };
    explicit Toggle(Settings settings);

    Event<bool> ValueChanged;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn);

private:
    void OnClick() override;

    bool _isOn = false;
    Ref<SceneObject> _checkmark;
    Ref<SceneObject> _group;
};

}  // namespace engine
