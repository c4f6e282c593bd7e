#pragma once

#include "engine/core/World.h"
#include "engine/platform/Window.h"

union SDL_Event;

namespace engine {

/// A world in a real window: feeds it the operating system's events and draws its frames under the frame-rate cap.
class Application : public Tracked {
public:
    Application(const Window::Settings& window, WorldOptions world);

    /// The folder that the operating system keeps for this player's data.
    static std::filesystem::path UserDataDir(const std::string& applicationName);
    /// Such as "en".
    static std::string SystemLanguage();

    Window& GetWindow() { return _window; }
    /// Runs frames until the window is closed, a signal arrives or the game asks to quit.
    void Run();

private:
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    void ApplyScreenSettings() const;

    Window _window;
    World _world;
};

}  // namespace engine
