#pragma once

#include "content/uikit/Controls.h"

namespace content {

/// Makes the object a canvas over the screen: 720 x 1280 units, with more height on a taller screen and more width on a
/// wider one.
RectTransform& MakeScreen(SceneObject& root, int sortingOrder = 0);
/// The part of the screen that notches leave free. The parent must cover the screen.
RectTransform& AddSafeArea(UiParent parent);

/// The blue plate with a title on it.
Text& AddHeader(UiParent parent, const Placement& place, std::string term);
/// The red button named "close".
Button& AddCloseButton(UiParent parent, const Placement& place);

/// Defines the template that CallDialog makes the dialog of this name from.
void DefineDialog(std::string_view name, std::function<void(SceneObject&)> build);

struct DialogFrame {
    /// The whole panel or page.
    RectTransform& Window;
    /// The room for the dialog's content, inside the margins and below the title.
    RectTransform& Body;
    Text& Title;
    /// Switch its object off in a dialog that has another way out.
    Button& Close;
};

/// Stretches a dialog's root over the screen and dims what is behind it. Gives the safe area, for a dialog without a
/// panel.
RectTransform& MakeBareDialog(SceneObject& root, Color dimmer = Palette::Dimmer);
/// Makes a dialog's root a dimmer with a panel of that size, at most 680 x 1160, in its middle.
/// The body is 64 units narrower and 116 lower than the panel.
DialogFrame MakeDialog(SceneObject& root, Vec2 size, std::string titleTerm);
/// Makes a dialog's root a page over the whole screen, on the backdrop if one is given.
/// The body is 680 units wide and at least 1140 high on a screen without notches.
DialogFrame MakePageDialog(SceneObject& root, std::string titleTerm, std::string backdrop = {});

}  // namespace content
