#pragma once

#include "content/uikit/Elements.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Joystick.h"
#include "engine/canvas/controls/RecyclingList.h"
#include "engine/canvas/controls/Slider.h"

namespace content {

/// Yellow is a screen's main action, green confirms, blue is an ordinary one, red destroys or leaves.
enum class ButtonColor { Yellow, Green, Blue, Red, Grey };

/// Such as "ui/button_yellow".
std::string ButtonSprite(ButtonColor color);
/// The part of a button's face above its lip, for what goes on it.
Placement ButtonFace();

// A button's name is the one that automated play knows it by: "main/start", or in a dialog just "close".
// Keep every button at least 72 units wide and high.

/// Makes a button squash and sound when it is clicked.
void AddFeedback(Button& button, std::string sound);
template <std::derived_from<Button> T>
T& WithFeedback(T& button, std::string sound) {
    AddFeedback(button, std::move(sound));
    return button;
}

/// Makes any element a button that squashes and clicks.
Button& MakeButton(UiParent element, std::string name);
/// A raised button with nothing on it; it turns grey while it is not interactable.
Button& AddBlankButton(UiParent parent, std::string name, const Placement& place, ButtonColor color);
/// A raised button with a label and, if given, an icon before it.
Button& AddButton(UiParent parent, std::string name, const Placement& place, ButtonColor color, std::string term,
                  std::string icon = {});
Button& AddIconButton(UiParent parent, std::string name, const Placement& place, std::string icon,
                      ButtonColor color = ButtonColor::Blue);
/// A streak of light that sweeps over a button's face while the returned object is active.
SceneObject& AddShine(const Button& button);
/// The first text on a button or a bar.
Text& LabelOf(const Component& control);

constexpr Vec2 ToggleSize{128, 72};
/// A switch of `ToggleSize`. The place gives only its position.
Toggle& AddToggle(UiParent parent, std::string name, Placement place, bool isOn = false);
/// A bar from 0 to 1, best 24 to 48 units high. Its filling is the Image "Filling".
Slider& AddProgressBar(UiParent parent, const Placement& place, Color color = Palette::Green);
/// A bar that floats over something in the world, facing the camera; sizes in metres.
Slider& AddWorldBar(SceneObject& parent, const Vec3& localPosition, Vec2 size, Color color);

/// A masked column that scrolls. Put the rows under `Content()`, with Place::Sized(0, height): they get its width.
ScrollView& AddScrollList(UiParent parent, const Placement& place, float spacing = 12,
                          const Insets& padding = Insets::All(12));
/// A thin track inside a scrolling list's right edge whose thumb shows how much of the list is in view, and where.
/// It shows only while the list is longer than its place.
void AddScrollIndicator(ScrollView& list, float inset = 4);
/// A masked, scrolling grid that makes only the cells in view.
RecyclingList& AddRecyclingList(UiParent parent, const Placement& place, Template cell, const Grid& grid);

/// The stick, which can be taken anywhere in the place and rests low in its middle.
Joystick& AddJoystick(UiParent parent, const Placement& place);

}  // namespace content
