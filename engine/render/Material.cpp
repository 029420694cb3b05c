/*
 * Builds materials from XML and keeps the values that they set over their shader's defaults.
 * FromBytes passes each attribute of the root to SetFromText, which sorts it into the shader, the
 * queue, the texture placement or a named parameter. Parameters are stored whether or not the
 * shader declares them; the shader is asked only when a vector is missing or by HasParameter.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/resource/Resources.h"

namespace engine {
namespace {

const ShaderParameter* Declared(const Shader& shader, std::string_view name) {
    const auto& parameters = shader.Source().parameters;
    const auto found = std::ranges::find(parameters, name, &ShaderParameter::name);
    return found == parameters.end() ? nullptr : &*found;
}

/// Anything else is the path of a picture.
bool IsValue(std::string_view text) {
    // Only the characters are checked: "1, 0.5" and "1e-3" are values, while "wood.png" is not. A
    // path made up solely of these characters would be taken for a value.
    return text.starts_with('#') || (!text.empty() && text.find_first_not_of("0123456789+-.e, ") == text.npos);
}

}  // namespace

// The handler spans the whole body, so an Error from any attribute also comes out with `name` in
// front, and the half-filled material is dropped.
Ptr<Material> Material::FromBytes(std::string_view bytes, std::string_view name) try {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(bytes.data(), bytes.size()); !result)
        throw Error("{}", result.description());
    const pugi::xml_node root = document.child("Material");
    if (!root) throw Error("not a material");

    auto material = New<Material>();
    material->name = name;
    for (pugi::xml_attribute attribute : root.attributes()) material->SetFromText(attribute.name(), attribute.value());
    return material;
} catch (const Error& error) {
    throw Error("{}: {}", name, error.what());
}

std::vector<std::string> Material::PicturesNamed(std::string_view bytes) {
    pugi::xml_document document;
    std::vector<std::string> pictures;
    if (!document.load_buffer(bytes.data(), bytes.size())) return pictures;
    // Must choose as SetFromText does, by the underscore and IsValue, or the list would differ
    // from the textures that FromBytes asks for. A document that cannot be parsed or has another
    // root gives an empty list, and a picture named twice is listed twice.
    for (const pugi::xml_attribute attribute : document.child("Material").attributes())
        if (const std::string_view text = attribute.value();
            attribute.name()[0] == '_' && !text.empty() && !IsValue(text))
            pictures.emplace_back(text);
    return pictures;
}

Material::Material(std::string_view shaderName) : shader(Shader::Find(shaderName)) {}

Material::Material(Ptr<Shader> shader) {
    SetShader(std::move(shader));
}

void Material::SetShader(Ptr<Shader> newShader) {
    // Refused before the old shader is let go, so a failed call changes nothing. Lookups
    // dereference `shader` without a test.
    if (!newShader) throw Error("a material needs a shader");
    shader = std::move(newShader);
}

const Material::Value* Material::Find(std::string_view parameter) const {
    const auto found = std::ranges::find(values, parameter, &Value::name);
    return found == values.end() ? nullptr : &*found;
}

// A new entry has only its name until the caller fills it. One entry can hold both a vector and a
// texture, since each setter leaves the other part alone.
Material::Value& Material::FindOrAdd(std::string_view parameter) {
    const auto found = std::ranges::find(values, parameter, &Value::name);
    return found == values.end() ? values.emplace_back(Value{.name = std::string(parameter)}) : *found;
}

bool Material::HasParameter(std::string_view parameter) const {
    // Asks the shader, not `values`: setting an undeclared parameter does not make this true.
    return Declared(*shader, parameter) != nullptr;
}

Vec4 Material::GetVector(std::string_view parameter) const {
    // An entry that holds only a texture falls through to the shader's default, and an undeclared
    // name ends at zero.
    if (const Value* value = Find(parameter); value && value->vector) return *value->vector;
    const ShaderParameter* declared = Declared(*shader, parameter);
    return declared ? declared->value : Vec4(0);
}

Color Material::GetColor(std::string_view parameter) const {
    const Vec4 value = GetVector(parameter);
    return {value.r, value.g, value.b, value.a};
}

Ptr<Texture> Material::GetTexture(std::string_view parameter) const {
    const Value* value = Find(parameter);
    return value ? value->texture : nullptr;
}

void Material::SetVector(std::string_view parameter, Vec4 value) {
    FindOrAdd(parameter).vector = value;
}

void Material::SetColor(std::string_view parameter, const Color& color) {
    SetVector(parameter, color.ToVec4());
}

void Material::SetTexture(std::string_view parameter, Ptr<Texture> texture) {
    FindOrAdd(parameter).texture = std::move(texture);
}

void Material::AddTo(Fingerprint& print) const {
    print.Add(shader.get());
    print.Add(Queue());
    print.Add(offset);
    print.Add(scale);
    // The count goes in first, so that lists of different lengths do not run together.
    print.Add(values.size());
    for (const Value& value : values) {
        // NaN marks a vector that was not set, apart from one set to zero.
        print.Add(value.vector.value_or(Vec4(std::numeric_limits<float>::quiet_NaN())));
        print.Add(value.texture.get());
        print.Add(value.texture ? value.texture->Revision() : 0);
    }
}

void Material::SetFromText(std::string_view attribute, std::string_view text) {
    if (attribute == "shader") {
        SetShader(text);
    } else if (attribute == "queue") {
        queue = Parsed<int>(text);
    } else if (attribute == "tiling") {
        scale = Parsed<Vec2>(text);
    } else if (attribute == "offset") {
        offset = Parsed<Vec2>(text);
    } else if (!attribute.starts_with('_')) {
        // Catches a misspelt plain attribute. A misspelt name with an underscore passes and is
        // stored as a parameter.
        throw Error("unknown attribute \"{}\"", attribute);
    } else if (IsValue(text)) {
        SetVector(attribute, ShaderParameter::ParseValue(text));
    } else {
        SetTexture(attribute, Parsed<Ptr<Texture>>(text));
    }
}

}  // namespace engine
