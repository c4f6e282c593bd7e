/*
 * Walks every upgrade level of each player card in every language and checks its ability and
 * description. The entity is built anew for each language, because the walk uses up the levels.
 */
#include "engine/data/Resources.h"
#include "engine/localization/Localization.h"
#include "model/entity/Entity.h"
#include "support/GameTest.h"

namespace model {
namespace {

using PlayerEntityTest = app::GameTest;

TEST_F(PlayerEntityTest, EveryCardIsAnAbilityWithAFilledTextInEveryLanguage) {
    Launch();
    for (const std::string& language : Localization::Get().Languages()) {
        Localization::Get().SetLanguage(language);
        Entity player(Resources::Get<EntityConfig>(PlayerEntityName));
        for (PropertyGroup& group : player.PropertyGroups()) {
            for (; group.CanUpgrade(); group.AppendLevel()) {
                SCOPED_TRACE(group.Config().Name);
                EXPECT_NE(group.AbilityType(), AbilityType::None);
                // The whole text has to match, so an empty description fails, and so does one with
                // a placeholder such as {0} left in.
                EXPECT_THAT(group.GetDescription(), testing::MatchesRegex("[^{}]+"));
            }
        }
    }
}

}  // namespace
}  // namespace model
