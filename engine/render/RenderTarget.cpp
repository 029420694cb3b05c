#include "engine/render/RenderTarget.h"

#include <GLES3/gl31.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/ShaderProgram.h"

namespace engine {
namespace {

constexpr int Samples = 4;  // the least that OpenGL ES 3.0 promises

/// One triangle that covers the screen.
constexpr std::string_view AveragingVertex = R"(#version 310 es
void main() {
    gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0);
}
)";

/// The mean of a pixel's samples, added in the order in which the driver's own averaging adds them.
constexpr std::string_view AveragingFragment = R"(
precision highp float;
uniform highp sampler2DMS uSamples;
out vec4 fragment;
void main() {
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    vec4 sum = texelFetch(uSamples, pixel, 0);
    for (int i = 1; i < SAMPLES; ++i) sum += texelFetch(uSamples, pixel, i);
    fragment = sum * (1.0 / float(SAMPLES));
}
)";

bool CanReadSamples() {
    GLint major = 0, minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    return major > 3 || (major == 3 && minor >= 1);
}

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
    smoothIsReadable = CanReadSamples();
    try {
        Allocate(smooth, Samples, smoothIsReadable);
    } catch (const Error&) {
        if (!smoothIsReadable) throw;
        smoothIsReadable = false;  // a driver may not take the two kinds of storage together
        Allocate(smooth, Samples, false);
    }
    Allocate(plain, 0, false);
}

void RenderTarget::Allocate(Surface& surface, int samples, bool readable) const {
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer.Create(GpuObject::Kind::Framebuffer));
    const auto attach = [&](GpuObject& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Create(GpuObject::Kind::Renderbuffer));
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
    };
    if (readable) {
        glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, surface.color.Create(GpuObject::Kind::Texture));
        glTexStorage2DMultisample(GL_TEXTURE_2D_MULTISAMPLE, samples, GL_RGBA8, width, height, GL_TRUE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D_MULTISAMPLE, surface.color.Id(), 0);
        glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, 0);
    } else {
        attach(surface.color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    }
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

void RenderTarget::Resolve() {
    if (!smoothIsReadable || !Average()) Copy(smooth.framebuffer.Id(), plain.framebuffer.Id());
    BindPlain();
}

/// Draws the mean of the smooth surface's samples over the plain one; false if the driver cannot compile that. What
/// the painter set for its calls, it sets again.
bool RenderTarget::Average() {
    if (!averaging && !averagingFails) {
        GLint samples = Samples;
        glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, smooth.color.Id());
        glGetTexLevelParameteriv(GL_TEXTURE_2D_MULTISAMPLE, 0, GL_TEXTURE_SAMPLES, &samples);
        averagingFails = !Guarded("averaging the samples", [&] {
            BuildProgram(averaging, std::string(AveragingVertex),
                         fmt::format("#version 310 es\n#define SAMPLES {}\n{}", samples, AveragingFragment));
        });
    }
    if (averagingFails) return false;
    BindPlain();
    for (GLenum feature : {GL_SCISSOR_TEST, GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE, GL_POLYGON_OFFSET_FILL})
        glDisable(feature);
    glViewport(0, 0, width, height);
    glUseProgram(averaging.Id());
    glUniform1i(glGetUniformLocation(averaging.Id(), "uSamples"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, smooth.color.Id());
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, 0);
    return true;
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
