/*
 * Colours each pixel that a triangle covers in the texture layout from the matching point on the
 * body, with the base coat first and the row's markings over it in the order listed. Pixels that
 * no triangle reached hold Unpainted until the flood copies a neighbour into them. The flat
 * swatches are written last, so that their colours do not seed the flood.
 */
#include "tools/bake/dog/Coat.h"

#include <deque>

namespace bake::dog {
namespace {

constexpr Vec4 Unpainted{-1};
// Indexed by Zone, so the order must follow that enum. Marking looks for these names as
// substrings, so none may contain another.
constexpr std::array<std::string_view, 6> ZoneNames{"head", "jaw", "ear", "torso", "leg", "tail"};

/// Noise drawn out the way that fur lies: downward.
float Strands(Vec3 point) {
    return Noise(point * Vec3(1.1f, 0.3f, 0.8f));
}

class Marking {
public:
    Marking(const Element& source, Vec4 color, const Dog& dog)
        : region(Form(source).field),
          color(color),
          soft(source.Float("soft", 0.45f)),
          ragged(source.Float("ragged", 0.3f)),
          spots(source.Vec2("spots", Vec2(0))) {
        const std::string on = source.Text("on", "head jaw ear torso leg tail");
        for (size_t zone = 0; zone < zones.size(); ++zone) zones[zone] = on.find(ZoneNames[zone]) != std::string::npos;
        // A region of the same name that the dog's own ear or tail form brought along replaces the
        // mark's general shape.
        if (const auto own = dog.regions.find(source.Text("name")); own != dog.regions.end()) region = own->second;
    }

    Vec4 Over(Vec4 beneath, Vec3 point, Zone zone) const {
        if (!zones[size_t(zone)]) return beneath;
        float distance = region(point);
        if (distance > soft + ragged) return beneath;
        // Cuts the region down to dots: spots of 4 and 0.3 give dots with a radius of 1.2 units.
        if (spots.x > 0) distance = glm::max(distance, (CellNoise(point / spots.x) - spots.y) * spots.x);
        // The edges run backwards, so cover grows as distance falls: with soft at 0.45 and no
        // strand, it is 0 at 0.45, half at the outline and full at -0.45.
        const float cover = color.a * glm::smoothstep(soft, -soft, distance + ragged * Strands(point));
        // Works on see-through coats too: over an alpha of 0, a cover of 0.5 gives an alpha of 0.5
        // and the marking's colour unthinned.
        const float alpha = glm::mix(beneath.a, 1.0f, cover);
        return {glm::mix(Vec3(beneath), Vec3(color), cover / glm::max(alpha, 1e-4f)), alpha};
    }

private:
    Field region;
    Vec4 color;
    float soft, ragged;
    Vec2 spots;  ///< their spacing, and their radius as a share of it
    std::array<bool, ZoneNames.size()> zones;
};

std::vector<Marking> Markings(const Sources& sources, const Element& row, const Dog& dog) {
    std::vector<Marking> markings;
    for (const std::string& entry : Split(row.Text("marks", ""))) {
        const std::vector<std::string> pieces = Split(entry, ":");
        const auto color = pieces.size() == 2 ? ParseColor(pieces[1]) : std::nullopt;
        if (!color) row.Fail("a marking is \"name:#colour\", not \"{}\"", entry);
        for (const std::string& name : Split(pieces[0], "+"))
            markings.emplace_back(sources.Get("Mark", name, row), *color, dog);
    }
    return markings;
}

/// Calls `visit(x, y, point)` for each pixel of the coat that a triangle covers.
void Rasterise(const Vertex& a, const Vertex& b, const Vertex& c, const auto& visit) {
    const Vec2 origin = a.uv * float(CoatSize);
    const glm::mat2 edges((b.uv - a.uv) * float(CoatSize), (c.uv - a.uv) * float(CoatSize));
    if (glm::abs(glm::determinant(edges)) < 1e-4f) return;
    // Turns an offset in pixels from corner a into shares of the edges to b and c. Slivers are
    // dropped above, since a determinant near 0 has no usable inverse.
    const glm::mat2 toShares = glm::inverse(edges);
    const glm::ivec2 first = glm::min(a.uv, glm::min(b.uv, c.uv)) * float(CoatSize);
    const glm::ivec2 last = glm::max(a.uv, glm::max(b.uv, c.uv)) * float(CoatSize);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            // Samples the pixel's centre. A corner at exactly 1 in the layout brings CoatSize into
            // the loops, but the centre of that pixel lies outside the triangle, so it is not
            // visited.
            const Vec2 share = toShares * (Vec2(x, y) + 0.5f - origin);
            if (share.x < 0 || share.y < 0 || share.x + share.y > 1) continue;
            visit(x, y, a.position + (b.position - a.position) * share.x + (c.position - a.position) * share.y);
        }
    }
}

/// Spreads the painted pixels over the others: another breed's ears and cheeks reach further into the layout.
void Flood(Image& image) {
    std::deque<glm::ivec2> front;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.At(x, y) != Unpainted) front.emplace_back(x, y);
    // Breadth first from every painted pixel at once, so a gap takes the colour fewest steps away.
    // Pixels are coloured as they are queued, and so queued once; a step off the image is clamped
    // back onto a painted pixel and skipped.
    for (; !front.empty(); front.pop_front()) {
        const glm::ivec2 from = front.front();
        for (glm::ivec2 step : {glm::ivec2(1, 0), glm::ivec2(-1, 0), glm::ivec2(0, 1), glm::ivec2(0, -1)}) {
            const glm::ivec2 to = glm::clamp(from + step, 0, CoatSize - 1);
            if (image.At(to.x, to.y) != Unpainted) continue;
            image.At(to.x, to.y) = image.At(from.x, from.y);
            front.push_back(to);
        }
    }
}

void Fill(Image& image, Area area, Vec4 color) {
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x) image.At(area.x + x, area.y + y) = color;
}

}  // namespace

Image PaintCoat(const Sources& sources, const Element& row, const Dog& dog) {
    const std::vector<Marking> markings = Markings(sources, row, dog);
    const Vec4 coat = row.Color("coat");
    const float grain = row.Float("grain", 0.018f);
    Image image(CoatSize, CoatSize, Unpainted);
    for (const Dog::Surface& surface : dog.surfaces) {
        const auto paint = [&](int x, int y, Vec3 point) {
            Vec4 color = coat;
            for (const Marking& marking : markings) color = marking.Over(color, point, surface.zone);
            // With grain at 0.018, strands from -1 to 1 scale the colour by 0.964 to 1; alpha is
            // left alone.
            image.At(x, y) = Vec4(Vec3(color) * (1 - grain + grain * Strands(point * 1.3f)), color.a);
        };
        const auto& [vertices, indices] = surface.mesh;
        for (size_t i = 0; i < indices.size(); i += 3)
            Rasterise(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]], paint);
    }
    Flood(image);
    Fill(image, Swatch::Coat, coat);
    Fill(image, Swatch::Ruff, row.Color("furColor", coat));
    Fill(image, Swatch::Brow, row.Color("brows", coat));
    Fill(image, Swatch::White, Vec4(1, 1, 1, coat.a));
    return image;
}

Image PaintFur(Vec4 color) {
    constexpr int Size = 64;
    Image image(Size, Size);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) image.At(x, y) = Vec4(Vec3(color) * (0.982f + 0.018f * Strands({x, y, 0})), 1);
    return image;
}

}  // namespace bake::dog
