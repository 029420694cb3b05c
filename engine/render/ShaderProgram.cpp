/*
 * Assembles the GLSL text for one variant of a shader, compiles it on first use and feeds its
 * uniforms. The pieces depend on their order: macros and parameter uniforms, shared code, the
 * shader's own functions, then the engine's main that calls them. Use must succeed before SetView
 * and SetObject, because glUniform calls write to whichever program is current and Compile looks
 * up the locations they need.
 */
#include "engine/render/ShaderProgram.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"

namespace engine {
namespace {

// Goes into both stages after the macros, which the RIM_IN_COLOR test reads. The stages must agree
// on it: the vertex stage adds the rim to the colour and the fragment stage then leaves it out, or
// it would count twice or not at all.
constexpr std::string_view SharedCode = R"(
uniform vec3 uKeyDirection, uKeyColor;
uniform float uTime;
// Without a picture or a gloss, a lit pixel is its colour plus the rim: both can be added up at the vertices, so
// that the pixels take one value fewer across the triangle.
#if defined(LIT) && defined(PLAIN_SURFACE) && !defined(HAS_MainTex) && !defined(HAS_Gloss)
#define RIM_IN_COLOR
#endif
)";

// Light is worked out per vertex: the models are finely meshed, and a software rasteriser pays dearly per pixel.
constexpr std::string_view VertexCode = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uWorldToClip, uToWorld;
uniform mat3 uNormalToWorld;
uniform vec4 uTiling, uEye;
uniform vec3 uShadeColor, uRimColor;
out vec2 vUv;
out vec4 vColor;
out vec3 vExtra, vRim, vNormal, vToEye;

void main() {
    vec3 position = aPosition;
    vUv = aUv * uTiling.xy + uTiling.zw;
#ifdef DISPLACED
    Displace(position, vUv);
#endif
    vec4 world = uToWorld * vec4(position, 1.0);
    gl_Position = uWorldToClip * world;
    vColor = aColor * _Color * _MainColor;
    vExtra = aNormal;
#ifdef LIT
    vNormal = normalize(uNormalToWorld * aNormal);
    vToEye = normalize(uEye.xyz - world.xyz * uEye.w);
    float key = smoothstep(-0.6, 0.94, dot(vNormal, uKeyDirection));
    vec3 bounce = vec3(0.07, 0.05, 0.0) * max(-vNormal.y, 0.0);
    vColor.rgb *= mix(mix(uShadeColor + bounce, uKeyColor, key), vec3(1.0), _Glow);
    // Floors are always seen at a grazing angle, so what faces straight up gets no rim.
    float edge = 1.0 - abs(dot(vNormal, vToEye));
    vRim = uRimColor * _MainColor.rgb * _Rim * edge * edge * edge * (1.0 - smoothstep(0.8, 1.0, vNormal.y));
#ifdef RIM_IN_COLOR
    vColor.rgb += vRim;
#endif
#endif
}
)";

// A translucent picture is taken as premultiplied and divided back, so that tints act on straight
// colour: 0.25 at alpha 0.5 becomes 0.5. The floor of 0.002 keeps alpha 0 from dividing by zero
// and lies below 1/255, the smallest other 8-bit alpha.
constexpr std::string_view FragmentHelpers = R"(
in vec2 vUv;
in vec4 vColor;
in vec3 vExtra, vRim, vNormal, vToEye;
out vec4 fragment;

vec4 Unpremultiply(vec4 color) {
    return vec4(color.rgb / max(color.a, 0.002), color.a);
}

vec4 MainTexture(vec2 uv) {
#if !defined(HAS_MainTex)
    return vec4(1.0);
#elif defined(TRANSLUCENT)
    return Unpremultiply(texture(_MainTex, uv));
#else
    return texture(_MainTex, uv);
#endif
}

vec3 Grey(vec3 color) {
    return vec3(dot(color, vec3(0.299, 0.587, 0.114)));
}
)";

constexpr std::string_view PlainSurface = "vec4 Surface(vec2 uv) { return MainTexture(uv); }";

// Alpha is tested after the vertex colour is multiplied in, so a tint can open holes too. Rim and
// gloss are added before the multiplication by alpha and so fade with the surface: 0.8 at alpha
// 0.5 is written as 0.4.
constexpr std::string_view FragmentCode = R"(
void main() {
    vec4 color = Surface(vUv) * vColor;
#ifdef CUTOUT
    if (color.a < _Cutoff) discard;
#endif
#if defined(LIT) && !defined(RIM_IN_COLOR)
    color.rgb += vRim;
#endif
#if defined(LIT) && defined(HAS_Gloss)
    float facing = max(dot(normalize(vNormal), normalize(uKeyDirection + vToEye)), 0.0);
    color.rgb += uKeyColor * _MainColor.rgb * _Gloss * pow(facing, mix(12.0, 90.0, _Gloss));
#endif
#ifdef BLENDED
    color = clamp(color, 0.0, 1.0);
    fragment = vec4(color.rgb * color.a, color.a);
#else
    fragment = vec4(color.rgb, 1.0);
#endif
}
)";

std::string_view GlslType(ShaderParameter::Type type) {
    using enum ShaderParameter::Type;
    return type == Float ? "float" : type == Vector ? "vec4" : "sampler2D";
}

std::string OneLine(std::string text) {
    std::ranges::replace(text, '\n', ' ');
    return text;
}

// The shader is deleted before the throw, so a failed compile leaves no handle behind; GL keeps an
// attached shader until its program lets go of it.
void Attach(GLuint program, GLenum stage, const std::string& code) {
    const GLuint shader = glCreateShader(stage);
    const char* text = code.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    char log[512] = "";
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    glDeleteShader(shader);
    if (!compiled) throw Error("the shader does not compile: {}", OneLine(log));
}

void Link(GLuint program) {
    glLinkProgram(program);
    GLint linked = 0;
    char log[512] = "";
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    if (!linked) throw Error("the shader does not link: {}", OneLine(log));
}

void SetRgb(int location, const Color& color) {
    glUniform3f(location, color.r, color.g, color.b);
}

}  // namespace

void BuildProgram(GpuObject& program, const std::string& vertex, const std::string& fragment) {
    const GLuint id = program.Create(GpuObject::Kind::Program);
    Attach(id, GL_VERTEX_SHADER, vertex);
    Attach(id, GL_FRAGMENT_SHADER, fragment);
    Link(id);
}

std::string ShaderProgram::MacroFor(const ShaderParameter& parameter) {
    return "HAS" + parameter.name;
}

// A plain text search, so a macro whose name begins a longer one is found there too. SharedCode is
// not searched: the HAS macros it asks for also occur in the fragment pieces, and a new one must
// as well to be noticed.
bool ShaderProgram::Tests(const ShaderSource& source, const ShaderParameter& parameter) {
    const std::string macro = MacroFor(parameter);
    const std::string_view pieces[] = {FragmentHelpers, FragmentCode, source.vertex, source.surface};
    return std::ranges::any_of(pieces, [&](std::string_view code) { return code.find(macro) != code.npos; });
}

std::string ShaderProgram::Preamble() const {
    // GLSL accepts the version directive only at the very start, so nothing may be put before it.
    std::string code = "#version 300 es\nprecision highp float;\n";
    const auto define = [&](bool condition, std::string_view macro) {
        if (condition) code += fmt::format("#define {}\n", macro);
    };
    define(source.lit, "LIT");
    define(source.cutout && !solid, "CUTOUT");
    define(source.blend != Blend::Off, "BLENDED");
    // Differs from BLENDED for an unblended cut-out: its picture is still divided by alpha, though
    // the result is written opaque.
    define(IsTranslucent(), "TRANSLUCENT");
    define(!source.vertex.empty(), "DISPLACED");
    define(source.surface.empty(), "PLAIN_SURFACE");
    for (size_t i = 0; i < source.parameters.size(); ++i) {
        const ShaderParameter& parameter = source.parameters[i];
        // With setParameters 5, binary 101, parameters 0 and 2 get their macros. The uniform is
        // declared either way, since the engine's code reads some, such as _Rim, without asking
        // for a macro.
        define(setParameters >> i & 1, MacroFor(parameter));
        code += fmt::format("uniform {} {};\n", GlslType(parameter.type), parameter.name);
    }
    return code += SharedCode;
}

void ShaderProgram::Compile() {
    const std::string preamble = Preamble();
    const std::string_view surface = source.surface.empty() ? PlainSurface : source.surface;
    // Restarting the count at 1 makes the driver's messages give line numbers within the shader's
    // own code.
    BuildProgram(program, fmt::format("{}#line 1\n{}{}", preamble, source.vertex, VertexCode),
                 fmt::format("{}{}#line 1\n{}{}", preamble, FragmentHelpers, surface, FragmentCode));
    const GLuint id = program.Id();

    const auto at = [id](const char* name) { return glGetUniformLocation(id, name); };
    // Filled by position, so this order must match the fields of the struct. A uniform that the
    // variant does not use gets -1, which glUniform calls silently ignore.
    locations = {at("uWorldToClip"),  at("uToWorld"),  at("uNormalToWorld"), at("uTiling"),   at("uEye"),
                 at("uKeyDirection"), at("uKeyColor"), at("uShadeColor"),    at("uRimColor"), at("uTime")};
    parameterLocations.clear();
    for (const ShaderParameter& parameter : source.parameters) parameterLocations.push_back(at(parameter.name.c_str()));
}

bool ShaderProgram::Use() {
    // A failure is remembered in `broken`, so later calls neither compile again nor make the
    // program current.
    if (!program && !broken) broken = !Guarded(source.name, [this] { Compile(); });
    if (!broken) glUseProgram(program.Id());
    return !broken;
}

void ShaderProgram::SetView(const ViewValues& view) const {
    glUniformMatrix4fv(locations.worldToClip, 1, GL_FALSE, &view.worldToClip[0].x);
    glUniform4fv(locations.eye, 1, &view.eye.x);
    glUniform3fv(locations.keyDirection, 1, &view.lighting.direction.x);
    SetRgb(locations.keyColor, view.lighting.key);
    SetRgb(locations.shadeColor, view.lighting.shade);
    SetRgb(locations.rimColor, view.lighting.rim);
    glUniform1f(locations.time, view.time);
}

void ShaderProgram::SetObject(const Mat4& toWorld, Vec2 textureScale, Vec2 textureOffset) const {
    glUniformMatrix4fv(locations.toWorld, 1, GL_FALSE, &toWorld[0].x);
    // Packed as the vertex code unpacks it, scale in xy and offset in zw: scale 2 and offset 0.5
    // take 0.25 to 1.
    glUniform4f(locations.tiling, textureScale.x, textureScale.y, textureOffset.x, textureOffset.y);
    // The normal matrix is read under LIT alone, so unlit shaders skip working it out.
    if (!source.lit) return;
    const glm::mat3 normalToWorld = NormalMatrix(toWorld);
    glUniformMatrix3fv(locations.normalToWorld, 1, GL_FALSE, &normalToWorld[0].x);
}

}  // namespace engine
