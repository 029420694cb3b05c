/*
 * Brings up SDL video and an OpenGL ES 3.0 context, in a visible or a hidden window, and draws
 * pictures into `target`, which ShowAgain puts on a visible window. `current` allows one Window at
 * a time. Close copes with a half-opened window, because Open calls it before throwing: a
 * constructor that throws never reaches the destructor.
 */
#include "engine/platform/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"

namespace engine {
namespace {

constexpr int MinimumWidth = 480, MinimumHeight = 360;

Window* current = nullptr;

/// Pins every library that is loaded now. Unloading the GL driver would strand what it keeps in its globals, which the
/// leak checker then blames on us; and the next window opens faster.
void KeepDriverLoaded() {
    std::vector<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* list) {
            static_cast<std::vector<std::string>*>(list)->push_back(library->dlpi_name);
            return 0;
        },
        &libraries);
    // RTLD_NOLOAD loads nothing new; together with RTLD_NODELETE it marks a library already in
    // memory to stay until the process ends.
    for (const std::string& library : libraries) dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

void StartVideo(bool visible) {
    // A visible window lets SDL turn SIGINT and SIGTERM into a quit event; without one they keep
    // their usual effect.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, visible ? "0" : "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    // Otherwise a touch would also arrive as a mouse event and be injected twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
#ifdef __gnu_linux__
    // Without this folder Wayland cannot work, and trying it prints a complaint of its own.
    if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,offscreen");
#endif
    // Override priority beats an SDL_VIDEODRIVER set in the environment. The hint is reset after
    // the start so that a visible window opened later can get a real driver.
    if (!visible) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!visible) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) throw Error("cannot open the display: {}", SDL_GetError());
}

/// Without a display SDL falls back on these drivers and says nothing.
bool HasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy";
}

}  // namespace

Window::Window() {
    Open({.width = 16, .height = 16});
}

Window::Window(const WindowOptions& options) : visible(true) {
    Open(options);
    SDL_SetWindowMinimumSize(window, MinimumWidth, MinimumHeight);
    SDL_GL_SetSwapInterval(0);  // the loop keeps its own pace, whatever the display's rate
    SyncScreenSize();
}

Window::~Window() {
    Close();
}

Window* Window::Current() {
    return current;
}

void Window::Open(const WindowOptions& options) {
    // Checked before anything is started, so that the window already open is left untouched.
    if (current) throw Error("a window is open already");
    StartVideo(visible);
    if (visible && !HasDisplay()) {
        Close();
        throw Error("cannot open a window: there is no display (is DISPLAY or WAYLAND_DISPLAY set?)");
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);

    const Uint32 flags = visible ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                              options.height, flags | SDL_WINDOW_OPENGL);
    if (window) context = SDL_GL_CreateContext(window);
    if (!context) {
        // Built before Close, whose SDL calls could replace the error text. If the window failed,
        // the context is null too, so one test covers both.
        const Error error("cannot draw: OpenGL ES 3.0 is not available ({})", SDL_GetError());
        Close();
        throw error;
    }
    KeepDriverLoaded();
    current = this;
}

void Window::Close() {
    // Comes first, while the context still exists: `target`, a member, is destroyed only after the
    // destructor's body, when the context is gone.
    GpuObject::ForgetAll();
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    current = nullptr;
}

FrameStats Window::Draw() {
    const FrameStats stats = Graphics::Draw(target);
    ShowAgain();
    return stats;
}

std::optional<FrameStats> Window::DrawIfChanged() {
    const auto stats = Graphics::DrawIfChanged(target);
    if (stats) ShowAgain();
    return stats;
}

void Window::ShowAgain() {
    // An expose event can come before the first picture is drawn.
    if (!visible || target.Width() == 0) return;
    target.Show();
    SDL_GL_SwapWindow(window);
}

FrameStats Window::DrawPlain() {
    return Graphics::DrawPlain(target);
}

void Window::Finish() {
    glFinish();
}

Image Window::Capture() {
    Graphics::Draw(target);
    return target.Read();
}

void Window::SetIcon(const Image& icon) {
    // The surface borrows the icon's pixels, and SDL makes its own copy for the window, so the
    // surface can be freed at once.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(icon.Pixels().data()), icon.Width(), icon.Height(), 32,
                                           icon.Width() * int(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

void Window::SyncScreenSize() {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    // A size of zero is not passed on, since FromScreen divides by the Screen's size.
    if (visible && width > 0 && height > 0) Screen::SetSize(width, height);
}

/// On a dense display this is less than the size in pixels.
Vec2 Window::SizeInPlaces() const {
    glm::ivec2 size(0);
    SDL_GetWindowSize(window, &size.x, &size.y);
    // At least 1, as ToScreen divides by it.
    return glm::max(size, 1);
}

Vec2 Window::ToScreen(Vec2 place) const {
    // Half a place is added to aim at its middle: in a window of 100 by 100 places with a Screen
    // of 200 by 200, place (0, 0) gives (1, 199).
    const Vec2 fraction = (place + 0.5f) / SizeInPlaces();
    return Vec2(fraction.x, 1 - fraction.y) * Screen::Size();
}

Vec2 Window::FromScreen(Vec2 point) const {
    const Vec2 fraction = point / Screen::Size();
    return Vec2(fraction.x, 1 - fraction.y) * SizeInPlaces();
}

Image CaptureScreen() {
    return current ? current->Capture() : Window().Capture();
}

}  // namespace engine
