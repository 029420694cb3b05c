#include "engine/render/RenderTarget.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/ShaderProgram.h"

namespace engine {
namespace {

/// One triangle that covers the screen.
constexpr std::string_view ScreenVertex = R"(#version 300 es
void main() {
    gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0);
}
)";

/// Smooths the stairs along the edges of what meshes drew, in the finished picture: where a pixel's neighbours differ
/// enough in brightness, it is blended along the edge that they show. Where widgets share the surface, pixels that no
/// mesh drew, nor one beside them, are widgets or the background and stay as they are; a surface of meshes alone is
/// smoothed without reading its depth, whose five reads a pixel are a third of the pass on a software renderer.
constexpr std::string_view SmoothingFragment = R"(
precision highp float;
uniform sampler2D uScene;
uniform highp sampler2D uDepth;
uniform ivec2 uRegion;
out vec4 fragment;

const float LeastContrast = 1.0 / 32.0, ContrastShare = 1.0 / 12.0;
const float LeastDamping = 1.0 / 128.0, Damping = 1.0 / 8.0, Reach = 8.0;

ivec2 pixel, last;
vec2 texel, lowest, highest;

vec4 Scene(ivec2 offset) { return texelFetch(uScene, clamp(pixel + offset, ivec2(0), last), 0); }
vec4 Scene(vec2 uv) { return texture(uScene, clamp(uv, lowest, highest)); }
float Depth(ivec2 offset) { return texelFetch(uDepth, clamp(pixel + offset, ivec2(0), last), 0).r; }
float Luma(vec3 colour) { return dot(colour, vec3(0.299, 0.587, 0.114)); }

void main() {
    pixel = ivec2(gl_FragCoord.xy);
    last = uRegion - 1;
    vec4 centre = Scene(ivec2(0));
    fragment = centre;
#ifdef AMONG_WIDGETS
    float nearest = min(Depth(ivec2(0)), min(min(Depth(ivec2(1, 0)), Depth(ivec2(-1, 0))),
                                             min(Depth(ivec2(0, 1)), Depth(ivec2(0, -1)))));
    if (nearest >= 1.0) return;
#endif

    float nw = Luma(Scene(ivec2(-1, 1)).rgb), ne = Luma(Scene(ivec2(1, 1)).rgb);
    float sw = Luma(Scene(ivec2(-1, -1)).rgb), se = Luma(Scene(ivec2(1, -1)).rgb);
    float middle = Luma(centre.rgb);
    float darkest = min(middle, min(min(nw, ne), min(sw, se)));
    float brightest = max(middle, max(max(nw, ne), max(sw, se)));
    if (brightest - darkest < max(LeastContrast, brightest * ContrastShare)) return;

    texel = 1.0 / vec2(textureSize(uScene, 0));
    lowest = 0.5 * texel;
    highest = (vec2(uRegion) - 0.5) * texel;
    vec2 uv = (vec2(pixel) + 0.5) * texel;
    vec2 along = vec2((sw + se) - (nw + ne), (nw + sw) - (ne + se));
    float damping = max((nw + ne + sw + se) * 0.25 * Damping, LeastDamping);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + damping), -Reach, Reach) * texel;
    // Colours are premultiplied, so coverage blends with them and an edge against a clear background fades out.
    vec4 near = 0.5 * (Scene(uv - along / 6.0) + Scene(uv + along / 6.0));
    vec4 far = 0.5 * near + 0.25 * (Scene(uv - along * 0.5) + Scene(uv + along * 0.5));
    float farLuma = Luma(far.rgb);
    fragment = farLuma < darkest || farLuma > brightest ? near : far;
}
)";

void Unpremultiply(Pixel& pixel) {
    if (pixel.a == 0 || pixel.a == 255) return;
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
        *channel = uint8_t(std::min((*channel * 255 + pixel.a / 2) / pixel.a, 255));
}

void MakeTexture(GpuObject& texture, GLenum format, GLenum filter, int width, int height) {
    glBindTexture(GL_TEXTURE_2D, texture.Create(GpuObject::Kind::Texture));
    glTexStorage2D(GL_TEXTURE_2D, 1, format, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GLint(filter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GLint(filter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
}

/// Builds a pass over the whole surface once, its fragment shader from `defines` and `code`; false if the driver cannot
/// compile it.
bool Build(GpuObject& program, bool& fails, std::string_view defines, std::string_view code, std::string_view what) {
    if (!program && !fails)
        fails = !Guarded(what, [&] {
            BuildProgram(program, std::string(ScreenVertex), fmt::format("#version 300 es\n{}{}", defines, code));
        });
    return !fails;
}

/// Readies a pass over the bound surface: what the painter set for its calls, it sets again.
void BeginPass(const GpuObject& program, glm::ivec2 size) {
    for (GLenum feature : {GL_SCISSOR_TEST, GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE, GL_POLYGON_OFFSET_FILL})
        glDisable(feature);
    glViewport(0, 0, size.x, size.y);
    glUseProgram(program.Id());
    glBindVertexArray(0);
}

/// Keeps a pass or a blit within `limit`, in the screen's pixels, on a surface whose pixels span `scale` of them.
void LimitTo(std::optional<PixelRect> limit, float scale) {
    if (!limit) return glDisable(GL_SCISSOR_TEST);
    const glm::ivec2 low = glm::floor(Vec2(limit->x, limit->y) * scale);
    const glm::ivec2 high = glm::ceil(Vec2(limit->x + limit->width, limit->y + limit->height) * scale);
    glEnable(GL_SCISSOR_TEST);
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
}

void BindPicture(int unit, unsigned picture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, picture);
}

}  // namespace

void RenderTarget::Resize(int newWidth, int newHeight) {
    if (plain.framebuffer && newWidth == width && newHeight == height) return;
    width = newWidth;
    height = newHeight;
    held.reset();
    try {
        Allocate(smooth, true);
        smoothIsReadable = true;
    } catch (const Error&) {
        smoothIsReadable = false;  // a driver may not draw into pictures that a shader reads: the edges stay as drawn
        Allocate(smooth, false);
    }
    Allocate(plain, false);
    for (GpuObject* made : {&smoothed.framebuffer, &smoothed.color, &kept.framebuffer, &kept.color, &kept.depth})
        made->Release();
}

void RenderTarget::Allocate(Surface& surface, bool readable, bool hasDepth) const {
    Allocate(surface, {width, height}, readable, hasDepth);
}

void RenderTarget::Allocate(Surface& surface, glm::ivec2 size, bool readable, bool hasDepth) const {
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer.Create(GpuObject::Kind::Framebuffer));
    const auto attach = [&](GpuObject& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Create(GpuObject::Kind::Renderbuffer));
        glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
    };
    if (readable) {
        MakeTexture(surface.color, GL_RGBA8, GL_LINEAR, size.x, size.y);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, surface.color.Id(), 0);
        if (hasDepth) {
            MakeTexture(surface.depth, GL_DEPTH_COMPONENT24, GL_NEAREST, size.x, size.y);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, surface.depth.Id(), 0);
        }
    } else {
        attach(surface.color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
        if (hasDepth) attach(surface.depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return;
    surface.framebuffer.Release();
    throw Error("the graphics driver cannot draw a picture of {}x{}", size.x, size.y);
}

glm::ivec2 RenderTarget::ScaledSize(float scale) const {
    if (scale >= 1 || !smoothIsReadable) return {width, height};
    return glm::max(glm::ivec2(glm::round(glm::vec2(width, height) * scale)), 1);
}

void RenderTarget::BindSmooth() const {
    glBindFramebuffer(GL_FRAMEBUFFER, smooth.framebuffer.Id());
}

void RenderTarget::BindPlain() const {
    glBindFramebuffer(GL_FRAMEBUFFER, plain.framebuffer.Id());
}

void RenderTarget::Resolve(float scale, std::optional<PixelRect> limit) {
    if (!smoothIsReadable || !Smooth(scale, limit)) Copy(smooth.framebuffer.Id(), plain.framebuffer.Id(), limit);
    BindPlain();
}

/// Draws the smooth surface over the plain one with its edges smoothed, through `smoothed` if it is to be stretched;
/// false if the driver cannot compile that.
bool RenderTarget::Smooth(float scale, std::optional<PixelRect> limit) {
    const glm::ivec2 region = ScaledSize(scale);
    // Only the scene's cameras draw at a lower scale, and widgets never share their surface then.
    const bool stretched = region != glm::ivec2(width, height);
    Pass& pass = stretched ? smoothingMeshes : smoothing;
    const std::string_view defines = stretched ? "" : "#define AMONG_WIDGETS\n";
    if (!Build(pass.program, pass.fails, defines, SmoothingFragment, "smoothing the edges")) return false;
    if (stretched && (!smoothed.framebuffer || smoothedSize != region)) {
        Allocate(smoothed, region, true, false);
        smoothedSize = region;
    }
    stretched ? glBindFramebuffer(GL_FRAMEBUFFER, smoothed.framebuffer.Id()) : BindPlain();
    BeginPass(pass.program, region);
    LimitTo(limit, float(region.x) / float(width));
    glUniform1i(glGetUniformLocation(pass.program.Id(), "uScene"), 0);
    glUniform1i(glGetUniformLocation(pass.program.Id(), "uDepth"), 1);
    glUniform2i(glGetUniformLocation(pass.program.Id(), "uRegion"), region.x, region.y);
    BindPicture(1, smooth.depth.Id());
    BindPicture(0, smooth.color.Id());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    BindPicture(1, 0);
    if (stretched) Stretch(region, limit);
    BindPicture(0, 0);
    return true;
}

/// A blit filters as a pass that reads one blended texel would, at a quarter less of its cost on a software renderer.
/// `smoothed` has the region's size, so that its edges clamp to the scene's own pixels.
void RenderTarget::Stretch(glm::ivec2 region, std::optional<PixelRect> limit) {
    LimitTo(limit, 1);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, smoothed.framebuffer.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, plain.framebuffer.Id());
    glBlitFramebuffer(0, 0, region.x, region.y, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glDisable(GL_SCISSOR_TEST);
    BindPlain();
}

void RenderTarget::Keep(float scale) {
    const glm::ivec2 region = ScaledSize(scale);
    if (!kept.framebuffer || keptSize != region) {
        Allocate(kept, region, false, true);
        keptSize = region;
    }
    glDisable(GL_SCISSOR_TEST);
    CopyScene(smooth.framebuffer.Id(), kept.framebuffer.Id(), region);
    glEnable(GL_SCISSOR_TEST);
}

void RenderTarget::PutBack(std::optional<PixelRect> limit) {
    LimitTo(limit, float(keptSize.x) / float(width));
    CopyScene(kept.framebuffer.Id(), smooth.framebuffer.Id(), keptSize);
    glEnable(GL_SCISSOR_TEST);
}

void RenderTarget::CopyScene(unsigned from, unsigned to, glm::ivec2 region) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, region.x, region.y, 0, 0, region.x, region.y, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT,
                      GL_NEAREST);
    BindSmooth();
}

void RenderTarget::Show() const {
    Copy(plain.framebuffer.Id(), 0);
}

void RenderTarget::Copy(unsigned from, unsigned to, std::optional<PixelRect> limit) const {
    LimitTo(limit, 1);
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
