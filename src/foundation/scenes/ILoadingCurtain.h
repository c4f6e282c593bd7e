#pragma once

#include "engine/async/Task.h"

namespace foundation {

/// Covers the screen during a scene change. Each task ends when its animation has had time to run.
class ILoadingCurtain {
public:
    virtual ~ILoadingCurtain() = default;
    virtual Task Show() = 0;
    virtual Task Hide() = 0;
};

}  // namespace foundation
