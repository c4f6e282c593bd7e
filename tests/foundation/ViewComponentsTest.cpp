/*
 * Sets up small scenes and checks how view components respond as frames run and the screen
 * changes. The screen tests resize a canvas and read back layout numbers in canvas units, while
 * the others advance time with RunFrames or RunFor and then look at fill, weight or position.
 * Nothing is expected to settle before some frames have run, so the stepping calls between the
 * checks are part of what is tested.
 */
#include "engine/canvas/controls/Button.h"
#include "engine/feedback/PositionShaker.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/screenfit/CanvasResizer.h"
#include "foundation/screenfit/LayoutElementTextResizer.h"
#include "foundation/screenfit/SafeArea.h"
#include "foundation/view/BlendShapeController.h"
#include "foundation/view/ComponentReference.h"
#include "foundation/view/CustomToggleExtension.h"
#include "foundation/view/LocalPositionShaker.h"
#include "foundation/view/RaycastTranslator.h"
#include "support/CanvasTest.h"

namespace foundation {
namespace {

using ScreenFitTest = CanvasTest;
using ViewComponentsTest = CanvasTest;

TEST_F(ScreenFitTest, TheSafeAreaAndTheReferenceHeightFollowTheScreen) {
    Root.Add<CanvasResizer>();
    auto& area = Root.AddChild("Safe").Add<RectTransform>({Vec2(0), Vec2(0), Vec2(0)});
    area.Object().Add<SafeArea>();

    // A width of 1080 against 720 canvas units makes 1.5 pixels per unit, so the insets come to 60
    // units below and 40 above, and 1560 - 100 leaves 1460.
    Screen::Get().SafeInsets = {.Bottom = 90, .Top = 60};
    Screen::Get().Resize({1080, 2340});
    EXPECT_THAT(Root.Require<Canvas>().ReferenceResolution(), IsAt(Vec2(720, 1560)));
    EXPECT_FLOAT_EQ(SafeArea::ScaleFactor(), 1.5f);
    EXPECT_THAT(area.AnchoredPosition(), IsAt(Vec2(0, 60)));
    EXPECT_THAT(area.Size(), IsAt(Vec2(720, 1460)));

    // At 3:4 the reference height stops at 1280 instead of following down to 960. The scale is
    // then 2048 / 1280 = 1.6, and 1536 / 1.6 gives 960 units of width.
    Screen::Get().Resize({1536, 2048});
    EXPECT_THAT(Root.Require<Canvas>().ReferenceResolution(), IsAt(Vec2(720, 1280)));
    EXPECT_FLOAT_EQ(area.Size().x, 960);
}

TEST_F(ScreenFitTest, ALayoutElementKeepsItsMarginsAroundAGrowingText) {
    SceneObject& counter = Box(Root, {}, {100, 50});
    auto& text = Box(counter, {}, {60, 50}).Add<Text>({.Content = "1", .Style = {.Wrap = false}});
    const auto& element = counter.Add<LayoutElement>();
    auto& resizer = counter.Add<LayoutElementTextResizer>({.Text = text});
    // The margins are taken against the one-digit text, so this must run before SetText. Four more
    // digits then widen the 100 by four digit widths.
    resizer.CollectData();
    const float digit = text.Bounds().x;
    text.SetText("11111");
    resizer.UpdateLayoutElement();
    EXPECT_THAT(element.MinSize(), IsAt(Vec2(100 + 4 * digit, 50)));
}

TEST_F(ViewComponentsTest, AnInverseToggleIsEmptyWhenOnAndSlidesWhenSwitched) {
    SceneObject& object = Box(Root, {}, {100, 40});
    auto& filling = object.Add<Image>();
    SceneObject& handle = Box(object, {}, {40, 40});
    auto& toggle = object.Add<Toggle>({.IsOn = true});
    object.Add<CustomToggleExtension>({filling, RectOf(handle), 0.5f, true, 5});
    RunFrames(2);
    EXPECT_EQ(filling.FillAmount(), 0);
    EXPECT_EQ(handle.LocalPosition().x, 15);

    toggle.SetIsOn(false);
    RunFor(0.2);
    EXPECT_THAT(filling.FillAmount(), testing::AllOf(testing::Gt(0), testing::Lt(1)));
    RunFor(0.4);
    EXPECT_EQ(handle.LocalPosition().x, 85);
}

TEST_F(ViewComponentsTest, ASecondBlendEndsTheFirstWithoutItsCallback) {
    SceneObject& crater = SceneObject::Create("Crater");
    const auto& renderer = crater.Add<MeshRenderer>({});
    auto& controller = crater.Add<BlendShapeController>();
    std::vector<int> finished;
    controller.SetValue(100, 1, [&] { finished.push_back(1); });
    RunFor(0.5);
    // Still above 50 after 0.4 s, the weight shows that the last argument delays this blend by 0.5
    // s before its 0.2 s run.
    controller.SetValue(20, 0.2f, [&] { finished.push_back(2); }, 0.5f);
    RunFor(0.4);
    EXPECT_GT(renderer.BlendShapeWeight(), 50);
    RunFor(1);
    EXPECT_EQ(renderer.BlendShapeWeight(), 20);
    EXPECT_EQ(finished, std::vector{2});
}

TEST_F(ViewComponentsTest, TheRayMarkerLiesOnTheHitOrElseOnTheSource) {
    SceneObject& wall = SceneObject::Create("Wall");
    wall.SetPosition({0, 0, 50});
    wall.Add<SphereCollider>({.Radius = 1});
    SceneObject& marker = SceneObject::Create("Marker");
    SceneObject& eye = SceneObject::Create("Eye");
    eye.Add<RaycastTranslator>({marker, LayerMask::All()});
    RunFrames(3);
    // The sphere's near face is at 50 - 1 = 49.
    EXPECT_NEAR(marker.Position().z, 49, 0.01);
    eye.SetPosition({0, 0, -60});
    RunFrames(1);
    EXPECT_EQ(marker.Position().z, -60);
}

TEST_F(ViewComponentsTest, AShakeTurnsWithItsTargetOnATurnedParent) {
    SceneObject& car = SceneObject::Create("Car");
    car.SetRotation(Euler(0, 90, 0));
    SceneObject& gun = car.AddChild("Gun");
    gun.SetLocalRotation(Euler(0, 45, 0));
    gun.Add<PositionShaker>({.MainDirection = -Axis::Forward});
    gun.Add<LocalPositionShaker>().StartShake();
    RunFrames(1);
    // The gun sits on the car's origin, so its world position is purely the shake's offset. An
    // offset left in the car's space would give about -0.71 here.
    EXPECT_NEAR(glm::dot(Normalized(gun.Position()), gun.Forward()), -1, 1e-3);
}

TEST_F(ViewComponentsTest, AComponentReferenceIsValidOnlyForATemplateWithItsComponent) {
    const Template source = Template::Define("Label", [](SceneObject& root) { root.Add<Text>(); });
    EXPECT_FALSE(ComponentReference<Image>(source).IsValid());
    EXPECT_FALSE(ComponentReference<Text>("Unknown").IsValid());

    ComponentReference<Text> reference(source);
    EXPECT_TRUE(reference.IsValid());
    // Compares addresses: loading twice must give the same asset.
    EXPECT_EQ(&reference.LoadAsset(), &reference.LoadAsset());
    Container container;
    const Ref instance = reference.Instantiate(container, Vec3(1, 2, 0), &Root);
    EXPECT_THAT(instance->Object().Position(), IsAt(Vec2(1, 2)));
    reference.ReleaseInstance(*instance);
    EXPECT_FALSE(instance);
}

}  // namespace
}  // namespace foundation
