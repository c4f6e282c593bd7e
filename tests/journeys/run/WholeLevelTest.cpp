#include "support/RaceTest.h"

namespace app {
namespace {

class WholeLevelTest : public RaceTest, public testing::WithParamInterface<LevelId> {};

/// The car is armed and shielded, so that this shows the way through a level and not how hard that is.
TEST_P(WholeLevelTest, IsPlayedThroughItsWavesAndBossesToVictory) {
    constexpr int LongestRun = 1500;
    StartRace(GetParam());
    Car().Health().AppendBlocks(1'000'000);
    for (const char* name : {"JustAGun", "Rpg", "Laser", "Guardian", "ReinforcedBullets"}) {
        const PropertyGroup& group = Car().CurrentEntity().GetPropertyGroup(*ParseEnum<PropertyGroupId>(name));
        while (group.CanUpgrade()) Do(fmt::format("grant {}", name));
    }

    ASSERT_EQ(Do(fmt::format("autoplay {}", LongestRun)).Get<std::string>("until"), "Result");
    EXPECT_EQ(Look()["run"].Get<std::string>("result"), "Victory");
}

INSTANTIATE_TEST_SUITE_P(Levels, WholeLevelTest,
                         testing::Values(LevelId::Desert, LevelId::Winter3, LevelId::BrokenTown, LevelId::City),
                         [](const auto& info) { return EnumName(info.param); });

}  // namespace
}  // namespace app
