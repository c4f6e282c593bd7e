#pragma once

#include "engine/core/Event.h"
#include "engine/data/Json.h"
#include "engine/platform/Window.h"
#include "playtest/autoplay/Autoplayer.h"

namespace playtest {

using namespace app;

class Arguments;

/// Plays the running world from outside: one command line in, one JSON reply out. See docs/playtest.md.
/// It owns the GL context of `shot`, so it must outlive the world.
class Driver : public Tracked {
public:
    explicit Driver(int fps);

    /// Never throws: a failure is a reply with "ok" false.
    Json Execute(const std::string& line);

    /// Lets one frame's time pass.
    void Step();
    /// The seconds of all the frames so far.
    double Clock() const { return static_cast<double>(_frames) / _fps; }
    void Wait(double seconds);
    /// Positions are pixels from the top left.
    void Tap(Vec2 position);
    /// Throws when no tap would reach that button now.
    void Tap(std::string_view buttonName);
    void Drag(Vec2 from, Vec2 to, double seconds);
    void HoldStick(Vec2 direction);
    AutoplayEnd Autoplay(double seconds);
    /// Starts a run of the level, for free and whether it is unlocked or not.
    void StartRace(const std::string& levelName);
    void Shot(const std::filesystem::path& file);
    /// Lets the time pass, or `pass` run frames for as long, and writes what was heard into a WAV.
    void Listen(double seconds, const std::filesystem::path& file, const std::function<void()>& pass = {});

    /// Raised around every frame, whichever command runs it.
    Event<> FrameBeginning;
    Event<> FrameEnded;

private:
    void Run(const std::string& command, Arguments& arguments, Json& reply);
    Json RunConsoleLine(const std::string& line);

    int _fps;
    int64_t _frames = 0;
    int _errors = 0;
    Autoplayer _autoplayer{*this};
    std::optional<Window> _window;
};

}  // namespace playtest
