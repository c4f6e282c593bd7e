/*
 * Plays a car scene through damage, blocks, repairs, revivals and pauses, and checks the numbers
 * its health keeps together with what shows them: bars, bursts, flashes, sounds and taps. The
 * usual path is that Buff alters a property, Hit applies damage, simulated time runs, and then
 * Lost, a slider or a recorded list of events is compared. Order matters throughout, as a hit
 * during immortality is lost and a bar needs time to slide to its new value. A second fixture
 * checks the bar of a boss in the same way.
 */
#include "engine/canvas/controls/Slider.h"
#include "engine/platform/Device.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "gameplay/health/HealthBar.h"
#include "gameplay/player/perks/PerkCue.h"
#include "gameplay/player/view/CarAppearance.h"
#include "gameplay/player/view/GunReloadBar.h"
#include "kit/audio/AudioService.h"
#include "support/BossTest.h"
#include "support/CarTest.h"

namespace app {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Loops counts the activations since the last deactivation, not a total: 1 means running once, 2
// would mean started twice without a stop, and 0 means stopped.
class CountingAbility final : public AbilityBase {
public:
    using AbilityBase::AbilityBase;
    void UpdateProperties() override {}
    int Loops = 0;

private:
    void Activate() override { ++Loops; }
    void Deactivate() override { Loops = 0; }
};

class HealthTest : public CarTest {
protected:
    gameplay::Health& Health() const { return Car().Health(); }
    void Hit(float damage) const { Health().ApplyDamage(damage, DamageDealerType::Enemy); }
    float Lost() const { return LostHealth(Health()); }
    /// The burst of one of the car's own cues, in the order that they are made: a blocked hit, a repair.
    const ParticleSystem& CueBurst(int index) const {
        // The first cue found leads to the node that holds its siblings, so the index depends on
        // the order in which that node's children were added.
        const SceneObject& cues = *Car().Object().GetInChildren<PerkCue>()->Object().Parent();
        return cues.Children()[index]->Find("Burst")->Require<ParticleSystem>();
    }
    // Amounts for one property add up, although the key is the same: +50 and then -50 on the
    // maximum brings it back to where it began.
    void Buff(PropertyId id, float amount) {
        GroupOf(PropertyGroupId::Health).GetProperty(id).DynamicSumMod().SetConstantModifier(this, amount);
    }
};

TEST_F(HealthTest, HitsPassBlocksAndThenResistanceWhichNeverHeals) {
    std::vector<float> hits;
    Health().Damaged.Subscribe(this, [&](float value) { hits.push_back(value); });
    Buff(PropertyId::Resistance, 0.25f);
    Health().AppendBlocks(2);
    EXPECT_FALSE(CueBurst(0).IsPlaying());
    Hit(500);
    EXPECT_TRUE(CueBurst(0).IsPlaying()) << "a blocked hit flashes";
    // The second 500 uses up the last block, so only 40 and 0 reach Damaged. It reports the damage
    // before resistance, while the loss is 40 * (1 - 0.25) = 30.
    for (const float damage : {500.f, 40.f, 0.f}) Hit(damage);
    EXPECT_THAT(hits, ElementsAre(40, 0));
    EXPECT_FLOAT_EQ(Lost(), 30);

    // Resistance is now 0.25 + 2 = 2.25. Unclamped, a hit of 40 would count as 40 * (1 - 2.25) =
    // -50 and heal the car, so the loss has to stay at 30.
    Buff(PropertyId::Resistance, 2);
    Hit(40);
    EXPECT_FLOAT_EQ(Lost(), 30);
    Health().Append(0.5f);
    EXPECT_FLOAT_EQ(Lost(), 29.5f);
    // More than the 29.5 that are missing, to show that a repair stops at the maximum.
    Health().Append(50);
    EXPECT_EQ(Lost(), 0);
    // A maximum that shrinks takes the hit points down with it.
    const float maximum = Health().MaxHealth();
    Buff(PropertyId::MaxAmount, 50);
    // Fills the car up to the raised maximum, since otherwise the later cut would have no surplus
    // hit points to take away.
    Health().Append(1e4);
    EXPECT_EQ(Health().CurrentHealth(), maximum + 50);
    Buff(PropertyId::MaxAmount, -50);
    EXPECT_EQ(Health().CurrentHealth(), maximum);

    // Negative amounts are refused, and so is adding zero blocks, whereas the hit of zero above is
    // accepted and reported.
    EXPECT_THROW(Hit(-1), std::out_of_range);
    EXPECT_THROW(Health().Append(-1), std::out_of_range);
    EXPECT_THROW(Health().AppendBlocks(0), std::out_of_range);
    // Kill has to get past a block that is still unused.
    Health().AppendBlocks(1);
    Health().Kill(DamageDealerType::Spawner);
    EXPECT_TRUE(Car().IsDead());
}

TEST_F(HealthTest, AHitThatLeavesExactlyNothingWrecksTheCar) {
    int deaths = 0;
    Car().Died.Subscribe(this, [&] { ++deaths; });
    // Half a hit point keeps the car alive. The next hit takes exactly what is left, so death must
    // come at zero and not only below it, and be announced once.
    Hit(Health().CurrentHealth() - 0.5f);
    EXPECT_FALSE(Car().IsDead());
    Hit(Health().CurrentHealth());
    EXPECT_EQ(Health().CurrentHealth(), 0);
    EXPECT_TRUE(Car().IsDead());
    EXPECT_EQ(deaths, 1);
}

TEST_F(HealthTest, AnAutomaticRevivalStaysUsedWhenValuesChange) {
    std::vector<std::string> events;
    Car().Died.Subscribe(this, [&] { events.push_back("died"); });
    Car().Revived.Subscribe(this, [&] { events.push_back("revived"); });
    Buff(PropertyId::Revival, 1);
    Buff(PropertyId::RevivalHealthAmount, -0.4f);
    // The first blow uses the automatic revival. The second lands while the car is immortal and
    // must leave no event behind.
    Hit(1e4);
    Hit(1e4);
    EXPECT_THAT(events, ElementsAre("revived"));
    // The bar shows the revived share at once, and the slide toward the fatal blow's empty bar is dropped.
    const Slider& bar = Car().Object().GetInChildren<HealthBar>()->Object().Require<Slider>();
    const float revived = Health().CurrentHealth() / Health().MaxHealth();
    EXPECT_NEAR(revived, 0.6f, 1e-3);
    EXPECT_NEAR(bar.Value(), revived, 1e-3);
    // Long enough for a slide to finish, so one still heading for the empty bar would show by now.
    RunFor(0.6);
    EXPECT_NEAR(bar.Value(), revived, 1e-3);

    // Changing another property of the same group must not hand the used revival back. Immortality
    // has to run out first, or the next blow would be ignored; the blow after that hits a wreck
    // and must not announce a second death.
    Buff(PropertyId::Resistance, 0.1f);
    ASSERT_TRUE(RunUntil([&] { return !Health().IsImmortal(); }));
    Hit(1e4);
    Hit(1e4);
    EXPECT_THAT(events, ElementsAre("revived", "died"));
    // A paid revival of the wreck restores the same share, and the automatic one is there again.
    Car().Revive();
    EXPECT_NEAR(Health().CurrentHealth(), 0.6f * Health().MaxHealth(), 1e-3);
    ASSERT_TRUE(RunUntil([&] { return !Health().IsImmortal(); }));
    // This blow triggers the automatic revival again, so the list ends in two revivals in a row:
    // the one asked for and this one.
    Hit(1e4);
    EXPECT_THAT(events, ElementsAre("revived", "died", "revived", "revived"));
}

// Regeneration is raised twice, once in a pause and once after it, which must leave a single
// repair loop at 0.1 + 0.1 = 0.2 of the maximum per period. After 1.5 periods one repair has been
// made, so the loss goes from 0.5 to 0.3. Two loops would leave 0.1, and counting the paused
// periods would heal more as well.
TEST_F(HealthTest, OneRegenerationRunsAndNotDuringAPause) {
    const float period = GroupOf(PropertyGroupId::Health).Get<float>(PropertyId::RegenerationTime);
    Hit(Health().MaxHealth() / 2);
    Pause().Pause();
    Buff(PropertyId::Regeneration, 0.1f);
    RunFor(2 * period);
    Pause().Continue();
    Buff(PropertyId::Regeneration, 0.1f);
    EXPECT_FALSE(CueBurst(1).IsPlaying());
    RunFor(1.5 * period);
    EXPECT_NEAR(Lost(), Health().MaxHealth() * 0.3f, 0.01f);
    // The next repair is due after two periods in all, half a period from here, so waiting one
    // more period is enough to catch its burst.
    EXPECT_TRUE(RunUntil([this] { return CueBurst(1).IsPlaying(); }, period)) << "a repair shows";
}

TEST_F(HealthTest, ARepairGivenInTheRaceStartsAtOnceAndAPauseEndsImmortality) {
    const float period = GroupOf(PropertyGroupId::Health).Get<float>(PropertyId::RegenerationTime);
    Hit(Health().MaxHealth() / 2);
    Buff(PropertyId::Regeneration, 0.1f);
    // Just past the first repair, which comes one period after the buff: 0.5 - 0.1 = 0.4 of the
    // maximum is still lost.
    RunFor(1.05 * period);
    EXPECT_NEAR(Lost(), Health().MaxHealth() * 0.4f, 0.01f);

    Buff(PropertyId::Revival, 1);
    Hit(1e4);
    ASSERT_TRUE(Health().IsImmortal());
    // No frame runs between the two calls, so immortality must end through the pause itself and
    // not through time passing.
    Pause().Pause();
    Pause().Continue();
    EXPECT_FALSE(Health().IsImmortal());
}

TEST_F(HealthTest, AHitFlashesTheCarAmberSparksAndTapsThePhoneAndTheWreckThumpsIt) {
    const MeshRenderer& paint = *Car().Object().Find("Body")->Get<MeshRenderer>();
    const ParticleSystem& sparks = Car().Object().Find("Hit")->Require<ParticleSystem>();
    std::vector<HapticPattern> taps;
    Device::Get().Vibrated.Subscribe(this, [&](HapticPattern pattern) { taps.push_back(pattern); });
    RunFor(0.5);
    Hit(10);
    EXPECT_TRUE(sparks.IsPlaying());
    EXPECT_TRUE(Resolve<AudioService>().Player3D().IsAudioDataPlaying(Sound("car/hurt")));
    EXPECT_THAT(taps, ElementsAre(HapticPattern::LightImpact));
    // The flash rises and fades within 0.3 s, so its peak is found by sampling after each frame.
    float brightest = 0;
    for (int frame = 0; frame < 0.3 * Fps; ++frame) {
        RunFrames(1);
        brightest = std::max(brightest, paint.Flash().A);
    }
    EXPECT_NEAR(brightest, 0.5f, 0.01f);
    EXPECT_EQ(paint.Flash().A, 0);
    // Only the alpha fades to zero and the colour stays, so the alpha is set to 1 to compare the
    // colour alone.
    EXPECT_EQ(paint.Flash().WithAlpha(1), Color::Hex(0xff9500));

    // A fatal hit is still a hit: it gives the light tap first and then the heavy one.
    Hit(1e4);
    EXPECT_THAT(taps, ElementsAre(HapticPattern::LightImpact, HapticPattern::LightImpact, HapticPattern::HeavyImpact));

    // Once each in the next life too.
    taps.clear();
    Car().Revive();
    ASSERT_TRUE(RunUntil([this] { return !Health().IsImmortal(); }));
    Hit(1e4);
    EXPECT_THAT(taps, ElementsAre(HapticPattern::LightImpact, HapticPattern::HeavyImpact));
    // The handler writes to the local list by reference, so it must be removed before that list
    // goes out of scope.
    Device::Get().Vibrated.Unsubscribe(this);
}

TEST_F(HealthTest, TheWreckStaysBurntAndStillUntilItIsRevived) {
    const MeshRenderer& paint = *Car().Object().Find("Body")->Get<MeshRenderer>();
    const Slider& bar = Car().Object().GetInChildren<HealthBar>()->Object().Require<Slider>();
    Steer({0, 1});
    RunFor(2);
    Hit(1e4);
    // The car was at speed when it was hit, so an equal position two seconds later shows that the
    // wreck does not coast.
    const Vec3 wreck = Car().Object().Position();
    RunFor(2);
    EXPECT_EQ(Car().Object().Position(), wreck);
    EXPECT_EQ(paint.Tint(), (Color{0.6f, 0.3f, 0, 1}));
    EXPECT_EQ(bar.Value(), 0);
    // The flames and smoke of the wreck, which would burn for 12 s.
    const auto burning = [this] {
        return std::ranges::count_if(Car().Object().Find("Centre")->GetAllInChildren<ParticleSystem>(),
                                     [](const ParticleSystem* fire) { return fire->IsPlaying(); });
    };
    EXPECT_EQ(burning(), 1);

    // The revival happens inside a pause, and the bar must be full as soon as play continues, with
    // no frame in between.
    Pause().Pause();
    Car().Revive();
    Pause().Continue();
    EXPECT_EQ(bar.Value(), 1);
    RunFor(1);
    // One second after the revival the car is still immortal, so the hit costs nothing. The stick
    // was never released, so the car has also driven on by itself.
    Hit(10);
    EXPECT_EQ(Lost(), 0);
    EXPECT_GT(Car().Object().Position().z, wreck.z + 3);
    EXPECT_EQ(paint.Tint(), Colors::White);
    EXPECT_EQ(burning(), 0);

    Car().Revive();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Trying to revive alive player")));
}

TEST_F(HealthTest, AnAbilityRunsOnceWhateverTheOrderOfPausesAndEnabling) {
    SceneObject& object = Car().Object().AddChild("Ability");
    // Kept inactive until the ability has its property group and its injected services, so that it
    // is first enabled inside the pause below.
    object.SetActive(false);
    auto& ability = object.Add<CountingAbility>(PropertyGroupId::Movement);
    ability.InitializePropertyGroup(Car().CurrentEntity());
    SceneContainer().Inject(object);

    Pause().Pause();
    object.SetActive(true);
    EXPECT_EQ(ability.Loops, 0);
    Pause().Continue();
    // A second unpausing must not start the loop again: the count stays at 1 and does not reach 2.
    ability.SetPaused(false);
    EXPECT_EQ(ability.Loops, 1);

    // Neither a disabled ability nor, further down, one whose group is deactivated may be started
    // by the end of a pause.
    ability.SetEnabled(false);
    Pause().Pause();
    Pause().Continue();
    EXPECT_EQ(ability.Loops, 0);
    ability.SetEnabled(true);
    EXPECT_EQ(ability.Loops, 1);
    GroupOf(PropertyGroupId::Movement).Deactivate();
    Pause().Pause();
    Pause().Continue();
    EXPECT_EQ(ability.Loops, 0);
}

TEST_F(HealthTest, ABarGivenAnotherHealthNoLongerHearsTheOldOne) {
    Disarm();
    HealthBar& bar = *Car().Object().GetInChildren<HealthBar>();
    const Slider& slider = bar.Object().Require<Slider>();
    gameplay::Health& other = AddTarget({30, 0, 30}, 1000);
    bar.SetHealth(other);
    other.ApplyDamage(500, DamageDealerType::Player);
    RunFor(0.3);
    // The car's own hits and repairs would start the slide over, and it would end late.
    Hit(10);
    Health().Append(5);
    // Makes 0.55 s since the blow to the other health, enough for one slide to 500 / 1000. A slide
    // restarted by the car's own health would have had only 0.25 s.
    RunFor(0.25);
    EXPECT_NEAR(slider.Value(), 0.5f, 1e-3);
}

TEST_F(HealthTest, ABarGivenAWoundedHealthSlidesToItsShare) {
    Disarm();
    HealthBar& bar = *Car().Object().GetInChildren<HealthBar>();
    const Slider& slider = bar.Object().Require<Slider>();
    gameplay::Health& wounded = AddTarget({30, 0, 30}, 1000);
    wounded.ApplyDamage(400, DamageDealerType::Player);
    // The damage came before the bar was attached, so no event tells it; it has to read the
    // present share, 600 / 1000.
    bar.SetHealth(wounded);
    RunFor(0.6);
    EXPECT_NEAR(slider.Value(), 0.6f, 1e-3);
}

TEST_F(HealthTest, ABarMayBeShownBeforeItIsGivenItsHealth) {
    Disarm();
    SceneObject& holder = Car().Object().AddChild("SpareBar");
    holder.SetActive(false);
    Slider& slider = holder.Add<Slider>({});
    HealthBar& bar = holder.Add<HealthBar>({.Slider = slider});
    holder.SetActive(true);
    RunFor(0.1);
    // Hiding and showing again runs the bar's enabling and disabling without a health, and the
    // later SetHealth must still connect it.
    holder.SetActive(false);
    holder.SetActive(true);

    gameplay::Health& target = AddTarget({30, 0, 30}, 1000);
    bar.SetHealth(target);
    target.ApplyDamage(250, DamageDealerType::Player);
    RunFor(0.6);
    EXPECT_NEAR(slider.Value(), 0.75f, 1e-3);
}

TEST_F(HealthTest, TheReloadBarHoldsThroughAPause) {
    Disarm();
    auto& reload = *Car().Object().GetInChildren<GunReloadBar>();
    const Slider& bar = reload.Object().Require<Slider>();
    reload.Setup(2);
    reload.Reload();
    // Two halves of a second out of a reload of 2 s give 0.5. Had the 3 s of pause counted, the
    // reload would be long over.
    RunFor(0.5);
    Pause().Pause();
    RunFor(3);
    Pause().Continue();
    RunFor(0.5);
    EXPECT_NEAR(bar.Value(), 0.5f, 0.03f);

    // One that begins in a pause, as a level taken from a card does, empties the bar and waits.
    Pause().Pause();
    reload.Reload();
    RunFor(1);
    EXPECT_EQ(bar.Value(), 0);
    Pause().Continue();
    RunFor(1);
    EXPECT_NEAR(bar.Value(), 0.5f, 0.03f);
}

TEST_F(HealthTest, RammingHurtsByTheBumpersPresentLevel) {
    Disarm();
    // The level is added after the scene has started, so damage remembered from the start would
    // not match. The wait ends at the first loss, which makes the difference a single ram.
    GroupOf(PropertyGroupId::BumperDamage).AppendLevel();
    const gameplay::Health& target = AddTarget({0, 0, 10}, 1000);
    Steer({0, 1});
    ASSERT_TRUE(RunUntil([&] { return target.CurrentHealth() < 1000; }));
    EXPECT_FLOAT_EQ(target.CurrentHealth(),
                    1000 - GroupOf(PropertyGroupId::BumperDamage).Get<float>(PropertyId::Damage));
}

TEST_F(HealthTest, RammingHurtsNothingDuringAPause) {
    Disarm();
    RunFor(1);
    const Vec3 atTheBumper = Car().Object().Position() + Car().Object().Forward() * 1.5f;
    Pause().Pause();
    const gameplay::Health& spared = AddTarget(atTheBumper, 1000);
    RunFor(0.2);
    EXPECT_EQ(spared.CurrentHealth(), 1000);

    Pause().Continue();
    // A second target at the same spot proves that the spot is within the bumper's reach, so the
    // first was spared by the pause and not by distance.
    const gameplay::Health& struck = AddTarget(atTheBumper, 1000);
    RunFor(0.2);
    EXPECT_LT(struck.CurrentHealth(), 1000);
}

TEST_F(HealthTest, EquippedItemsChooseTheSkinAndTheTurret) {
    for (const EquipmentId id : {EquipmentId::CarSkinHellHound, EquipmentId::WeaponShotgun}) {
        Equip(id);
    }
    // The car already in the scene was built before the items were equipped, so it is built anew.
    ReloadScene();
    const auto& appearance = *Car().Object().GetInChildren<CarAppearance>();
    const auto shown = [](const Component& holder) {
        // Models are compared by address, which relies on GetModel handing out one shared object
        // for each name.
        return &holder.Object().GetInChildren<ModelInstance>()->Source();
    };
    EXPECT_EQ(shown(appearance), &GetModel("cars/hell_hound"));
    EXPECT_EQ(shown(appearance.GetWeaponView()), &GetModel("turrets/shotgun"));
}

// Needs its own name because GoogleTest requires all tests of one suite to share a fixture class.
class BossBarTest : public BossTest {};

TEST_F(BossBarTest, TheBossBarFollowsTheBossOfTheFight) {
    StartPlan({{"Butcher", 0}});
    EnterArena({0, 0, -15});
    const auto onTheHud = [](const HealthBar* bar) {
        // Climbs from the bar to the root, where the parent is null, because the car has a health
        // bar too and only an ancestor's name tells them apart.
        for (const SceneObject* node = &bar->Object(); node; node = node->Parent())
            if (node->Name() == "BossHud") return true;
        return false;
    };
    const auto bars = FindAll<HealthBar>();
    const auto found = std::ranges::find_if(bars, onTheHud);
    ASSERT_NE(found, bars.end());
    const Slider& bar = (*found)->Object().Require<Slider>();
    gameplay::Health& health = Boss().Health();
    EXPECT_EQ(bar.Value(), 1);
    health.ApplyDamage(health.MaxHealth() / 4, DamageDealerType::Player);
    RunFor(0.6);
    EXPECT_NEAR(bar.Value(), 0.75f, 1e-3);
}

}  // namespace
}  // namespace app
