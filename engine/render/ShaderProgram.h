// One compiled form of a shader: its few lines, set into the engine's lighting and blending.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/GpuObject.h"
#include "engine/render/Lighting.h"
#include "engine/render/Shader.h"

namespace engine {

/// What stays the same for all that one camera draws.
struct ViewValues {
    Mat4 worldToClip{1};
    Vec4 eye{0};  ///< a point, or for an orthographic camera the direction towards it (w = 0)
    Lighting lighting;
    float time = 0;
};

/// Compiles and links the two stages into a new program of `program`. Throws an Error with the driver's words.
void BuildProgram(GpuObject& program, const std::string& vertex, const std::string& fragment);

class ShaderProgram {
public:
    /// The parameters with which every shader's list begins.
    static constexpr size_t MainTexture = 0, SecondTexture = 1;

    /// The macro that is defined when a material sets the parameter: HAS_Gloss for "_Gloss".
    static std::string MacroFor(const ShaderParameter& parameter);
    /// Whether the engine's or the shader's code asks for that macro.
    static bool Tests(const ShaderSource& source, const ShaderParameter& parameter);

    ShaderProgram(const ShaderSource& source, uint32_t setParameters, bool solid = false)
        : source(source), setParameters(setParameters), solid(solid) {}
    uint32_t SetParameters() const { return setParameters; }
    /// A cut-out shader that leaves no holes.
    bool IsSolid() const { return solid; }
    /// Whether the alpha of the surface counts here.
    bool IsTranslucent() const { return source.blend != Blend::Off || (source.cutout && !solid); }

    /// Compiles the program if need be and makes it current. If it does not compile, that is reported once and the
    /// answer is false.
    bool Use();
    void SetView(const ViewValues& view) const;
    void SetObject(const Mat4& toWorld, Vec2 textureScale, Vec2 textureOffset) const;
    /// Where the shader's parameter of that index goes; negative if this form does not use it.
    int Location(size_t parameter) const { return parameterLocations[parameter]; }

private:
    void Compile();
    std::string Preamble() const;

    const ShaderSource& source;
    uint32_t setParameters;
    bool solid;
    GpuObject program;
    bool broken = false;
    struct {
        int worldToClip, toWorld, normalToWorld, tiling, eye, keyDirection, keyColor, shadeColor, rimColor, time;
    } locations{};
    std::vector<int> parameterLocations;
};

}  // namespace engine
