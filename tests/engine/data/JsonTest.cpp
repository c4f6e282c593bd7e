/*
 * Checks that a bad read names the file, the path to the value and the reason, and that numbers
 * survive being written and read again.
 */
#include "engine/data/Json.h"

#include "engine/math/Color.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

NAMED_ENUM(Ground, Sand = 1, Snow, Test = 100500);

TEST(JsonTest, AMistakeNamesTheFileTheFieldAndTheReason) {
    const Json file = Json::Parse(R"({"Levels": [{"Ground": "Mud", "Waves": 1.5, "Sky": "blue"}]})", "levels.json");
    const Json& level = file["Levels"][0];
    // Each read is wrapped in a function so that it throws inside the matcher below. Some cases
    // sit on a border: 1e300 fits a double but not a float, and "b" may appear in both the outer
    // and the inner object, while "a" twice in one object may not.
    const std::vector<std::pair<std::function<void()>, std::string>> cases{
        {[&] { level.Get<Ground>("Ground"); }, "levels.json: Levels[0].Ground: 'Mud' is not one of Sand, Snow, Test"},
        {[&] { level.Get<int>("Waves"); }, "levels.json: Levels[0].Waves: expected a whole number"},
        {[&] { level.Get<Color>("Sky"); }, "levels.json: Levels[0].Sky: expected a colour"},
        {[&] { level.Get<int>("Boss"); }, "levels.json: Levels[0]: the field 'Boss' is missing"},
        {[&] { level.AllowOnly({"Ground", "Sky"}); }, "levels.json: Levels[0].Waves: unknown field"},
        {[] { Json::Parse("[1e300]", "big.json")[0].As<float>(); }, "big.json: [0]: the number is out of range"},
        {[] { Json::Parse("{\"a\":", "cut.json"); }, "cut.json: parse error at line 1"},
        {[] { Json::Parse(std::string(100'000, '['), "deep.json"); }, "deep.json: nested too deeply"},
        {[] { Json::Parse(R"({"a": {"b": 1}, "b": 2, "a": 3})", "two.json"); },
         "two.json: the field 'a' is there twice"},
    };
    for (const auto& [read, message] : cases) {
        EXPECT_THAT(read, testing::ThrowsMessage<JsonError>(testing::StartsWith(message)));
    }
}

TEST(JsonTest, WritesMembersInOrderWithExactNumbers) {
    // The tick count is above 2^53, so passing through a double would lose its final 1. The float
    // must come out as 0.1, without the digits that widening it to a double would add.
    const Json json = Json::Object({{"ticks", int64_t{640'290'960'000'000'001}}, {"part", 0.1f}, {"on", true}});
    EXPECT_EQ(json.Dump(), R"({"ticks":640290960000000001,"part":0.1,"on":true})");
    EXPECT_EQ(Json::Parse(json.Dump()), json);
}

}  // namespace
}  // namespace engine
