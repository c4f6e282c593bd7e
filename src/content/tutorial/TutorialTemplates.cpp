/*
 * Builds the tutorial's overlay, the speaking character and the finger that hints at steering. The
 * overlay stacks a blackout with a hole in it, an area for characters and a pointer, and gives
 * them to `TutorViewController`. Characters are not built into the overlay: the controller gets
 * the name of a template for each id. The pointer and the steering hint share `AddHand`, which
 * places a hand by its fingertip.
 */
#include "content/tutorial/TutorialTemplates.h"

#include "content/uikit/UiKit.h"
#include "ui/tutorial/overlay/TutorItemsSpawner.h"
#include "ui/tutorial/overlay/TutorViewController.h"
#include "ui/widgets/effects/PopInEffect.h"

namespace content {

namespace {

/// Above the dialogs, below the video and the curtain.
constexpr int OverlayOrder = 200;
// Used both to define the template and to name it in the overlay's table, so the two cannot drift
// apart.
constexpr std::string_view MechanicTemplate = "Tutorial/Mechanic";

/// The hand's pivot is its fingertip.
RectTransform& AddHand(UiParent parent) {
    // Of 144 units, the pivot lies about 22 from the left and 127 from the bottom. Another hand
    // picture needs its own pivot, or it will point beside the target.
    RectTransform& hand = AddNode(parent, "Hand", {.Pivot = {0.15f, 0.88f}, .Size = Vec2(144)});
    AddIcon(hand, Place::Fill(), "art/Hand");
    return hand;
}

void BuildMechanic(SceneObject& root) {
    constexpr float Width = 664, PortraitHeight = 240, BubbleTop = 216;
    MakeElement(root, Place::PivotedInMiddle(Place::Bottom({Width, 350})));
    RectTransform& figure = AddNode(root, "Figure");
    // The effect sits on an inner node, so popping in does not touch the root that carries
    // `CharacterView`.
    figure.Object().Add<PopInEffect>();
    Image& portrait = AddIcon(figure, Place::TopLeft({210, PortraitHeight}, {24, 0}), "art/Mechanic");

    // Starting at 216 under a portrait 240 high, the bubble covers its lowest 24 units.
    Image& bubble = AddImage(figure, Place::TopLeft({Width, 120}, {0, BubbleTop}), "ui/bubble");
    TextStyle speech = Styles::Speech();
    speech.Size = 32;
    speech.Vertical = VerticalAlign::Top;
    speech.Margins = {30, 32, 30, 28};
    auto& bubbleView =
        bubble.Object().Add<DialogBubbleView>({.Text = AddText(bubble, Place::Fill(), speech),
                                               .BubbleButton = bubble.Object().Add<Button>({.Darkens = false}),
                                               .MinBubbleSize = {440, 96},
                                               .MaxWidth = Width});

    // The name tag spans 178 to 232 from the top, so it overlaps the bubble's upper edge by 16.
    Image& tag = AddCard(figure, Place::TopLeft({170, 54}, {232, BubbleTop - 38}), Palette::Orange);
    AddLabel(tag, Place::Fill({8, 8, 8, 2}), "Tutor_MechanicName");
    root.Add<CharacterView>({.DialogBubble = bubbleView,
                             .CharacterButton = portrait.Object().Add<Button>({.Darkens = false}),
                             .Clearance = 220,
                             .Headroom = 160});
}

BlackoutController& AddBlackout(UiParent parent) {
    RectTransform& screen = AddNode(parent, "Blackout");
    // The dimming image is a child of the mask, whose `Cutout` makes the hole in it. The rim is a
    // sibling of the mask, so the cutting does not affect it.
    Image& mask = AddImage(screen, Place::Center({}), "ui/rounded");
    mask.Object().Add<Cutout>();
    // Dimming starts at alpha 0 and the rim inactive, so a new overlay darkens nothing.
    Image& dimming = AddImage(mask, Place::Center({}), {}, Palette::Dimmer.WithAlpha(0));
    Image& rim = AddImage(screen, Place::Center({}), "ui/outline", Palette::Yellow);
    rim.Object().SetActive(false);
    // Each shape pairs a mask sprite with the rim that fits it; the sprites set above match the
    // rounded row.
    return screen.Object().Add<BlackoutController>(
        {.MaskImage = mask,
         .RimImage = rim,
         .BlackoutImage = dimming,
         .BlackoutButton = dimming.Object().Add<Button>({.Darkens = false}),
         .SpritesData = {{MaskType::Circle, "ui/circle", "ui/ring", ImageType::Stretched},
                         {MaskType::RoundedCorners, "ui/rounded", "ui/outline", ImageType::Stretched}}});
}

void BuildOverlay(SceneObject& root) {
    MakeScreen(root, OverlayOrder);
    BlackoutController& blackout = AddBlackout(root);
    RectTransform& characters = AddSafeArea(root);
    SceneObject& fingertip = AddNode(root, "Pointer", Place::Center({})).Object();
    // The hand hangs from a node without size, so placing that node places the fingertip.
    auto& pointer = fingertip.Add<TutorPointer>({.Hand = AddHand(fingertip)});
    pointer.Hide();
    root.Add<TutorViewController>({.CharacterTemplates = {{CharacterId::Prospector, MechanicTemplate}},
                                   .BlackoutController = blackout,
                                   .Pointer = pointer,
                                   .CharacterPosition = characters.Object(),
                                   .Group = root.Add<CanvasGroup>()});
}

void BuildControlsFinger(SceneObject& root) {
    MakeElement(root, Place::Center({}));
    // Ring and hand share this point, so `SteeringHand` moves both by moving one object.
    RectTransform& fingertip = AddNode(root, "Fingertip", Place::Center({}));
    AddIcon(fingertip, Place::Center(Vec2(72)), "ui/ring", Palette::Yellow);
    AddHand(fingertip);
    root.Add<SpawningObject>({{{"Hand", fingertip.Object().Add<SteeringHand>()}}});
}

}  // namespace

void DefineTutorialTemplates() {
    Template::Define(MechanicTemplate, BuildMechanic);
    Template::Define("Tutorial/Overlay", BuildOverlay);
    Template::Define("Tutorial/ControlsFinger", BuildControlsFinger);
}

}  // namespace content
