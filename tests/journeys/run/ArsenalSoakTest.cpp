/*
 * Runs long fights to see that scene objects, sound agents and kills per minute level off instead
 * of drifting. Each arsenal is played for five minutes, one minute at a time, with a death and
 * revive after the second; the peaks of the second minute are compared with those of the last. The
 * horde is refilled on each tick from the counts of spawned and killed enemies, while the car
 * circles the middle of the arena.
 */
#include "engine/scene/SceneGraph.h"
#include "kit/audio/AudioService.h"
#include "support/EnemyTest.h"

namespace app {
namespace {

using Id = PropertyGroupId;

struct Arsenal {
    const char* Name;
    std::array<Id, 6> Weapons;
    /// The item that brings the main gun, when that is among the weapons.
    std::optional<EquipmentId> Item;
};

/// Five minutes in a horde that is topped up as fast as six top-level weapons cut it down.
class ArsenalSoakTest : public EnemyTest, public testing::WithParamInterface<Arsenal> {
protected:
    static constexpr int HordeSize = 100;

    struct Peaks {
        size_t Objects = 0;
        int Agents = 0;
        /// The fewest agents that were in use at once, which only a lost one raises for good.
        int HeldAgents = std::numeric_limits<int>::max();
    };

    // Dependencies are raised first, by recursion, so a group's needs are met before its own level
    // is set; the chain must hold no cycle.
    void GrantTopLevel(Id id) {
        PropertyGroup& group = GroupOf(id);
        for (const ActivationDependency& need : group.Config().ActivationDependencies) GrantTopLevel(need.DependedFrom);
        group.TrySetLevel(group.MaxLevel());
    }

    void TopUpHorde() {
        constexpr std::array Kinds{"Shambler", "Runner", "Shambler", "Spitter"};
        for (; _spawned - Kills < HordeSize; ++_spawned) {
            // 2.4 radians is about 137 degrees, so successive enemies land well apart on the
            // circle of radius 16. Spawn takes an offset from the car, hence the subtraction.
            const float angle = 2.4f * static_cast<float>(_spawned);
            const Vec3 point = Vec3(std::cos(angle), 0, std::sin(angle)) * 16.f + _centre;
            Enemy& enemy = Spawn(Kinds[_spawned % Kinds.size()], point - Car().Object().Position(), 10);
            enemy.Died.SubscribeOnce(this, [this] { ++Kills; });
            // Unsubscribing first keeps one handler per enemy even if the same object is spawned
            // again, so a hit isn't counted twice.
            enemy.GetHealth().Damaged.Unsubscribe(this);
            enemy.GetHealth().Damaged.Subscribe(this, [this] { HitsInPauses += IsPaused(); });
        }
    }

    /// Drives round the middle of the arena for a minute, with a pause every few seconds.
    Peaks PlayMinute() {
        const AudioPlayer3D& voices = Resolve<AudioService>().Player3D();
        Peaks peaks;
        for (int tick = 1; tick <= 240; ++tick) {
            TopUpHorde();
            Car().Health().AppendBlocks(100);
            const Vec3 inwards = _centre - Car().Object().Position();
            // The sideways part circles the centre and the 0.6 pulls inwards; Axis::Forward keeps
            // a direction when the car stands exactly at the centre.
            const Vec3 heading = Normalized(Vec3(inwards.z, 0, -inwards.x) + inwards * 0.6f + Axis::Forward);
            Steer({heading.x, heading.z});
            RunFor(0.25);
            if (tick % 13 == 0) {
                Pause().Pause();
                // Tick 13 pauses for 4 seconds, the rest for up to 0.55: tick 26 gives 26 % 12 =
                // 2, so 0.1.
                RunFor(tick == 13 ? 4 : 0.05 * (tick % 12));
                peaks.HeldAgents = std::min(peaks.HeldAgents, voices.AgentsAmount() - voices.FreeAgentsAmount());
                Pause().Continue();
            }
            peaks.Objects = std::max(peaks.Objects, World::Get<SceneGraph>().ObjectCount());
        }
        peaks.Agents = voices.AgentsAmount();
        return peaks;
    }

    void DieAndRevive() {
        Counter(ConfigOf(LevelId::DesertTest).ResourceForRevive->Id).Append(1000);
        Car().Health().Kill(DamageDealerType::None);
        Tap("ReviveDialog/price");
        ASSERT_TRUE(RunUntil([this] { return !Car().Health().IsDead() && !IsPaused(); }));
    }

    void SetUp() override {
        // Unlike in other tests of enemies, the car keeps its ram.
        RaceTest::SetUp();
        if (const auto item = GetParam().Item) Equip(*item);
        StartQuietRace();
        GroupOf(Id::JustAGun).Deactivate();
        _centre = Car().Object().Position();
    }

    int Kills = 0;
    int HitsInPauses = 0;

private:
    Vec3 _centre{0};
    int _spawned = 0;
};

TEST_P(ArsenalSoakTest, ObjectsAndVoicesLevelOffThroughPausesAndARevive) {
    for (const Id weapon : GetParam().Weapons) GrantTopLevel(weapon);
    // The first minute is a warm-up whose peaks are dropped.
    PlayMinute();
    const Peaks early = PlayMinute();
    DieAndRevive();
    PlayMinute();
    PlayMinute();
    const int killsBefore = Kills;
    const Peaks late = PlayMinute();

    // killsBefore covers four minutes: 4000 kills average 1000 a minute, so the last needs more
    // than 700.
    EXPECT_GT(Kills - killsBefore, killsBefore / 4 * 0.7) << "the weapons have grown weaker";
    EXPECT_GT(Kills, 1000);
    EXPECT_EQ(HitsInPauses, 0);
    EXPECT_LT(late.Objects, early.Objects * 1.1);
    EXPECT_LE(late.HeldAgents, early.HeldAgents + 2);
    EXPECT_LE(late.Agents, early.Agents + 6);
}

const Arsenal Arsenals[] = {
    {"Weapons", {Id::ElectricCoil, Id::Guardian, Id::Chains, Id::FireTrail, Id::Bombs, Id::MolotovCocktail}},
    {"Evolutions",
     {Id::ForceFieldEvolution, Id::FireTrailEvolution, Id::BombsEvolution, Id::RpgEvolution, Id::LaserEvolution,
      Id::DroneEvolved}},
    {"Guns",
     {Id::ElectricGunEvolution, Id::RpgEvolution, Id::LaserEvolution, Id::MolotovCocktail, Id::DroneA, Id::DroneB},
     EquipmentId::WeaponElectric},
};

INSTANTIATE_TEST_SUITE_P(Arsenals, ArsenalSoakTest, testing::ValuesIn(Arsenals),
                         [](const auto& arsenal) { return arsenal.param.Name; });

}  // namespace
}  // namespace app
