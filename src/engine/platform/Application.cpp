/*
 * Drives the world from SDL's events. Each turn of the main loop drains the event queue into the
 * input, screen and lifecycle systems, ticks and draws the world, presents the frame and sleeps
 * until the next is due. Requests travel the other way: the device raises an event, and the
 * handlers subscribed in the constructor carry it out through SDL. While the lifecycle is
 * suspended the loop draws nothing and only waits for events and idles the world.
 */
#include "engine/platform/Application.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/data/FileWriter.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/Lifecycle.h"
#include "engine/platform/Screen.h"
#include "engine/render/gl/Program.h"

namespace engine {

namespace {

using SteadyClock = std::chrono::steady_clock;

/// By the key's place on the keyboard, so that WASD works in every layout. In the order of Key.
constexpr std::array<SDL_Scancode, static_cast<size_t>(Key::Count)> Scancodes{
    SDL_SCANCODE_LEFT,   SDL_SCANCODE_RIGHT,     SDL_SCANCODE_UP,  SDL_SCANCODE_DOWN,  SDL_SCANCODE_W,
    SDL_SCANCODE_A,      SDL_SCANCODE_S,         SDL_SCANCODE_D,   SDL_SCANCODE_SPACE, SDL_SCANCODE_ESCAPE,
    SDL_SCANCODE_RETURN, SDL_SCANCODE_BACKSPACE, SDL_SCANCODE_TAB, SDL_SCANCODE_GRAVE};

/// The device's vibrator, where it has one.
class Vibrator : public System {
public:
    Vibrator() {
        // Any failed step leaves _haptic null, which Play takes to mean that there is no vibrator.
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) _haptic.reset(SDL_HapticOpen(0));
        // SDL plays a rumble only on a device that this call has prepared, so one that refuses it
        // is closed again.
        if (_haptic && SDL_HapticRumbleInit(_haptic.get()) != 0) _haptic.reset();
    }

    void Play(HapticPattern pattern) const {
        struct Pulse {
            float Strength;
            uint32_t Milliseconds;
        };
        // In the order of HapticPattern.
        constexpr std::array<Pulse, 9> Pulses{
            {{0.3f, 15}, {0.6f, 90}, {0.8f, 140}, {1, 260}, {0.3f, 30}, {0.6f, 60}, {1, 120}, {1, 30}, {0.25f, 120}}};
        const auto index = static_cast<size_t>(pattern);
        // HapticPattern::None has the index 9, one past the table's end, so the bound check drops
        // it. Success has 1 and plays at strength 0.6 for 90 ms.
        if (!_haptic || index >= Pulses.size()) return;
        SDL_HapticRumblePlay(_haptic.get(), Pulses[index].Strength, Pulses[index].Milliseconds);
    }

private:
    std::unique_ptr<SDL_Haptic, decltype(&SDL_HapticClose)> _haptic{nullptr, &SDL_HapticClose};
};

}  // namespace

// Members are built in the order of their declaration, so the window and its GL context stand
// before the world does. They are destroyed in reverse, so the world goes while SDL is still
// running.
Application::Application(const Window::Settings& window, WorldOptions world)
    : _window(window), _world(std::move(world)) {
    gl::CheckShaders();
    Screen::Get().Resize(_window.Size());
    Screen::Get().RefreshRate = _window.RefreshRate();
    World::Get<AudioSystem>().OpenDevice();
    World::Get<FileWriter>();

    Device& device = Device::Get();
    device.SystemMemoryMb = SDL_GetSystemRAM();
    device.SystemLanguage = SystemLanguage();
    device.Vibrated.Subscribe(this, [](HapticPattern pattern) { World::Get<Vibrator>().Play(pattern); });
    device.UrlOpened.Subscribe(this, [](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
    });
}

// Asks SDL first, which also makes the folder. If it returns null, the path is put together from
// XDG_DATA_HOME or else HOME, and is only named here, not made: HOME=/home/player and the name
// "demo" give /home/player/.local/share/demo. With neither variable set it throws.
std::filesystem::path Application::UserDataDir(const std::string& applicationName) {
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", applicationName.c_str()), &SDL_free);
    if (path) return path.get();

    // SDL names no folder that it cannot make, as on a full disk. The game plays on, and makes it once it can.
    if (const char* data = std::getenv("XDG_DATA_HOME")) return std::filesystem::path(data) / applicationName;
    if (const char* home = std::getenv("HOME")) return std::filesystem::path(home) / ".local/share" / applicationName;
    throw std::runtime_error(fmt::format("Cannot find the data folder ({}); name one with --data-dir", SDL_GetError()));
}

std::string Application::SystemLanguage() {
    // The list ends with an entry whose language is null, so checking the first entry covers an
    // empty list too. The result is copied into a string before the list is freed.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), &SDL_free);
    return locales && locales->language ? locales->language : "en";
}

void Application::Run() {
    const Lifecycle& lifecycle = Lifecycle::Get();
    auto frameStart = SteadyClock::now();
    // Moves frameStart to now and returns the seconds since its last value, so each stretch of
    // time is counted once, by either Idle or Tick. The first Tick after a suspension therefore
    // gets only the time since the last Idle.
    const auto takeElapsed = [&frameStart] {
        const auto before = std::exchange(frameStart, SteadyClock::now());
        return std::chrono::duration<double>(frameStart - before).count();
    };

    while (!lifecycle.IsQuitRequested()) {
        SDL_Event event;
        if (lifecycle.IsSuspended()) {
            // With a timeout, because a signal is noticed only when the wait ends.
            const bool hasEvent = SDL_WaitEventTimeout(&event, 250) != 0;
            _world.Idle(takeElapsed());
            // SDL fills the event only when the wait did not time out.
            if (hasEvent) Handle(event);
            continue;
        }

        while (SDL_PollEvent(&event)) Handle(event);
        // What the game changes on Screen during a tick reaches SDL here, in the next frame.
        ApplyScreenSettings();
        _world.Tick(takeElapsed());
        _world.Draw();
        _window.Present();

        // Frames beyond the display's own rate would never be seen.
        const Screen& screen = Screen::Get();
        // A target of 0 or less, such as NoFrameRateCap, means the display's own rate. On a 60 Hz
        // display a target of 30 gives 30, and one of 120 gives 60.
        const int rate =
            screen.TargetFrameRate > 0 ? std::min(screen.TargetFrameRate, screen.RefreshRate) : screen.RefreshRate;
        // Counted from frameStart, which was taken just before Tick, so the frame's own work
        // shortens the sleep, and a time already past does not wait at all. At 60 the sleep ends
        // 16,666 - 200 = 16,466 microseconds after frameStart. The rate must never be 0, as it is
        // a divisor.
        std::this_thread::sleep_until(frameStart + std::chrono::microseconds(1'000'000 / rate - 200));
    }
}

void Application::Handle(const SDL_Event& event) {
    // SDL turns the first finger on a touch screen into these mouse events too.
    Input::Devices& input = Input::Get().Feed();
    switch (event.type) {
        case SDL_QUIT: Lifecycle::Get().RequestQuit(); break;
        // A change here raises PauseChanged, on which Preferences saves.
        case SDL_APP_WILLENTERBACKGROUND: Lifecycle::Get().SetSuspended(true); break;
        case SDL_APP_DIDENTERFOREGROUND: Lifecycle::Get().SetSuspended(false); break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event.window.event); break;
        case SDL_MOUSEMOTION: input.MovePointer(_window.ToPixels(event.motion.x, event.motion.y)); break;
        // Added up, because several wheel events can arrive in one frame. BeginFrame sets it back
        // to 0.
        case SDL_MOUSEWHEEL: input.Scroll += event.wheel.preciseY; break;
        case SDL_TEXTINPUT: input.Text += event.text.text; break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            // The position goes first, because SetPointerDown queues a copy of it with the press.
            input.MovePointer(_window.ToPixels(event.button.x, event.button.y));
            input.SetPointerDown(event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key sends further key-down events, which would make one press count again in
            // later frames.
            if (event.key.repeat) break;
            // The place in the table is the value of Key: SDL_SCANCODE_W stands at 4, as does
            // Key::W. Keys outside the table are ignored.
            if (const auto found = std::ranges::find(Scancodes, event.key.keysym.scancode); found != Scancodes.end()) {
                input.SetKey(static_cast<Key>(found - Scancodes.begin()), event.type == SDL_KEYDOWN);
            }
            break;
        default: break;
    }
}

void Application::HandleWindowEvent(int kind) {
    Lifecycle& lifecycle = Lifecycle::Get();
    switch (kind) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: Screen::Get().Resize(_window.Size()); break;
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: Screen::Get().RefreshRate = _window.RefreshRate(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: lifecycle.SetFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The key-up events that follow go to another window, so a key held now would
            // otherwise stay down.
            Input::Get().Feed().ReleaseAll();
            lifecycle.SetFocus(false);
            break;
        // Several of these events can come for one action. SetSuspended raises its event only when
        // the state really changes.
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: lifecycle.SetSuspended(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: lifecycle.SetSuspended(false); break;
        default: break;
    }
}

void Application::ApplyScreenSettings() const {
    const Screen& screen = Screen::Get();
    screen.NeverSleeps ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    // The hint is a list separated by spaces, so landscape allows the phone to be turned either
    // way.
    SDL_SetHint(SDL_HINT_ORIENTATIONS,
                screen.Orientation == ScreenOrientation::Portrait ? "Portrait" : "LandscapeLeft LandscapeRight");
}

}  // namespace engine
