#include "engine/console/Console.h"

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
    EXPECT_EQ(Given, "2.5 Fuel");
}

TEST_F(ConsoleTest, CompletesNamesAndArguments) {
    EXPECT_THAT(Console::Get().Complete("gi"), testing::ElementsAre("Give me"));
    EXPECT_THAT(Console::Get().Complete("Give me m"), testing::ElementsAre("Give me Money", "Give me Metal"));
    EXPECT_THAT(Console::Get().Complete("Give me Fuel 1 "), testing::IsEmpty());
}

}  // namespace
}  // namespace engine
