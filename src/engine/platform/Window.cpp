/*
 * Opens an SDL window with an OpenGL ES 3.0 context, presents its frames and can read one back as
 * a picture. Video starts SDL first, then the window is made and then its context, and a failure
 * at any of these steps throws. Size, ToPixels and RefreshRate ask SDL anew at each call, so they
 * stay right when the window is resized or moves to another display.
 */
#include "engine/platform/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <stb_image.h>

#include "engine/core/Log.h"

namespace engine {

namespace {

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

// Picks the largest 9:16 window that suits the desktop, up to 1280 high. On 1920 by 1080 the
// limits are 1280, 972 and 3413, so it is 546 by 972. The last limit keeps the width within the
// desktop's.
glm::ivec2 PhoneSizeForDesktop() {
    SDL_Rect desktop{.w = 1920, .h = 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const int height = std::min({1280, desktop.h * 9 / 10, desktop.w * 16 / 9});
    return {height * 9 / 16, height};
}

}  // namespace

Window::Video::Video(bool isOffscreen) {
    if (isOffscreen) {
        // The override priority wins even over a driver named in the environment, which a plain
        // hint would not.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // SDL then leaves SIGINT and SIGTERM alone instead of turning them into SDL_QUIT.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("Cannot open a display");

    // Left to itself SDL falls back to a window that nobody can see.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // With the hint set, here or in the environment, a hidden driver was asked for and is
    // accepted.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // A constructor that throws gets no destructor call, so SDL is shut down here.
        SDL_Quit();
        throw std::runtime_error("Cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY names a running one");
    }
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const Settings& settings)
    : _video(settings.IsOffscreen), _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
    // SDL chooses the window's pixel format from these attributes, so they must be set before the
    // window is made.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const glm::ivec2 size = settings.Size ? *settings.Size : PhoneSizeForDesktop();
    _window.reset(SDL_CreateWindow(settings.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                   size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!_window) Fail("Cannot open an OpenGL ES 3.0 window");
    _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context) Fail("Cannot get an OpenGL ES 3.0 context");
    SDL_GL_SetSwapInterval(1);
}

std::optional<glm::ivec2> Window::ParseSize(const std::string& text) {
    glm::ivec2 size;
    char extra = 0;
    // The last field matches only if text follows the second number, which makes the count 3 and
    // refuses "720x1280px". Four digits at most are read, so "12800x720" stops at the second 0,
    // where an x is due.
    if (std::sscanf(text.c_str(), "%4dx%4d%c", &size.x, &size.y, &extra) != 2) return std::nullopt;
    // Clamping changes nothing only when both sides are from 16 to 8192.
    return size == glm::clamp(size, 16, 8192) ? std::optional(size) : std::nullopt;
}

glm::ivec2 Window::Size() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return size;
}

// SDL counts points from the top left, the game pixels from the bottom left. With 360 by 640
// points and 720 by 1280 pixels, (90, 160) turns into (90, 480) and then (180, 960).
Vec2 Window::ToPixels(int x, int y) const {
    glm::ivec2 points;
    SDL_GetWindowSize(_window.get(), &points.x, &points.y);
    return Vec2(x, points.y - y) * Vec2(Size()) / Vec2(glm::max(points, 1));
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode);
    // SDL gives 0 for an unknown rate, and the frame loop divides by this value.
    return mode.refresh_rate > 0 ? mode.refresh_rate : 60;
}

void Window::SetIcon(const std::filesystem::path& png) {
    int width = 0, height = 0;
    stbi_uc* pixels = stbi_load(png.c_str(), &width, &height, nullptr, 4);
    if (!pixels) return;
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window.get(), icon);
    // The surface only borrows the pixels, so it is freed before them.
    SDL_FreeSurface(icon);
    stbi_image_free(pixels);
}

void Window::Present() {
    SDL_GL_SwapWindow(_window.get());
}

Bitmap Window::Capture() const {
    Bitmap picture(Size());
    const int width = picture.Size.x;
    // Framebuffer 0 is the window's own. Its content is generally undefined after a swap, so a
    // capture belongs before Present.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, width, picture.Size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels.data());
    // A refused call is skipped in silence. Asking stalls the driver, so it is done only here, where it waits anyway.
    if (const GLenum error = glGetError(); error != GL_NO_ERROR)
        Log::Error("OpenGL refused a call (error {:#x})", error);
    // Blending leaves arbitrary alpha behind, which would make the picture partly transparent.
    for (glm::u8vec4& pixel : picture.Pixels) pixel.a = 255;

    // GL's rows run from the bottom.
    for (int top = 0, bottom = picture.Size.y - 1; top < bottom; ++top, --bottom) {
        // Of 5 rows, 0 changes places with 4 and 1 with 3, while row 2 stays.
        std::swap_ranges(&picture.At(0, top), &picture.At(0, top) + width, &picture.At(0, bottom));
    }
    return picture;
}

}  // namespace engine

#if __has_feature(address_sanitizer)
// The GL driver and D-Bus do not free all they allocate. The leak check can tell their blocks from ours only while they
// stay loaded.
extern "C" int dlclose(void*) {
    // Reports success but unloads nothing.
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer hides a leak when a name in its call stack matches one of these patterns.
    return "leak:_dri.so\nleak:libEGL_mesa\nleak:libGLX_mesa\nleak:libdbus-1\n";
}
#endif
