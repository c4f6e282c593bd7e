/*
 * Builds four full-screen views used around starting up and waiting: the loading screen, the
 * consent popup, the curtain and the placeholder video. Each builder lays out its widgets with the
 * UI kit and then adds one controller to the root, passing it references to the parts it drives.
 * The controller comes last because those parts must exist first. `DefineStartupTemplates` only
 * registers the builders, apart from the consent links, which it loads at once.
 */
#include "content/startup/StartupTemplates.h"

#include "content/uikit/UiKit.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "foundation/scenes/SceneId.h"
#include "services/consent/GdprButtonScaler.h"
#include "services/consent/GdprView.h"
#include "services/local/PlaceholderVideoView.h"
#include "ui/startup/LoadSceneController.h"
#include "ui/startup/LoadingCurtain.h"
#include "ui/widgets/effects/ButtonScaleEffect.h"

namespace content {
namespace {

// Both lie above the dialogs and the tutorial.
constexpr int VideoSortingOrder = 900;
// Being higher than the video's 900, it also puts the curtain above a running video.
constexpr int CurtainSortingOrder = 1000;

void BuildLoadingScreen(SceneObject& root) {
    MakeScreen(root);
    AddBackdrop(root, "art/Title");
    RectTransform& area = AddSafeArea(root);
    AddIcon(area, Place::Top({580, 400}, {0, 30}), "art/Logo");

    Slider& bar = AddProgressBar(area, Place::Bottom({560, 44}, {0, 90}), Palette::Yellow);
    bar.SetValue(0);
    // The label is a child of the bar, so it is hidden and shown with it; the negative offset
    // lifts it out above the bar's top edge.
    AddLabel(bar, Place::TopBand(48, -56), "Loading_Progress", Styles::Heading());
    // The bar starts empty and inactive, leaving the logo and version text until something
    // activates it.
    bar.Object().SetActive(false);

    Text& version =
        AddText(area, Place::BottomRight({200, 36}, {24, 16}), Styles::Small(Colors::White, TextAlign::Right));
    // The scene name comes from the enumerator, so renaming `SceneId::MainMenu` also changes the
    // name passed here.
    root.Add<LoadSceneController>(
        {.MenuSceneName = EnumName(SceneId::MainMenu), .VersionText = version, .LoadingBar = bar});
}

Button& AddConsentButton(UiParent parent, std::string name, const Placement& place, ButtonColor color,
                         std::string term) {
    Button& button = AddButton(parent, std::move(name), place, color, std::move(term));
    // `AddButton` has already attached a `ButtonScaleEffect` through `AddFeedback`. It is removed
    // so that `GdprButtonScaler` is the only scaler on the button; the click sound stays.
    button.Object().Require<ButtonScaleEffect>().Destroy();
    button.Object().Add<GdprButtonScaler>();
    return button;
}

void BuildConsentPopup(SceneObject& root, const GdprConstants& links) {
    MakeElement(root, Place::Fill());
    Image& panel = AddPanel(AddSafeArea(root), Place::PivotedInMiddle(Place::Bottom({660, 560}, {0, 70})));
    AddHeader(panel, Place::Top({500, 96}, {0, -34}), "Consent_Title");
    AddLabel(panel, Place::TopBand(120, 72, 36), "Consent_Text", Styles::Sized(30));

    // The return type is spelled out because a lambda would otherwise deduce `Button` by value and
    // not return the button in the scene.
    const auto link = [&](std::string name, float fromBottom, std::string term) -> Button& {
        return AddConsentButton(panel, std::move(name), Place::BottomBand(84, fromBottom, 36), ButtonColor::Blue,
                                std::move(term));
    };
    // The rows are stacked from the bottom: accept and decline end at 38 + 112 = 150, the privacy
    // link covers 176 to 260 and the terms link starts at 272. A taller button needs the offsets
    // above it raised too.
    const GDPR::Buttons buttons{
        .UsingLink = link("consent/terms", 272, "Consent_Terms"),
        .PrivacyLink = link("consent/privacy", 176, "Consent_Privacy"),
        .Accept = AddConsentButton(panel, "consent/accept", Place::BottomRight({286, 112}, {36, 38}),
                                   ButtonColor::Green, "Consent_Accept"),
        .Decline = AddConsentButton(panel, "consent/decline", Place::BottomLeft({286, 112}, {36, 38}), ButtonColor::Red,
                                    "Consent_Decline")};
    root.Add<GdprView>({.Buttons = buttons, .Links = links, .ViewCanvasGroup = panel.Object().Add<CanvasGroup>()});
}

/// One half of the curtain, with a warning stripe along the edge where the two meet.
RectTransform& AddDoor(UiParent view, bool isUpper) {
    constexpr float StripeHeight = 48;
    // Anchors at 0, 0.5 and 1 make each door fill exactly half of the view whatever the screen's
    // size, so the two meet without a gap.
    const Placement half{.AnchorMin = {0, isUpper ? 0.5f : 0}, .AnchorMax = {1, isUpper ? 1 : 0.5f}};
    Image& door = AddImage(view, half, {}, Palette::Night);
    AddPattern(door);
    // The upper door has its stripe at the bottom and the lower one at the top, so closed doors
    // show a single band 96 high.
    const Placement edge = isUpper ? Place::BottomBand(StripeHeight) : Place::TopBand(StripeHeight);
    AddImage(door, edge, "ui/hazard").SetType(ImageType::Tiled);
    return RectOf(door);
}

void BuildCurtain(SceneObject& root) {
    MakeScreen(root, CurtainSortingOrder);
    // The view is a fully clear image: it holds the doors and the emblem without tinting what lies
    // behind.
    Image& view = AddDimmer(root, Colors::Clear);
    RectTransform& upper = AddDoor(view, true);
    RectTransform& lower = AddDoor(view, false);
    Image& emblem = AddIcon(view, Place::Center({560, 385}), "art/Logo");
    // As a child of the emblem, the caption follows whatever is done to that object.
    AddLabel(emblem, Place::BottomBand(60, -90), "Curtain_Loading", Styles::Title());
    root.Add<LoadingCurtain>(
        {.View = view.Object(), .UpperDoor = upper, .LowerDoor = lower, .Emblem = emblem.Object()});
}

void BuildPlaceholderVideo(SceneObject& root) {
    MakeScreen(root, VideoSortingOrder);
    AddDimmer(root, Palette::Night);
    AddPattern(root);
    RectTransform& area = AddSafeArea(root);

    AddLabel(area, Place::MiddleBand(90, 370, 30), "Video_Title", Styles::Banner());
    AddInset(area, Place::Center({660, 560}, {0, 20}));
    Image& picture = AddIcon(area, Place::Center({560, 460}, {0, 20}), "art/Victory");
    // The game's clock stands still during a video.
    Tweens::Scale(picture.Object(), 1.08f, 0.8f)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::Forever, LoopType::Yoyo)
        .SetUnscaled();
    AddLabel(area, Place::MiddleBand(100, -330, 50), "Video_Text", Styles::Heading());
    AddLabel(area, Place::BottomBand(40, 30, 30), "Video_Note", Styles::Small(Palette::Muted));

    Image& dial = AddIcon(area, Place::TopLeft({96, 96}, {24, 24}), "ui/circle", Palette::Slate);
    // The ring needs a radial fill so that it can be drawn in part, as a dial that goes round with
    // the countdown.
    Image& progress = AddNode(dial, "Progress")
                          .Object()
                          .Add<Image>({.Sprite = "ui/ring", .Tint = Palette::Yellow, .Fill = FillMethod::Radial});
    Text& countdown = AddText(dial, Place::Fill(), Styles::Number(44));
    Button& close = AddCloseButton(area, Place::TopRight({88, 88}, {24, 28}));
    // Replaces the name given by `AddCloseButton`, so that automated play can tell this button
    // from a dialog's.
    close.SetControlName("ad/close");
    root.Add<PlaceholderVideoView>({.Countdown = countdown, .Progress = progress, .CloseButton = close});
}

}  // namespace

void DefineStartupTemplates() {
    Template::Define(LoadingScreenTemplate, BuildLoadingScreen);
    // `Load` runs once, when the template is defined, and the builder keeps the result, so each
    // popup built later shows the same links.
    Template::Define(GdprView::TemplateName,
                     [links = GdprConstants::Load()](SceneObject& root) { BuildConsentPopup(root, links); });
    Template::Define(LoadingCurtain::TemplateName, BuildCurtain);
    Template::Define(PlaceholderVideoView::TemplateName, BuildPlaceholderVideo);
}

}  // namespace content
