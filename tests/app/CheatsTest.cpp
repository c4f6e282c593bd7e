/*
 * Types lines at the game's console and compares the replies and the player's state with what each
 * line should do. Accepted commands are checked again after a relaunch, refused ones against a
 * snapshot taken before them, and the property printout inside and outside a race.
 */
#include "engine/core/Time.h"
#include "support/RaceTest.h"

namespace app {
namespace {

using testing::HasSubstr;

class CheatsTest : public RaceTest {
protected:
    // The reply comes back as dumped JSON, so a line break in it reads as a backslash and an n,
    // which is how the expectations spell it.
    std::string Type(const std::string& line) { return Try("console " + line).Dump(); }
};

TEST_F(CheatsTest, CommandsChangeTheSavedGame) {
    // Money goes 0, 100, stays at 100 because 150 is more than there is, then 70. A removal that
    // stopped at zero would end at 0 instead. The equipment is one Rare piece and two Common ones,
    // three in all.
    for (const auto* line : {"Reset Money", "Append Money 100", "Remove Money 150", "Remove Money 30", "ClearEquipment",
                             "AddEquipment Bumper1 Rare 3", "AddEquipments Bumper1 Common 0 2", "Open City"}) {
        Do(std::string("console ") + line);
    }
    EXPECT_THAT(Type("PrintList"), HasSubstr("\\n[Bumper1, r: Rare, lvl: 3, equipped: False],\\n"));
    EXPECT_EQ(Look()["equipment"].Items().size(), 3u);

    // From here on the values have to come from the save, not from memory.
    Relaunch();
    EXPECT_EQ(Counter(CountableItemId::Money).Amount(), 70);
    EXPECT_THAT(Look().Get<std::vector<std::string>>("unlocked"), testing::ElementsAre("Desert", "City"));
}

TEST_F(CheatsTest, AWrongLineSaysWhyAndChangesNothing) {
    // The time scale is read beside the saved parts because one of the wrong lines tries to change
    // it.
    const auto state = [this] {
        const Json look = Look();
        return std::tuple(look["counters"].Dump(), look["equipment"].Dump(), look["unlocked"].Dump(), Time::Scale());
    };
    const auto before = state();
    const std::pair<const char*, const char*> lines[] = {
        {"Append Money -5", "n must be"},
        {"Append Money 1e38", "n must be"},
        {"Append None 5", "not a counted resource"},
        {"Remove Fuel -5", "n must be"},
        {"AddEquipment None Common 0", "not a kind of equipment"},
        {"AddEquipment Bumper1 Common 999", "lvl must be"},
        {"AddEquipments Bumper1 Common 0 -1", "amount must be"},
        {"ChangeTimeScale -1", "speed must be"},
        {"AppendExtraRewards 0", "amount must be"},
        {"AppendExtraRewards 2", "only be called for race scene"},
        {"ToNextSpawnPart", "only available for race scenes"},
        {"Open None", "non-existent scene"},
        {"PGroupInfo None", "не содержит PropertyGroup"},
        {"PrintRemoteConfigValue 999", "with id 999"},
    };
    for (const auto& [line, reason] : lines) EXPECT_THAT(Type(line), HasSubstr(reason));
    EXPECT_EQ(state(), before);
    // Of all these lines exactly one also leaves an error behind; the others only answer.
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(CheatsTest, StatsComeFromTheCarDuringARun) {
    const std::string outside = Type("PGroupInfo Magnet");
    EXPECT_THAT(outside, HasSubstr("CastRadius"));
    StartQuietRace();
    // Starting a race alone must not alter the figures; only the level gained below may.
    EXPECT_EQ(Type("PGroupInfo Magnet"), outside);
    GroupOf(PropertyGroupId::Magnet).AppendLevel();
    EXPECT_NE(Type("PGroupInfo Magnet"), outside);
}

}  // namespace
}  // namespace app
