// The picture that a frame is drawn into. It exists apart from any window, so it can have any size.
#pragma once

#include <future>
#include <memory>

#include "engine/render/GpuObject.h"
#include "engine/render/Image.h"

namespace engine {

/// It has a multisampled surface for smooth edges and a plain one for the result. Widgets bring their own smooth edges
/// and go straight onto the plain one, which halves their cost. All of this needs a GL context.
///
/// Where the driver can read the samples of a picture (OpenGL ES 3.1), a shader of our own averages them: it is
/// compiled and cached like any other, while a software driver builds its own means of averaging afresh in each run,
/// which costs the first frame several times what the frame itself does.
class RenderTarget {
    struct Surface {
        GpuObject framebuffer, color, depth;
    };

public:
    /// The driver's memory for the surfaces, which it clears as it makes it: at the size of a screen, that takes a
    /// frame several milliseconds. A context that shares objects with the drawing one can make it on another thread;
    /// framebuffers are each context's own, so the drawing one attaches it.
    class Storage {
    public:
        /// In the current context. Made `elsewhere` than in the drawing one, it is only handed over once the driver has
        /// done making it.
        Storage(int width, int height, bool elsewhere = false);
        ~Storage();
        Storage(const Storage&) = delete;
        Storage& operator=(const Storage&) = delete;

    private:
        friend class RenderTarget;
        Storage(int width, int height, bool elsewhere, bool smoothIsReadable);

        int width = 0, height = 0;
        bool smoothIsReadable = false;  ///< its colour is a picture that a shader can read sample by sample
        Surface smooth, plain;          ///< the framebuffers are added by the drawing context
        void* made = nullptr;           ///< what the driver passes once it has made the rest
    };

    /// Storage being made elsewhere, which the next Resize to its size takes, waiting for it if need be.
    void Expect(std::future<std::unique_ptr<Storage>> ahead);
    /// Waits for storage that is still being made elsewhere, and lets it go: before the drawing context closes.
    void ForgetExpected();

    /// Returns whether it made new surfaces. Throws if the driver cannot hold that size.
    bool Resize(int newWidth, int newHeight);
    int Width() const { return width; }
    int Height() const { return height; }

    void BindSmooth() const;
    void BindPlain() const;
    /// Averages the smooth surface into the plain one, and binds that.
    void Resolve();
    /// Has the driver build what it needs for averaging, over one pixel of the plain surface: see Painter::Prepare.
    void Prepare();

    Image Read() const;
    /// Copies the picture to the window.
    void Show() const;

private:
    std::unique_ptr<Storage> TakeExpected();
    /// False if the driver cannot draw on the storage.
    bool Attach(std::unique_ptr<Storage> storage);
    bool Average(int across, int up);
    void Copy(unsigned from, unsigned to) const;

    int width = 0;
    int height = 0;
    std::unique_ptr<Storage> surfaces;
    GpuObject averaging;
    bool averagingFails = false;
    std::future<std::unique_ptr<Storage>> expected;
};

}  // namespace engine
