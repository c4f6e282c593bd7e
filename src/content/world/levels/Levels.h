#pragma once

#include "content/world/design/LevelDesign.h"

namespace content {

LevelDesign DesertDesign();
LevelDesign WinterDesign();
LevelDesign BrokenTownDesign();
LevelDesign CityDesign();

/// A small yard in the desert, placed by hand.
void BuildDesertTest(SceneObject& root);

}  // namespace content
