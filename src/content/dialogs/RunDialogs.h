#pragma once

#include "content/uikit/UiKit.h"

namespace content {

/// Defines a lit or dark star of that size, for a row of LevelStars.
Template DefineStar(std::string_view name, float size);

/// The level-up and the crystal, with their cards.
void DefineCardDialogs();
/// The pause and its question before leaving.
void DefinePauseDialogs();
/// The revive offer, the result and the two plain ways out of a level.
void DefineEndOfRunDialogs();
void DefineSettingsDialog();

}  // namespace content
