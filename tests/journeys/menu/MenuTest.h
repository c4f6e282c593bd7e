/*
 * Starts the game, accepts the consent screen and waits until the start button can be tapped, so a
 * test body begins on the main page. Its helpers tap buttons by name and then run the game on,
 * because the animations and dialogs a tap brings need game time to finish.
 */
#pragma once

#include "engine/canvas/CanvasQueries.h"
#include "engine/scene/Scenes.h"
#include "foundation/scenes/SceneLoadService.h"
#include "kit/dialog/DialogView.h"
#include "model/quests/QuestsService.h"
#include "support/GameTest.h"
#include "ui/menu/MainMenuSceneRoot.h"
#include "ui/menu/badges/Notification.h"

namespace app {

/// The whole game, at rest on the menu's main page.
class MenuTest : public GameTest {
protected:
    void SetUp() override {
        Launch();
        Tap("consent/accept");
        AwaitMenu();
    }

    void AwaitMenu() {
        RunUntil([this] { return CanTap("main/start"); }, 20);
        RunFor(1);
    }

    void Restart() {
        Relaunch();
        AwaitMenu();
    }

    /// Taps, and lets what the tap set moving come to rest.
    void Press(const std::string& button) {
        Tap(button);
        RunFor(1);
    }

    void WatchVideo(const std::string& button) {
        Tap(button);
        RunFor(7);
    }

    // Throws std::bad_cast when the current scene's root is another type, so call it only in the
    // menu.
    static MainMenuSceneRoot& Menu() { return dynamic_cast<MainMenuSceneRoot&>(*SceneRoot::Current()); }
    static std::string SceneName() { return World::Get<Scenes>().ActiveName(); }
    float Balance(CountableItemId id) const { return Counter(id).Amount(); }

    // The list is taken before the quests are saved, so its first count entries are the completed
    // ones; a count beyond its size throws.
    std::vector<Quest*> CompleteQuests(LevelId level, size_t count) const {
        auto& service = Resolve<QuestsService>();
        const std::vector<Quest*> quests = service.GetSortedQuestsForScene(level);
        for (size_t i = 0; i < count; ++i) service.SaveCompletedQuest(*quests.at(i));
        return quests;
    }

    static bool TabHasBadge(size_t tab) {
        const auto tabs = Menu().NavBar().ActiveMainMenuNavigationButtons();
        return tabs.at(tab)->Object().GetInChildren<Notification>()->IsVisible();
    }

    static bool IsShown(std::string_view text) {
        return std::ranges::count(ShownTexts(), text, &ShownText::Content) > 0;
    }
};

}  // namespace app
