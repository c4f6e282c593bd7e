/*
 * Measures what a passive upgrade does in play at levels 0 to 5 and holds the result against the
 * number on its card. A table row pairs a property group with a measuring function that drives the
 * bench and returns one float. The test starts a new race for each level, grants the upgrade up to
 * it, measures, and turns the value into the kind of percentage the row names.
 */
#include "UpgradeBench.h"

namespace app {
namespace {

using Id = PropertyGroupId;

float Ramming(UpgradeBench& bench) {
    // The gun is silenced so that a bullet cannot be taken for the ramming hit.
    bench.GroupOf(Id::JustAGun).Deactivate();
    Enemy& dummy = bench.Dummy(8);
    bench.Do("stick 0 1");
    return bench.NextHitOn(dummy) / bench.GroupOf(Id::BaseValues).Get<float>(PropertyId::BaseDamage);
}

/// How far away a slowly approaching enemy is first hit.
float Reach(UpgradeBench& bench) {
    Enemy& dummy = bench.Dummy(22);
    dummy.SetMovementSpeedMultiplier(0.15f);
    bench.NextHitOn(dummy);
    return bench.DistanceToCar(dummy);
}

float BulletDamage(UpgradeBench& bench) {
    return bench.NextHitOn(bench.Dummy(9));
}

/// From the first to the last burn of one bottle.
float BurningTime(UpgradeBench& bench) {
    bench.Disarm();
    bench.Do("grant MolotovCocktail");
    Enemy& dummy = bench.Dummy(9);
    const float burn = bench.NextHitOn(dummy);
    // Deactivated after the first burn so that no second bottle adds to the wounds. Dividing by
    // one burn then counts the burns: wounds of 60 at 10 a burn give 6.
    bench.GroupOf(Id::MolotovCocktail).Deactivate();
    bench.RunFor(8);
    return bench.Wounds(dummy) / burn;
}

float TimeBetweenRockets(UpgradeBench& bench) {
    bench.Disarm();
    bench.Do("grant Rpg");
    Enemy& dummy = bench.Dummy(9);
    bench.NextHitOn(dummy);
    const float start = Time::SinceLevelLoad();
    bench.NextHitOn(dummy);
    return Time::SinceLevelLoad() - start;
}

float Earned(UpgradeBench& bench, const char* pickUp, CountableItemId counter, float distance = 0) {
    const float before = bench.Counter(counter).Amount();
    bench.Drop(pickUp, distance);
    return bench.Counter(counter).Amount() - before;
}

float Experience(UpgradeBench& bench) {
    return Earned(bench, "ExperienceLarge", CountableItemId::InRaceExperience);
}

float Coins(UpgradeBench& bench) {
    return Earned(bench, "Money", CountableItemId::Money);
}

float PickUpRadius(UpgradeBench& bench) {
    // Tried from far to near, so the result is the farthest step at which a coin is collected, or
    // 0 when none is. At a radius of 1 a single step of 0.25 is 25 percentage points, hence
    // Magnet's wide tolerance.
    float distance = 10;
    while (distance > 0 && Earned(bench, "Money", CountableItemId::Money, distance) == 0) distance -= 0.25f;
    return distance;
}

/// The share of the full health that comes back in one period.
float Regeneration(UpgradeBench& bench) {
    bench.Hit(50);
    const float before = bench.CarHealth();
    bench.RunFor(5.5);
    return (bench.CarHealth() - before) / bench.Car().Health().MaxHealth();
}

float KitHealing(UpgradeBench& bench) {
    // Leaves 1 point of health, so that full health does not cut the healing short.
    bench.Hit(bench.CarHealth() - 1);
    bench.Drop("RepairKit");
    return bench.CarHealth() - 1;
}

/// What the percentage on a card means.
enum class Claim { More, Less, Share };

struct Passive {
    Id Group;
    float (*Measure)(UpgradeBench&);
    Claim Meaning;
    /// In percentage points, for what is measured in steps or up to an enemy's edge.
    float Tolerance = 0.5f;
};

class PassiveCardsTest : public UpgradeBench, public testing::WithParamInterface<Passive> {};

TEST_P(PassiveCardsTest, EachLevelIsBetterAndDoesWhatItsCardSays) {
    const Passive& passive = GetParam();
    float without = 0;
    float previous = 0;
    for (int level = 0; level <= 5; ++level) {
        StartQuietRace();
        std::string card;
        while (GroupOf(passive.Group).Level() < level) {
            // Read before the grant, because the description tells what the next level will bring.
            // The last one read belongs to the level being measured.
            card = GroupOf(passive.Group).GetDescription();
            Do("grant " + EnumName(passive.Group));
        }
        const float value = passive.Measure(*this);
        if (level == 0) without = value;
        // With 50 at level 0, a value of 60 makes 20 for More and 40 makes 20 for Less. A Share of
        // 0.2 is 20 without a baseline.
        const float percent = 100 * (passive.Meaning == Claim::Share  ? value
                                     : passive.Meaning == Claim::More ? value / without - 1
                                                                      : 1 - value / without);
        if (level > 0) {
            EXPECT_GT(percent, previous) << card;
            // The claim has to be the first number on the card; stof stops where the number ends.
            // Without a digit substr would throw.
            EXPECT_NEAR(percent, std::stof(card.substr(card.find_first_of("0123456789"))), passive.Tolerance) << card;
        }
        previous = percent;
    }
    EXPECT_FALSE(GroupOf(passive.Group).CanUpgrade());
}

INSTANTIATE_TEST_SUITE_P(
    All, PassiveCardsTest,
    testing::Values(Passive{Id::BumperDamage, Ramming, Claim::Share}, Passive{Id::Microchip, Reach, Claim::More, 5},
                    Passive{Id::ReinforcedBullets, BulletDamage, Claim::More},
                    Passive{Id::CyberWatch, BurningTime, Claim::More, 14},
                    Passive{Id::EnergyBattery, TimeBetweenRockets, Claim::Less, 4},
                    Passive{Id::EnrichedFuel, Experience, Claim::More},
                    Passive{Id::RepairDroid, Regeneration, Claim::Share},
                    Passive{Id::Engine, [](UpgradeBench& bench) { return bench.TopSpeed(); }, Claim::More, 3},
                    Passive{Id::Magnet, PickUpRadius, Claim::More, 30}, Passive{Id::GoldenCard, Coins, Claim::More},
                    Passive{Id::ReinforcedSheathing, [](UpgradeBench& bench) { return bench.Hit(20); }, Claim::Less},
                    Passive{Id::RepairKitMultiplier, KitHealing, Claim::More}),
    [](const auto& info) { return EnumName(info.param.Group); });

}  // namespace
}  // namespace app
