/*
 * Turns a DrawList into OpenGL ES calls, one glDrawElements for each call that is not skipped.
 * BeginCamera sets up what the whole list shares: view values, viewport, scale, background and
 * batch buffers. Paint runs it itself, while PaintMarked counts on it having run for the same
 * list. Draw then chooses the material and scissor, and lets UseMaterial, SetDepth and the free
 * functions set the GL state. The program in use and the state of the depth buffer carry over from
 * one call to the next, so the order of calls matters.
 */
#include "engine/render/Painter.h"

#include <GLES3/gl3.h>

#include <limits>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"

namespace engine {
namespace {

// The vertex value vExtra steers the look: x picks the picture (0 the main, 1 the second), y
// blends towards grey and z towards opaque white, alpha included. With x = 1 the main lookup stays
// at uv * 0 and the mix keeps only the second picture.
constexpr std::string_view BatchShader = R"xml(
<Shader base="Widget">
  <Surface>
    vec4 Surface(vec2 uv) {
        // Icons shown small would blur at the mipmap that the driver picks. A call whose pictures show nowhere at less
        // than half their size thus reads only their first level (DrawList::ShowsFirstLevel).
        const float Sharper = -1.0;
        vec4 color = vec4(1.0);
    #ifdef HAS_SecondTex
        // Each triangle shows one of the two pictures. The other is read at one point, where a lookup costs least.
        vec2 mainUv = uv * (1.0 - vExtra.x);
    #else
        vec2 mainUv = uv;
    #endif
    #ifdef HAS_MainTex
        color = Unpremultiply(texture(_MainTex, mainUv, Sharper));
    #endif
    #ifdef HAS_SecondTex
        color = mix(color, Unpremultiply(texture(_SecondTex, uv * vExtra.x, Sharper)), vExtra.x);
    #endif
        color.rgb = mix(color.rgb, Grey(color.rgb), vExtra.y);
        return mix(color, vec4(1.0), vExtra.z);
    }
  </Surface>
</Shader>)xml";

void Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

/// The pixels of a surface of `scale` that `area`, in the screen's, touches.
PixelRect Scaled(const PixelRect& area, float scale) {
    // Rounds outwards, so partly covered pixels count: x = 3 and width 3 at scale 0.5 span 1.5 to
    // 3, which gives x = 1 and width 2.
    const glm::ivec2 low = glm::floor(Vec2(area.x, area.y) * scale);
    const glm::ivec2 high = glm::ceil(Vec2(area.x + area.width, area.y + area.height) * scale);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

PixelRect Rounded(Vec2 low, Vec2 high) {
    // Keeps the conversion to int in range for corners projected extremely far away. Edges are
    // rounded rather than sizes, so areas that share an edge still meet.
    constexpr float Far = 1e6f;
    const glm::ivec2 from = glm::round(glm::clamp(low, -Far, Far)), to = glm::round(glm::clamp(high, -Far, Far));
    return {from.x, from.y, to.x - from.x, to.y - from.y};
}

void SetScissor(const PixelRect& area) {
    glScissor(area.x, area.y, area.width, area.height);
}

void ClearColor(const Color& color) {
    // Premultiplied like the shaders' output, so that later blending treats the background the
    // same way. The clear obeys the scissor that the caller has set.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// Shaders put out premultiplied colour, which keeps the picture's own alpha right for icons.
void SetBlend(Blend blend) {
    Switch(GL_BLEND, blend != Blend::Off);
    switch (blend) {
        case Blend::Off: break;
        case Blend::Alpha: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
        case Blend::Additive: glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
        // Fades the factor towards 1 by the source's alpha and keeps the target's alpha. Straight
        // colour 0.5 at alpha 0.5 arrives as 0.25; over 0.8 it gives 0.25 * 0.8 + 0.8 * 0.5 = 0.6,
        // which is 0.8 * 0.75.
        case Blend::Multiply: glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE); break;
    }
}

void SetCull(Cull cull, const Mat4& toWorld) {
    Switch(GL_CULL_FACE, cull != Cull::Off);
    if (cull == Cull::Off) return;
    glCullFace(cull == Cull::Back ? GL_BACK : GL_FRONT);
    // A negative determinant means that the transform mirrors the mesh, which reverses the winding
    // of its triangles on screen; without the swap the wrong side would be culled.
    const bool isMirrored = glm::determinant(glm::mat3(toWorld)) < 0;
    glFrontFace(isMirrored ? GL_CCW : GL_CW);
}

/// The call's own texture for a parameter, or else the material's.
const Texture* TextureFor(size_t index, const ShaderParameter& parameter, const Material& material,
                          const DrawList::Call& call) {
    if (index < call.textures.size() && call.textures[index]) return call.textures[index];
    return material.GetTexture(parameter.name).get();
}

/// A main picture of opaque white is left out: without one, a shader reads white all the same, and saves the lookups.
bool IsSet(size_t index, const ShaderParameter& parameter, const Material& material, const DrawList::Call& call) {
    if (parameter.type != ShaderParameter::Type::Texture) return material.GetVector(parameter.name) != Vec4(0);
    const Texture* texture = TextureFor(index, parameter, material, call);
    return texture && !(index == ShaderProgram::MainTexture && texture->IsBlank());
}

// Bit i stands for parameter i and selects the shader variant: with parameters 0 and 2 set the
// mask is 5. The 32 bits limit how many parameters a shader can have here.
uint32_t SetParameters(const Material& material, const DrawList::Call& call) {
    const auto& parameters = material.GetShader()->Source().parameters;
    uint32_t mask = 0;
    for (size_t i = 0; i < parameters.size(); ++i) mask |= uint32_t{IsSet(i, parameters[i], material, call)} << i;
    return mask;
}

/// Whether a cut-out of the engine's own surface can have no holes: every pixel, vertex and tint is opaque. Drawn
/// without its cut, it keeps the early depth test that spares the shading of hidden pixels.
bool IsSolid(const Material& material, const DrawList::Call& call) {
    const ShaderSource& source = material.GetShader()->Source();
    if (!source.cutout || !source.surface.empty() || !call.mesh || !call.mesh->IsOpaque()) return false;
    // A cutoff above 1 would cut even opaque pixels, and a tint with alpha below 1 makes opaque
    // ones translucent.
    if (material.GetFloat("_Cutoff") > 1 || material.GetVector("_Color").a < 1 ||
        material.GetVector("_MainColor").a < 1)
        return false;
    const Texture* texture = TextureFor(ShaderProgram::MainTexture, source.parameters[0], material, call);
    return !texture || texture->IsOpaque();
}

Texture::Sampling SamplingOf(const DrawList::Call& call, size_t index) {
    using enum Texture::Sampling;
    if (call.material) return Material;
    return index < call.firstLevel.size() && call.firstLevel[index] ? WidgetFirstLevel : Widget;
}

ViewValues ViewOf(const DrawList& list) {
    const Camera& camera = list.GetCamera();
    const Mat4 worldToView = camera.WorldToView();
    // For an orthographic camera the eye is a direction towards the viewer (w = 0), since all view
    // rays are parallel; otherwise it is the camera's position.
    ViewValues view{.worldToClip = camera.Projection() * worldToView,
                    .eye = camera.orthographic ? Vec4(-list.Forward(), 0) : glm::inverse(worldToView)[3],
                    .lighting = camera.isInterface ? Lighting::Day() : SceneLight::Current(),
                    .time = float(Time::Now())};
    // Turns the light about the vertical axis along with the camera, so it keeps its side of the
    // view. A right vector of (1, 0, 0) gives no turn, and (0, 0, -1) gives 90 degrees. Pitch has
    // no effect.
    const float heading = std::atan2(-list.Right().z, list.Right().x);
    view.lighting.direction = glm::angleAxis(heading, Vec3(0, 1, 0)) * glm::normalize(view.lighting.direction);
    return view;
}

}  // namespace

Painter::Painter() : batchMaterial(Shader::FromBytes(BatchShader, "Batch")) {}

void Painter::Clear(const Color& color, float surfaceScale) const {
    // Without a limit the scissor test goes off, or an earlier scissor would confine the clear.
    Switch(GL_SCISSOR_TEST, limit.has_value());
    if (limit) SetScissor(Scaled(*limit, surfaceScale));
    ClearColor(color);
}

void Painter::Paint(const DrawList& list, const Material* plain, std::span<const PixelRect> areas) {
    BeginCamera(list);
    const auto calls = list.Calls();
    for (size_t i = 0; i < calls.size(); ++i)
        if (IsWithin(areas, i)) Draw(calls[i], plain);
}

// Draws the calls whose mark equals `drawn`. Calls past the end of `marks` count as unmarked: with
// 3 marks and 5 calls, the last two are painted only when `drawn` is false.
void Painter::PaintMarked(const DrawList& list, std::span<const PixelRect> areas, std::span<const uint8_t> marks,
                          bool drawn) {
    const auto calls = list.Calls();
    for (size_t i = 0; i < calls.size(); ++i)
        if ((i < marks.size() && marks[i]) == drawn && IsWithin(areas, i)) Draw(calls[i], nullptr);
}

// Skips a call only when its area is known and misses the limit; a call without an area is
// painted.
bool Painter::IsWithin(std::span<const PixelRect> areas, size_t call) const {
    return !limit || call >= areas.size() || !areas[call].Intersection(*limit).IsEmpty();
}

void Painter::BeginCamera(const DrawList& list) {
    camera = &list.GetCamera();
    view = ViewOf(list);
    // Forces the first draw to send the new view to its program, and the first use of depth to
    // clear the buffer.
    programInUse = nullptr;
    depthIsOurs = false;

    const Rect area = camera->ScreenRect();
    scale = list.Scale();
    viewport = Rounded(area.Min() * scale, area.Max() * scale);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glEnable(GL_SCISSOR_TEST);
    // Set before the background is cleared, which would otherwise spill outside the viewport or
    // the limit.
    SetScissor(Limited(viewport));
    // Pulls surfaces towards the viewer; it takes effect only for decals, for which SetDepth
    // enables the offset.
    glPolygonOffset(-1, -4);
    if (camera->background) ClearColor(*camera->background);
    if (!list.Indices().empty()) {
        batchBuffers.Bind();
        batchBuffers.Send(list.Vertices());
        batchBuffers.Send(list.Indices());
    }
}

void Painter::Draw(const DrawList::Call& call, const Material* plain) {
    const Material& own = call.material ? *call.material : batchMaterial;
    const Material& material = plain ? *plain : own;
    // A plain draw shades differently, but touches the same pixels: the call's own depth and culling hold.
    const ShaderSource& state = own.GetShader()->Source();
    const PixelRect area = Limited(ClipArea(call.placement));
    // Nor does it read the call's own pictures (sprites, glyphs), or the driver would keep another copy of each.
    DrawList::Call untextured = call;
    if (plain) untextured.textures = {};
    if (area.IsEmpty() || !UseMaterial(material, untextured)) return;
    // Must come before SetScissor, because a depth clear in here widens the scissor to the whole
    // viewport.
    SetDepth(call, state);
    SetScissor(area);
    SetBlend(material.GetShader()->Source().blend);
    SetCull(call.mesh ? state.cull : Cull::Off, call.toWorld);
    call.mesh ? call.mesh->Bind() : batchBuffers.Bind();
    // GL takes a byte offset into the bound index buffer: a first index of 6 becomes 24.
    glDrawElements(GL_TRIANGLES, GLsizei(call.range.count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(call.range.first * sizeof(uint32_t)));
}

/// In a window only the order counts: widgets ignore depth, and each model gets a depth buffer of its own. Widgets
/// painted after a model clear its depth where they lie, as the far plane's, since the smoothing of the edges takes a
/// pixel with a depth for a model's and would blur their text.
void Painter::SetDepth(const DrawList::Call& call, const ShaderSource& source) {
    const bool usesDepth = (source.depthTest || source.depthWrite) && (call.material || !camera->isInterface);
    const bool overModel = camera->isInterface && !call.material && depthIsOurs;
    Switch(GL_DEPTH_TEST, usesDepth || overModel);
    Switch(GL_POLYGON_OFFSET_FILL, source.decal);
    // Squeezes all depths to 1, the far plane, whatever the widget's own position.
    glDepthRangef(overModel ? 1 : 0, 1);
    if (overModel) {
        glDepthFunc(GL_ALWAYS);
        glDepthMask(GL_TRUE);
    }
    if (!usesDepth) return;
    const int64_t order = camera->isInterface ? call.placement.order : 0;
    // In a window, models of orders 3, 3 and 5 cause a clear before the first and the third.
    // Elsewhere the order is 0 throughout, so the list shares one clear.
    if (!depthIsOurs || order != depthOrder) ClearDepth();
    depthOrder = order;
    glDepthFunc(source.depthTest ? GL_LEQUAL : GL_ALWAYS);
    glDepthMask(source.depthWrite);
}

void Painter::ClearDepth() {
    SetScissor(Limited(viewport));
    // glClear leaves depth untouched while the depth mask is off, as an earlier call may have left
    // it.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    depthIsOurs = true;
}

bool Painter::UseMaterial(const Material& material, const DrawList::Call& call) {
    const ShaderSource& source = material.GetShader()->Source();
    ShaderProgram& program = material.GetShader()->Program(SetParameters(material, call), IsSolid(material, call));
    if (&program != programInUse) {
        if (!program.Use()) return false;
        program.SetView(view);
        programInUse = &program;
    }
    program.SetObject(call.toWorld, material.TextureScale(), material.TextureOffset());

    int unit = 0;
    for (size_t i = 0; i < source.parameters.size(); ++i) {
        const ShaderParameter& parameter = source.parameters[i];
        const int location = program.Location(i);
        // The program doesn't use this parameter, so it takes up no texture unit either.
        if (location < 0) continue;
        if (parameter.type == ShaderParameter::Type::Texture) {
            const Texture* texture = TextureFor(i, parameter, material, call);
            // The first two pictures of a translucent program are bound premultiplied, so that
            // filtering doesn't bleed the colour of transparent pixels into the edges.
            const bool isFiltered = program.IsTranslucent() && i <= ShaderProgram::SecondTexture;
            glActiveTexture(GL_TEXTURE0 + unit);
            (texture ? *texture : *Texture::White())
                .Bind(isFiltered ? Texture::Alpha::Premultiplied : Texture::Alpha::Straight, SamplingOf(call, i));
            glUniform1i(location, unit++);
        } else {
            const Vec4 value = material.GetVector(parameter.name);
            parameter.type == ShaderParameter::Type::Float ? glUniform1f(location, value.x)
                                                           : glUniform4fv(location, 1, &value.x);
        }
    }
    return true;
}

PixelRect Painter::Limited(const PixelRect& area) const {
    return limit ? area.Intersection(Scaled(*limit, scale)) : area;
}

// Projects the eight corners of the clip box and takes the rectangle around them. The result may
// be empty, in which case Draw skips the call.
PixelRect Painter::ClipArea(const Placement& placement) const {
    if (!placement.clip) return viewport;
    Vec2 low(std::numeric_limits<float>::max()), high = -low;
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of `corner` choose the high side for each axis: 5 is high x, low y, high z.
        const glm::bvec3 isHigh(corner & 1, corner & 2, corner & 4);
        const Vec4 clip = view.worldToClip * Vec4(glm::mix(placement.clip->min, placement.clip->max, isHigh), 1);
        // Dividing by such a w would give a meaningless position, so the whole viewport is used
        // instead.
        if (!(clip.w > 0)) return viewport;  // it reaches behind the camera
        // Maps -1..1 onto the viewport: 0.5 in one that starts at 10 and is 200 wide gives 10 +
        // 1.5 * 0.5 * 200 = 160.
        const Vec2 pixel =
            Vec2(viewport.x, viewport.y) + (Vec2(clip) / clip.w + 1.f) * 0.5f * Vec2(viewport.width, viewport.height);
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    return Rounded(low, high).Intersection(viewport);
}

}  // namespace engine
