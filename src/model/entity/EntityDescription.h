#pragma once

#include "model/entity/PropertyIds.h"

namespace model {

class Entity;
class PropertyGroup;

/// One sentence: a term whose placeholders {0}, {1}, ... are filled from properties' tables.
struct EntityDescriptionItem {
    /// A GroupId of None means the group being described.
    struct Parameter : PropertyAddress {
        /// Used instead of a lookup when the number belongs to another entity.
        std::optional<std::string> FixedText;
    };

    std::string Term;
    std::vector<Parameter> Params;
};

/// A text that states an entity's real numbers.
struct EntityDescription {
    std::vector<EntityDescriptionItem> DescriptionItems;

    /// Every translated sentence with the table entries of that level, each followed by the separator.
    /// `defaultPGroup` may be null when every parameter names its group.
    std::string GetDescriptionForLevel(const Entity& entity, const PropertyGroup* defaultPGroup, int level,
                                       std::string_view separator) const;
};

}  // namespace model
