#pragma once

#include "engine/core/NamedEnum.h"

namespace foundation {

/// A scene's name is its member's name.
NAMED_ENUM(SceneId, None = 0, MainMenu, RaceScene);

}  // namespace foundation
