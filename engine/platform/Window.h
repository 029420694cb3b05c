// The GL context and the picture of the screen, in a real window or with no display at all.
#pragma once

#include <string>

#include "engine/render/Graphics.h"
#include "engine/render/RenderTarget.h"

struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title;
    int width = 1024;
    int height = 768;
};

/// There is at most one at a time. The engine runs without any; it is needed only to draw.
class Window {
public:
    /// Opens no window: frames have whatever size the Screen has. Throws one clear line if there is no GL.
    Window();
    /// Opens a resizable window and gives the Screen its size. Also throws if there is no display.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    static Window* Current();
    bool IsVisible() const { return visible; }

    /// Draws the scene as it is now and, in a real window, shows it.
    FrameStats Draw();
    /// Draws and shows the scene only if it would not be the picture shown last: see Graphics::DrawIfChanged.
    std::optional<FrameStats> DrawIfChanged();
    /// The picture as it was last drawn.
    Image Shown() const { return target.Read(); }
    /// Shows the last picture again, as after the system drew over the window.
    void ShowAgain();
    /// Draws the same geometry in one plain material, unseen, for comparisons of cost.
    FrameStats DrawPlain();
    /// Returns when the GL has done all that it was given.
    void Finish();
    /// Draws the scene as it is now and returns the picture.
    Image Capture();

    void SetIcon(const Image& icon);
    /// Gives the Screen the window's present size in pixels.
    void SyncScreenSize();
    /// Turns a place in the window, as events give it, into a screen point, and back.
    Vec2 ToScreen(Vec2 place) const;
    Vec2 FromScreen(Vec2 point) const;

private:
    void Open(const WindowOptions& options);
    void Close();
    Vec2 SizeInPlaces() const;

    bool visible = false;
    SDL_Window* window = nullptr;
    void* context = nullptr;
    RenderTarget target;
};

/// A picture of the screen as it is now, by the open Window or else by one opened for the purpose.
Image CaptureScreen();

}  // namespace engine
