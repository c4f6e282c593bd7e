/*
 * Reads a level's plan, an ordered list of parts that are either waves or a boss fight. The whole
 * plan travels down to the readers of the parts, because an allocation or drop table may be
 * written once in the plan and named by several parts. Enemies and pick-ups are looked up by name,
 * so they have to be loaded before. The finished plan can then tell how long a part of waves lasts
 * and which enemies the waves bring.
 */
#include "model/plan/GamePlanConfig.h"

#include "engine/data/Json.h"
#include "model/entity/config/EntityLoader.h"
#include "model/pickups/InteractiveObjectConfig.h"

namespace model {

namespace {

/// A part's member that is either written out or names an entry of one of the plan's own tables.
const Json& InPlaceOrNamed(const Json& value, const Json& plan, std::string_view table) {
    // A string is always taken as a name; any other value is the member itself.
    if (!value.IsString()) return value;
    // A plan without the table is treated like a table without the entry, so both are reported at
    // the value that holds the name.
    const Json* named = plan.Has(table) ? plan[table].Find(value.AsString()) : nullptr;
    value.Check(named, fmt::format("the plan's {} have no '{}'", table, value.AsString()));
    return *named;
}

UnitAllocation ReadAllocation(const Json& owner, const Json& plan) {
    return ReadUnitAllocation(InPlaceOrNamed(owner["Allocation"], plan, "Allocations"));
}

std::vector<DroppedInteractiveObject> ReadDrops(const Json& owner, const Json& plan) {
    std::vector<DroppedInteractiveObject> drops;
    // Drops may be left out, which gives an empty list.
    if (!owner.Has("Drops")) return drops;
    for (const Json& line : InPlaceOrNamed(owner["Drops"], plan, "DropTables").Members()) {
        // "Nothing" is a reserved key: its line gets a null pick-up but keeps its weight. A table
        // with Nothing at 3 and one pick-up at 1 gives two lines, three of the four shares being
        // for no drop. A pick-up of that name could never be dropped.
        const bool isNothing = line.Key() == "Nothing";
        drops.push_back({isNothing ? nullptr : &InteractiveObjectFrom(line, line.Key()), line.As<uint32_t>()});
    }
    return drops;
}

EnemiesSpawnPartConfig::Spawner ReadSpawner(const Json& json, const Json& plan) {
    json.AllowOnly({"Enemy", "Level", "Amount", "Delay", "Duration", "Allocation", "Drops"});
    EnemiesSpawnPartConfig::Spawner spawner{
        .Config = json.Get<const EntityConfig*>("Enemy"),
        .UnitsLevel = json.Get("Level", 0),
        .Amount = json.Get<int>("Amount"),
        .BeforeSpawnDelay = json.Get("Delay", 0.f),
        .Duration = json.Get<float>("Duration"),
        .UnitsAllocationConfig = ReadAllocation(json, plan),
        .DroppedResources = ReadDrops(json, plan),
    };
    // Comes before the division below: a positive Duration divided by 0 would be infinite and pass
    // that check.
    json["Amount"].Check(spawner.Amount >= 1, "must be at least 1");
    // 100 units in 0.05 seconds leave 0.0005 each and fail, while 1 second leaves 0.01 and passes.
    // Zero and negative durations fail too.
    json["Duration"].Check(spawner.Duration / spawner.Amount >= 0.001f, "must leave a millisecond for each unit");
    json.Check(spawner.UnitsLevel >= 0 && spawner.BeforeSpawnDelay >= 0, "Level and Delay cannot be negative");
    // The upper bound depends on the enemy, so the same level can be valid for one entry and not
    // for another.
    json.Check(spawner.UnitsLevel <= spawner.Config->MaxLevel, "Level is above the enemy's MaxLevel");
    // An enemy's template is a property of its entity, so an entity may be loaded and still have
    // none to spawn.
    json["Enemy"].Check(spawner.Config->FindProperty({PropertyGroupId::Template, PropertyId::Template}),
                        "has no template");
    return spawner;
}

// Also receives parts that have neither Waves nor Boss, since the caller tests for Boss alone.
std::shared_ptr<const PlanPartConfig> ReadWaves(const Json& json, const Json& plan) {
    json.AllowOnly({"Waves"});
    auto part = std::make_shared<EnemiesSpawnPartConfig>();
    for (const Json& entry : json["Waves"].Items()) part->Parts.push_back(ReadSpawner(entry, plan));
    json["Waves"].Check(!part->Parts.empty(), "needs at least one entry");
    return part;
}

std::shared_ptr<const PlanPartConfig> ReadBoss(const Json& json, const Json& plan) {
    json.AllowOnly({"Boss", "Level", "BattlefieldSize", "MinCount", "MaxCount", "Allocation", "Drops"});
    auto part = std::make_shared<PlanBossPartConfig>();
    part->Boss = json.Get<Template>("Boss");
    part->UnitLevel = json.Get("Level", 0);
    part->BattlefieldSize = json.Get<Vec2>("BattlefieldSize");
    part->MinCount = json.Get<uint32_t>("MinCount");
    part->MaxCount = json.Get<uint32_t>("MaxCount");
    part->AllocationConfig = ReadAllocation(json, plan);
    part->DroppedResources = ReadDrops(json, plan);
    // Equal counts give a fixed number of pick-ups, and 0 for both is accepted.
    json["MaxCount"].Check(part->MinCount <= part->MaxCount, "is below MinCount");
    // The smaller side decides: 10 by 3 fails, 4 by 4 passes.
    json["BattlefieldSize"].Check(std::min(part->BattlefieldSize.x, part->BattlefieldSize.y) >= 4,
                                  "must be at least 4 by 4");
    return part;
}

}  // namespace

// The entries overlap, so the latest end counts and not the sum. A delay of 2 with a duration of
// 10 ends at 12, and a delay of 5 with a duration of 4 ends at 9; the part lasts 12. Without
// entries it is 0.
float EnemiesSpawnPartConfig::GetTotalPartDuration() const {
    float longest = 0;
    for (const Spawner& entry : Parts) longest = std::max(longest, entry.BeforeSpawnDelay + entry.Duration);
    return longest;
}

std::vector<const EntityConfig*> GamePlanConfig::WaveEnemies() const {
    std::vector<const EntityConfig*> enemies;
    for (const auto& part : Parts) {
        const auto* waves = dynamic_cast<const EnemiesSpawnPartConfig*>(part.get());
        if (!waves) continue;
        for (const auto& entry : waves->Parts) {
            // Keeps the order of first appearance and compares the pointers, not the names.
            if (std::ranges::find(enemies, entry.Config) == enemies.end()) enemies.push_back(entry.Config);
        }
    }
    return enemies;
}

void ReadJson(const Json& json, GamePlanConfig& plan) {
    json.AllowOnly({"SpawnLimit", "Allocations", "DropTables", "Parts"});
    plan.SpawnLimit = json.Get<int>("SpawnLimit");
    for (const Json& part : json["Parts"].Items()) {
        // Boss alone decides the type. A part with both Boss and Waves goes to ReadBoss, whose
        // allowed members do not include Waves. The plan's own JSON goes along for the named
        // tables.
        plan.Parts.push_back(part.Has("Boss") ? ReadBoss(part, json) : ReadWaves(part, json));
    }
}

}  // namespace model
