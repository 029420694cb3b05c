// How a surface is coloured and blended: a few lines of GLSL in a resource file (see docs/rendering.md).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ptr.h"

namespace engine {

class ShaderProgram;

/// A scene is drawn in ascending queue order.
namespace RenderQueue {
constexpr int Background = 1000;
constexpr int Opaque = 2000;
constexpr int Cutout = 2450;
constexpr int Shadow = 2900;
constexpr int Transparent = 3000;
constexpr int Overlay = 4000;
}  // namespace RenderQueue

enum class Blend { Off, Alpha, Additive, Multiply };
enum class Cull { Off, Back, Front };

struct ShaderParameter {
    enum class Type { Float, Vector, Texture };

    std::string name;
    Type type = Type::Float;
    Vec4 value{0};  ///< holds unless the material sets another

    /// One number, three or four, or a colour as in templates.
    static Vec4 ParseValue(std::string_view text);
};

/// All that a shader's file says.
struct ShaderSource {
    std::string name;
    int queue = RenderQueue::Opaque;
    Blend blend = Blend::Off;
    Cull cull = Cull::Back;
    bool depthTest = true;
    bool depthWrite = true;
    bool lit = true;
    bool cutout = false;
    bool decal = false;  ///< wins against a surface that it lies on
    std::vector<ShaderParameter> parameters;
    std::string vertex;
    std::string surface;

    /// Whether the alpha of the surface counts.
    bool IsTranslucent() const { return cutout || blend != Blend::Off; }
};

class Shader {
public:
    static constexpr std::array<std::string_view, 1> Extensions{".xml"};
    static constexpr bool KeepLoaded = true;
    static Ptr<Shader> FromBytes(std::string_view bytes, std::string_view name);

    /// One of "Lit", "LitTwoSided", "Unlit", "Cutout", "Transparent", "LitTransparent", "Additive", "Shadow", "Widget"
    /// and "WidgetGrey", or else the resource Shaders/<name>. Throws if there is none.
    static Ptr<Shader> Find(std::string_view name);

    explicit Shader(ShaderSource source);
    ~Shader();

    const std::string& Name() const { return source.name; }
    const ShaderSource& Source() const { return source; }
    /// Whether its code reads the time, so that it may look different in every frame.
    bool ReadsTime() const { return readsTime; }

    /// The compiled form for materials that set the given parameters (bit i for parameter i). A cut-out that can have
    /// no holes, as with an opaque picture, is best drawn `solid`: that keeps the early depth test. Needs a GL context.
    ShaderProgram& Program(uint32_t setParameters, bool solid = false) const;

private:
    ShaderSource source;
    uint32_t testedParameters = 0;
    bool readsTime = false;
    mutable std::vector<std::unique_ptr<ShaderProgram>> programs;
};

}  // namespace engine
