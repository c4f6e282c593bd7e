#pragma once

#include "model/counters/CountService.h"

namespace model {

/// The experience that each account level needs; the last entry serves every higher level.
struct ExperienceData {
    std::vector<float> NecessaryExpForLevel;
};

void ReadJson(const Json& json, ExperienceData& data);

/// Turns the lifetime experience counter into an account level, counted from 0.
class PlayerExperience : public Tracked {
public:
    PlayerExperience(CountService& resources, const ExperienceData& expData);

    float TotalExperienceAmount() const { return _experience.Amount(); }
    int CurrentLevel() const { return GetLevelByExperience(TotalExperienceAmount()); }
    int GetLevelByExperience(float amount) const;
    /// What it takes to go from that level to the next.
    float GetExperienceForSpecificLevel(int level) const;
    /// What it takes to reach that level from nothing.
    float GetTotalExperienceForLevel(int level) const;
    float GetTotalExperienceInCurrentLevel() const;
    float GetReceivedExperienceForNextLevel() const { return GetTotalExperienceInCurrentLevel(); }

    void AppendExperience(float amount, CountableChangerId supplier, bool needUpdateView);
    /// Announces a level that the last append reached, then asks the views to update.
    void UpdateViews(bool isBounceEffectNeed);

    Event<> LevelChanged;
    Event<float> Appended;
    /// Tells whether a bounce is wanted.
    Event<bool> ViewsUpdate;

private:
    void OnAppended(const CountableAmountChangedEventArgs& change);
    int LastListedLevel() const { return static_cast<int>(_expData.NecessaryExpForLevel.size()) - 1; }

    CountableItem& _experience;
    const ExperienceData& _expData;
    int _requestedLevel = -1;
    float _lastAppend = 0;
};

}  // namespace model
