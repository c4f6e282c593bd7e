#include <regex>

#include "ModelTest.h"
#include "engine/canvas/text/TextLayout.h"
#include "engine/data/Files.h"
#include "engine/data/Resources.h"
#include "engine/localization/Localization.h"

namespace model {
namespace {

using testing::Contains;
using testing::ContainsRegex;
using testing::Each;
using testing::IsEmpty;
using testing::Not;

using LocaleTest = ModelTest;

/// Whether a one-letter preposition or conjunction stands before a plain space, where a line may end after it.
bool HasLooseOneLetterWord(const std::string& text) {
    const std::vector<StyledCharacter> characters = ParseRichText(text);
    const auto isAmong = [&](size_t at, std::u32string_view codes) {
        return codes.find(characters[at].Code) != codes.npos;
    };
    for (size_t i = 0; i + 1 < characters.size(); ++i) {
        // A unit is joined to its number, as the "с" of "5 с", and is no word of its own.
        const bool isUnit = i >= 2 && isAmong(i - 1, U"\u00a0") && isAmong(i - 2, U"0123456789}");
        const bool startsWord = i == 0 || isAmong(i - 1, U" \n(«\"") || (isAmong(i - 1, U"\u00a0") && !isUnit);
        if (startsWord && isAmong(i, U"вскуоиаяВСКУОИАЯ") && isAmong(i + 1, U" ")) return true;
    }
    return false;
}

/// Every text that a description fills in: each card at each of its levels and each item's line at each rarity.
std::vector<std::string> FilledDescriptions(const EquipmentService& inventory) {
    std::vector<std::string> texts;
    Entity player(Resources::Get<EntityConfig>(PlayerEntityName));
    for (PropertyGroup& group : player.PropertyGroups()) {
        for (; group.CanUpgrade(); group.AppendLevel()) texts.push_back(group.GetDescription());
    }
    for (const EquipmentConfig* config : inventory.Configs()) {
        const Entity rarities(config->Rarities);
        const Property& lines =
            rarities.GetPropertyGroup(PropertyGroupId::Description).GetProperty(PropertyId::DescriptionKey);
        for (int rarity = 0; rarity < lines.GetUpgradesAmount(); ++rarity) {
            texts.push_back(
                lines.GetForLevel<EntityDescription>(rarity).GetDescriptionForLevel(rarities, nullptr, rarity, ""));
        }
    }
    return texts;
}

TEST_F(LocaleTest, NoTextEndsALineInAOneLetterWordOrPutsAnArticleBeforeANumber) {
    const std::tuple<std::string, bool> cases[]{{"раз в 5\u00a0с", true},
                                                {"раз в\u00a05\u00a0с", false},
                                                {"В бой", true},
                                                {"5\u00a0с и замедляются", true},
                                                {"5\u00a0с и\u00a0замедляются", false},
                                                {"(а то", true},
                                                {"Бомб: {0}", false},
                                                {"Ищи снаряжение\nв заездах", true},
                                                {"и\u00a0в бою", true}};
    for (const auto& [text, isLoose] : cases) EXPECT_EQ(HasLooseOneLetterWord(text), isLoose) << text;

    // "A 8 m flame" and "a 11 m jet" read wrong: the article hangs on how the number is spoken.
    const std::regex articleBeforeNumber("(^|[ :.])[Aa]n? (\\{|[0-9])");
    std::vector<std::string> misset;
    for (const std::string& name : ListAssets("locales", ".json")) {
        const Json file = Json::LoadAsset("locales/" + name + ".json");
        for (const Json& term : file.Members()) {
            const std::string& text = term.AsString();
            const bool isMisset =
                name.starts_with("ru/") ? HasLooseOneLetterWord(text) : std::regex_search(text, articleBeforeNumber);
            if (isMisset) misset.push_back(name + ": " + term.Key());
        }
    }
    EXPECT_THAT(misset, IsEmpty());
}

TEST_F(LocaleTest, ADescriptionWritesItsDecimalsAsItsLanguageDoes) {
    Launch();
    for (const auto& [language, point, otherPoint] :
         {std::tuple{"en", "[0-9][.][0-9]", "[0-9],[0-9]"}, {"ru", "[0-9],[0-9]", "[0-9][.][0-9]"}}) {
        Localization::Get().SetLanguage(language);
        const std::vector texts = FilledDescriptions(Inventory());
        EXPECT_THAT(texts, Contains(ContainsRegex(point))) << language;
        EXPECT_THAT(texts, Each(Not(ContainsRegex(otherPoint)))) << language;
    }
}

}  // namespace
}  // namespace model
