// A shader with the values of its parameters.
#pragma once

#include <optional>

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

/// Any name may be set, whether or not the present shader uses it, and values outlast a change of shader. Every shader
/// knows the picture "_MainTex" and the tints "_Color" and "_MainColor". As a resource:
///
///     <Material shader="Lit" queue="2001" _Color="#f08a7a" _Gloss="0.6" _MainTex="Texture/wood" tiling="4 4"/>
class Material {
public:
    static constexpr std::array<std::string_view, 1> Extensions{".xml"};
    static Ptr<Material> FromBytes(std::string_view bytes, std::string_view name);
    /// The pictures that a material file names, as far as its text tells; none if it is broken. Safe on any thread.
    static std::vector<std::string> PicturesNamed(std::string_view bytes);

    explicit Material(std::string_view shaderName = "Lit");
    explicit Material(Ptr<Shader> shader);
    Ptr<Material> Clone() const { return New<Material>(*this); }

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }

    const Ptr<Shader>& GetShader() const { return shader; }
    void SetShader(Ptr<Shader> newShader);
    void SetShader(std::string_view shaderName) { SetShader(Shader::Find(shaderName)); }

    /// The shader's queue until another is set.
    int Queue() const { return queue.value_or(shader->Source().queue); }
    void SetQueue(int newQueue) { queue = newQueue; }

    /// Whether the shader declares the parameter.
    bool HasParameter(std::string_view parameter) const;
    /// The getters fall back on the shader's value, and then on zero.
    float GetFloat(std::string_view parameter) const { return GetVector(parameter).x; }
    Vec4 GetVector(std::string_view parameter) const;
    Color GetColor(std::string_view parameter = "_Color") const;
    Ptr<Texture> GetTexture(std::string_view parameter) const;
    void SetFloat(std::string_view parameter, float value) { SetVector(parameter, Vec4(value)); }
    void SetVector(std::string_view parameter, Vec4 value);
    void SetColor(std::string_view parameter, const Color& color);
    void SetColor(const Color& color) { SetColor("_Color", color); }
    void SetTexture(std::string_view parameter, Ptr<Texture> texture);
    /// Sets what an attribute of a material file would: "shader", "queue", "tiling", "offset" or a parameter.
    void SetFromText(std::string_view attribute, std::string_view text);

    Ptr<Texture> MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(Ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }

    /// A mesh's UV is multiplied by the scale, then moved by the offset.
    Vec2 TextureOffset() const { return offset; }
    Vec2 TextureScale() const { return scale; }
    void SetTextureOffset(Vec2 newOffset) { offset = newOffset; }
    void SetTextureScale(Vec2 newScale) { scale = newScale; }

    /// Adds all that the material draws with, its pictures' pixels among it.
    void AddTo(Fingerprint& print) const;

private:
    struct Value {
        std::string name;
        std::optional<Vec4> vector;
        Ptr<Texture> texture;
    };
    const Value* Find(std::string_view parameter) const;
    Value& FindOrAdd(std::string_view parameter);

    std::string name;
    Ptr<Shader> shader;
    std::optional<int> queue;
    Vec2 offset{0};
    Vec2 scale{1};
    std::vector<Value> values;
};

}  // namespace engine
