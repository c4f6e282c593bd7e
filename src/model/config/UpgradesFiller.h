#pragma once

#include "model/counters/CountableItemConfig.h"

namespace model {

/// Fills a table from one formula of the entry's index `i`, such as "10 + 2.5 * i^2".
class UpgradesFiller {
public:
    UpgradesFiller(int itemsCount, int roundDigits, std::string expression);

    /// Rounded with halves to the even neighbour. Throws std::invalid_argument for a formula that gives no number.
    std::vector<float> GenerateValues() const;

    void Fill(std::vector<float>& upgrades) const;
    /// Truncates toward zero.
    void Fill(std::vector<int>& upgrades) const;
    /// Truncates toward zero.
    void Fill(std::vector<UpgradeCondition>& upgrades, const CountableItemConfig& itemConfig) const;

private:
    int _itemsCount;
    int _roundDigits;
    std::string _expression;
};

/// How many entries a formula in the configuration gives, and with how many decimals.
struct TableShape {
    int Count = 1;
    int Digits = 4;

    /// This shape, changed by the object's optional members "Count" and "Digits".
    TableShape OverriddenBy(const Json& json) const;
};

/// A table written as a formula, as an array or as a single number. T is float or int; it is never empty.
template <class T>
std::vector<T> ReadTable(const Json& json, TableShape shape);

/// A table of whole amounts of one item, none of them negative.
std::vector<UpgradeCondition> ReadAmounts(const Json& json, const CountableItemConfig& item, TableShape shape);

}  // namespace model
