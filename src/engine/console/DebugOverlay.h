#pragma once

#include <deque>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

/// The testers' screens over the game: the console with its log, and the frame-rate and memory figures.
class DebugOverlay : public System {
public:
    DebugOverlay();
    ~DebugOverlay() override;

    /// From now on the ` key, or the tab at the screen's left edge, opens the console.
    void EnableConsole();

private:
    class Gui;
    struct Line {
        LogLevel Level;
        std::string Text;
    };

    void ReadInput();
    void Draw();
    void DrawStats() const;
    void DrawConsoleTab();
    void DrawConsole();
    void DrawCommandLine();

    std::unique_ptr<Gui> _gui;
    std::deque<Line> _log;
    std::vector<std::string> _history;
    size_t _historyPosition = 0;
    std::array<char, 256> _typed{};
    /// Entered while drawing, which must not change the game; run in the next frame.
    std::optional<std::string> _entered;
    float _frameTime = 1 / 60.f;
    bool _hasConsole = false;
    bool _isOpen = false;
    bool _hasNewLines = false;
};

}  // namespace engine
