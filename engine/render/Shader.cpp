/*
 * Builds shaders from XML, each starting as a copy of its base's source and then changing what its
 * own attributes and elements name. Find looks a shader up by name and FromBytes parses it, and
 * the two call each other through BaseSource until a shader without a base starts from
 * PlainSource. The finished Shader makes its programs on demand, one for each combination of
 * parameters and solidity that matters to its code.
 */
#include "engine/render/Shader.h"

#include <algorithm>
#include <map>
#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/render/ShaderProgram.h"
#include "engine/resource/Resources.h"

namespace engine {
namespace {

constexpr size_t MaxParameters = 32;  // one bit each
// Counts the bases being resolved at one time, so a straight chain that is too long fails just as
// a circle does.
constexpr int MaxBases = 8;

// Bases are looked up by name, so the order here is free: WidgetGrey goes through Widget and
// Transparent to LitTransparent, three bases deep.
const std::map<std::string_view, std::string_view> BuiltIn = {
    {"Lit", R"(<Shader/>)"},
    {"LitTwoSided", R"(<Shader cull="off"/>)"},
    {"Unlit", R"(<Shader lit="false"/>)"},
    {"Cutout", R"(<Shader queue="2450" cutout="true" cull="off"/>)"},
    {"LitTransparent", R"(<Shader queue="3000" blend="alpha" depthWrite="false"/>)"},
    {"Transparent", R"(<Shader base="LitTransparent" lit="false" cull="off"/>)"},
    {"Additive", R"(<Shader base="Transparent" blend="additive"/>)"},
    {"Shadow", R"(<Shader base="Transparent" queue="2900" decal="true"/>)"},
    {"Widget", R"(<Shader base="Transparent"/>)"},
    {"WidgetGrey", R"(<Shader base="Widget"><Surface>
         vec4 Surface(vec2 uv) { vec4 color = MainTexture(uv); return vec4(Grey(color.rgb), color.a); }
     </Surface></Shader>)"},
};

// Every chain of bases ends here, so these eight parameters are in each shader parsed from XML and
// leave room for 24 more under MaxParameters.
ShaderSource PlainSource() {
    using enum ShaderParameter::Type;
    return {.parameters = {{"_MainTex", Texture},
                           {"_SecondTex", Texture},
                           {"_Color", Vector, Vec4(1)},
                           {"_MainColor", Vector, Vec4(1)},
                           {"_Cutoff", Float, Vec4(0.5f)},
                           {"_Gloss", Float},
                           {"_Glow", Float},
                           {"_Rim", Float, Vec4(1)}}};
}

/// The value whose place among `words` the text has.
template <class Value>
Value Choice(std::string_view text, std::initializer_list<std::string_view> words) {
    // The position is cast straight to the enum, so the words must stand in the order of its
    // values, counted from 0: "additive" as a blend gives Blend(2).
    const auto found = std::ranges::find(words, text);
    if (found == words.end()) throw Error("\"{}\" is none of {}", text, fmt::join(words, ", "));
    return Value(found - words.begin());
}

// Changes only the field that the attribute names, so the rest stays as the base had it. "base" is
// let through without effect, because BaseSource has already used it.
void ReadAttribute(ShaderSource& source, std::string_view name, std::string_view text) {
    static const std::map<std::string_view, bool ShaderSource::*> switches = {{"depthTest", &ShaderSource::depthTest},
                                                                              {"depthWrite", &ShaderSource::depthWrite},
                                                                              {"lit", &ShaderSource::lit},
                                                                              {"cutout", &ShaderSource::cutout},
                                                                              {"decal", &ShaderSource::decal}};
    if (name == "queue")
        source.queue = Parsed<int>(text);
    else if (name == "blend")
        source.blend = Choice<Blend>(text, {"off", "alpha", "additive", "multiply"});
    else if (name == "cull")
        source.cull = Choice<Cull>(text, {"off", "back", "front"});
    else if (switches.contains(name))
        source.*switches.at(name) = Parsed<bool>(text);
    else if (name != "base")
        throw Error("unknown attribute \"{}\"", name);
}

void ReadParameter(ShaderSource& source, pugi::xml_node element) {
    const std::string_view kind = element.name();
    const ShaderParameter parameter{
        .name = element.attribute("name").value(),
        .type = Choice<ShaderParameter::Type>(kind == "Color" ? "Vector" : kind, {"Float", "Vector", "Texture"}),
        .value = ShaderParameter::ParseValue(element.attribute("value").as_string("0"))};
    if (!parameter.name.starts_with('_')) throw Error("the parameter \"{}\" must begin with _", parameter.name);
    // A parameter that the base has keeps its type and its place in the list, and only its value
    // changes. New ones go to the end, so inherited positions do not shift.
    const auto known = std::ranges::find(source.parameters, parameter.name, &ShaderParameter::name);
    if (known == source.parameters.end())
        source.parameters.push_back(parameter);
    else
        known->value = parameter.value;
}

ShaderSource BaseSource(pugi::xml_attribute base) {
    if (!base) return PlainSource();
    static int depth = 0;
    if (depth >= MaxBases) throw Error("its bases go round in a circle");
    // Lowers the count also when Find throws, so that one broken shader does not use up the depth
    // for later ones.
    struct Nesting {
        Nesting() { ++depth; }
        ~Nesting() { --depth; }
    } nesting;
    return Shader::Find(base.value())->Source();
}

}  // namespace

// A single word without # is read as a vector; "#ff8000" or several words are read as a colour.
Vec4 ShaderParameter::ParseValue(std::string_view text) {
    return Words(text).size() == 1 && !text.starts_with('#') ? Parsed<Vec4>(text) : Parsed<Color>(text).ToVec4();
}

Ptr<Shader> Shader::FromBytes(std::string_view bytes, std::string_view name) try {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(bytes.data(), bytes.size()); !result)
        throw Error("{}", result.description());
    const pugi::xml_node root = document.child("Shader");
    if (!root) throw Error("not a shader");

    // The base has to come first, wherever its attribute stands, since everything read below
    // overwrites it. Vertex and surface code are inherited unless the shader has an element of its
    // own for them.
    ShaderSource source = BaseSource(root.attribute("base"));
    // Replaces the name copied from the base. Only the leading folder goes, so
    // "Shaders/water/Deep" becomes "water/Deep".
    source.name = name.starts_with("Shaders/") ? name.substr(name.find('/') + 1) : name;
    if (source.name.ends_with(Extensions[0])) source.name.resize(source.name.size() - Extensions[0].size());
    for (pugi::xml_attribute attribute : root.attributes()) ReadAttribute(source, attribute.name(), attribute.value());
    for (pugi::xml_node element : root.children()) {
        const std::string_view kind = element.name();
        if (kind == "Vertex")
            source.vertex = element.text().get();
        else if (kind == "Surface")
            source.surface = element.text().get();
        else
            ReadParameter(source, element);
    }
    return New<Shader>(std::move(source));
} catch (const Error& error) {
    // A failure in a built-in base passes through here once for each shader on the way, so the
    // message lists the chain from the outermost name inwards.
    throw Error("{}: {}", name, error.what());
}

Ptr<Shader> Shader::Find(std::string_view name) {
    // Built-in names win over resources of the same name.
    if (const auto text = BuiltIn.find(name); text != BuiltIn.end()) {
        static std::map<std::string_view, Ptr<Shader>> made;
        // Making this shader may add its bases to the same map; the reference survives that, as a
        // std::map does not move its entries. If FromBytes throws, the entry stays null and the
        // next call tries again.
        Ptr<Shader>& shader = made[text->first];
        if (!shader) shader = FromBytes(text->second, name);
        return shader;
    }
    if (auto shader = Resources::Find<Shader>(fmt::format("Shaders/{}", name))) return shader;
    throw Error("there is no shader \"{}\"", name);
}

Shader::Shader(ShaderSource newSource) : source(std::move(newSource)) {
    // Must come before the loop, as shifting a 32-bit value by 32 or more is undefined.
    if (source.parameters.size() > MaxParameters) throw Error("a shader has at most {} parameters", MaxParameters);
    // Bit i stands for parameter i: if only the second and fourth are tested, the mask is 2 + 8 =
    // 10.
    for (size_t i = 0; i < source.parameters.size(); ++i)
        testedParameters |= uint32_t{ShaderProgram::Tests(source, source.parameters[i])} << i;
    // A plain text search, so the name counts even inside a comment or a longer word.
    readsTime = std::ranges::any_of(std::array{std::string_view(source.vertex), std::string_view(source.surface)},
                                    [](std::string_view code) { return code.find("uTime") != code.npos; });
}

// Defined here, where ShaderProgram is a complete type, which deleting the programs requires.
Shader::~Shader() = default;

ShaderProgram& Shader::Program(uint32_t setParameters, bool solid) const {
    // Drops differences that the code does not test, so that they share a program: with a mask of
    // 10, both 11 and 14 become 10. Likewise `solid` matters only to a cutout shader.
    setParameters &= testedParameters;
    solid &= source.cutout;
    const auto found = std::ranges::find_if(programs, [&](const auto& program) {
        return program->SetParameters() == setParameters && program->IsSolid() == solid;
    });
    if (found != programs.end()) return **found;
    // Each program has its own allocation, so references given out earlier stay valid as the list
    // grows.
    return *programs.emplace_back(std::make_unique<ShaderProgram>(source, setParameters, solid));
}

}  // namespace engine
