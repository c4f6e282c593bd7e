/*
 * Turns property values into text, with one overload per value type, which PropertyGeneric picks
 * at compile time.
 */
#include "model/entity/config/PropertyConfig.h"

namespace model {

std::string ValueText(float value) {
    // Trailing zeros are dropped: 2.50 gives 2.5 and 3.0 gives 3.
    return fmt::format("{:g}", value);
}

std::string ValueText(int value) {
    return std::to_string(value);
}

std::string ValueText(bool value) {
    return value ? "True" : "False";
}

std::string ValueText(const Vec2& value) {
    return fmt::format("({:.2f}, {:.2f})", value.x, value.y);
}

std::string ValueText(const Vec3& value) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", value.x, value.y, value.z);
}

std::string ValueText(const std::string& value) {
    return value;
}

std::string ValueText(const Template& value) {
    return value.Name();
}

std::string ValueText(const EntityDescription& value) {
    std::string terms;
    // Joins the untranslated terms and leaves their parameters out.
    for (const EntityDescriptionItem& item : value.DescriptionItems) terms += (terms.empty() ? "" : " ") + item.Term;
    return terms;
}

}  // namespace model
