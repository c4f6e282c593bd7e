/*
 * Defines the props first, then a location from each listed design, and lastly the desert test,
 * which has its own builder.
 */
#include "content/world/Locations.h"

#include "content/world/Props.h"
#include "content/world/levels/Levels.h"

namespace content {

void DefineLocationTemplates() {
    DefinePropTemplates();
    for (const LevelDesign& design : {DesertDesign(), WinterDesign(), BrokenTownDesign(), CityDesign()})
        DefineChunkLocation(design);
    Template::Define("Locations/DesertTest", BuildDesertTest);
}

}  // namespace content
