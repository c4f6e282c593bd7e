/*
 * Draws pictures, text, masks and scene views into an offscreen window and checks single pixels,
 * or the renderer's counts of triangles and draw calls. The fixture lays black over the whole
 * screen, so the red channel alone tells white, 255, from bare ground, 0. After each change a test
 * calls Draw, which renders and takes a new shot, and the pixel helpers read the latest one.
 * Positions count from the bottom left corner.
 */
#include "engine/camera/Camera.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Groups.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/SceneView.h"
#include "engine/canvas/text/Text.h"
#include "engine/platform/Window.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneLighting.h"
#include "support/CanvasTest.h"

namespace engine {
namespace {

class CanvasDrawingTest : public CanvasTest {
protected:
    CanvasDrawingTest() { Box(Root, {}, {720, 1280}).Add<Image>({.Tint = Colors::Black}); }
    // Stops the world here, in the body, because the window is a member and is destroyed after it.
    ~CanvasDrawingTest() override { StopWorld(); }

    // Runs a frame before drawing, so that changes made since the last one are taken up. The shot
    // goes through a file that is overwritten each time.
    void Draw() {
        RunFrames(1);
        World::Current().Draw();
        _window.SaveShot(DataDir() / "shot.png");
        _shot = Bitmap::Load(DataDir() / "shot.png");
    }

    // Bitmap rows run from the top, so y = 2 is read from row 1277 of 1280.
    int RedAt(int x, int y) const { return _shot.At(x, _shot.Size.y - 1 - y).r; }
    const Bitmap& Shot() const { return _shot; }

private:
    Window _window{{.Size = glm::ivec2(720, 1280), .IsOffscreen = true}};
    Bitmap _shot;
};

TEST_F(CanvasDrawingTest, SlicesFillsMasksGroupsAndCutoutsCoverTheRightPixels) {
    Box(Root, {0, 0}, {600, 100}).Add<Image>({.Sprite = "ui/rounded"});
    // The radial fill goes clockwise from the top, and 0.3 of the circle is 108 degrees. So (190,
    // 290), at about 96 degrees, is filled and (150, 220), at about 148, is not.
    Box(Root, {0, 200}, {200, 200}).Add<Image>({.Fill = FillMethod::Radial, .FillAmount = 0.3f});
    // A quarter of 400 ends at x = 400, between the probes at 395 and 405.
    Box(Root, {300, 200}, {400, 100}).Add<Image>({.Sprite = "ui/rounded", .FillAmount = 0.25f});
    SceneObject& mask = Box(Root, {0, 500}, {100, 100});
    mask.Add<RectMask>();
    mask.Add<CanvasGroup>({.Alpha = 0.5f});
    // Three times as wide as its mask: at x = 50 it shows at half strength, 128, and at x = 150 it
    // is cut off.
    Box(mask, {}, {300, 100}).Add<Image>();
    SceneObject& hole = Box(Root, {100, 800}, {200, 200});
    hole.Add<Image>({.Sprite = "ui/circle"});
    hole.Add<Cutout>();
    // This child is drawn around its parent's circle instead of over it. The corner of the
    // parent's box at (105, 805) lies outside the circle, so it is covered.
    Box(hole, {-100, -100}, {400, 400}).Add<Image>();
    // Lower than its rounded corners are high, so that they shrink to meet.
    Box(Root, {400, 600}, {300, 12}).Add<Image>({.Sprite = "ui/rounded"});
    Draw();

    // Each probe is x, y and the red value expected there. The one at (2, 2) lies in the corner
    // that the rounded sprite leaves out.
    const glm::ivec3 probes[] = {{402, 606, 255}, {2, 2, 0},     {25, 3, 255},    {150, 350, 255}, {190, 290, 255},
                                 {150, 220, 0},   {50, 350, 0},  {395, 250, 255}, {405, 250, 0},   {50, 550, 128},
                                 {150, 550, 0},   {200, 900, 0}, {105, 805, 255}, {50, 900, 255},  {450, 900, 0}};
    for (const glm::ivec3& probe : probes)
        EXPECT_NEAR(RedAt(probe.x, probe.y), probe.z, 2) << probe.x << ", " << probe.y;
}

TEST_F(CanvasDrawingTest, ACutoutWithoutAShapeLeavesItsWholeRectangleClear) {
    SceneObject& hole = Box(Root, {100, 100}, {200, 200});
    // With no picture beside it the cutout takes the shape of its box, which is probed 2 pixels
    // inside and 2 pixels outside its edges.
    hole.Add<Cutout>();
    Box(hole, {-100, -100}, {400, 400}).Add<Image>();
    Draw();
    const glm::ivec3 probes[] = {{102, 102, 0}, {200, 200, 0}, {298, 298, 0}, {98, 200, 255}, {200, 302, 255}};
    for (const glm::ivec3& probe : probes)
        EXPECT_NEAR(RedAt(probe.x, probe.y), probe.z, 2) << probe.x << ", " << probe.y;
}

TEST_F(CanvasDrawingTest, AWidePictureFitsWithinItsSquareOrCoversItWithoutStretching) {
    // Twice as wide as it is high: yellow, with a dark band from its bottom left to its top right.
    Box(Root, {100, 100}, {400, 400}).Add<Image>({.Sprite = "ui/hazard", .Type = ImageType::Fitted});
    Box(Root, {100, 700}, {400, 400}).Add<Image>({.Sprite = "ui/hazard", .Type = ImageType::Covering});
    Draw();
    // Fitted, it spans the width and leaves the top and the bottom quarters empty.
    EXPECT_NEAR(RedAt(142, 337), 255, 2);
    // At a width of 400 the picture is 200 high, from 200 to 400, so a point at 150 lies below it.
    EXPECT_NEAR(RedAt(300, 150), 0, 2);
    // Covering, it shows its middle half across, whose right edge falls in the band.
    EXPECT_NEAR(RedAt(480, 900), 42, 2);
}

TEST_F(CanvasDrawingTest, AFittedPictureWithoutRoomIsLeftOut) {
    Draw();
    // The count without the picture; a picture that has no room must not add to it.
    const size_t triangles = World::Get<Graphics>().Counters().Triangles;
    Box(Root, {100, 100}, {0, 0}).Add<Image>({.Sprite = "ui/circle", .Type = ImageType::Fitted});
    Draw();
    EXPECT_EQ(World::Get<Graphics>().Counters().Triangles, triangles);
}

TEST_F(CanvasDrawingTest, OnlyAnUprightOpaquePictureOverTheWholeScreenHidesWhatIsUnderIt) {
    // A white witness in the corner, which shows whether the cover above it really covers the
    // screen.
    Box(Root, {0, 0}, {50, 50}).Add<Image>({.Tint = Colors::White});
    Draw();
    const size_t triangles = World::Get<Graphics>().Counters().Triangles;

    // Turned, a square this size leaves the corners of the screen uncovered.
    SceneObject& turned = Box(Root, {-340, -60}, {1400, 1400});
    turned.Add<Image>({.Tint = Colors::Black});
    // Turned about the centre of the screen, the square reaches 700 * 1.414 = 990 measured as |x|
    // + |y|, while the point (2, 2) lies at 358 + 638 = 996, just outside.
    turned.SetLocalRotation(AngleAxis(45, Axis::Forward));
    Draw();
    EXPECT_EQ(RedAt(2, 2), 255);
    EXPECT_EQ(RedAt(360, 640), 0);

    turned.SetLocalRotation(NoRotation);
    Draw();
    EXPECT_EQ(RedAt(2, 2), 0);
    // The cover adds its two triangles, while the two of the black ground and the two of the white
    // square are left out.
    EXPECT_EQ(World::Get<Graphics>().Counters().Triangles, triangles - 2);

    // See-through or only partly filled, it leaves what is under it in sight.
    auto& cover = *turned.Get<Image>();
    cover.SetAlpha(0.5f);
    Draw();
    EXPECT_NEAR(RedAt(2, 2), 128, 2);
    EXPECT_EQ(World::Get<Graphics>().Counters().Triangles, triangles + 2);
    cover.SetAlpha(1);
    cover.SetFillAmount(0.5f);
    Draw();
    // Filled to one half, the cover still has two triangles, and now everything beneath it is
    // drawn too.
    EXPECT_EQ(World::Get<Graphics>().Counters().Triangles, triangles + 2);
    cover.SetFillAmount(1);
    cover.SetSprite("ui/circle");
    Draw();
    EXPECT_EQ(World::Get<Graphics>().Counters().Triangles, triangles + 2) << "a picture may have see-through parts";
}

TEST_F(CanvasDrawingTest, ASceneViewDrawsItsCameraAtLeastAsFineAsTheScreen) {
    // A red square that fills the right half of what the camera sees, out of the main camera's sight.
    constexpr Layer Turntable{5};
    Mesh square;
    square.AddFace({{0, 0, -1}, {0, 0, 1}, {1, 0, 1}, {1, 0, -1}}, Color{1, 0, 0});
    SceneObject& model = SceneObject::Create("Model");
    model.Add<MeshRenderer>({.Mesh = Share(std::move(square))});
    model.SetLayer(Turntable);
    SceneObject& eye = SceneObject::Create("Eye");
    eye.SetPosition({0, 20, 0});
    // Looks straight down from above. With an orthographic size of 1 it sees from -1 to 1, so the
    // square from 0 to 1 fills the right half.
    eye.SetRotation(Euler(90, 0, 0));
    Camera& camera = eye.Add<Camera>({.OrthographicSize = 1,
                                      .Layers = Turntable,
                                      .IsMain = false,
                                      .OwnLighting = Lighting{.Background = Colors::Black}});

    SceneObject& view = Box(Root, {100, 100}, {100, 100});
    view.Add<SceneView>({.Source = camera, .MinResolution = 8});
    for (const int quality : {0, 1}) {
        World::Get<Graphics>().SetQuality(quality);
        Draw();
        // The edge of the red half falls at x = 150. Clean colours within 3 pixels of it show that
        // the picture is not stretched from the 8 pixels asked for as a minimum.
        EXPECT_LT(RedAt(147, 150), 5) << quality;
        EXPECT_GT(RedAt(152, 150), 250) << quality;
    }

    // No picture is more than 2048 across: a view half as long again shows its edge softened.
    RectOf(view).SetSizeDelta({100, 3072});
    RectOf(view).SetAnchoredPosition({150, 640});
    Draw();
    int softened = 0;
    // Values in between are neither the black ground nor the full red, so they come from the edge
    // being scaled up.
    for (int x = 145; x < 155; ++x) softened += RedAt(x, 640) > 20 && RedAt(x, 640) < 235;
    EXPECT_GT(softened, 0);
}

TEST_F(CanvasDrawingTest, TypingRevealsCharactersInPlaceAndTextSharesTheSpritesDrawCall) {
    auto& text = Box(Root, {0, 0}, {400, 200}).Add<Text>({.Content = "I    I", .Style = {.Size = 160}});
    // Counts the bright pixels along one line through the middle of the text, over 200 pixels from
    // the given x. The first letter falls in the left half of the box and the second in the right.
    const auto litPixels = [&](int from) {
        int count = 0;
        for (int x = from; x < from + 200; ++x) count += RedAt(x, 100) > 200;
        return count;
    };
    Draw();
    const size_t calls = World::Get<Graphics>().Counters().DrawCalls;
    const int stem = litPixels(0);
    EXPECT_GT(stem, 10);
    EXPECT_GT(litPixels(200), 10);

    text.SetVisibleCharacters(1);
    Box(Root, {0, 500}, {100, 100}).Add<Image>({.Sprite = "ui/panel"});
    Draw();
    EXPECT_EQ(litPixels(0), stem);
    EXPECT_EQ(litPixels(200), 0);
    // The panel was added in the meantime, yet the number of draw calls is the same as for the
    // text without it.
    EXPECT_EQ(World::Get<Graphics>().Counters().DrawCalls, calls);
}

TEST_F(CanvasDrawingTest, AnOutlineWidensEachStrokeByItsWidthOnBothSides) {
    const auto litPixels = [this] {
        int count = 0;
        for (int x = 0; x < 400; ++x) count += RedAt(x, 100) > 200;
        return count;
    };
    int stem = 0;
    for (const float outline : {0.f, 0.05f, 0.11f}) {
        SceneObject& box = Box(Root, {0, 0}, {400, 200});
        box.Add<Text>(
            {.Content = "I", .Style = {.Size = 160, .OutlineColor = Colors::White, .Outline = outline, .Shadow = 0}});
        Draw();
        // The first round has no outline and gives the width of the bare stroke, which the later
        // rounds build on.
        if (outline == 0) stem = litPixels();
        // The outline is a share of the text size and counts on both sides: 0.05 of 160 is 8, so
        // the stroke grows by 16.
        EXPECT_NEAR(litPixels(), stem + 2 * outline * 160, 3) << outline;
        box.Destroy();
    }
}

TEST_F(CanvasDrawingTest, ADisabledButtonShowsItsOwnSprite) {
    SceneObject& box = Box(Root, {0, 0}, {200, 200});
    box.Add<Image>({.Sprite = "ui/rounded"});
    auto& button = box.Add<Button>({.DisabledSprite = "ui/circle"});
    // Each state is set twice in a row, so that a repeated call must not lose or mix up the normal
    // sprite and the disabled one.
    for (const bool isInteractable : {false, false, true, true}) {
        button.SetInteractable(isInteractable);
        Draw();
        // The point lies about 106 from the centre of the box, outside the circle's radius of 100
        // but within the rounded square.
        EXPECT_EQ(RedAt(25, 25), isInteractable ? 255 : 0) << isInteractable;
    }
}

TEST_F(CanvasDrawingTest, ANoBreakSpaceLooksLikeASpace) {
    auto& text = Box(Root, {0, 0}, {720, 200}).Add<Text>({.Content = "I I", .Style = {.Size = 160}});
    Draw();
    // Keeps a copy, because the next Draw replaces the shot.
    const Bitmap spaced = Shot();
    text.SetText("I\u00a0I");
    Draw();
    // The whole pictures are compared, so the space must have the same width and must not show a
    // replacement sign.
    EXPECT_TRUE(Shot().Pixels == spaced.Pixels);
}

}  // namespace
}  // namespace engine
