#include "gameplay/run/EndGameHandler.h"
#include "model/equipment/EquipmentService.h"
#include "model/quests/QuestsService.h"
#include "support/RaceTest.h"

namespace app {
namespace {

class WholeLevelTest : public RaceTest, public testing::WithParamInterface<LevelId> {
protected:
    /// Far more than any level needs, so that no small change of the balance decides the run.
    void EquipTheBest() {
        for (const char* item : {"WeaponElectric", "Bumper2", "Shield3", "Wheels2"}) {
            Do(fmt::format("console AddEquipment {} Legendary {}", item, MaxLevelOf(RarityTypeId::Legendary)));
            Resolve<EquipmentService>().AllEquipment().back()->Activate();
        }
    }
};

TEST_P(WholeLevelTest, IsPlayedFromItsStartToVictoryWithEveryQuestDone) {
    EquipTheBest();
    StartRace(GetParam());
    ASSERT_EQ(Do("autoplay 1200").Get<std::string>("until"), "Result");
    EXPECT_EQ(Race().EndGameHandler().Result(), ResultStatus::Victory);

    const auto quests = Resolve<QuestsService>().GetSortedQuestsForScene(GetParam());
    EXPECT_THAT(quests, testing::SizeIs(3));
    for (const Quest* quest : quests) EXPECT_TRUE(quest->IsCompleted());
}

INSTANTIATE_TEST_SUITE_P(Levels, WholeLevelTest,
                         testing::Values(LevelId::Desert, LevelId::Winter3, LevelId::BrokenTown, LevelId::City),
                         [](const auto& level) { return std::string(EnumName(level.param)); });

}  // namespace
}  // namespace app
