#include "tools/bake/art/Art.h"

#include <algorithm>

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

/// Lays the sprites out on shelves, and returns the height that they need.
int Shelve(std::vector<Sprite>& sprites, int width) {
    glm::ivec2 pen(0);
    int bottom = 0;
    for (Sprite& sprite : sprites) {
        const glm::ivec2 size = glm::ivec2(sprite.image.width, sprite.image.height) + 2 * Margin;
        if (size.x > width) return MaxAtlasSize + 1;
        if (pen.x + size.x > width) pen = {0, bottom};
        sprite.corner = pen + Margin;
        pen.x += size.x;
        bottom = std::max(bottom, pen.y + size.y);
    }
    return bottom;
}

Image Pack(std::vector<Sprite>& sprites) {
    std::ranges::stable_sort(sprites, std::greater(), [](const Sprite& sprite) { return sprite.image.height; });
    int width = 256;
    while (Shelve(sprites, width) > width)
        if ((width *= 2) > MaxAtlasSize) throw Error("the atlas is full: give some sprites another one");

    Image sheet(width, (Shelve(sprites, width) + 15) / 16 * 16);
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
