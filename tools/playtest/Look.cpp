/*
 * Describes the state of the running game as JSON and finds the buttons a tap can reach.
 * DescribeGame asks the active scene's container for the services and lets a helper turn each
 * one's data into an array or object. Positions leave here in the driver's pixels, counted from
 * the top, so a reported point can be sent straight back as a tap.
 */
#include "playtest/Look.h"

#include "engine/canvas/CanvasQueries.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/Scenes.h"
#include "foundation/pause/PauseService.h"
#include "kit/data/IDataService.h"
#include "kit/dialog/DialogView.h"
#include "kit/dialog/IDialogService.h"
#include "model/counters/CountService.h"
#include "model/equipment/EquipmentService.h"
#include "model/levels/LevelsModelContainer.h"
#include "playtest/LookAtRun.h"
#include "playtest/Tutorial.h"

namespace playtest {

namespace {

Json DescribeButtons() {
    Json buttons = Json::Array();
    for (const ReachableButton& button : ReachableButtons()) {
        // Flipped first and then rounded: at a height of 1920, a point 1800.4 from the bottom is
        // reported as 120.
        const glm::ivec2 point = glm::round(FlipVertically(button.Point));
        buttons.Push(Json::Object({{"name", button.Name}, {"x", point.x}, {"y", point.y}}));
    }
    return buttons;
}

Json DescribeTexts() {
    Json texts = Json::Array();
    for (const ShownText& text : ShownTexts()) {
        texts.Push(Json::Object({{"text", text.Content}, {"fits", text.Fits}, {"translated", text.Translated}}));
    }
    return texts;
}

Json DescribeDialogs(const IDialogService& dialogs) {
    Json names = Json::Array();
    for (const Ref<DialogView>& dialog : dialogs.ActiveDialogs()) names.Push(dialog->Name());
    return names;
}

Json DescribeCounters(CountService& counts) {
    Json counters = Json::Object();
    for (const CountableItem& item : counts.CountableItems()) {
        const float amount = item.Amount();
        // Whole amounts are written as integers, so 1500 has no fraction while 0.5 keeps its own.
        // The limit keeps the conversion within 64 bits, whose largest value is about 9.2e18, and
        // sends infinity down the other way.
        const bool isWhole = amount == std::trunc(amount) && amount < 1e18f;
        counters.Set(EnumName(item.Id()), isWhole ? Json(static_cast<int64_t>(amount)) : Json(amount));
    }
    return counters;
}

Json DescribeEquipment(const EquipmentService& equipment) {
    Json items = Json::Array();
    for (const EquipmentPtr& item : equipment.AllEquipment()) {
        items.Push(Json::Object({{"id", EnumName(item->Id())},
                                 {"rarity", EnumName(item->RarityId())},
                                 {"level", item->Level()},
                                 {"equipped", item->IsActive()},
                                 {"new", item->IsReceivedRecently()}}));
    }
    return items;
}

Json DescribeUnlocked(const IDataService& data) {
    Json names = Json::Array();
    for (const LevelDataModel& level : data.Models().Resolve<LevelsModelContainer>().LevelsModels()) {
        // Locked levels are left out, so a name's absence is what tells that a level is locked.
        if (level.IsLevelUnlocked) names.Push(EnumName(level.LevelId));
    }
    return names;
}

}  // namespace

void DescribeGame(Json& reply) {
    reply.Set("scene", World::Get<Scenes>().ActiveName());
    // The container belongs to the scene that is active now, so it is fetched anew on every call.
    Container& container = World::Get<Scenes>().SceneContainer();
    reply.Set("dialogs", DescribeDialogs(container.Resolve<IDialogService>()));
    reply.Set("paused", container.Resolve<PauseService>().IsPaused());
    reply.Set("objects", World::Get<SceneGraph>().ObjectCount());
    reply.Set("buttons", DescribeButtons());
    reply.Set("texts", DescribeTexts());
    reply.Set("counters", DescribeCounters(container.Resolve<CountService>()));
    reply.Set("equipment", DescribeEquipment(container.Resolve<EquipmentService>()));
    reply.Set("unlocked", DescribeUnlocked(container.Resolve<IDataService>()));
    // Writes its own keys into the reply, unlike the helpers above, whose results are set here.
    DescribeTutorial(reply);
    reply.Set("run", DescribeRun());
}

std::optional<Vec2> FindButton(std::string_view name) {
    // Kept in a local because `found` points into it.
    const std::vector buttons = ReachableButtons();
    // The name must match exactly, and the first of several buttons with the same name wins.
    const auto found = std::ranges::find(buttons, name, &ReachableButton::Name);
    return found == buttons.end() ? std::nullopt : std::optional(FlipVertically(found->Point));
}

Vec2 FlipVertically(Vec2 position) {
    // Its own inverse, so it serves both directions: at a height of 1920, 100 becomes 1820 and
    // 1820 becomes 100. The height is the current one, so positions from before a resize no longer
    // fit.
    return {position.x, Screen::Get().Size().y - position.y};
}

}  // namespace playtest
