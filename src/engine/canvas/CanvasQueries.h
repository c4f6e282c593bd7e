#pragma once

#include <string>
#include <vector>

#include "engine/math/Vectors.h"

namespace engine {

class Control;

struct ReachableButton {
    std::string Name;
    /// A point where a tap presses it, in pixels from the bottom left.
    Vec2 Point;
};

struct ShownText {
    /// Without its tags.
    std::string Content;
    bool Fits;
    bool Translated;
};

/// The named controls that a tap would reach now, from the back to the front.
/// A name without a slash is put behind that of the object directly under the canvas, such as a dialog's root.
std::vector<ReachableButton> ReachableButtons();

/// Whether a tap somewhere would press the control now.
bool IsReachable(const Control& control);

/// The texts on the screen now, from the back to the front.
std::vector<ShownText> ShownTexts();

}  // namespace engine
