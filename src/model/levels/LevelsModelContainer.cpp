#include "model/levels/LevelsModelContainer.h"

#include "engine/core/Log.h"

namespace model {

namespace {

void WarnNoModel(LevelId id) {
    Log::Warning("Model for {} is not exist", EnumName(id));
}

/// A number that cannot be a record is dropped, so that the level keeps its others.
template <class T>
T ReadBest(const Json& record, std::string_view key) {
    const T value = record.Get(key, T{});
    if (std::isfinite(static_cast<double>(value)) && value >= 0) return value;
    Log::Warning("A saved level's {} is impossible and was reset", key);
    return T{};
}

LevelDataModel ReadRecord(const Json& json) {
    return {
        .LevelId = static_cast<LevelId>(json.Get<int>("LevelId")),
        .IsLevelUnlocked = json.Get("IsLevelUnlocked", false),
        .TimeRecord = ReadBest<float>(json, "TimeRecord"),
        .TimeWithoutBossFight = ReadBest<float>(json, "TimeWithoutBossFight"),
        .EnemyWaveRecord = ReadBest<int>(json, "EnemyWaveRecord"),
        .LaunchesCount = ReadBest<int>(json, "LaunchesCount"),
    };
}

}  // namespace

void LevelsModelContainer::UpdateLevelsModel(std::span<const LevelId> levels) {
    for (const LevelId id : levels) {
        if (!Has(id)) _levelsModels.push_back({.LevelId = id});
    }
}

void LevelsModelContainer::TryToUnlockLevel(LevelId id) {
    if (LevelDataModel* level = FindForResult(id)) level->IsLevelUnlocked = true;
}

template <class T>
void LevelsModelContainer::KeepBest(LevelId id, T LevelDataModel::* record, T value) {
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
    if (!Has(id)) return WarnNoModel(id);
    int& launches = FindForResult(id)->LaunchesCount;
    if (launches < std::numeric_limits<int>::max()) ++launches;
    DemandSave();
}

int LevelsModelContainer::GetLaunchesCount(LevelId id) const {
    if (!Has(id)) WarnNoModel(id);
    return Read(id).LaunchesCount;
}

Json LevelsModelContainer::Serialize() const {
    Json records = Json::Array();
    for (const LevelDataModel& level : _levelsModels) {
        records.Push(Json::Object({{"LevelId", static_cast<int>(level.LevelId)},
                                   {"IsLevelUnlocked", level.IsLevelUnlocked},
                                   {"TimeRecord", level.TimeRecord},
                                   {"TimeWithoutBossFight", level.TimeWithoutBossFight},
                                   {"EnemyWaveRecord", level.EnemyWaveRecord},
                                   {"LaunchesCount", level.LaunchesCount}}));
    }
    return Json::Object({{"_levelsModels", records}});
}

void LevelsModelContainer::Deserialize(const Json& json) {
    if (!json.Has("_levelsModels")) return;
    for (const Json& record : json["_levelsModels"].Items()) {
        try {
            const LevelDataModel level = ReadRecord(record);
            record.Check(IsEnumMember(level.LevelId), "there is no such level");
            record.Check(!Has(level.LevelId), "the level has a record already");
            _levelsModels.push_back(level);
        } catch (const JsonError& error) {
            Log::Warning("A saved level was skipped: {}", error.what());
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

LevelDataModel* LevelsModelContainer::FindForResult(LevelId id) {
    const auto level = std::ranges::find(_levelsModels, id, &LevelDataModel::LevelId);
    if (level != _levelsModels.end()) return &*level;
    Log::Warning("Attempt to save result to non-existent scene.");
    return nullptr;
}

}  // namespace model
