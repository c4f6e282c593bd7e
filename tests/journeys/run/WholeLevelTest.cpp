#include "gameplay/run/EndGameHandler.h"
#include "model/equipment/EquipmentService.h"
#include "model/quests/QuestsService.h"
#include "support/RaceTest.h"

namespace app {
namespace {

struct Outing {
    LevelId Level;
    /// Of the weapon and the bumper: ample for the level, yet its bosses get to fight.
    int ArmsLevel;
};

class WholeLevelTest : public RaceTest, public testing::WithParamInterface<Outing> {
protected:
    void Wear(std::string_view item, int level) {
        Do(fmt::format("console AddEquipment {} Legendary {}", item, level));
        Resolve<EquipmentService>().AllEquipment().back()->Activate();
    }
};

TEST_P(WholeLevelTest, IsPlayedFromItsStartToVictoryWithEveryQuestDone) {
    for (const char* item : {"WeaponJustAGun", "Bumper2"}) Wear(item, GetParam().ArmsLevel);
    // Far more armour than is needed, so that no small change of the balance decides the run.
    for (const char* item : {"Shield3", "Wheels2"}) Wear(item, MaxLevelOf(RarityTypeId::Legendary));
    StartRace(GetParam().Level);
    ASSERT_EQ(Do("autoplay 1200").Get<std::string>("until"), "Result");
    EXPECT_EQ(Race().EndGameHandler().Result(), ResultStatus::Victory);

    const auto quests = Resolve<QuestsService>().GetSortedQuestsForScene(GetParam().Level);
    EXPECT_THAT(quests, testing::SizeIs(3));
    for (const Quest* quest : quests) EXPECT_TRUE(quest->IsCompleted());
}

INSTANTIATE_TEST_SUITE_P(Levels, WholeLevelTest,
                         testing::Values(Outing{LevelId::Desert, 0}, Outing{LevelId::Winter3, 9},
                                         Outing{LevelId::BrokenTown, 17}, Outing{LevelId::City, 24}),
                         [](const auto& outing) { return std::string(EnumName(outing.param.Level)); });

}  // namespace
}  // namespace app
