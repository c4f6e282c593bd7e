/*
 * Checks the small helpers one by one, mostly with tables of inputs and exact results. Many cases
 * sit on an edge, such as a tie, an empty list, a half to be rounded or a value out of range,
 * because callers depend on what happens there. Tests that involve time, language or stored
 * settings change the world's shared services and then read the result through the helper. The
 * last fixture plays text animations on a label and collects what it shows.
 */
#include "engine/core/Time.h"
#include "engine/localization/Localization.h"
#include "foundation/collections/IEnumerableExtensions.h"
#include "foundation/collections/SerializableDictionary.h"
#include "foundation/math/EaseExtension.h"
#include "foundation/math/MathA.h"
#include "foundation/math/MathExt.h"
#include "foundation/math/VectorOps.h"
#include "foundation/modifiers/ModifiersHandler.h"
#include "foundation/objects/DelayedCallback.h"
#include "foundation/preferences/DataProvider.h"
#include "foundation/preferences/PreferencesOps.h"
#include "foundation/text/DateTimeExtensions.h"
#include "foundation/text/NumberCulture.h"
#include "foundation/text/TextAnimationOps.h"
#include "foundation/text/TextUtils.h"
#include "foundation/vibration/VibrationsUtility.h"
#include "support/CanvasTest.h"

namespace foundation {
namespace {

using namespace IEnumerableExtensions;
using testing::ElementsAre;

using UtilitiesTest = EngineTest;

struct Weighted {
    uint32_t Weight;
    uint32_t GetWeight() const { return Weight; }
};

TEST_F(UtilitiesTest, AWeightedPickFollowsTheWeights) {
    const std::vector<Weighted> items{{3}, {0}, {1}}, zeros{{0}, {0}}, none;
    // The weights add up to 4. A roll of 3 still belongs to the first item, while 4 passes over
    // the item without weight and lands on the third.
    EXPECT_EQ(GetAtWeight(items, 3), &items[0]);
    EXPECT_EQ(GetAtWeight(items, 4), &items[2]);
    // When no item has weight the first is taken, and only an empty list gives null.
    EXPECT_EQ(GetByWeight(zeros), &zeros[0]);
    EXPECT_EQ(GetByWeight(none), nullptr);

    std::array<int, 3> picks{};
    for (int i = 0; i < 4000; ++i) ++picks.at(GetByWeight(items) - items.data());
    // Three picks in four should be the first item. The standard deviation is about 27, so a
    // margin of 100 is wide enough for chance.
    EXPECT_NEAR(picks[0], 3000, 100);
    EXPECT_EQ(picks[1], 0);
}

TEST_F(UtilitiesTest, ListsAreSearchedAndRearrangedStably) {
    std::vector<int> sorted;
    // Sorted by the tens: 21 and 20 have the same key, and the later one goes behind.
    for (const int item : {30, 21, 10, 20}) InsertInSorted(sorted, item, [](int value) { return value / 10; });
    EXPECT_THAT(sorted, ElementsAre(10, 21, 20, 30));

    const std::vector ties{3, 1, 3, 1};
    EXPECT_EQ(&WithMin(ties), &ties[1]);
    EXPECT_EQ(&WithMax(ties), &ties[0]);
    EXPECT_EQ(GetRandom(sorted, [](int value) { return value % 2 == 1; }), 21);
    EXPECT_THROW(GetRandom(sorted, [](int) { return false; }), std::out_of_range);

    // Places left empty are filled with 0. A shift of 2 moves only the 1, which still fits, clears
    // its old place and leaves the 2 between them alone. With -3 nothing fits, so nothing changes.
    const std::map<int, std::vector<int>> shifts{
        {-1, {2, 3, 0}}, {0, {1, 2, 3}}, {1, {0, 1, 2}}, {2, {0, 2, 1}}, {-3, {1, 2, 3}}};
    for (const auto& [shift, expected] : shifts) {
        std::vector items{1, 2, 3};
        ShiftUnRepeat(items, shift);
        EXPECT_EQ(items, expected) << shift;
    }
}

TEST_F(UtilitiesTest, ADictionaryComesBackFromItsImageAndRefusesUnevenLists) {
    const SerializableDictionary<int, std::string> original{{1, "one"}, {2, "two"}};
    SerializableDictionary<int, std::string> copy;
    copy.Deserialize(original.Serialize());
    EXPECT_EQ(copy, original);
    EXPECT_THROW(copy.Deserialize({{1, 2}, {"one"}}), std::invalid_argument);
    // A refused image leaves the dictionary empty, without its former entries.
    EXPECT_TRUE(copy.empty());
}

TEST_F(UtilitiesTest, MathsRoundsAndClampsAsTheGameIsTuned) {
    // This turns right towards forward, the opposite way to a positive Euler angle about Y. The
    // height is kept. Results are rounded to two decimals, so 0.7071 becomes 0.71, and the sine of
    // 0.28 degrees, about 0.0049, vanishes.
    EXPECT_EQ(VectorOps::RotateVectorByYAxis({1, 5, 0}, 90), Vec3(0, 5, 1));
    EXPECT_EQ(VectorOps::RotateVectorByYAxis({1, 0, 0}, 45), Vec3(0.71f, 0, 0.71f));
    EXPECT_EQ(VectorOps::RotateVectorByYAxis({1, 0, 0}, 0.28f), Vec3(1, 0, 0));
    EXPECT_EQ(MathExt::Map(15, 0, 10, 0, 100), 100);
    // A range may run backwards: 2.5 is three quarters of the way from 10 to 0. A range without
    // length, as in the next case, gives the lower output.
    EXPECT_EQ(MathExt::Map(2.5f, 10, 0, 0, 100), 75);
    EXPECT_EQ(MathExt::Map(7, 3, 3, 20, 100), 20);
    // 0.125 and 0.875 lie halfway through the first and the last quarter of the way round, and
    // give the middles of two sides.
    EXPECT_EQ(MathExt::GetPointOnUnitSquare(0.125f), Vec2(0, 1));
    EXPECT_EQ(MathExt::GetPointOnUnitSquare(0.875f), Vec2(-1, 0));
    // Halves go to the even neighbour, so 2.5 goes down and -1.5 goes away from zero.
    EXPECT_EQ(MathA::Round(2.5), 2);
    EXPECT_EQ(MathA::Round(-1.5), -2);
    // Floats near 3 are about 2.4e-7 apart, so this literal is already 3 before the call.
    EXPECT_EQ(MathA::Floor(2.9999999f), 3);
    // This is the very next double above 2, and it must not be lifted to 3.
    EXPECT_EQ(MathA::Ceil(2.0000000000000004), 2);
    EXPECT_THROW(MathA::Floor(1e30), std::overflow_error);
    EXPECT_EQ(MathA::Fibonacci(10), 55);
}

TEST_F(UtilitiesTest, EveryEaseHasItsShape) {
    // Indexed by the enum's number, so the order must follow the enum, and a new ease needs a new
    // entry here. The cast to 11 is one past the end.
    constexpr std::array AtAQuarter{0.25f,  0.0761f, 0.3827f, 0.1464f, 0.0625f, 0.4375f,
                                    0.125f, 0.0156f, 0.5781f, 0.0625f, 0.8232f};
    for (const auto type : EnumValues<EaseExtension::Type>()) {
        SCOPED_TRACE(EnumName(type));
        EXPECT_NEAR(EaseExtension::ApplyEase(0, type), 0, 1e-6);
        EXPECT_NEAR(EaseExtension::ApplyEase(0.25f, type), AtAQuarter.at(static_cast<size_t>(type)), 1e-4);
        EXPECT_NEAR(EaseExtension::ApplyEase(1, type), 1, 1e-6);
    }
    EXPECT_THROW(EaseExtension::ApplyEase(0, EaseExtension::Type{11}), std::out_of_range);
}

TEST_F(UtilitiesTest, NumbersAreShortened) {
    // Halves go to the even digit: 2.5 to 2, 3.5 to 4 and 12.125 to 12.12. The unit is chosen
    // before rounding, so 999.6 becomes 1000 and not 1K, and 999999 becomes 1000K. Negative
    // numbers are not shortened.
    const std::tuple<double, int, std::string> cases[]{
        {0, 0, "0"},          {-0.2, 0, "0"},        {2.5, 0, "2"},   {3.5, 0, "4"},      {12.125, 2, "12.12"},
        {999.6, 0, "1000"},   {-5000, 0, "-5000"},   {1000, 0, "1K"}, {1005, 0, "1.01K"}, {1500, 0, "1.5K"},
        {999999, 0, "1000K"}, {1234567, 0, "1.23M"}, {1e18, 0, "1Q"}, {1e45, 0, "1000T"}};
    for (const auto& [value, decimals, text] : cases) EXPECT_EQ(TextUtils::ToShortString(value, decimals), text);
    EXPECT_THROW(TextUtils::ToShortString(1, 16), std::invalid_argument);

    // Short numbers follow the device; a description's numbers follow the language of its texts.
    World::Get<NumberCulture>().Follow("ru");
    EXPECT_EQ(TextUtils::ToShortString(1500), "1,5K");
    EXPECT_EQ(TextUtils::WithTextSeparator("0.25"), "0.25");
    World::Get<NumberCulture>().Follow("en");
    Localization::Get().SetLanguage("ru");
    EXPECT_EQ(TextUtils::ToShortString(1500), "1.5K");
    EXPECT_EQ(TextUtils::WithTextSeparator("0.25"), "0,25");
    EXPECT_EQ(TextUtils::ToShortString(1.5, 1), "1.5");
}

TEST_F(UtilitiesTest, DatesHaveOneStrictForm) {
    using namespace DateTimeExtensions;
    // The test clock starts at noon on this day. Five ticks are far less than a second and are
    // dropped.
    EXPECT_EQ(ToSerializedString(Time::UtcTicks() + 5), "01/01/2030 12:00:00");
    // The month comes first, so this is 2 January: one day and one second, 86401 s, after the
    // epoch.
    EXPECT_EQ(ToDateTime("01/02/1970 00:00:01"), Time::UnixEpochTicks + 86401 * Time::TicksPerSecond);
    EXPECT_EQ(ToDateTime(""), 0);
    for (const char* text :
         {"2030-01-01 12:00:00", "02/30/2030 12:00:00", "13/01/2030 12:00:00", "01/01/2030 24:00:00"}) {
        EXPECT_THROW(ToDateTime(text), std::invalid_argument) << text;
    }
}

TEST_F(UtilitiesTest, ModifiersAddUpAndReportOnlyRealChanges) {
    ModifiersHandler handler;
    int changes = 0, other = 0;
    handler.ValueChanged.Subscribe(this, [&] { ++changes; });
    const ModifierPtr twice = handler.SetConstantModifier(this, 1);
    handler.AddModifier(twice);
    handler.SetVariableModifier(&other, 0.5f);
    handler.SetConstantModifier(&other, 0.25f);
    // The same modifier counts twice, giving 2. The other setter keeps its constant 0.25 beside
    // its variable 0.5 of 10, which is 5. Together they make 7.25.
    EXPECT_EQ(handler.GetModifiersTotalValue(10), 7.25f);

    changes = 0;
    // Takes away only one of the two copies, which leaves the final 1. Removing the other setter's
    // pair counts as one change, and doing it again as none.
    EXPECT_TRUE(handler.RemoveModifier(twice));
    handler.RemoveModifierBySetter(&other);
    handler.RemoveModifierBySetter(&other);
    EXPECT_EQ(handler.GetModifiersTotalValue(10), 1);
    EXPECT_EQ(changes, 2);
}

TEST_F(UtilitiesTest, ADelayedCallbackFollowsItsClockAndDiesWithItsObject) {
    SceneObject& kept = SceneObject::Create("Kept");
    SceneObject& doomed = SceneObject::Create("Doomed");
    std::string calls;
    DelayedCallback::InvokeDelayed([&] { calls += "scaled "; }, 1, kept);
    DelayedCallback::InvokeDelayed([&] { calls += "real "; }, 1, kept, true);
    DelayedCallback::InvokeDelayed([&] { calls += "doomed "; }, 1, doomed, true);
    doomed.Destroy();
    // With the scale at 0 only the callback on real time can come due. The scaled one keeps
    // waiting and fires once time moves again.
    Time::SetScale(0);
    RunFor(2);
    EXPECT_EQ(calls, "real ");
    Time::SetScale(1);
    RunFor(2);
    EXPECT_EQ(calls, "real scaled ");
}

TEST_F(UtilitiesTest, VibrationStartsOnAndStaysOffAcrossARestart) {
    EXPECT_TRUE(VibrationsUtility().IsVibrationsActive());
    VibrationsUtility().SetVibrationsActive(false);
    // The switch was set through a temporary object, so after the restart only the stored setting
    // can still say that it is off.
    RestartWorld();

    int felt = 0;
    Device::Get().Vibrated.Subscribe(this, [&] { ++felt; });
    VibrationsUtility vibrations;
    vibrations.Vibrate(HapticPattern::Success);
    EXPECT_EQ(felt, 0);
    vibrations.SetVibrationsActive(true);
    vibrations.Vibrate(HapticPattern::Success);
    EXPECT_EQ(felt, 1);
}

TEST_F(UtilitiesTest, TheWrappersShareOnePreferencesStore) {
    DataProvider provider;
    provider.AppendInt("runs", 3);
    EXPECT_EQ(provider.AppendInt("runs", 3), 6);
    // A vector is stored as one float for each axis, under the name with the axis letter added.
    // One of them is enough to find it, and the missing ones read as 0.
    provider.SetFloat("placex", 2);
    EXPECT_EQ(PreferencesOps::TryGetVector3("place"), Vec3(2, 0, 0));
    provider.AllClear();
    EXPECT_FALSE(PreferencesOps::TryGetVector3("place"));
}

class TextAnimationTest : public CanvasTest {
protected:
    /// Every different text that the animation shows until it ends.
    std::vector<std::string> Play(Task animation) {
        std::vector<std::string> shown;
        const TaskHandle routine = Label.StartRoutine(std::move(animation));
        RunUntil([&] {
            // The text is noted before asking whether the routine still runs, so the last one is
            // not lost. Repeats in a row are folded into one.
            if (shown.empty() || shown.back() != Label.GetText()) shown.push_back(Label.GetText());
            return !routine.IsRunning();
        });
        return shown;
    }

    Text& Label = Box(Root, {0, 0}, {300, 50}).Add<Text>();
};

TEST_F(TextAnimationTest, EachShowsItsStepsAndThenCallsBack) {
    using namespace TextAnimationOps;
    int ends = 0;
    const auto end = [&] { ++ends; };
    EXPECT_THAT(Play(DOCustomCounter(Label, 0, 3, 1, {}, end)), ElementsAre("0", "1", "2", "3"));
    // A count that takes no time shows only its end value, but still calls back.
    EXPECT_THAT(Play(DOCustomCounter(Label, 0, 7, 0, {}, end)), ElementsAre("7"));
    EXPECT_THAT(Play(SimpleCountdownTimer(Label, 2, 1, "mm:ss", {}, end)),
                ElementsAre("00:03", "00:02", "00:01", "00:00"));
    // The Cyrillic letters take two bytes each in UTF-8, so the text has to grow by whole
    // characters, not by bytes.
    EXPECT_THAT(Play(DoPrintAnimation(Label, "Да!", 0.1f, end)), ElementsAre("Д", "Да", "Да!"));
    EXPECT_EQ(ends, 4);
}

}  // namespace
}  // namespace foundation
