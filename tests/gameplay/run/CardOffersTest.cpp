#include "gameplay/run/cards/InRaceRewardHandler.h"
#include "support/RaceTest.h"

namespace app {
namespace {

TEST_F(RaceTest, SixWeaponsShutOutNewOnesButNotAnEvolution) {
    StartQuietRace();
    // The main gun and five more; the rockets at their top level, and the microchip that their evolution needs.
    for (int level = 0; level < 5; ++level) Do("grant Rpg");
    for (const char* group : {"Laser", "MolotovCocktail", "ElectricCoil", "ForceField", "Microchip"}) {
        Do(fmt::format("grant {}", group));
    }

    std::set<std::string> offered;
    for (int draw = 0; draw < 300; ++draw) {
        for (const auto& source : Car().InRaceRewardHandler().DrawLevelUpOffers()) {
            const PropertyGroup& group = dynamic_cast<const AbilityCardSource&>(*source).PropertyGroup();
            if (group.AbilityType() == AbilityType::Active && group.Level() == 0) offered.insert(EnumName(group.Id()));
        }
    }
    EXPECT_THAT(offered, testing::ElementsAre("RpgEvolution"));
}

}  // namespace
}  // namespace app
