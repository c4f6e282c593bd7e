/*
 * Turns command lines into input, frames and queries of the running world. Execute parses a line
 * and Run hands it to a method, many of which other code calls directly as well. Input is only fed
 * here, and the game sees it when a later frame runs; Step runs that frame, counts it for Clock
 * and raises the events around it. Stalls and waits in the background go to the world directly and
 * leave the frame count alone. Failures are thrown, and Execute turns them into replies.
 */
#include "playtest/Driver.h"

#include "engine/audio/AudioSystem.h"
#include "engine/console/Console.h"
#include "engine/console/DebugOverlay.h"
#include "engine/core/Time.h"
#include "engine/core/WallClockShift.h"
#include "engine/data/Resources.h"
#include "engine/platform/Input.h"
#include "engine/platform/Lifecycle.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "foundation/pause/PauseService.h"
#include "foundation/scenes/SceneLoadService.h"
#include "kit/dialog/IDialogService.h"
#include "model/levels/LevelController.h"
#include "playtest/Arguments.h"
#include "playtest/Look.h"
#include "playtest/LookAtRun.h"
#include "playtest/Tutorial.h"

namespace playtest {

namespace {

constexpr double FarthestPixel = 1e5;
constexpr double LongestRecording = 3600;
constexpr double LongestSide = 8192;
constexpr double LongestClockShift = 4e9;
// A touch stays down for at least this many frames, and as many follow its release.
constexpr int FramesPerTouch = 3;

void MoveFinger(Vec2 position) {
    Input::Get().Feed().MovePointer(FlipVertically(position));
}

void RequireForeground() {
    if (Lifecycle::Get().IsSuspended()) throw std::logic_error("the application is in the background");
}

// The pointer moves before it goes down, so the touch does not begin where the last one ended.
void PressAt(Vec2 position) {
    RequireForeground();
    MoveFinger(position);
    Input::Get().Feed().SetPointerDown(true);
}

// The whole time passes in a single tick, as in a long hitch. It bypasses Step, so Clock does not
// advance and no frame events are raised.
void Stall(double seconds) {
    RequireForeground();
    World::Current().Tick(seconds);
}

// Shifts add up: 3600 and then -3600 leave the clock where it was.
void ShiftWallClock(double seconds) {
    World::Get<WallClockShift>().Ticks += std::llround(seconds * Time::TicksPerSecond);
}

void SetInBackground(bool isInBackground) {
    // Otherwise a finger held while leaving would still be down on the return.
    if (isInBackground) Input::Get().Feed().ReleaseAll();
    Lifecycle::Get().SetFocus(!isInBackground);
    Lifecycle::Get().SetSuspended(isInBackground);
}

}  // namespace

Driver::Driver(int fps) : _fps(fps) {
    // The comparison adds one for an error and zero for other levels; `look` reports the sum since
    // the driver was made.
    Log::Listen(this, [this](LogLevel level, std::string_view) { _errors += level == LogLevel::Error; });
}

Json Driver::Execute(const std::string& line) {
    try {
        Json reply = Json::Object({{"ok", true}});
        Arguments arguments(line);
        Run(arguments.Word(), arguments, reply);
        return reply;
    } catch (const std::exception& error) {
        // A new object, so whatever the failed command had already put into its reply is dropped.
        return Json::Object({{"ok", false}, {"error", error.what()}});
    }
}

// Arguments are read, and the end of the line checked, before a command acts, so a line with too
// many words changes nothing.
void Driver::Run(const std::string& command, Arguments& arguments, Json& reply) {
    if (command == "wait") {
        Wait(arguments.Last(arguments.Seconds()));
    } else if (command == "tap") {
        // A digit or a minus sign means a position; anything else is a button's name, which may
        // contain spaces.
        arguments.IsNumberNext() ? Tap(arguments.Last(arguments.Pair(FarthestPixel))) : Tap(arguments.Rest());
    } else if (command == "drag") {
        // The pairs are read in separate statements because C++ does not fix the order in which a
        // call's arguments are evaluated.
        const Vec2 from = arguments.Pair(FarthestPixel);
        const Vec2 to = arguments.Pair(FarthestPixel);
        Drag(from, to, arguments.Last(arguments.Seconds()));
    } else if (command == "press") {
        // No frame runs here: the finger stays down over the following commands until `release`.
        PressAt(arguments.Last(arguments.Pair(FarthestPixel)));
    } else if (command == "release") {
        arguments.End();
        Input::Get().Feed().SetPointerDown(false);
    } else if (command == "stick") {
        HoldStick(arguments.Last(arguments.Pair(1)));
    } else if (command == "autoplay") {
        reply.Set("until", EnumName(Autoplay(arguments.Last(arguments.Seconds()))));
    } else if (command == "race") {
        StartRace(arguments.Last(arguments.Word()));
    } else if (command == "skip-tutorial") {
        arguments.End();
        SkipTutorial();
    } else if (command == "grant") {
        GrantLevel(arguments.Last(arguments.Word()));
    } else if (command == "wreck") {
        arguments.End();
        WreckCar();
    } else if (command == "stall") {
        Stall(arguments.Last(arguments.Seconds()));
    } else if (command == "clock") {
        ShiftWallClock(arguments.Last(arguments.Number(-LongestClockShift, LongestClockShift)));
    } else if (command == "resize") {
        const double width = arguments.Number(1, LongestSide);
        Screen::Get().Resize({width, arguments.Last(arguments.Number(1, LongestSide))});
    } else if (command == "console") {
        reply.Set("log", RunConsoleLine(arguments.Rest()));
    } else if (command == "look") {
        arguments.End();
        reply.Set("errors", _errors);
        reply.Set("seconds", Time::RealtimeSinceStartup());
        DescribeGame(reply);
    } else if (command == "shot") {
        Shot(arguments.Rest());
    } else if (command == "listen" || command == "listen-autoplay") {
        const double seconds = arguments.Seconds();
        if (command == "listen") return Listen(seconds, arguments.Rest());
        AutoplayEnd end = AutoplayEnd::Time;
        // If autoplay ends after 12 of 30 seconds, the wait below fills the other 18, so the
        // recording keeps its length.
        const double start = Clock();
        Listen(seconds, arguments.Rest(), [&] {
            end = Autoplay(seconds);
            // What follows an early end, under its dialog, is heard too.
            Wait(seconds - (Clock() - start));
        });
        reply.Set("until", EnumName(end));
    } else if (command == "background" || command == "foreground") {
        SetInBackground(arguments.Last(command == "background"));
    } else if (command == "quit") {
        arguments.End();
        Lifecycle::Get().RequestQuit();
    } else {
        throw std::invalid_argument(fmt::format("unknown command '{}'", command));
    }
}

void Driver::Step() {
    // After a request to quit, loops over Step still finish, but without running frames.
    if (Lifecycle::Get().IsQuitRequested()) return;
    // Counted before the events, so their listeners see a Clock that already includes this frame.
    ++_frames;
    World& world = World::Current();
    FrameBeginning.Raise();
    Lifecycle::Get().IsSuspended() ? world.Idle(1.0 / _fps) : world.Tick(1.0 / _fps);
    FrameEnded.Raise();
}

void Driver::Wait(double seconds) {
    // Time in the background passes in one piece, without frame events or a change of Clock.
    if (Lifecycle::Get().IsSuspended()) return World::Current().Idle(seconds);
    // Rounded to whole frames: at 60 a second, 0.02 seconds is one frame.
    for (auto frames = std::llround(seconds * _fps); frames > 0; --frames) Step();
}

void Driver::Tap(Vec2 position) {
    // A drag over no distance and time still holds the finger down for the shortest touch.
    Drag(position, position, 0);
}

void Driver::Tap(std::string_view buttonName) {
    const auto position = FindButton(buttonName);
    if (!position) throw std::invalid_argument(fmt::format("no tap reaches a button named '{}'", buttonName));
    Tap(*position);
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    PressAt(from);
    Step();
    // Half a second at 60 frames a second gives 30 moves after the frame of the press. The cap
    // keeps the conversion to int in range for very long drags.
    const int frames = std::max(FramesPerTouch - 1, static_cast<int>(std::lround(std::min(seconds * _fps, 1e9))));
    for (int frame = 1; frame <= frames; ++frame) {
        // The share is exactly 1 on the last frame, so the finger is lifted at the target.
        MoveFinger(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
    Input::Get().Feed().SetPointerDown(false);
    // Lets the game notice the release before another touch can begin.
    for (int frame = 0; frame < FramesPerTouch; ++frame) Step();
}

void Driver::HoldStick(Vec2 direction) {
    // Stays in force until another call changes it.
    Input::Get().Feed().Stick = direction;
}

AutoplayEnd Driver::Autoplay(double seconds) {
    RequireForeground();
    return _autoplayer.Play(seconds);
}

void Driver::StartRace(const std::string& levelName) {
    // An unknown level or an open dialog should stop the command before the tutorial and the pause
    // are touched, so both are looked up first.
    const Level level(Resources::Get<LevelConfig>(levelName));
    Container& services = World::Get<Scenes>().ApplicationContainer();
    if (services.Resolve<IDialogService>().HasActiveDialog()) throw std::runtime_error("a dialog is open");
    SkipTutorial();
    services.Resolve<PauseService>().Continue();
    services.Resolve<SceneLoadService>().LoadScene(EnumName(level.Config->SceneId), level, false);
    // Runs a frame after the load is asked for; the shooting range looks for the car as soon as
    // this returns.
    Step();
}

void Driver::Shot(const std::filesystem::path& file) {
    // Made at the first shot and kept, so later shots must have the same size, even after a
    // `resize`.
    if (!_window) _window.emplace(Window::Settings{.Size = Screen::Get().Size(), .IsOffscreen = true});
    if (_window->Size() != glm::ivec2(Screen::Get().Size())) {
        throw std::runtime_error("every picture has the size of the first");
    }
    World::Get<DebugOverlay>();
    World::Current().Draw();
    _window->SaveShot(file);
}

void Driver::Listen(double seconds, const std::filesystem::path& file, const std::function<void()>& pass) {
    if (seconds > LongestRecording) throw std::invalid_argument("a recording lasts an hour at most");
    auto& audio = World::Get<AudioSystem>();
    audio.StartCapture();
    pass ? pass() : Wait(seconds);
    // What was captured is then cut or padded with zeros to the asked length: 2 seconds at a rate
    // of 48000 with 2 channels make 192000 values.
    Samples heard = audio.StopCapture();
    // In the background no frames run and nothing is mixed: that time is silence.
    heard.Values.resize(std::llround(seconds * heard.Rate) * heard.Channels);
    WriteWav(file, heard);
}

Json Driver::RunConsoleLine(const std::string& line) {
    Json printed = Json::Array();
    const Tracked listener;
    // Takes lines of every level, so the reply holds whatever was logged while the line ran.
    Log::Listen(&listener, [&printed](LogLevel, std::string_view text) { printed.Push(text); });
    Console::Get().Execute(line);
    return printed;
}

}  // namespace playtest
