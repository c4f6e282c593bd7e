/*
 * Reads the kinds of pick-up into their config types and registers each under its key, then lets
 * other configs refer to them by that name. The kind decides both the type created and the members
 * allowed, while name, template and multiplier are filled in afterwards for all kinds alike. A
 * level's spawner table is read separately and needs the pick-ups to be loaded already, as does
 * any magnet that lists others.
 */
#include "model/pickups/InteractiveObjectConfig.h"

#include "engine/data/Json.h"
#include "engine/data/Resources.h"
#include "model/entity/config/EntityConfig.h"

namespace model {

namespace {

NAMED_ENUM(Kind, Bomb, Countable, EnergyCrystal, Magnet, RepairKit);

float ReadPositive(const Json& json) {
    // Zero fails too, and so does NaN, for which the comparison is false.
    json.Check(json.As<float>() > 0, "must be above 0");
    return json.As<float>();
}

// Fills in only what is particular to the kind; the caller sets the rest. The allowed lists still
// name Template and, for Countable and RepairKit alone, Multiplier, because they apply to the
// whole JSON object.
std::unique_ptr<InteractiveObjectConfig> ReadEffect(const Json& json) {
    switch (json.Get<Kind>("Kind")) {
        case Kind::Bomb: {
            json.AllowOnly({"Kind", "Template"});
            return std::make_unique<InteractiveObjectConfigBomb>();
        }
        case Kind::Countable: {
            json.AllowOnly({"Kind", "Template", "Multiplier", "CountableType", "Amount"});
            auto countable = std::make_unique<InteractiveObjectConfigCountable>();
            countable->CountableType = json.Get<const CountableItemConfig*>("CountableType");
            countable->Amount = ReadPositive(json["Amount"]);
            return countable;
        }
        case Kind::EnergyCrystal: {
            json.AllowOnly({"Kind", "Template", "MinAbilitiesAmount", "MaxAbilitiesAmount"});
            auto crystal = std::make_unique<InteractiveObjectConfigEnergyCrystal>();
            crystal->MinAbilitiesAmount = json.Get<int>("MinAbilitiesAmount");
            crystal->MaxAbilitiesAmount = json.Get<int>("MaxAbilitiesAmount");
            // Equal bounds are fine: 2 to 2 passes, while 0 to 3 and 3 to 2 fail.
            json.Check(crystal->MinAbilitiesAmount >= 1 && crystal->MinAbilitiesAmount <= crystal->MaxAbilitiesAmount,
                       "MinAbilitiesAmount must lie from 1 to MaxAbilitiesAmount");
            return crystal;
        }
        case Kind::Magnet: {
            json.AllowOnly({"Kind", "Template", "AffectedObjects", "MagnetRadius"});
            auto magnet = std::make_unique<InteractiveObjectConfigMagnet>();
            for (const Json& name : json["AffectedObjects"].Items()) {
                // Finds only pick-ups added so far, so the ones a magnet affects have to come
                // before it in the order in which the file's members are visited. For the same
                // reason a magnet cannot name itself.
                magnet->AffectedObjects.push_back(&InteractiveObjectFrom(name, name.AsString()));
            }
            magnet->MagnetRadius = ReadPositive(json["MagnetRadius"]);
            return magnet;
        }
        case Kind::RepairKit: {
            json.AllowOnly({"Kind", "Template", "Multiplier", "HealthAmount", "IsNormalizedValue"});
            auto kit = std::make_unique<InteractiveObjectConfigRepairKit>();
            kit->HealthAmount = ReadPositive(json["HealthAmount"]);
            kit->IsNormalizedValue = json.Get("IsNormalizedValue", false);
            return kit;
        }
    }
    // Every case above returns, so this is reached only when none of them matched.
    json.Fail("unknown kind");
}

void ReadMultiplier(const Json& json, InteractiveObjectConfig& config) {
    json.AllowOnly({"Group", "Property"});
    config.HasMultiplier = true;
    config.MultiplierGroupId = json.Get<PropertyGroupId>("Group");
    config.MultiplierPropertyId = json.Get<PropertyId>("Property");
    // The property is looked up in the player's entity, which therefore has to be loaded before
    // the pick-ups. The group is tested before it is used, since a missing one is null.
    const auto* group = Resources::Get<EntityConfig>(PlayerEntityName).FindGroup(config.MultiplierGroupId);
    json.Check(group && group->HasProperty(config.MultiplierPropertyId), "the player has no such property");
}

}  // namespace

const InteractiveObjectConfigCountable* InteractiveObjectSpawnerConfig::SmallestExperience() const {
    const InteractiveObjectConfigCountable* smallest = nullptr;
    for (const ConfigsWithWeight& entry : Configs) {
        const auto* countable = dynamic_cast<const InteractiveObjectConfigCountable*>(entry.Config);
        // The cast gives null for other kinds of pick-up, so it has to be tested before
        // CountableType is read.
        if (!countable || countable->CountableType->Id != CountableItemId::InRaceExperience) continue;
        // With amounts 5, 2 and 2 the third entry is returned, because an equal amount replaces
        // the earlier one. Weights play no part, so even an entry of weight 0 can be chosen.
        if (!smallest || countable->Amount <= smallest->Amount) smallest = countable;
    }
    return smallest;
}

void LoadInteractiveObjects() {
    const Json file = Json::LoadAsset("config/pickups.json");
    for (const Json& json : file.Members()) {
        auto config = ReadEffect(json);
        config->Name = json.Key();
        config->Template = json.Get<Template>("Template");
        if (const Json* multiplier = json.Find("Multiplier")) ReadMultiplier(*multiplier, *config);
        // Added through a pointer to the base type, the same type by which InteractiveObjectFrom
        // finds every kind.
        Resources::Add(json.Key(), std::move(config));
    }
}

const InteractiveObjectConfig& InteractiveObjectFrom(const Json& json, const std::string& name) {
    const auto* config = Resources::Find<InteractiveObjectConfig>(name);
    if (!config) json.Fail(fmt::format("there is no pick-up named '{}'", name));
    return *config;
}

void ReadJson(const Json& json, InteractiveObjectSpawnerConfig& config) {
    json.AllowOnly({"SpawnInterval", "Weights"});
    config.SpawnInterval = ReadPositive(json["SpawnInterval"]);
    // The keys are names of pick-ups and the values their weights.
    for (const Json& line : json["Weights"].Members()) {
        config.Configs.push_back({&InteractiveObjectFrom(line, line.Key()), line.As<uint32_t>()});
    }
    // SmallestExperience gives null when the table holds no experience, and an empty table fails
    // in the same way.
    json["Weights"].Check(config.SmallestExperience(), "the opening ring needs an experience pick-up");
}

}  // namespace model
