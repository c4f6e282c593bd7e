#pragma once

#include "engine/data/Resources.h"
#include "gameplay/enemies/boss/ai/UAIAgentBoss.h"
#include "gameplay/enemies/boss/behaviours/AttackBehaviour.h"
#include "gameplay/run/plan/GameMaster.h"
#include "support/RaceTest.h"

namespace app {

/// A race on the desert whose plan holds only the given bosses, with an unarmed car.
class BossTest : public RaceTest {
protected:
    static constexpr float HalfWidth = 20, HalfDepth = 22;

    /// Goes as far as the first intro. A last part keeps the run going after the bosses.
    void StartPlan(std::initializer_list<std::pair<std::string, int>> bosses, LevelId level = LevelId::Desert) {
        MakeQuiet(level);
        ConfigOf(level).NeedToCreateEnemiesOnScene = true;
        auto& parts = ConfigOf(level).GamePlan.Parts;
        const auto model = dynamic_cast<const PlanBossPartConfig&>(*parts.back());
        parts.clear();
        for (const auto& [name, unitLevel] : bosses) {
            auto part = std::make_shared<PlanBossPartConfig>(model);
            part->Boss = "bosses/" + name;
            part->UnitLevel = unitLevel;
            part->BattlefieldSize = FieldSize;
            parts.push_back(part);
        }
        auto lull = std::make_shared<EnemiesSpawnPartConfig>();
        lull->Parts.push_back(
            {.Config = &Resources::Get<EntityConfig>("enemies/Shambler"), .BeforeSpawnDelay = 1000, .Duration = 1});
        parts.push_back(lull);

        StartRace(level);
        GroupOf(PropertyGroupId::JustAGun).Deactivate();
        ASSERT_TRUE(RunUntil([] { return FindActive<UAIAgentBoss>().size() == 1; }));
    }

    /// Sits through the intro and begins the battle with the car that far from the boss.
    void EnterArena(const Vec3& offset) {
        ASSERT_TRUE(RunUntil([this] { return !IsPaused(); }));
        Centre = Boss().Object().Position();
        Car().Object().SetPosition(Centre + offset);
        ASSERT_TRUE(RunUntil([] { return Boss().IsFighting(); }, 0.1));
    }

    /// Leaves the boss only the attack of this group.
    static AttackBehaviour& KeepOnly(PropertyGroupId group) {
        AttackBehaviour* kept = nullptr;
        for (UAIBehaviour* behaviour : Boss().Object().GetAll<UAIBehaviour>()) {
            auto* attack = behaviour->As<AttackBehaviour>();
            behaviour->SetEnabled(attack && attack->GroupId() == group);
            if (behaviour->IsEnabled()) kept = attack;
        }
        return *Ref(kept);
    }

    static UAIAgentBoss& Boss() { return *FindActive<UAIAgentBoss>().at(0); }

    Vec3 Centre{0};
    /// The size of each boss's battlefield in the next plan.
    Vec2 FieldSize{2 * HalfWidth, 2 * HalfDepth};
};

}  // namespace app
