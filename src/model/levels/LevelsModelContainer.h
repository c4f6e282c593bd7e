#pragma once

#include "kit/data/ProgressModel.h"
#include "model/levels/LevelId.h"

namespace model {

/// What the player has achieved on one level.
struct LevelDataModel {
    model::LevelId LevelId = model::LevelId::None;
    bool IsLevelUnlocked = false;
    float TimeRecord = 0;
    /// The furthest point reached on the time line, which stands still during boss fights.
    float TimeWithoutBossFight = 0;
    /// The most parts of the plan finished in one run.
    int EnemyWaveRecord = 0;
    int LaunchesCount = 0;
};

/// The saved records of the levels. Only a launch asks for a save by itself; after other changes call SaveModel.
class LevelsModelContainer final : public ProgressModel {
public:
    const std::vector<LevelDataModel>& LevelsModels() const { return _levelsModels; }
    /// Gives each of these levels that has no record a locked one.
    void UpdateLevelsModel(std::span<const LevelId> levels);

    // For a level without a record these log a warning and store nothing. A record keeps its greatest value.
    void TryToUnlockLevel(LevelId id);
    void TryToSaveTimeRecord(LevelId id, float time);
    void TryToSaveTimeWithoutBossFight(LevelId id, float time);
    void TryToSaveWaveRecord(LevelId id, int waveNumber);
    void AppendLaunchesCount(LevelId id);

    bool IsLevelUnlocked(LevelId id) const { return Read(id).IsLevelUnlocked; }
    float GetTimeRecord(LevelId id) const { return Read(id).TimeRecord; }
    float GetTimeWithoutBossFight(LevelId id) const { return Read(id).TimeWithoutBossFight; }
    int GetEnemyWaveRecord(LevelId id) const { return Read(id).EnemyWaveRecord; }
    int GetLaunchesCount(LevelId id) const;

    void SaveModel() { DemandSave(); }

    Json Serialize() const override;
    void Deserialize(const Json& json) override;

private:
    bool Has(LevelId id) const;
    /// A level without a record reads as a new one.
    LevelDataModel Read(LevelId id) const;
    LevelDataModel* FindForResult(LevelId id);
    template <class T>
    void KeepBest(LevelId id, T LevelDataModel::* record, T value);

    std::vector<LevelDataModel> _levelsModels;
};

}  // namespace model
