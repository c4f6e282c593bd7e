#pragma once

#include <filesystem>
#include <optional>

#include "engine/math/Vectors.h"
#include "engine/render/Bitmap.h"

struct SDL_Window;

namespace engine {

/// A window with a current OpenGL ES 3 context. It must outlive the world that draws into it.
class Window {
public:
    struct Settings {
        std::string Title;
        /// Without one, the window is an upright phone that fits the desktop.
        std::optional<glm::ivec2> Size;
        /// Draws without a display.
        bool IsOffscreen = false;
    };

    /// Throws, naming the cause, when there is no display or no GL.
    explicit Window(const Settings& settings);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Reads a size such as "720x1280"; none for any other text, or a size that no window can have.
    static std::optional<glm::ivec2> ParseSize(const std::string& text);

    /// In pixels.
    glm::ivec2 Size() const;
    /// From window coordinates to pixels from the bottom left.
    Vec2 ToPixels(int x, int y) const;
    int RefreshRate() const;
    void SetIcon(const std::filesystem::path& png);

    void Present();
    /// What was drawn and not presented yet. Logs an error when GL has refused any call since the last capture.
    Bitmap Capture() const;
    /// Writes that into a PNG file. Throws when it cannot.
    void SaveShot(const std::filesystem::path& file) const { Capture().Save(file); }

private:
    struct Video {
        explicit Video(bool isOffscreen);
        ~Video();
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

}  // namespace engine
