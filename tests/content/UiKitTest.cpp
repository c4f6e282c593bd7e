#include "content/uikit/UiKit.h"

#include "engine/canvas/CanvasQueries.h"
#include "engine/platform/Screen.h"
#include "support/CanvasTest.h"

namespace content {
namespace {

using UiKitTest = CanvasTest;

TEST_F(UiKitTest, ADialogCoversTheScreenBehindAndShowsItsCloseButtonWholeOnEveryScreen) {
    const std::function<DialogFrame(SceneObject&)> kinds[] = {
        [](SceneObject& root) { return MakeDialog(root, {680, 1160}, ""); },
        [](SceneObject& root) { return MakePageDialog(root, ""); }};
    AddButton(Root, "main/start", Place::BottomLeft({80, 80}), ButtonColor::Yellow, "");

    for (const glm::ivec2& size : {glm::ivec2(720, 1280), {1080, 2400}, {1536, 2048}}) {
        Screen::Get().Resize(size);
        for (const auto& make : kinds) {
            SceneObject& root = SceneObject::Create("PauseDialog");
            const DialogFrame frame = make(root);
            frame.Close.Clicked.Subscribe(this, [&] { root.Destroy(); });
            root.SetParent(&Root, false);
            RunFor(0.5);

            const Rect close = RectOf(frame.Close).ScreenRect();
            EXPECT_EQ(close.Intersection({Vec2(0), size}), close);
            EXPECT_NEAR(frame.Body.ScreenRect().Center().x, size.x / 2., 0.1);
            const std::vector buttons = ReachableButtons();
            ASSERT_THAT(buttons, testing::ElementsAre(testing::Field(&ReachableButton::Name, "PauseDialog/close")));
            Tap(buttons.front().Point);
            EXPECT_EQ(ReachableButtons().at(0).Name, "main/start");
        }
    }
}

}  // namespace
}  // namespace content
