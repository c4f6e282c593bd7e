/*
 * Tests the cards that a run hands out, both the level-up's choice of three and the crystal's
 * list. Experience or a crystal makes the reward handler open a dialog, taking a card or closing
 * the list raises a property group of the player's entity, and the tests compare stars, sounds,
 * texts and upgrade counts before and after. Animations are sampled once a frame and held against
 * curves. Some tests go past the dialogs and ask the handler for its offers, which shows the rules
 * of the draw by themselves.
 */
#include "content/uikit/Theme.h"
#include "engine/data/Resources.h"
#include "engine/localization/Localization.h"
#include "model/entity/config/EntityLoader.h"
#include "support/Curves.h"
#include "support/RunScreensTest.h"
#include "ui/dialogs/cards/AbilityViews.h"
#include "ui/dialogs/cards/InRaceRewardCard.h"
#include "ui/widgets/ScrollIndicator.h"

namespace app {
namespace {

using namespace testing;

class CardsTest : public RunScreensTest {
protected:
    void SetUp() override {
        RunScreensTest::SetUp();
        StartEmptyRace();
    }

    Entity& Player() const { return Car().CurrentEntity(); }

    /// The groups that many level-ups would offer between them.
    std::set<PropertyGroupId> Offered(AbilityType type) const {
        std::set<PropertyGroupId> ids;
        // A single draw shows just a few of the groups, so many are united to find all that can
        // come. Nothing is taken, so the draws do not change what the player owns.
        for (int draw = 0; draw < 300; ++draw) {
            for (const auto& source : Cards().DrawLevelUpOffers()) {
                // The cast throws for a card that is no ability, so this needs a player who still
                // has enough upgrades left to fill a draw.
                const PropertyGroup& group = dynamic_cast<const AbilityCardSource&>(*source).PropertyGroup();
                if (group.AbilityType() == type) ids.insert(group.Id());
            }
        }
        return ids;
    }

    /// Which of a card's stars are lit, from the first.
    static std::vector<bool> LitStars(const Component& card) {
        std::vector<bool> stars;
        for (const ActiveSwitcher* star :
             card.Object().GetInChildren<LevelStars>()->Object().GetAllInChildren<ActiveSwitcher>())
            stars.push_back(star->Object1().IsActiveSelf());
        // Each switcher's first object is its lit state. Its own flag is read, so a hidden parent
        // does not make a star count as unlit.
        return stars;
    }

    void TakeEveryUpgrade() {
        while (true) {
            const CardOffers offers = Cards().DrawLevelUpOffers();
            // Once no ability is left, the first offer is of another kind and the cast gives null.
            // Taking cards straight from the handler opens no dialog and needs no frames.
            if (!dynamic_cast<const AbilityCardSource*>(offers[0].get())) return;
            Cards().Take(*offers[0]);
        }
    }
};

TEST_F(CardsTest, OneAppendEarnsOneLevelAndLevelsQueue) {
    // A level costs 10, and one append pays for one level at most: 25 leaves 15. The next point
    // makes 16, which pays for a second level and leaves 6, so 4 are missing.
    Earn(25);
    EXPECT_EQ(Cards().CurrentExp(), 15);
    Earn(1);
    EXPECT_EQ(Cards().GetExperienceForNextLevel(), 4);
    for (const int taken : {1, 2}) {
        // Long enough for a second dialog to appear if the two levels did not wait for each other.
        RunFor(3);
        EXPECT_THAT(Dialogs(), ElementsAre("InRaceRewardDialog"));
        EXPECT_TRUE(IsPaused());
        TakeCard();
        EXPECT_EQ(Player().UpgradesCount(), taken);
    }
    EXPECT_FALSE(Opens("InRaceRewardDialog"));
    EXPECT_FALSE(IsPaused());
    EXPECT_THAT(Texts(), Contains("3"));
}

TEST_F(CardsTest, ACardShowsItsLevelInStarsMarksWhatIsNewAndLightsTheNextStarWhenTaken) {
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        Earn(10);
        // Listening runs the frames in which the dialog opens, so the sound of its opening is
        // caught and no other wait is needed.
        std::set<std::string> heard = SoundsDuring(1);
        ASSERT_THAT(Dialogs(), ElementsAre("InRaceRewardDialog"));
        EXPECT_THAT(heard, Contains("run/level-up"));
        EXPECT_THAT(Texts(Resolve<IDialogService>().ActiveDialogs().back()->Object()), Contains(std::to_string(round)));
        const std::vector cards = FindActive<InRaceRewardCard>();
        ASSERT_EQ(cards.size(), 3);
        for (const InRaceRewardCard* card : cards) {
            const std::vector stars = LitStars(*card);
            const auto level = std::ranges::count(stars, true);
            EXPECT_THAT(stars, SizeIs(5));
            // Lit, lit, unlit passes, while lit, unlit, lit does not.
            EXPECT_TRUE(std::is_partitioned(stars.begin(), stars.end(), std::identity{})) << "lit from the first";
            EXPECT_EQ(std::ranges::count(Texts(card->Object()), "NEW"), level == 0 ? 1 : 0);
        }

        // The card goes away with its dialog, and this reference would tell.
        const engine::Ref<InRaceRewardCard> taken = cards[0];
        int level = -1;
        bool isEvolution = false;
        taken->Click.Subscribe(this, [&](const IInRaceRewardCardSource& source) {
            const auto& ability = dynamic_cast<const AbilityCardSource&>(source);
            // Read inside the click. The level has to equal the number of stars lit before, and
            // the -1 from above would show that no click arrived.
            level = ability.Level();
            isEvolution = source.CardGroupColor() == AssociatedGroupColor::Purple;
        });
        const auto before = std::ranges::count(LitStars(*taken), true);
        Tap("InRaceRewardDialog/card0");
        // Long enough for the next star to light up, and short enough for the card to be there
        // still, as the following assertion makes sure.
        heard = SoundsDuring(0.45);
        ASSERT_TRUE(taken);
        ASSERT_EQ(level, before);
        const std::vector after = LitStars(*taken);
        EXPECT_EQ(std::ranges::count(after, true), before + 1);
        EXPECT_TRUE(after[before]);
        EXPECT_THAT(heard, Contains(isEvolution ? "run/evolution" : "run/card-take"));
        ASSERT_TRUE(RunUntil([this] { return Dialogs().empty(); }));
    }
}

TEST_F(CardsTest, ANewCardsSignSwellsOnceAsTheCardComesUp) {
    Earn(10);
    // Waits no longer than for the cards to exist, since the sign starts to swell as they come up.
    ASSERT_TRUE(RunUntil([] { return !FindActive<InRaceRewardCard>().empty(); }, 5));
    std::vector<const SceneObject*> signs;
    for (const InRaceRewardCard* card : FindActive<InRaceRewardCard>()) {
        // The sign is the parent of the "NEW" text, and it is this parent that is scaled.
        for (const Text* text : card->Object().GetAllInChildren<Text>())
            if (text->Term() == "Card_New" && text->IsActiveAndEnabled()) signs.push_back(text->Object().Parent());
    }
    // Without a sign the loops below would check nothing and pass.
    ASSERT_THAT(signs, Not(IsEmpty()));
    std::vector<std::vector<float>> scales(signs.size());
    for (int frame = 0; frame < 40; ++frame) {
        for (size_t i = 0; i < signs.size(); ++i) scales[i].push_back(signs[i]->LocalScale().x);
        RunFrames(1);
    }
    for (const auto& seen : scales) {
        // Two legs of 0.25 s are 15 frames up to 1.4 and 15 back. The 40 sampled frames leave some
        // at rest, where the scale must be exactly 1 again.
        ExpectEased(seen, 1, 1.4f, Ease::OutSine, 0.25f, 2);
        EXPECT_EQ(seen.back(), 1);
    }
}

TEST_F(CardsTest, ATakenCardBouncesLightsItsOutlineAndPopsItsNextStarIn) {
    Earn(10);
    ASSERT_TRUE(Opens("InRaceRewardDialog"));
    // Lets the cards finish coming up, so that the bounce starts from rest.
    RunFor(1);
    InRaceRewardCard& card = *FindActive<InRaceRewardCard>().at(0);
    const SceneObject& bounce = *card.Object().Find("Bounce");
    const auto images = card.Object().GetAllInChildren<Image>();
    const Image& outline = **std::ranges::find(images, "ui/outline", &Image::GetSprite);
    EXPECT_EQ(outline.GetColor(), Colors::Clear);
    const auto level = std::ranges::count(LitStars(card), true);
    // Stars count from 0, so the number of lit ones is the index of the next: with two lit, it is
    // star 2.
    const SceneObject& light = card.Object().GetInChildren<LevelStars>()->Star(static_cast<int>(level)).Object1();

    // Clicked directly, so the first sample is taken before another frame has run.
    card.TakeButton().Click();
    std::vector<float> bounces, lights;
    for (int frame = 0; frame < 30; ++frame) {
        bounces.push_back(bounce.LocalScale().x);
        // An unlit star is recorded as -1, which lies off the curve, so a light that comes on late
        // fails.
        lights.push_back(light.IsActive() ? light.LocalScale().x : -1);
        RunFrames(1);
    }
    EXPECT_NEAR(std::ranges::max(bounces), 1.07f, 0.005f);
    // After half a second the card rests slightly enlarged and does not return to 1.
    EXPECT_NEAR(bounces.back(), 1.03f, 0.001f);
    EXPECT_EQ(outline.GetColor(), Palette::Yellow);
    // Compares the frames within the 0.4 s alone. The curve overshoots 1 before it settles, which
    // makes the star pop.
    ExpectEased(lights, 0, 1, Ease::OutBack, 0.4f);
}

TEST_F(CardsTest, ACrystalsCardsComeUpOneByOneAndEachLightsTheStarItGrants) {
    for (const char* group : {"Rpg", "Laser"}) Do(fmt::format("grant {}", group));
    Cards().AppendExtraAbilities(2);
    ASSERT_TRUE(Opens("InRaceExtraRewardDialog"));
    const std::vector cards = FindActive<InRaceExtraRewardCard>();
    ASSERT_THAT(cards, SizeIs(2));
    std::vector<long> levels;
    // Counted before the cards come up, since each then lights one star more.
    for (const InRaceExtraRewardCard* card : cards) levels.push_back(std::ranges::count(LitStars(*card), true));
    // How far each card has come up: its alpha, and its face's scale.
    const auto shown = [](const InRaceExtraRewardCard* card) {
        // A card that is still invisible yields no pictures and counts as alpha 0.
        const std::vector pictures = Pictures(card->Object());
        return std::pair{pictures.empty() ? 0 : pictures[0].Alpha, card->Object().Find("Face")->LocalScale().x};
    };
    std::vector<std::pair<float, float>> first, second;
    for (int frame = 0; frame < 60; ++frame) {
        first.push_back(shown(cards[0]));
        second.push_back(shown(cards[1]));
        RunFrames(1);
    }
    const auto appears = [](const std::vector<std::pair<float, float>>& seen) {
        // The first frame with the card visible, or 60 if there was none, which the assertions on
        // the two indices then catch.
        return std::ranges::find_if(seen, [](const auto& each) { return each.first > 0; }) - seen.begin();
    };
    const auto firstAt = appears(first), secondAt = appears(second);
    EXPECT_LT(firstAt, 2);
    // 18 frames are 0.3 s.
    EXPECT_NEAR(secondAt, firstAt + 18, 1) << "the next waits for it";
    // Leaves at least 20 samples after the second card's start, enough to see its peak about 12
    // frames in.
    ASSERT_LT(secondAt, 40);
    // Each grows in from a third of its size, two thirds of the way to a little past it.
    for (const auto& [seen, at] : {std::pair{&first, firstAt}, {&second, secondAt}}) {
        EXPECT_GT((*seen)[at].second, 0.25f);
        EXPECT_LT((*seen)[at].second, 0.5f);
        const auto peak = std::ranges::max_element(*seen, {}, [](const auto& each) { return each.second; });
        EXPECT_NEAR(peak->second, 1.06f, 0.01f);
        // Counted from the card's own first visible frame, so both cards are held to the same 0.2
        // s.
        EXPECT_NEAR(peak - seen->begin() - at, 12, 2);
    }
    for (size_t i = 0; i < cards.size(); ++i) {
        EXPECT_EQ(cards[i]->Object().Find("Face")->LocalScale().x, 1);
        EXPECT_EQ(std::ranges::count(LitStars(*cards[i]), true), levels[i] + 1);
    }
}

TEST_F(CardsTest, OnlyTheFirstTappedCardCounts) {
    Earn(10);
    ASSERT_TRUE(Opens("InRaceRewardDialog"));
    const std::vector cards = FindAll<InRaceRewardCard>();
    ASSERT_EQ(cards.size(), 3);
    // Four clicks with no frame between them, the first two on the same card. Just one upgrade may
    // come of them.
    for (const int index : {1, 1, 0, 2}) cards[index]->TakeButton().Click();
    EXPECT_FALSE(CanTap("InRaceRewardDialog/card0"));
    RunFor(1);
    EXPECT_THAT(Dialogs(), IsEmpty());
    EXPECT_EQ(Player().UpgradesCount(), 1);
}

TEST_F(CardsTest, NewPassivesWaitForWeaponsAndOwnedOnesDoNot) {
    // With the first gun alone there is no passive to be had. Rpg opens the choice of 12, Magnet
    // uses up that room, and Laser opens it again. Magnet itself stays on offer in between,
    // because a further level of an owned passive needs no room.
    EXPECT_THAT(Offered(AbilityType::Passive), IsEmpty());
    Do("grant Rpg");
    EXPECT_THAT(Offered(AbilityType::Passive), SizeIs(12));
    Do("grant Magnet");
    EXPECT_THAT(Offered(AbilityType::Passive), ElementsAre(PropertyGroupId::Magnet));
    Do("grant Laser");
    EXPECT_THAT(Offered(AbilityType::Passive), SizeIs(12));
}

TEST_F(CardsTest, AFullCarIsOfferedMoneyAndARepair) {
    TakeEveryUpgrade();
    const std::vector owned = Player().ActivePropertyGroups();
    // The passives fill their six places exactly. Weapons may stay below six, and evolutions are
    // left out of that count.
    EXPECT_EQ(std::ranges::count(owned, AbilityType::Passive, &PropertyGroup::AbilityType), 6);
    EXPECT_LE(std::ranges::count_if(owned,
                                    [](const PropertyGroup* group) {
                                        return group->AbilityType() == AbilityType::Active && !group->IsEvolution();
                                    }),
              6);

    // With no upgrade left, the first card is money and the second a repair.
    const float money = Counter(CountableItemId::Money).Amount();
    Earn(10);
    TakeCard();
    EXPECT_EQ(Counter(CountableItemId::Money).Amount(), money + 50);

    // Half of the health has to be missing, or the repair would change nothing that the test could
    // see.
    Car().Health().ApplyDamage(Car().Health().MaxHealth() / 2, DamageDealerType::Enemy);
    Earn(10);
    Tap("InRaceRewardDialog/card1");
    EXPECT_EQ(Car().Health().CurrentHealth(), Car().Health().MaxHealth());
}

TEST_F(CardsTest, ACrystalWaitsForTheLevelUpAndGrantsOnClosing) {
    for (const char* group : {"Rpg", "Laser"}) Do(fmt::format("grant {}", group));
    Earn(10);
    ASSERT_TRUE(Opens("InRaceRewardDialog"));
    // Given while the level-up is open, so the crystal has to wait for that dialog to close.
    Cards().AppendExtraAbilities(2);
    EXPECT_THAT(Dialogs(), ElementsAre("InRaceRewardDialog"));
    TakeCard();
    RunFor(2);
    EXPECT_THAT(Dialogs(), ElementsAre("InRaceExtraRewardDialog"));
    // Two grants and the card taken make 3. The crystal's two abilities are already shown but join
    // only on closing, which makes 5.
    EXPECT_EQ(Player().UpgradesCount(), 3);
    Tap("InRaceExtraRewardDialog/close");
    EXPECT_EQ(Player().UpgradesCount(), 5);
    EXPECT_FALSE(IsPaused());
}

TEST_F(CardsTest, ACrystalsListShowsThatItScrollsWhenACardLiesOutOfView) {
    for (const char* group : {"Rpg", "Laser", "ElectricCoil"}) Do(fmt::format("grant {}", group));
    for (const int count : {2, 4}) {
        SCOPED_TRACE(count);
        Cards().AppendExtraAbilities(count);
        ASSERT_TRUE(Opens("InRaceExtraRewardDialog"));
        // The cards come up one after another, so their places are compared when the last has
        // arrived.
        RunFor(3);
        const SceneObject& dialog = Resolve<IDialogService>().ActiveDialogs().back()->Object();
        const Rect view = RectOf(*dialog.GetInChildren<ScrollView>()).ScreenRect();
        const std::vector cards = FindActive<InRaceExtraRewardCard>();
        ASSERT_THAT(cards, SizeIs(count));
        const bool allInView = std::ranges::all_of(cards, [&view](const InRaceExtraRewardCard* card) {
            const Rect place = RectOf(*card).ScreenRect();
            // Half a unit of tolerance keeps rounding at the edges from counting as out of view.
            return place.Min.y > view.Min.y - 0.5f && place.Max.y < view.Max.y + 0.5f;
        });
        // Two cards fit into the list and four do not, so both states of the indicator are seen.
        EXPECT_EQ(allInView, count == 2);
        const auto* indicator = dialog.GetInChildren<ScrollIndicator>();
        EXPECT_TRUE(indicator && indicator->IsShown() != allInView);
        Tap("InRaceExtraRewardDialog/close");
        // Gives the dialog time to go before the next round looks for one of the same name.
        RunFor(1);
    }
}

TEST_F(CardsTest, ALevelUpNeverOffersWhatACrystalHasJustFinished) {
    // Leaves the main gun one level short, and nothing else to offer.
    for (PropertyGroupConfig& group : Resources::Get<EntityConfig>(PlayerEntityName).PropertyGroups) {
        if (group.Id != PropertyGroupId::JustAGun) group.MaxLevel = 0;
    }
    // Three grants, for levels 2 to 4.
    for (int level = 2; level < 5; ++level) Do("grant JustAGun");
    // Both rewards are due before a frame runs, and the crystal's dialog comes first. It grants
    // the gun's last level, so the level-up has to draw its cards after that or it would offer a
    // level that no longer exists.
    Earn(10);
    Cards().AppendExtraAbilities(1);
    RunFor(3);
    Tap("InRaceExtraRewardDialog/close");
    ASSERT_TRUE(Opens("InRaceRewardDialog"));
    RunFor(0.5);
    // The repair is offered when no upgrade remains, so its text shows that the gun is gone from
    // the draw.
    EXPECT_THAT(Texts(), Contains("Full Repair"));
}

// Uses the plainer fixture because the configuration must change before the race starts, and
// CardsTest starts one in its SetUp.
TEST_F(RunScreensTest, EveryLevelOfEveryCardIsReadableInEveryLanguage) {
    // Without the rules of who may have what, every card can be reached.
    auto& config = Resources::Get<EntityConfig>(PlayerEntityName);
    for (PropertyGroupConfig& group : config.PropertyGroups) {
        if (group.AbilityType == AbilityType::None) continue;
        group.ActivationDependencies.clear();
        group.DisableUpgrades = false;
        // Some groups block upgrades through a property instead of the flag, so that has to go as
        // well.
        std::erase_if(group.Properties, [](const auto& each) { return each->Id == PropertyId::DisableUpgrades; });
    }
    StartEmptyRace();
    Do("tap hud/pause");
    // The open pause dialog serves as a parent on the canvas, so the cards are laid out as in a
    // real dialog.
    SceneObject& parent = Resolve<IDialogService>().ActiveDialogs().back()->Object();
    int shown = 0;
    for (const std::string& language : Localization::Get().Languages()) {
        Localization::Get().SetLanguage(language);
        // A new entity for each language, since the loop below uses up the levels of the last one.
        Entity entity(config);
        for (PropertyGroup& group : entity.PropertyGroups()) {
            // The card is checked before its level is added, so each step shows an upgrade that is
            // still to be had.
            for (; group.CanUpgrade(); group.AppendLevel(), ++shown) {
                const AbilityCardSource source(group);
                SCOPED_TRACE(source.NameKey() + ": " + source.Description());
                EXPECT_NE(source.CardGroupColor(), AssociatedGroupColor::Gray);
                // A description must name a number, and a brace left in it would be a placeholder
                // that was not filled in.
                EXPECT_THAT(source.Description(), AllOf(ContainsRegex("[0-9]"), Not(HasSubstr("{"))));
                auto& card = SceneContainer().Instantiate<InRaceRewardCard>("Cards/Blue", &parent);
                card.Setup(source);
                for (const Text* text : card.Object().GetAllInChildren<Text>()) {
                    EXPECT_TRUE(text->Fits() && text->IsTranslated());
                }
                card.Object().Destroy();
            }
        }
    }
    // Guards against a pass with hardly a card checked, for instance if the groups could not be
    // upgraded.
    EXPECT_GT(shown, 200);
}

}  // namespace
}  // namespace app
