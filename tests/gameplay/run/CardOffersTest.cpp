/*
 * Checks which cards a race offers and when their dialogs come up. The first test grants abilities
 * by command and collects the weapons on offer; the others queue rewards and follow the dialogs
 * through to their effect on the car.
 */
#include "engine/render/particles/ParticleSystem.h"
#include "gameplay/run/cards/InRaceRewardHandler.h"
#include "support/RunScreensTest.h"

namespace app {
namespace {

TEST_F(RaceTest, SixWeaponsShutOutNewOnesButNotAnEvolution) {
    // Draws are random, so 300 of them are merged into one set. Level 0 keeps only weapons the car
    // does not have yet.
    const auto offeredWeapons = [this] {
        std::set<std::string> offered;
        for (int draw = 0; draw < 300; ++draw) {
            for (const auto& source : Car().InRaceRewardHandler().DrawLevelUpOffers()) {
                const PropertyGroup& group = dynamic_cast<const AbilityCardSource&>(*source).PropertyGroup();
                if (group.AbilityType() == AbilityType::Active && group.Level() == 0) {
                    offered.insert(EnumName(group.Id()));
                }
            }
        }
        return offered;
    };
    StartQuietRace();
    // The main gun and four more; the rockets at their top level, and the microchip that their evolution needs.
    for (int level = 0; level < 5; ++level) Do("grant Rpg");
    for (const char* group : {"Laser", "MolotovCocktail", "ElectricCoil", "Microchip"}) {
        Do(fmt::format("grant {}", group));
    }
    EXPECT_THAT(offeredWeapons(), testing::IsSupersetOf({"RpgEvolution", "ForceField"})) << "five weapons";

    Do("grant ForceField");
    // An exact match: with the sixth weapon in place, one more new weapon in any draw fails it.
    EXPECT_THAT(offeredWeapons(), testing::ElementsAre("RpgEvolution"));
}

TEST_F(RunScreensTest, EachLevelOfAQueueBurstsOnTheCarBeforeItsCardsAreDealt) {
    StartEmptyRace();
    const auto& burst = Car().Object().Find("LevelRaised")->Require<ParticleSystem>();
    Earn(10);
    // The second level waits in the queue until the first card is taken.
    Earn(10);
    TakeCard();
    EXPECT_THAT(Dialogs(), testing::IsEmpty());
    EXPECT_TRUE(burst.IsPlaying()) << "the second level bursts only now";
    ASSERT_TRUE(Opens("InRaceRewardDialog"));
    EXPECT_FALSE(burst.IsPlaying());
}

TEST_F(RunScreensTest, ACrystalsRepairCardTakenOverAWreckLeavesItForTheReviveOffer) {
    StartEmptyRace();
    // The main gun at its top level leaves the crystal nothing but money and a full repair.
    for (int level = 1; level < 5; ++level) Do("grant JustAGun");
    // The reward is queued before the wreck, so its dialog opens over a car with no health left.
    Cards().AppendExtraAbilities(1);
    Wreck();
    ASSERT_TRUE(Opens("InRaceExtraRewardDialog"));
    RunFor(0.5);
    ASSERT_THAT(Texts(), testing::Contains("Full Repair"));
    // Closing the dialog takes the repair card, which must not bring the car back.
    Tap("InRaceExtraRewardDialog/close");
    EXPECT_LE(Car().Health().CurrentHealth(), 0) << "the wreck's bar stays empty";
    EXPECT_TRUE(Opens("ReviveDialog"));
    EXPECT_TRUE(Car().IsDead());
}

}  // namespace
}  // namespace app
