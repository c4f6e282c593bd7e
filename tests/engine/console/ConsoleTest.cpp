/*
 * Checks the console as a plain call that runs or completes a line, and as an overlay worked by
 * fed keys and clicks. The fixture registers one command, whose handler appends to a string where
 * a test reads what ran and in which order. The overlay half feeds input, then runs and draws
 * frames, because a typed line takes effect a frame after its key.
 */
#include "engine/console/Console.h"

#include "engine/console/DebugOverlay.h"
#include "engine/platform/Input.h"
#include "engine/platform/Window.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

NAMED_ENUM(Goods, Money, Metal, Fuel);

class ConsoleTest : public EngineTest {
protected:
    ConsoleTest() {
        Console::Get().Register<Goods, float>(
            this, {"Give me", "Test", "", {"goods", "n"}},
            [this](Goods goods, float n) { Given += fmt::format("{} {}", n, EnumName(goods)); });
    }

    // Grows with no separator, so a line that runs twice or out of order shows: 2 Fuel and then 3
    // Metal give "2 Fuel3 Metal".
    std::string Given;
};

TEST_F(ConsoleTest, AWrongLineSaysWhatIsWrongAndChangesNothing) {
    for (const auto& [line, complaint] : std::vector<std::pair<std::string, std::string>>{
             {"Take Fuel 1", "Unknown command 'Take'"},
             {"Give me Fuel", "Expected 2 arguments, got 1. Usage: Give me <goods> <n>"},
             {"Give me Gems 1", "'Gems' is not one of Money, Metal, Fuel"},
             {"Give me Fuel 1x", "'1x' is not a finite number"},
             {"Give me Fuel nan", "'nan' is not a finite number"}}) {
        EXPECT_FALSE(Console::Get().Execute(line));
        EXPECT_TRUE(WasLogged(complaint)) << line;
    }
    EXPECT_TRUE(Console::Get().Execute("  Give me Fuel 2.5"));
    // A rejected line that reached the handler would have left its text here too, so this single
    // entry proves the five above stopped before it.
    EXPECT_EQ(Given, "2.5 Fuel");
}

TEST_F(ConsoleTest, CompletesNamesAndArguments) {
    EXPECT_THAT(Console::Get().Complete("gi"), testing::ElementsAre("Give me"));
    // Matches come in the order the enum declares, and letter case does not count.
    EXPECT_THAT(Console::Get().Complete("Give me m"), testing::ElementsAre("Give me Money", "Give me Metal"));
    EXPECT_THAT(Console::Get().Complete("Give me Fuel 1 "), testing::IsEmpty());
}

class ConsoleOverlayTest : public ConsoleTest {
protected:
    ConsoleOverlayTest() {
        World::Get<DebugOverlay>().EnableConsole();
        Console::Get().ShowsStats = true;
    }
    // _window is destroyed after this body has run, so the world stops while its window still
    // exists.
    ~ConsoleOverlayTest() override { StopWorld(); }

    /// One drawn frame, in which the keyboard types this and presses that key; and one more to let the key go.
    void Frame(std::string typed = "", std::optional<Key> key = {}) {
        Input::Devices& keyboard = Input::Get().Feed();
        keyboard.Text = std::move(typed);
        if (key) keyboard.SetKey(*key, true);
        RunFrames(1);
        World::Current().Draw();
        if (!key) return;
        keyboard.SetKey(*key, false);
        Frame();
    }

    void Click(Vec2 point) {
        Input::Get().Feed().MovePointer(point);
        Frame();
        Input::Get().Feed().SetPointerDown(true);
        Frame();
        Input::Get().Feed().SetPointerDown(false);
        Frame();
    }

    bool HearsKeys() {
        Input::Get().Feed().SetKey(Key::A, true);
        Frame();
        // The release is fed but no frame has taken it in yet, so the next line still reads the
        // pressed state.
        Input::Get().Feed().SetKey(Key::A, false);
        return Input::Get().IsKeyDown(Key::A);
    }

    void Enter(const std::string& line) {
        Frame(line);
        Frame("", Key::Enter);
        // The line runs in this frame, and the field takes the keyboard again in the next.
        Frame();
        Frame();
    }

private:
    Window _window{{.Size = glm::ivec2(720, 1280), .IsOffscreen = true}};
};

TEST_F(ConsoleOverlayTest, ALineTypedInTheConsoleRunsInTheNextFrameAndComesBackFromTheHistory) {
    // The tab at the left edge, under the top third. A window that sizes itself shows from its second frame.
    Frame();
    Click({20, 880});
    EXPECT_FALSE(HearsKeys()) << "the game hears nothing while the console is open";
    Frame();

    Enter("Give me Fuel 2");
    EXPECT_EQ(Given, "2 Fuel");
    EXPECT_TRUE(WasLogged("> Give me Fuel 2"));

    Frame("gi");
    // Tab turns "gi" into the command with a space behind it, so the text typed next completes
    // "Give me Metal 3".
    Frame("", Key::Tab);
    Enter("Metal 3");
    EXPECT_EQ(Given, "2 Fuel3 Metal");

    // Up twice goes back past Metal 3 to Fuel 2, and Down returns to Metal 3, which then runs
    // again.
    Frame("", Key::Up);
    Frame("", Key::Up);
    Frame("", Key::Down);
    Frame("", Key::Enter);
    Frame();
    EXPECT_EQ(Given, "2 Fuel3 Metal3 Metal");

    Frame("", Key::Escape);
    EXPECT_TRUE(HearsKeys());
    Frame("`", Key::Backquote);
    EXPECT_FALSE(HearsKeys());
    // Its button under the log, at the left.
    Click({25, 1280 - 785});
    EXPECT_TRUE(HearsKeys());
}

}  // namespace
}  // namespace engine
