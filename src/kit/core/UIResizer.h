#pragma once

#include "foundation/screenfit/CanvasResizer.h"

namespace kit {

/// The dialog canvas's resizer, which can tell when it is done.
class UIResizer final : public CanvasResizer {
public:
    /// `onComplete` runs with the next tweens, and may be empty.
    void SetupCanvas(std::function<void()> onComplete = {});
};

}  // namespace kit
