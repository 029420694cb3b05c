#include "tools/bake/art/Art.h"

#include <algorithm>
#include <climits>

#include "tools/bake/art/Drawings.h"

namespace bake {
namespace {

constexpr int AtlasScale = 2;
constexpr int MaxAtlasSize = 4096;
/// Each sprite's edge is repeated this far around it, so that filtering never reaches a neighbour.
constexpr int Margin = 4;

struct Sprite {
    std::string name;
    Drawing drawing;
    std::string border;  ///< in pixels; empty unless it is a nine-slice
    Image image;
    glm::ivec2 corner{0};
};

std::string BorderOf(const Element& symbol, glm::vec2 size) {
    const std::vector<float> given = symbol.Floats("border");
    if (given.empty()) return "";
    if (given.size() == 3 || given.size() > 4) symbol.Fail("border has one, two or four numbers");
    glm::vec4 sides;
    for (size_t i = 0; i < 4; ++i) sides[i] = given[i % given.size()];
    if (sides[0] + sides[2] >= size.x || sides[1] + sides[3] >= size.y) symbol.Fail("the border leaves no middle");
    const glm::ivec4 pixels = glm::round(sides * float(AtlasScale));
    return fmt::format("{} {} {} {}", pixels[0], pixels[1], pixels[2], pixels[3]);
}

/// A stretch of the top edge of what has been laid out so far: `width` pixels from `x`, at height `y`.
struct Ledge {
    int x, y, width;
};

/// Where a sprite `width` wide would lie if its left edge stood on ledge `first`: the highest of the ledges below it.
/// Past the right edge, at `limit` or more.
int LowestAt(const std::vector<Ledge>& skyline, size_t first, int width, int limit) {
    const int right = skyline[first].x + width;
    if (right > limit) return INT_MAX;
    int y = 0;
    for (size_t i = first; i < skyline.size() && skyline[i].x < right; ++i) y = std::max(y, skyline[i].y);
    return y;
}

/// Puts a block of `size` at `corner` on the skyline: what it covers rises to its top.
void Raise(std::vector<Ledge>& skyline, glm::ivec2 corner, glm::ivec2 size) {
    const int right = corner.x + size.x;
    std::vector<Ledge> raised;
    for (const Ledge& ledge : skyline) {
        if (ledge.x < corner.x) raised.push_back({ledge.x, ledge.y, std::min(ledge.width, corner.x - ledge.x)});
        if (ledge.x + ledge.width > right) {
            const int from = std::max(ledge.x, right);
            raised.push_back({from, ledge.y, ledge.x + ledge.width - from});
        }
    }
    raised.push_back({corner.x, corner.y + size.y, size.x});
    std::ranges::sort(raised, {}, &Ledge::x);
    skyline.clear();
    for (const Ledge& ledge : raised)
        if (!skyline.empty() && skyline.back().y == ledge.y)
            skyline.back().width += ledge.width;
        else
            skyline.push_back(ledge);
}

/// Lays the sprites out, each as low as it fits and then as far left, so that short ones fill the room beside tall
/// ones; returns the height that they need.
int LayOut(std::vector<Sprite>& sprites, int width) {
    std::vector<Ledge> skyline{{0, 0, width}};
    int bottom = 0;
    for (Sprite& sprite : sprites) {
        const glm::ivec2 size = glm::ivec2(sprite.image.width, sprite.image.height) + 2 * Margin;
        glm::ivec2 best(0, INT_MAX);
        for (size_t i = 0; i < skyline.size(); ++i)
            if (const int y = LowestAt(skyline, i, size.x, width); y < best.y) best = {skyline[i].x, y};
        if (best.y == INT_MAX) return MaxAtlasSize + 1;
        sprite.corner = best + Margin;
        Raise(skyline, best, size);
        bottom = std::max(bottom, best.y + size.y);
    }
    return bottom;
}

Image Pack(std::vector<Sprite>& sprites) {
    std::ranges::stable_sort(sprites, std::greater(),
                             [](const Sprite& sprite) { return std::pair(sprite.image.height, sprite.image.width); });
    int width = 256;
    while (LayOut(sprites, width) > width)
        if ((width *= 2) > MaxAtlasSize) throw Error("the atlas is full: give some sprites another one");

    Image sheet(width, (LayOut(sprites, width) + 15) / 16 * 16);
    for (const Sprite& sprite : sprites) {
        const Image& image = sprite.image;
        for (int y = -Margin; y < image.height + Margin; ++y)
            for (int x = -Margin; x < image.width + Margin; ++x)
                sheet.At(sprite.corner.x + x, sprite.corner.y + y) =
                    image.At(std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1));
    }
    return sheet;
}

void WriteAtlas(Output& out, const std::string& path, std::vector<Sprite> sprites) {
    for (Sprite& sprite : sprites) sprite.image = sprite.drawing.Render(AtlasScale);
    out.Write(path + ".png", EncodePng(Pack(sprites)));

    Element index{"Atlas", {{"scale", std::to_string(AtlasScale)}}};
    for (const Sprite& sprite : sprites) {
        index.children.push_back({"Sprite",
                                  {{"name", sprite.name},
                                   {"x", std::to_string(sprite.corner.x)},
                                   {"y", std::to_string(sprite.corner.y)},
                                   {"width", std::to_string(sprite.image.width)},
                                   {"height", std::to_string(sprite.image.height)}}});
        if (!sprite.border.empty()) index.children.back().Set("border", sprite.border);
    }
    out.Write(path + ".xml", ToXml(index));
}

void PlanAtlas(Plan& plan, const std::string& name, const std::vector<Sprite>& sprites) {
    std::vector<std::string> inputs;
    for (const Sprite& sprite : sprites) inputs.insert(inputs.end(), {sprite.name, sprite.border, sprite.drawing.svg});
    const std::string path = "Atlas/" + name;
    plan.Add(path, inputs, [=](Output& out) { WriteAtlas(out, path, sprites); });
}

}  // namespace

void PlanArt(Plan& plan) {
    const Drawings drawings(plan);
    std::map<std::string, std::vector<Sprite>> atlases;
    for (const Drawings::Symbol& symbol : drawings.Symbols()) {
        if (symbol.isPicture) {
            const Drawing drawing = drawings.Of(symbol);
            plan.Add(drawing.where, {symbol.id, drawing.svg}, [=, path = symbol.id + ".png"](Output& out) {
                out.Write(path, EncodePng(drawing.Render(drawing.density)));
            });
        } else if (!symbol.atlas.empty()) {
            const Drawing drawing = drawings.Of(symbol);
            // "sprite" names it within its atlas where the name is not unique among all drawings, as digits are.
            const std::string name = symbol.element.Has("sprite") ? symbol.element.Text("sprite") : symbol.id;
            atlases[symbol.atlas].push_back({name, drawing, BorderOf(symbol.element, drawing.size)});
        }
    }
    for (const auto& [name, sprites] : atlases) PlanAtlas(plan, name, sprites);
}

}  // namespace bake
