#include "engine/render/RenderTarget.h"

#include <GLES3/gl31.h>

#include <algorithm>
#include <utility>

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

RenderTarget::Storage::Storage(int width, int height, bool elsewhere)
    : Storage(width, height, elsewhere, CanReadSamples()) {}

RenderTarget::Storage::Storage(int width, int height, bool elsewhere, bool smoothIsReadable)
    : width(width), height(height), smoothIsReadable(smoothIsReadable) {
    const auto store = [&](GpuObject& buffer, int samples, GLenum format) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Create(GpuObject::Kind::Renderbuffer));
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    };
    if (smoothIsReadable) {
        glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, smooth.color.Create(GpuObject::Kind::Texture));
        glTexStorage2DMultisample(GL_TEXTURE_2D_MULTISAMPLE, Samples, GL_RGBA8, width, height, GL_TRUE);
        glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, 0);
    } else {
        store(smooth.color, Samples, GL_RGBA8);
    }
    store(smooth.depth, Samples, GL_DEPTH_COMPONENT24);
    store(plain.color, 0, GL_RGBA8);
    store(plain.depth, 0, GL_DEPTH_COMPONENT24);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    if (!elsewhere) return;
    made = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
}

RenderTarget::Storage::~Storage() {
    if (made) glDeleteSync(static_cast<GLsync>(made));
}

void RenderTarget::Expect(std::future<std::unique_ptr<Storage>> ahead) {
    expected = std::move(ahead);
}

void RenderTarget::ForgetExpected() {
    if (expected.valid()) Guarded("making the surfaces", [&] { expected.get(); });
}

bool RenderTarget::Resize(int newWidth, int newHeight) {
    if (surfaces && surfaces->plain.framebuffer && newWidth == width && newHeight == height) return false;
    width = newWidth;
    height = newHeight;
    surfaces.reset();
    // A driver may not take a picture of samples for a surface.
    if (!Attach(TakeExpected()) && !Attach(std::make_unique<Storage>(width, height)) &&
        !(CanReadSamples() && Attach(std::unique_ptr<Storage>(new Storage(width, height, false, false)))))
        throw Error("the graphics driver cannot draw a picture of {}x{}", width, height);
    return true;
}

/// What was made elsewhere, if it has the size wanted now.
std::unique_ptr<RenderTarget::Storage> RenderTarget::TakeExpected() {
    std::unique_ptr<Storage> storage;
    if (expected.valid()) Guarded("making the surfaces", [&] { storage = expected.get(); });
    if (!storage || storage->width != width || storage->height != height) return nullptr;
    return storage;
}

bool RenderTarget::Attach(std::unique_ptr<Storage> storage) {
    if (!storage) return false;
    if (storage->made) {
        glWaitSync(static_cast<GLsync>(storage->made), 0, GL_TIMEOUT_IGNORED);
        glDeleteSync(static_cast<GLsync>(std::exchange(storage->made, nullptr)));
    }
    const auto attach = [](Surface& surface, bool readable) {
        glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer.Create(GpuObject::Kind::Framebuffer));
        if (readable)
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D_MULTISAMPLE, surface.color.Id(),
                                   0);
        else
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, surface.color.Id());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, surface.depth.Id());
        return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    };
    if (!attach(storage->smooth, storage->smoothIsReadable) || !attach(storage->plain, false)) return false;
    surfaces = std::move(storage);
    return true;
}

void RenderTarget::BindSmooth() const {
    glBindFramebuffer(GL_FRAMEBUFFER, surfaces->smooth.framebuffer.Id());
}

void RenderTarget::BindPlain() const {
    glBindFramebuffer(GL_FRAMEBUFFER, surfaces->plain.framebuffer.Id());
}

void RenderTarget::Prepare() {
    if (surfaces->smoothIsReadable) Average(1, 1);
}

void RenderTarget::Resolve() {
    if (!surfaces->smoothIsReadable || !Average(width, height))
        Copy(surfaces->smooth.framebuffer.Id(), surfaces->plain.framebuffer.Id());
    BindPlain();
}

/// Draws the mean of the smooth surface's samples over the plain one, from the corner to (`across`, `up`); false if the
/// driver cannot compile that. What the painter set for its calls, it sets again.
bool RenderTarget::Average(int across, int up) {
    if (!averaging && !averagingFails) {
        GLint samples = Samples;
        glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, surfaces->smooth.color.Id());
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
    glViewport(0, 0, across, up);
    glUseProgram(averaging.Id());
    glUniform1i(glGetUniformLocation(averaging.Id(), "uSamples"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, surfaces->smooth.color.Id());
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, 0);
    return true;
}

void RenderTarget::Show() const {
    Copy(surfaces->plain.framebuffer.Id(), 0);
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
