// Many small pictures on one texture, and the handle by which a widget names one of them.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/widgets/Layout.h"

namespace engine {

class Texture;

/// One picture as it is drawn. Sizes are design units.
struct SpriteFrame {
    const Texture* texture = nullptr;  ///< none: plain colour
    Rect uv{0, 0, 1, 1};               ///< from the texture's top left
    Vec2 size{0};
    Edges border;  ///< what does not stretch

    bool IsSliced() const { return border.Sum() != Vec2(0); }
};

/// The resource Atlas/<Name>.xml, with Atlas/<Name>.png beside it. The sprite names that show it hold it, so that a
/// scene's atlas goes with the scene.
class Atlas {
public:
    static constexpr std::string_view Extensions[] = {".xml"};
    static Ptr<Atlas> FromBytes(std::string_view xml, const std::string& file);

    const SpriteFrame* Find(std::string_view name) const;
    /// In ascending order.
    std::vector<std::string> Names() const;

private:
    Ptr<Texture> texture;
    std::map<std::string, SpriteFrame, std::less<>> frames;
};

/// "name" is a sprite of the atlas UI, "Other/name" one of another, "solid" plain colour, and "" none.
class SpriteName {
public:
    SpriteName() = default;
    /// A name that no atlas has is warned of once, and draws nothing.
    explicit SpriteName(std::string_view text);
    static bool Exists(std::string_view text);

    const std::string& Text() const { return name; }
    const SpriteFrame* Frame() const { return frame; }
    explicit operator bool() const { return frame; }
    /// The sprites of the same atlas whose own names begin so, in ascending order and written as this one is.
    std::vector<std::string> Siblings(std::string_view prefix) const;

private:
    void Resolve(std::string_view text);

    std::string name;
    Ptr<Atlas> atlas;
    const SpriteFrame* frame = nullptr;
};

inline void Parse(std::string_view text, SpriteName& sprite) {
    sprite = SpriteName(text);
}

}  // namespace engine
