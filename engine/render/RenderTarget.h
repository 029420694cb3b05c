// The picture that a frame is drawn into. It exists apart from any window, so it can have any size.
#pragma once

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
public:
    /// Throws if the driver cannot hold that size.
    void Resize(int newWidth, int newHeight);
    int Width() const { return width; }
    int Height() const { return height; }

    void BindSmooth() const;
    void BindPlain() const;
    /// Averages the smooth surface into the plain one, and binds that.
    void Resolve();

    Image Read() const;
    /// Copies the picture to the window.
    void Show() const;

private:
    struct Surface {
        GpuObject framebuffer, color, depth;
    };
    void Allocate(Surface& surface, int samples, bool readable) const;
    bool Average();
    void Copy(unsigned from, unsigned to) const;

    int width = 0;
    int height = 0;
    Surface smooth, plain;
    bool smoothIsReadable = false;  ///< its colour is a picture that a shader can read sample by sample
    GpuObject averaging;
    bool averagingFails = false;
};

}  // namespace engine
