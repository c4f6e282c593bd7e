/*
 * Holds the player's record for each level and turns the records into JSON and back. New records
 * come from the list of levels or from a save, and both paths skip an identifier that is already
 * held, so a search finds the only record of a level. Changes go through a lookup that warns and
 * gives null when there is no record, while reads get a copy, or default values.
 */
#include "model/levels/LevelsModelContainer.h"

#include "model/save/SavedRecords.h"

namespace model {

namespace {

void WarnNoModel(LevelId id) {
    Log::Warning("Model for {} is not exist", EnumName(id));
}

/// A number that cannot be a record is dropped, so that the level keeps its others.
template <class T>
T ReadBest(const Json& record, std::string_view key) {
    const T value = record.Get(key, T{});
    // NaN fails the first comparison and is reset, like negative numbers and those above
    // 2147483647. The cast to double matters for that bound, because a float cannot hold it
    // exactly. A missing key reads as 0 and passes without a warning.
    if (value >= 0 && static_cast<double>(value) <= std::numeric_limits<int>::max()) return value;
    Log::Warning("A saved level's {} is impossible and was reset", key);
    return T{};
}

LevelDataModel ReadRecord(const Json& json) {
    const auto id = static_cast<LevelId>(json.Get<int>("LevelId"));
    // The cast accepts any number, so membership has to be checked before the identifier is used.
    json.Check(IsEnumMember(id), "there is no such level");
    return {
        .LevelId = id,
        .IsLevelUnlocked = json.Get("IsLevelUnlocked", false),
        .TimeRecord = ReadBest<float>(json, "TimeRecord"),
        .TimeWithoutBossFight = ReadBest<float>(json, "TimeWithoutBossFight"),
        .EnemyWaveRecord = ReadBest<int>(json, "EnemyWaveRecord"),
        .LaunchesCount = ReadBest<int>(json, "LaunchesCount"),
    };
}

// The keys have to match those in ReadRecord. All but LevelId are optional there, so a key renamed
// on one side would quietly read as 0 or false and lose progress.
Json WriteRecord(const LevelDataModel& level) {
    return Json::Object({{"LevelId", static_cast<int>(level.LevelId)},
                         {"IsLevelUnlocked", level.IsLevelUnlocked},
                         {"TimeRecord", level.TimeRecord},
                         {"TimeWithoutBossFight", level.TimeWithoutBossFight},
                         {"EnemyWaveRecord", level.EnemyWaveRecord},
                         {"LaunchesCount", level.LaunchesCount}});
}

}  // namespace

void LevelsModelContainer::UpdateLevelsModel(std::span<const LevelId> levels) {
    for (const LevelId id : levels) {
        // Existing records are left untouched, so repeated calls are harmless to progress. Records
        // of levels outside the list stay too.
        if (!Has(id)) _levelsModels.push_back({.LevelId = id});
    }
}

void LevelsModelContainer::TryToUnlockLevel(LevelId id) {
    if (LevelDataModel* level = FindForResult(id)) level->IsLevelUnlocked = true;
}

template <class T>
void LevelsModelContainer::KeepBest(LevelId id, T LevelDataModel::* record, T value) {
    // The member pointer lets one routine serve the float and the int records. With 30 stored, 25
    // changes nothing and 40 replaces it. New records start at 0, so a negative value is never
    // stored.
    if (LevelDataModel* level = FindForResult(id)) level->*record = std::max(level->*record, value);
}

void LevelsModelContainer::TryToSaveTimeRecord(LevelId id, float time) {
    KeepBest(id, &LevelDataModel::TimeRecord, time);
}

void LevelsModelContainer::TryToSaveTimeWithoutBossFight(LevelId id, float time) {
    KeepBest(id, &LevelDataModel::TimeWithoutBossFight, time);
}

void LevelsModelContainer::TryToSaveWaveRecord(LevelId id, int waveNumber) {
    KeepBest(id, &LevelDataModel::EnemyWaveRecord, waveNumber);
}

void LevelsModelContainer::AppendLaunchesCount(LevelId id) {
    // Tested first, so that the lookup on the next line cannot return null.
    if (!Has(id)) return WarnNoModel(id);
    int& launches = FindForResult(id)->LaunchesCount;
    // The count stops at the largest int, because signed overflow is undefined behaviour.
    if (launches < std::numeric_limits<int>::max()) ++launches;
    DemandSave();
}

int LevelsModelContainer::GetLaunchesCount(LevelId id) const {
    // The warning does not end the call: a level without a record then reads as 0 launches.
    if (!Has(id)) WarnNoModel(id);
    return Read(id).LaunchesCount;
}

Json LevelsModelContainer::Serialize() const {
    return Json::Object({{"_levelsModels", WriteRecords(_levelsModels, WriteRecord)}});
}

void LevelsModelContainer::Deserialize(const Json& json) {
    for (const LevelDataModel& level : ReadRecords(json, "_levelsModels", ReadRecord)) {
        // The first record of a level wins, whether it was held before the call or came earlier in
        // the save. Nothing is cleared beforehand.
        if (Has(level.LevelId)) {
            Log::Warning("Skipped a second saved record of {}", EnumName(level.LevelId));
        } else {
            _levelsModels.push_back(level);
        }
    }
}

bool LevelsModelContainer::Has(LevelId id) const {
    return std::ranges::find(_levelsModels, id, &LevelDataModel::LevelId) != _levelsModels.end();
}

LevelDataModel LevelsModelContainer::Read(LevelId id) const {
    const auto level = std::ranges::find(_levelsModels, id, &LevelDataModel::LevelId);
    return level != _levelsModels.end() ? *level : LevelDataModel{};
}

// The pointer leads into the vector, so it must not be kept across a call that adds records.
LevelDataModel* LevelsModelContainer::FindForResult(LevelId id) {
    const auto level = std::ranges::find(_levelsModels, id, &LevelDataModel::LevelId);
    if (level != _levelsModels.end()) return &*level;
    Log::Warning("Attempt to save result to non-existent scene.");
    return nullptr;
}

}  // namespace model
