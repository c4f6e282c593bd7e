/*
 * Plays the game through driver commands and looks at the result through its services, scene
 * objects and files. Launch starts it in the current world, while Relaunch first replaces that
 * world. Do and Tap throw when a command fails, which ends the test there, and Try hands the
 * failure to the caller.
 */
#include "support/GameTest.h"

#include "app/Game.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Files.h"
#include "engine/scene/Scenes.h"
#include "kit/data/IDataService.h"
#include "model/equipment/EquipmentService.h"
#include "model/levels/LevelsModelContainer.h"
#include "playtest/Look.h"

namespace app {

void GameTest::Launch() {
    StartGame();
    if (SkipsTutorial) Do("skip-tutorial");
}

void GameTest::Relaunch(double secondsLater) {
    RestartWorld(secondsLater);
    Launch();
}

Json GameTest::Do(const std::string& line) {
    Json reply = Try(line);
    if (!reply.Get<bool>("ok")) throw std::runtime_error(line + ": " + reply.Get<std::string>("error"));
    return reply;
}

Json GameTest::Try(const std::string& line) {
    // Made on the first command, so a test that wants another Fps has to set it before then.
    if (!_driver) _driver.emplace(Fps);
    return _driver->Execute(line);
}

bool GameTest::CanTap(std::string_view button) const {
    return playtest::FindButton(button).has_value();
}

void GameTest::Tap(const std::string& button, double timeout) {
    // A button that is still sliding in would be gone from under the finger.
    std::optional<Vec2> before;
    // Two looks a frame apart must find the button less than 2 units from where it was, so the
    // first sight never suffices. A timeout is not checked here, because the tap itself then fails
    // and throws.
    RunUntil(
        [&] {
            const auto now = playtest::FindButton(button);
            const auto last = std::exchange(before, now);
            return now && last && glm::distance(*now, *last) < 2;
        },
        timeout);
    Do("tap " + button);
}

Container& GameTest::SceneContainer() {
    return World::Get<Scenes>().SceneContainer();
}

LevelsModelContainer& GameTest::Records() const {
    return Resolve<IDataService>().Models().Resolve<LevelsModelContainer>();
}

void GameTest::Equip(EquipmentId item, RarityTypeId rarity) const {
    Resolve<EquipmentService>().CreateNewEquipment(item, rarity, 0)->Activate();
}

std::set<std::string> GameTest::SoundsDuring(double seconds) {
    std::set<std::string> sounds;
    for (int frame = 0; frame < seconds * Fps; ++frame) {
        for (const AudioSource* source : FindAll<AudioSource>()) {
            // Looks ahead of each frame, so a sound that the last frame starts is not reported.
            if (!source->IsPlaying() || !source->Clip()) continue;
            const std::filesystem::path& file = source->Clip()->File();
            // A clip from "ui/open.wav" becomes "ui/open".
            sounds.insert((file.parent_path().filename() / file.stem()).string());
        }
        RunFrames(1);
    }
    return sounds;
}

std::string GameTest::AnalyticsText() {
    return ReadFile(DataPath("analytics.jsonl")).value_or("");
}

}  // namespace app
