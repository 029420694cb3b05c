#include "engine/render/RenderTarget.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int Samples = 4;  // the least that OpenGL ES 3.0 promises

void Unpremultiply(Pixel& pixel) {
    if (pixel.a == 0 || pixel.a == 255) return;
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
        *channel = uint8_t(std::min((*channel * 255 + pixel.a / 2) / pixel.a, 255));
}

}  // namespace

void RenderTarget::Resize(int newWidth, int newHeight) {
    if (plain.framebuffer && newWidth == width && newHeight == height) return;
    width = newWidth;
    height = newHeight;
    Allocate(smooth, Samples);
    Allocate(plain, 0);
}

void RenderTarget::Allocate(Surface& surface, int samples) const {
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer.Create(GpuObject::Kind::Framebuffer));
    const auto attach = [&](GpuObject& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Create(GpuObject::Kind::Renderbuffer));
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
    };
    attach(surface.color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(surface.depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return;
    surface.framebuffer.Release();
    throw Error("the graphics driver cannot draw a picture of {}x{}", width, height);
}

void RenderTarget::BindSmooth() const {
    glBindFramebuffer(GL_FRAMEBUFFER, smooth.framebuffer.Id());
}

void RenderTarget::BindPlain() const {
    glBindFramebuffer(GL_FRAMEBUFFER, plain.framebuffer.Id());
}

void RenderTarget::Resolve() const {
    Copy(smooth.framebuffer.Id(), plain.framebuffer.Id());
    BindPlain();
}

void RenderTarget::Show() const {
    Copy(plain.framebuffer.Id(), 0);
}

void RenderTarget::Copy(unsigned from, unsigned to) const {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Image RenderTarget::Read() const {
    Image image(width, height);
    BindPlain();
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    const auto row = [&](int y) { return image.Pixels().subspan(size_t(y) * width, width); };
    for (int y = 0; y < height / 2; ++y) std::ranges::swap_ranges(row(y), row(height - 1 - y));
    std::ranges::for_each(image.Pixels(), Unpremultiply);
    return image;
}

}  // namespace engine
