/*
 * Builds the main menu and registers it with the other menu templates. Three pages lie side by
 * side in one horizontal scroll view that covers the screen, while the top bar and the navigation
 * bar sit in the safe area above them. BuildMenu works in order of dependency: pages and bars
 * first, then the swipe layout that takes the scroll view, the navigation bar and the page parts,
 * and last the sound, the tab badges and the scene root, which need that layout.
 */
#include "content/equipment/EquipmentTemplates.h"
#include "content/menu/Badges.h"
#include "content/menu/MenuFrame.h"
#include "content/menu/MenuTemplates.h"
#include "content/widgets/Counters.h"
#include "ui/equipment/page/ActiveEquipmentCellView.h"
#include "ui/equipment/page/EquipmentPageController.h"
#include "ui/menu/MainMenuSceneRoot.h"
#include "ui/menu/VideoRewardGuard.h"
#include "ui/menu/account/UIExperienceBar.h"
#include "ui/menu/badges/NotificationSources.h"
#include "ui/rewards/LevelRewardsLauncher.h"
#include "ui/tutorial/overlay/TutorMarkers.h"
#include "ui/widgets/effects/ButtonScaleEffect.h"
#include "ui/widgets/effects/ButtonSound.h"
#include "ui/widgets/effects/Reaction.h"

namespace content {
namespace {

constexpr std::string_view RewardIconTemplate = "Menu/RewardIcon";
// Sets both the width of the scrolled content, in screens, and the share of it that one page
// takes: 3 × 1/3 makes each page exactly one view wide.
constexpr int PageCount = 3;
/// How far the bars' plates reach beyond the safe area, to lie under notches.
constexpr float Overhang = 200;

// The number behind the window type decides where the page lies, counted from 1. A value of 2
// gives anchors from 1/3 to 2/3, the middle page. The types used here therefore have to keep the
// values 1 to PageCount, or their pages land outside the content.
SceneObject& AddPage(const ScrollView& pages, MainMenuWindowType type) {
    const auto right = static_cast<float>(type);
    SceneObject& page = AddNode(pages.Content(), EnumName(type),
                                {.AnchorMin = {(right - 1) / PageCount, 0}, .AnchorMax = {right / PageCount, 1}})
                            .Object();
    // Clips whatever reaches past the page's edge, which would otherwise show on the neighbouring
    // page.
    page.Add<RectMask>();
    return page;
}

// The layout part goes on the page itself, while the template is embedded in the body between the
// bars. The badges can be added only after that, since the slots and the garage button come with
// the template.
MainMenuLayoutPart& BuildEquipmentPage(SceneObject& page) {
    auto& part = page.Add<MainMenuLayoutPart>(MainMenuWindowType::Equipment);
    const SceneObject& body = Template(EquipmentPageTemplate).Embed(AddPageBody(page).Object());
    for (const ActiveEquipmentCellView* slot : body.GetAllInChildren<ActiveEquipmentCellView>())
        AddNotification(*slot, Place::Right({40, 40}, {-12, 0}))
            .Add<EquipUpgradeAvailabilityNotification>(std::vector{slot->Type()});
    // The garage button is no slot, so the loop above does not reach it. Its badge watches car
    // skins alone.
    AddNotification(body.Require<EquipmentPageController>().GarageButton())
        .Add<EquipUpgradeAvailabilityNotification>(std::vector{EquipmentType::CarSkin});
    return part;
}

// The track starts 44 units in and the star, added after it, covers roughly the first 76, so the
// left end of the bar is hidden under the star. The filling starts empty and is handed to the
// experience bar together with the level text.
void AddAccountLevel(UiParent parent, const Placement& place) {
    RectTransform& root = AddNode(parent, "Account", Place::PivotedInMiddle(place));
    Image& track = AddImage(root, Place::Fill({44, 20, 0, 20}), "ui/bar_track");
    Image& filling = AddImage(track, Place::Fill({14, 4, 4, 4}), "ui/bar_fill", Palette::Blue);
    filling.SetFillAmount(0);
    Image& star = AddIcon(root, Place::Left({78, 78}, {-2, 2}), "items/GlobalExperience");
    Text& level = AddText(star, Place::Center({56, 40}, {0, -3}), Styles::Number(28));
    root.Object().Add<UIExperienceBar>({.Bar = {.Filling = filling}, .LevelText = level});
}

// The plate is 84 high, though pages keep 104 free, so a gap stays between the bar and a page's
// body. Two plates are laid on each other: the lower, dark one reaches 4 units further down and
// shows as an edge. It also takes the touches, so that they do not fall through to the page
// behind.
ResourceCountersPanel& AddTopBar(UiParent safeArea) {
    constexpr float AccountWidth = 152, PlateHeight = 84;
    RectTransform& bar = AddNode(safeArea, "TopBar", Place::TopBand(PlateHeight));
    AddImage(bar, Place::Fill({-Overhang, -4, -Overhang, -Overhang}), {}, Palette::Ink).SetRaycastTarget(true);
    AddImage(bar, Place::Fill({-Overhang, 0, -Overhang, -Overhang}), {}, Palette::Slate);

    RectTransform& row = AddNode(bar, "Row", Place::Center({704, CounterHeight}));
    AddAccountLevel(row, Place::Left({AccountWidth, CounterHeight}));
    // The counters get what the account leaves of the row: 704 - 152 - 10 = 542 units.
    return AddResourceCountersPanel(row, Place::Fill({AccountWidth + 10, 0, 0, 0}));
}

// The page's name is also a key: "Shop" names the node and leads to the picture "icons/NavShop"
// and the text "Menu_Shop". The button goes by the separate name, such as "nav/shop".
MainMenuNavigationButton& AddTab(UiParent bar, MainMenuWindowType type, std::string name, const std::string& page) {
    SceneObject& tab = AddNode(bar, page, Place::Sized(0, 0)).Object();
    // The node has no size of its own. Equal flexible sizes make the tabs share the bar's width
    // evenly.
    tab.Add<LayoutElement>({.FlexibleSize = Vec2(1)});
    Image& background = AddImage(tab, Place::Fill({1, -Overhang, 1, 0}), "ui/panel");
    Image& icon = AddIcon(tab, Place::Top({104, 104}, {0, 12}), "icons/Nav" + page);
    Text& label = AddLabel(tab, Place::BottomBand(44, 12, 14), "Menu_" + page, Styles::Sized(32));

    auto& button = tab.Add<Button>({.Name = std::move(name)});
    tab.Add<ButtonSound>({.Button = button});
    // The effect sits on the icon but listens to the whole tab's button, so the background and the
    // label keep their size.
    icon.Object().Add<ButtonScaleEffect>({.Button = button, .ScaleMultiplier = Vec2(0.8f)});
    return tab.Add<MainMenuNavigationButton>({.MenuWindowType = type,
                                              .Button = button,
                                              .Background = background,
                                              .Icon = RectOf(icon),
                                              .ButtonText = label,
                                              .ActiveSprite = ButtonSprite(ButtonColor::Blue),
                                              .InactiveSprite = "ui/panel"});
}

// The dark plate ends 14 units below the tops of the tabs, which therefore stand out above it. The
// tabs are added from left to right in the order in which BuildMenu lists the pages; keep the two
// in step.
NavigationBarController& AddNavigationBar(UiParent safeArea) {
    SceneObject& bar = AddNode(safeArea, "NavigationBar", Place::BottomBand(NavigationBarHeight)).Object();
    AddImage(bar, Place::Fill({-Overhang, -Overhang, -Overhang, 14}), {}, Palette::Ink).SetRaycastTarget(true);
    SceneObject& tabs = AddNode(bar, "Tabs").Object();
    tabs.Add<LinearLayout>({.StretchAcross = true});
    const Ref<MainMenuNavigationButton> shop = AddTab(tabs, MainMenuWindowType::PremShop, "nav/shop", "Shop");
    const Ref<MainMenuNavigationButton> equipment =
        AddTab(tabs, MainMenuWindowType::Equipment, "nav/equipment", "Equipment");
    const Ref<MainMenuNavigationButton> main = AddTab(tabs, MainMenuWindowType::Main, "nav/main", "Main");
    equipment->Object().Add<UiTutorTarget>(UiTutorTargetType::MenuPageEquipment);
    main->Object().Add<UiTutorTarget>(UiTutorTargetType::MenuPageMain);
    return bar.Add<NavigationBarController>({{shop, equipment, main}});
}

void BuildMenu(SceneObject& root) {
    MakeScreen(root);
    SceneObject& view = AddNode(root, "Pages").Object();
    // The content is PageCount views wide and one high. Without inertia it does not coast on after
    // a release.
    auto& scroll = view.Add<ScrollView>({
        .Content = AddNode(view, "Content", {.AnchorMin = Vec2(0), .AnchorMax = {PageCount, 1}}),
        .Horizontal = true,
        .Vertical = false,
        .Inertia = false,
    });
    std::vector<Ref<MainMenuLayoutPart>> pages{BuildShopPage(AddPage(scroll, MainMenuWindowType::PremShop)),
                                               BuildEquipmentPage(AddPage(scroll, MainMenuWindowType::Equipment)),
                                               BuildMainPage(AddPage(scroll, MainMenuWindowType::Main))};

    // Added after the pages, so that the bars are drawn over them and get touches first.
    RectTransform& safeArea = AddSafeArea(root);
    ResourceCountersPanel& counters = AddTopBar(safeArea);
    NavigationBarController& bar = AddNavigationBar(safeArea);
    // The list of pages is moved into the layout and must not be used below this line.
    auto& layout = view.Add<MainMenuSwipeLayout>({scroll, bar, std::move(pages)});
    view.Add<Reaction>(layout.PageTurned, Reaction::Settings{.Sound = "ui/swipe"});
    // Each badge's controller needs both its tab and the layout, so this loop cannot move up into
    // AddTab.
    for (const auto& tab : bar.ActiveMainMenuNavigationButtons()) {
        AddNotification(*tab, Place::TopRight({44, 44}, {14, -8}))
            .Add<MenuNavButtonNotificationController>(layout, *tab);
    }
    root.Add<MainMenuSceneRoot>({bar, layout, counters});
}

// A fully clear dimmer covers the screen without darkening it. Its screen has the order 800 to lie
// over the dialogs.
void BuildVideoRewardGuard(SceneObject& root) {
    constexpr int AboveDialogs = 800;
    root.Add<VideoRewardGuard>(AddDimmer(MakeScreen(root, AboveDialogs), Colors::Clear).Object());
}

void BuildRewardsLauncher(SceneObject& root) {
    auto& launcher = root.Add<LevelRewardsLauncher>({.RewardIconTemplate = RewardIconTemplate});
    root.Add<Reaction>(launcher.Launched, Reaction::Settings{.Sound = "ui/reward"});
    root.Add<Reaction>(launcher.Arrived, Reaction::Settings{.Sound = "ui/coins"});
}

}  // namespace

void DefineMenuTemplates() {
    Template::Define(MainMenuTemplate, BuildMenu);
    Template::Define(VideoRewardGuardTemplate, BuildVideoRewardGuard);
    Template::Define(LevelRewardsLauncher::TemplateName, BuildRewardsLauncher);
    // Only a size and a way of fitting: the icon has no picture here. The launcher above is given
    // this template by name.
    Template::Define(RewardIconTemplate, [](SceneObject& root) {
        MakeElement(root, Place::Center({88, 88}));
        root.Add<Image>({.Type = ImageType::Fitted});
    });
    DefineMainPageTemplates();
    DefineQuestTemplates();
    DefineShopTemplates();
}

}  // namespace content
