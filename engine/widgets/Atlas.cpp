#include "engine/widgets/Atlas.h"

#include <pugixml.hpp>
#include <set>

#include "engine/core/Parse.h"
#include "engine/render/Texture.h"
#include "engine/resource/Resources.h"

namespace engine {
namespace {

SpriteFrame ReadFrame(pugi::xml_node sprite, const Texture& texture, float scale) {
    const auto number = [&](const char* name) { return Parsed<float>(sprite.attribute(name).value()); };
    const Vec2 min(number("x"), number("y")), size(number("width"), number("height"));
    const Vec2 max = min + size, whole = texture.Size();
    if (min.x < 0 || min.y < 0 || size.x <= 0 || size.y <= 0 || max.x > whole.x || max.y > whole.y)
        throw Error("it does not lie within the picture");
    const auto border = Parsed<Edges>(sprite.attribute("border").as_string("0"));
    return {&texture, Rect::Between(min / whole, max / whole), size / scale,
            Edges{border.left / scale, border.top / scale, border.right / scale, border.bottom / scale}};
}

}  // namespace

Ptr<Atlas> Atlas::FromBytes(std::string_view xml, const std::string& file) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(xml.data(), xml.size()); !result)
        throw Error("{}: {}", file, result.description());
    const float scale = document.child("Atlas").attribute("scale").as_float(1);
    if (!document.child("Atlas") || !(scale > 0)) throw Error("{}: expected an Atlas with a scale above 0", file);

    auto atlas = New<Atlas>();
    atlas->texture = Resources::Load<Texture>(file.substr(0, file.rfind('.')));
    for (const pugi::xml_node sprite : document.child("Atlas").children("Sprite")) {
        const char* name = sprite.attribute("name").value();
        try {
            atlas->frames[name] = ReadFrame(sprite, *atlas->texture, scale);
        } catch (const Error& error) {
            throw Error("{}: sprite {}: {}", file, name, error.what());
        }
    }
    return atlas;
}

const SpriteFrame* Atlas::Find(std::string_view name) const {
    const auto found = frames.find(name);
    return found == frames.end() ? nullptr : &found->second;
}

SpriteName::SpriteName(std::string_view text) : name(text) {
    static std::set<std::string> missing;
    Resolve(text);
    if (!frame && !name.empty() && missing.insert(name).second) Warn("there is no sprite {}", name);
}

bool SpriteName::Exists(std::string_view text) {
    SpriteName sprite;
    sprite.Resolve(text);
    return sprite.frame;
}

void SpriteName::Resolve(std::string_view text) {
    static constexpr SpriteFrame Solid;
    if (text == "solid") frame = &Solid;
    if (frame || text.empty()) return;
    const size_t slash = text.find('/');
    atlas = Resources::Find<Atlas>(fmt::format("Atlas/{}", slash == text.npos ? "UI" : text.substr(0, slash)));
    if (atlas) frame = atlas->Find(text.substr(slash + 1));
}

std::vector<std::string> Atlas::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : frames) names.push_back(entry.first);
    return names;
}

std::vector<std::string> SpriteName::Siblings(std::string_view prefix) const {
    std::vector<std::string> found;
    if (!atlas) return found;
    const std::string folder = name.substr(0, name.rfind('/') + 1);
    for (const std::string& other : atlas->Names())
        if (other.starts_with(prefix)) found.push_back(folder + other);
    return found;
}

}  // namespace engine
