/*
 * Derives the account level from the total experience each time instead of storing it. An append
 * goes to the shared counter, whose event comes back to OnAppended; that passes the amount on and,
 * if asked to, updates the views. The size of the last append is kept to tell whether it crossed a
 * level.
 */
#include "model/experience/PlayerExperience.h"

#include <numeric>

#include "engine/data/Json.h"
#include "model/config/UpgradesFiller.h"

namespace model {

void ReadJson(const Json& json, ExperienceData& data) {
    json.AllowOnly({"NecessaryExpForLevel", "Count", "Digits"});
    const Json& table = json["NecessaryExpForLevel"];
    data.NecessaryExpForLevel = ReadTable<float>(table, TableShape{}.OverriddenBy(json));
    // GetLevelByExperience divides by the last entry, so a zero must not get through.
    table.Check(std::ranges::min(data.NecessaryExpForLevel) > 0, "every entry must be positive");
}

PlayerExperience::PlayerExperience(CountService& resources, const ExperienceData& expData)
    : _experience(resources[CountableItemId::GlobalExperience]), _expData(expData) {
    _experience.Appended.Subscribe(this, &PlayerExperience::OnAppended);
}

// With needs of 100, 200 and 300, an amount of 650 leaves 350 after two levels; 350 / 300 adds one
// more, giving level 3. Exactly 100 is already level 1.
int PlayerExperience::GetLevelByExperience(float amount) const {
    double rest = amount;
    int level = 0;
    for (; level < LastListedLevel(); ++level) {
        if (rest < GetExperienceForSpecificLevel(level)) return level;
        rest -= GetExperienceForSpecificLevel(level);
    }
    // From here on every level needs the same, so even a huge amount takes one step.
    constexpr double MostLevels = 1e9;
    // The clamp keeps the conversion to int in range.
    return level + static_cast<int>(std::clamp(rest / GetExperienceForSpecificLevel(level), 0.0, MostLevels));
}

float PlayerExperience::GetExperienceForSpecificLevel(int level) const {
    return _expData.NecessaryExpForLevel[std::clamp(level, 0, LastListedLevel())];
}

// Inverse of GetLevelByExperience: with needs of 100, 200 and 300, level 4 takes 100 + 200 plus 2
// * 300, which is 900. The double start value makes the whole sum run in double.
float PlayerExperience::GetTotalExperienceForLevel(int level) const {
    const std::vector<float>& needs = _expData.NecessaryExpForLevel;
    const int listed = std::clamp(level, 0, LastListedLevel());
    const double beyond = static_cast<double>(std::max(level - listed, 0)) * needs.back();
    return static_cast<float>(std::accumulate(needs.begin(), needs.begin() + listed, beyond));
}

float PlayerExperience::GetTotalExperienceInCurrentLevel() const {
    return TotalExperienceAmount() - GetTotalExperienceForLevel(CurrentLevel());
}

void PlayerExperience::AppendExperience(float amount, CountableChangerId supplier, bool needUpdateView) {
    if (amount < 0) throw std::invalid_argument("Appending experience value can`t be negative");
    _experience.Append(amount, supplier, needUpdateView);
}

void PlayerExperience::OnAppended(const CountableAmountChangedEventArgs& change) {
    // Must be set before the events, since UpdateViews works out the former level from it.
    _lastAppend = change.Delta;
    Appended.Raise(change.Delta);
    if (change.NeedUpdateViews) UpdateViews(false);
}

void PlayerExperience::UpdateViews(bool isBounceEffectNeed) {
    const int level = CurrentLevel();
    // Both tests are needed: the first stops a repeat for a level already announced, the second
    // keeps quiet at the start, when nothing has been appended and the levels are equal.
    if (level != _requestedLevel && level != GetLevelByExperience(TotalExperienceAmount() - _lastAppend)) {
        _requestedLevel = level;
        LevelChanged.Raise();
    }
    ViewsUpdate.Raise(isBounceEffectNeed);
}

}  // namespace model
