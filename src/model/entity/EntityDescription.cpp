/*
 * Turns description items into text: each parameter becomes a string, the strings fill the item's
 * term, and the translated sentences are joined. Terms unknown to the localization are skipped
 * before their numbers are looked up.
 */
#include "model/entity/EntityDescription.h"

#include "engine/localization/Localization.h"
#include "foundation/text/TextUtils.h"
#include "model/entity/Entity.h"

namespace model {

std::string EntityDescription::GetDescriptionForLevel(const Entity& entity, const PropertyGroup* defaultPGroup,
                                                      int level, std::string_view separator) const {
    const auto textOf = [&](const EntityDescriptionItem::Parameter& parameter) {
        if (parameter.FixedText) return *parameter.FixedText;
        // Without a default group, None is looked up in the entity like an ordinary id, which
        // throws when no group has it.
        const bool isOwn = parameter.GroupId == PropertyGroupId::None && defaultPGroup;
        const PropertyGroup& group = isOwn ? *defaultPGroup : entity.GetPropertyGroup(parameter.GroupId);
        // This reads the table entry itself, so equipment and buffs don't show in the text.
        return group.GetProperty(parameter.PropertyId).GetUpgradeStringByIndex(level);
    };

    std::string text;
    for (const EntityDescriptionItem& item : DescriptionItems) {
        if (!Localization::Get().HasTerm(item.Term)) continue;
        std::vector<std::string> arguments;
        // Every parameter is a number, written with the decimal separator of the text's language.
        for (const auto& parameter : item.Params) arguments.push_back(TextUtils::WithTextSeparator(textOf(parameter)));
        const std::string sentence = Localization::Get().Translate(item.Term, arguments);
        if (!sentence.empty()) text.append(sentence).append(separator);
    }
    return text;
}

}  // namespace model
