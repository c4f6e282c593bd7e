/*
 * Builds the screen shown over a run from separate groups, one for each HudItemType. Every group
 * is a node in the safe area with its own CanvasGroup, and the list of them goes to
 * ItemsVisibilityController, through which InRaceHud can address them by type. The small functions
 * above BuildRaceHud each fill one group and know nothing of the others. The time line is the
 * exception: it needs InRaceHud itself, so it comes last.
 */
#include "content/hud/RaceHud.h"

#include "content/widgets/Counters.h"
#include "ui/hud/ExperienceProgressBar.h"
#include "ui/hud/LevelTimeLine.h"
#include "ui/hud/PauseButtonHandler.h"
#include "ui/hud/TimerCounter.h"
#include "ui/tutorial/overlay/TutorMarkers.h"

namespace content {

namespace {

// The time line asks for the marker by this name, so the definition below has to use the same
// constant.
constexpr const char* BossMarkerTemplate = "Hud/BossMarker";

void AddStick(SceneObject& group) {
    AddJoystick(group, Place::Fill());
    // The tutorial's hand moves over the stick's resting place.
    AddNode(group, "Hint", Place::Bottom({}, {0, 220})).Object().Add<TutorSpawnPosition>(PositionId::HudAfterBlackout);
}

void AddExperienceBar(SceneObject& group) {
    constexpr float Length = 632;
    constexpr float GlintWidth = 44;
    // The 8 extra units make up for the channel's inset of 4 on each side: the track is 640 wide
    // and the channel exactly 632, the distance that the glint travels.
    Image& track = AddImage(group, Place::TopRight({Length + 8, 36}, {16, 20}), "ui/bar_track");
    RectTransform& channel = AddNode(track, "Channel", Place::Fill(4));
    // Clips the glint, which is 64 high in a channel of 28 and starts outside it.
    channel.Object().Add<RectMask>();
    Image& filling = AddImage(channel, Place::Fill(), "ui/bar_fill", Palette::Blue);
    filling.SetFillAmount(0);
    // Starts one full width to the left of the channel, so an empty bar shows no glint.
    Image& glint = AddImage(channel, Place::Left({GlintWidth, 64}, {-GlintWidth, 0}), "icons/Glow");

    Image& badge = AddIcon(group, Place::PivotedInMiddle(Place::TopLeft({80, 80}, {12, -2})), "icons/StarFull");
    Text& level = AddText(badge, Place::Center({56, 36}, {0, -4}), Styles::Number(28));
    auto& bar = group.Add<ExperienceProgressBar>({level, filling, badge.Object()});
    glint.Object().Add<ExpProgressBarMask>({.Bar = bar, .EndXPos = Length, .Offset = GlintWidth * 0.6f});
}

void AddClock(SceneObject& group) {
    group.Add<TimerCounter>({AddText(group, Place::Top({200, 60}, {0, 62}), Styles::Number(50))});
}

void AddTimeLine(SceneObject& group, InRaceHud& hud) {
    Slider& slider = AddProgressBar(group, Place::Top({256, 24}, {0, 130}), Palette::Orange);
    AddIcon(slider, Place::Left({44, 44}, {-28, 4}), "icons/Flag");
    group.Add<LevelTimeLine>({slider, BossMarkerTemplate, slider.Object(), hud});
}

void BuildBossMarker(SceneObject& root) {
    MakeElement(root, Place::Left({48, 48}, {-24, 0}));
    Image& coming = AddIcon(root, Place::Fill(), "icons/Boss");
    Image& beaten = AddIcon(root, Place::Fill(4), "icons/Check");
    root.Add<ActiveSwitcher>({coming.Object(), beaten.Object()});
}

void AddPauseButton(SceneObject& group) {
    group.Add<PauseButtonHandler>(AddIconButton(group, "hud/pause", Place::TopLeft({80, 84}, {16, 80}), "icons/Pause"));
}

void AddCounter(SceneObject& group, CountableItemId id, float fromTop) {
    // In a horde the counters stay swollen, and need the room for it.
    AddResourceCounter(group, Place::TopRight({148, CounterHeight}, {24, fromTop}), id);
}

void BuildRaceHud(SceneObject& root) {
    MakeScreen(root);
    RectTransform& area = AddSafeArea(root);
    ItemsVisibilityController::Settings groups;
    // Every group must be made through this, or the visibility controller won't know of it. The
    // default place suits groups along the top; their contents are then placed within that strip.
    const auto addGroup = [&](HudItemType type, const Placement& place = Place::Top({720, 180})) -> SceneObject& {
        SceneObject& group = AddNode(area, EnumName(type), place).Object();
        groups.HudItems.push_back({type, group.Add<CanvasGroup>()});
        return group;
    };

    // The stick takes the whole screen, so it lies under everything else.
    AddStick(addGroup(HudItemType::Joystick, Place::Fill()));
    AddExperienceBar(addGroup(HudItemType::ExperienceBar));
    AddClock(addGroup(HudItemType::Timer));
    AddCounter(addGroup(HudItemType::MoneyCounter), CountableItemId::Money, 58);
    AddCounter(addGroup(HudItemType::KillsCounter), CountableItemId::InRaceKills, 120);
    AddPauseButton(addGroup(HudItemType::PauseButton));
    // Kept on a line of its own on purpose. C++ doesn't fix the order in which arguments are
    // evaluated, so with addGroup inside the call below, the controller could receive the list
    // before this last group was in it.
    SceneObject& timeLine = addGroup(HudItemType::LevelProgressBar);
    // The controller takes the list as it stands now, so a group added after this line would be
    // left out.
    AddTimeLine(timeLine, root.Add<InRaceHud>({root.Add<ItemsVisibilityController>(groups)}));
}

}  // namespace

void DefineRaceHud() {
    Template::Define(BossMarkerTemplate, BuildBossMarker);
    Template::Define("Hud/Race", BuildRaceHud);
}

}  // namespace content
