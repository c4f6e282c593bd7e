/*
 * Turns the tables of the configuration into vectors, whether they are written as a formula, an
 * array or a single number. ReadTable and ReadAmounts choose by the JSON type; formulas go through
 * FillFrom to an UpgradesFiller, which evaluates them for i from 0 to the count less one. Errors
 * of the filler are plain exceptions, and FillFrom ties them to the JSON field that caused them.
 */
#include "model/config/UpgradesFiller.h"

#include <muParser.h>

#include "engine/data/Json.h"
#include "foundation/math/MathA.h"

namespace model {

namespace {

/// Keeps every value within what a float and an int can hold.
constexpr double LargestValue = 2e9;

/// Runs the filler, blaming the field for a bad formula.
template <class... Target>
void FillFrom(const Json& formula, TableShape shape, Target&... target) {
    try {
        // The targets pick the overload of Fill: a table alone, or a table of conditions with its
        // item.
        UpgradesFiller(shape.Count, shape.Digits, formula.AsString()).Fill(target...);
    } catch (const std::invalid_argument& error) {
        formula.Fail(error.what());
    }
}

}  // namespace

UpgradesFiller::UpgradesFiller(int itemsCount, int roundDigits, std::string expression)
    : _itemsCount(itemsCount), _roundDigits(roundDigits), _expression(std::move(expression)) {}

std::vector<float> UpgradesFiller::GenerateValues() const {
    std::vector<float> values;
    try {
        double index = 0;
        mu::Parser parser;
        // The parser keeps the address of index, so the expression is set once and each Eval sees
        // the value assigned in the loop.
        parser.DefineVar("i", &index);
        parser.SetExpr(_expression);
        for (int i = 0; i < _itemsCount; ++i) {
            index = i;
            const double value = MathA::RoundToDecimals(parser.Eval(), _roundDigits);
            // Written as a negation so that NaN, for which every comparison is false, is refused
            // along with infinity.
            if (!(std::abs(value) <= LargestValue)) {
                throw std::invalid_argument(fmt::format("'{}' gives {} for i = {}", _expression, value, i));
            }
            // Adding zero turns a negative zero, which a text would show as "-0", into a plain one.
            values.push_back(static_cast<float>(value + 0.0));
        }
    } catch (const mu::ParserError& error) {
        throw std::invalid_argument(fmt::format("'{}' is not a formula of i: {}", _expression, error.GetMsg()));
    }
    return values;
}

void UpgradesFiller::Fill(std::vector<float>& upgrades) const {
    upgrades = GenerateValues();
}

void UpgradesFiller::Fill(std::vector<int>& upgrades) const {
    const std::vector<float> values = GenerateValues();
    // Rounding to the digits has already happened, so they affect the result: 2.6 becomes 3 with 0
    // digits, but 2 with 4 digits.
    upgrades.assign(values.begin(), values.end());
}

void UpgradesFiller::Fill(std::vector<UpgradeCondition>& upgrades, const CountableItemConfig& itemConfig) const {
    const std::vector<float> values = GenerateValues();
    upgrades.clear();
    for (const float value : values) upgrades.push_back({&itemConfig, std::trunc(value)});
}

TableShape TableShape::OverriddenBy(const Json& json) const {
    // Members that are absent keep the current values: {10, 4} with only "Count": 5 becomes {5,
    // 4}.
    const TableShape shape{json.Get("Count", Count), json.Get("Digits", Digits)};
    json.Check(shape.Count > 0, "Count must be positive");
    json.Check(shape.Digits >= 0 && shape.Digits <= 15, "Digits must lie between 0 and 15");
    return shape;
}

template <class T>
std::vector<T> ReadTable(const Json& json, TableShape shape) {
    std::vector<T> table;
    if (json.IsString()) {
        // Only a formula uses the shape. "10 + 2.5 * i^2" with a count of 3 gives 10, 12.5 and 20,
        // or 10, 12 and 20 as ints.
        FillFrom(json, shape, table);
    } else if (json.IsArray()) {
        table = json.As<std::vector<T>>();
    } else {
        table.push_back(json.As<T>());
    }
    json.Check(!table.empty(), "a table needs at least one entry");
    return table;
}

// The template is defined in this source file, so other files can link only against the types
// instantiated here.
template std::vector<float> ReadTable(const Json&, TableShape);
template std::vector<int> ReadTable(const Json&, TableShape);

std::vector<UpgradeCondition> ReadAmounts(const Json& json, const CountableItemConfig& item, TableShape shape) {
    std::vector<UpgradeCondition> amounts;
    if (json.IsString()) {
        FillFrom(json, shape, amounts, item);
    } else {
        // Arrays and single numbers are read as ints, which keeps the amounts whole without
        // truncating.
        for (const int amount : ReadTable<int>(json, shape)) amounts.push_back({&item, static_cast<float>(amount)});
    }
    json.Check(std::ranges::all_of(amounts, [](const UpgradeCondition& line) { return line.Amount >= 0; }),
               "an amount must not be negative");
    return amounts;
}

}  // namespace model
