#pragma once

#include "engine/di/Container.h"
#include "foundation/pause/PauseService.h"
#include "model/counters/CountService.h"
#include "model/equipment/EquipmentConfig.h"
#include "playtest/Driver.h"
#include "support/EngineTest.h"
#include "support/Queries.h"

namespace model {
class LevelsModelContainer;
}

namespace app {

/// The whole game, played through the playtest driver in this process.
class GameTest : public EngineTest {
protected:
    ~GameTest() override { StopWorld(); }

    /// Starts the game, as a player does.
    void Launch();
    /// Quits, and starts the game again on the same saves that many seconds later.
    void Relaunch(double secondsLater = 0);

    /// Runs a driver command, which must succeed.
    Json Do(const std::string& line);
    /// Runs a driver command, which may fail.
    Json Try(const std::string& line);
    Json Look() { return Do("look"); }

    bool CanTap(std::string_view button) const;
    /// Waits until a tap reaches the button, then taps it. Throws when it does not come within that many seconds.
    void Tap(const std::string& button, double timeout = 10);

    /// A service of the current scene or of the application.
    template <class T>
    T& Resolve() const {
        return SceneContainer().Resolve<T>();
    }
    static Container& SceneContainer();
    CountableItem& Counter(CountableItemId id) const { return Resolve<CountService>()[id]; }
    PauseService& Pause() const { return Resolve<PauseService>(); }
    bool IsPaused() const { return Pause().IsPaused(); }
    LevelsModelContainer& Records() const;
    /// Gives the player a new item and puts it on the car, for the next run.
    void Equip(EquipmentId item, RarityTypeId rarity = RarityTypeId::Common) const;
    /// The sounds that play while the game runs that many seconds, by folder and name, such as "ui/open".
    std::set<std::string> SoundsDuring(double seconds);
    /// The gameplay and revenue events sent so far, one a line.
    static std::string AnalyticsText();

    /// Whether the game is launched for a player who has finished the tutorial.
    bool SkipsTutorial = true;

private:
    std::optional<playtest::Driver> _driver;
};

}  // namespace app
