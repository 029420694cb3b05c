/*
 * Builds the mesh of a garment and paints the picture that goes on it. MakeGarment turns each
 * piece into a form, then into a mesh by Shell or Solid, binds it to bones, lays it on a cloth
 * tile and appends it to the whole. Binding comes before LayCloth, whose doubled vertices take the
 * weights along. PaintCloths fills the same grid of two by two tiles that LayCloth counts on, so a
 * piece's cloth number means the same square in both.
 */
#include "tools/bake/dog/Garment.h"

#include <algorithm>

#include "tools/bake/mesh/SurfaceNets.h"

namespace bake::dog {
namespace {

constexpr int TilePixels = 256, TilesAcross = 2;
// A tile covers 48 units of cloth with 256 pixels, a little over five to the unit.
constexpr float TileUnits = 48;
constexpr Vec3 Shade{0.72f, 0.64f, 0.68f};

/// Lays a tile on the mesh: on each triangle as seen from the nearest axis, but never from above if `upright`.
Mesh LayCloth(const Mesh& mesh, int tile, bool upright) {
    const Vec3 centre = mesh.Extent().Centre();
    const Vec2 corner(tile % TilesAcross, tile / TilesAcross);
    // A vertex shared by triangles seen from different axes needs a different place on the tile
    // for each, so it is copied once for each axis.
    std::map<std::pair<uint32_t, int>, uint32_t> copies;
    Mesh laid;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        Vec3 facing(0);
        for (size_t n = 0; n < 3; ++n) facing += glm::abs(mesh.vertices[mesh.indices[i + n]].normal);
        // Axis 0 is the view from the side, 1 from above and 2 from the front. An upright piece is
        // seen from the side throughout.
        const int axis = upright ? 0 : facing.y > glm::max(facing.x, facing.z) ? 1 : facing.z > facing.x ? 2 : 0;
        for (size_t n = 0; n < 3; ++n) {
            const auto [copy, added] = copies.try_emplace({mesh.indices[i + n], axis}, laid.vertices.size());
            laid.indices.push_back(copy->second);
            if (!added) continue;
            Vertex& vertex = laid.vertices.emplace_back(mesh.vertices[mesh.indices[i + n]]);
            const Vec3 at = (vertex.position - centre) / TileUnits;
            const Vec2 flat(axis == 0 ? at.z : at.x, axis == 1 ? at.z : -at.y);
            // The clamp stops short of the tile's edge, by 0.03 of 256 or almost 8 pixels, so that
            // filtering does not draw in the next tile. Cloth more than 22.56 units from the
            // centre repeats the colour found at that limit.
            vertex.uv = (corner + 0.5f + glm::clamp(flat, -0.47f, 0.47f)) / float(TilesAcross);
        }
    }
    return laid;
}

/// The body, thickened, where the form's shapes say.
Mesh Shell(const Element& piece, const Field& region, const Field& body) {
    const float thickness = piece.Float("thick", 0.9f);
    // The greater of two distances is what both have in common: the body grown by the thickness,
    // and the region. The smooth maximum rounds the rim.
    const auto field = [&](Vec3 point) { return SmoothMax(body(point) - thickness, region(point), 0.7f); };
    const Bounds around = body.Extent().Grown(thickness), within = region.Extent().Grown(1);
    Mesh mesh = SurfaceNets(field, {glm::max(around.min, within.min), glm::min(around.max, within.max)}, 0.4f);
    // Only a triangle with all its corners at least 0.9 deep in the body, and none lower than 1,
    // fails this test.
    mesh = mesh.Filtered(
        [&](auto&... corners) { return ((body(corners.position) > -0.9f || corners.position.y < 1) || ...); });
    Thin(mesh, piece.Int("triangles", 900));
    // Normals come from the field after thinning, so the few triangles left still shade like the
    // smooth surface.
    SetNormals(mesh, field, 0.4f);
    return mesh;
}

Mesh Solid(const Element& piece, const Field& field, const Field& body) {
    const Vec3 size = field.Extent().Size();
    // The cell is a ninetieth of the longest side within limits: a piece 18 long gets 0.2, and
    // from 27 upwards it stays at 0.3.
    const float cell = glm::clamp(glm::max(size.x, glm::max(size.y, size.z)) / 90, 0.12f, 0.3f);
    Mesh mesh = MeshField(std::cref(field), field.Extent(), cell, piece.Int("triangles", 300));
    SetNormals(mesh, std::cref(field), 0.25f);
    BakeOcclusion(mesh, std::cref(field), 1.5f, Shade);
    if (piece.Has("pin")) {
        // The pin is moved onto the body's surface and the whole piece follows without turning.
        // This has to come last, because normals and occlusion are sampled from a field that stays
        // where the shapes were drawn.
        const Vec3 pin = piece.Vec3("pin"), shift = Project(std::cref(body), pin) - pin;
        for (Vertex& vertex : mesh.vertices) vertex.position += shift;
    }
    return mesh;
}

/// How much of the second colour a point of a pattern has; `at` is in units from the piece's centre.
float Pattern(const std::string& name, Vec2 at, const Element& user) {
    // Gives 1 inside a bar and 0 outside, with a soft edge 0.24 units wide. A period of 7 and a
    // share of 0.45 make bars 3.15 wide.
    const auto bar = [](float x, float period, float share) {
        return glm::smoothstep(0.12f, -0.12f, (glm::abs(glm::fract(x / period) - 0.5f) - share / 2) * period);
    };
    if (name == "stripes") return bar(at.y, 3.6f, 0.45f);
    if (name == "hoops") return bar(at.x, 7, 0.45f);
    if (name == "check") return (bar(at.x, 3.6f, 0.5f) + bar(at.y, 3.6f, 0.5f)) / 2;
    // The zigzag shifts the bars by up to 1.2 units and repeats every 3.
    if (name == "knit") return bar(at.y + glm::abs(glm::fract(at.x / 3) - 0.5f) * 2.4f, 6, 0.2f);
    if (name != "dots") user.Fail("there is no pattern \"{}\"", name);
    // Sum and difference turn the grid by 45 degrees, which sets neighbouring dots about 3.5 units
    // apart on diagonals.
    const Vec2 turned = Vec2(at.x + at.y, at.x - at.y) / 5.0f;
    return glm::smoothstep(0.25f, 0.19f, glm::length(glm::fract(turned) - 0.5f));
}

Image Tile(const std::string& cloth, const Element& user) {
    const std::vector<std::string> words = Split(cloth, ":");
    const auto color = [&](size_t word) {
        const auto parsed = word < words.size() ? ParseColor(words[word]) : std::nullopt;
        if (!parsed) user.Fail("a cloth is \"#colour\" or \"pattern:#colour:#colour\", not \"{}\"", cloth);
        return *parsed;
    };
    if (words.size() == 1) return Image(TilePixels, TilePixels, color(0));
    const Vec4 ground = color(1), figure = color(2);
    Image tile(TilePixels, TilePixels);
    for (int y = 0; y < TilePixels; ++y)
        for (int x = 0; x < TilePixels; ++x)
            tile.At(x, y) =
                glm::mix(ground, figure, Pattern(words[0], (Vec2(x, y) / float(TilePixels) - 0.5f) * TileUnits, user));
    return tile;
}

}  // namespace

// A shell takes its surface from the body and a pinned piece its place, so both change with the
// build.
bool IsTailored(const Element& garment) {
    return std::ranges::any_of(garment.children,
                               [](const Element& piece) { return piece.name == "Shell" || piece.Has("pin"); });
}

Mesh MakeGarment(const Element& garment, const Body& body, const Skeleton& skeleton) {
    const Field& beneath = garment.Bool("overFur") ? body.furred.field : body.bare.field;
    Mesh whole;
    // Each piece is a copy, so setting its bone leaves the source element as it was. That must
    // happen before the form is made, as the shapes inherit the bone there.
    for (Element piece : garment.children) {
        if (piece.name != "Piece" && piece.name != "Shell") piece.Fail("a garment holds <Piece> and <Shell>");
        piece.AllowOnly("cloth triangles thick pin upright bone blend mirror");
        if (garment.Has("bone") && !piece.Has("bone")) piece.Set("bone", garment.Text("bone"));
        const Form form(piece);
        Mesh mesh = piece.name == "Shell" ? Shell(piece, form.field, beneath) : Solid(piece, form.field, beneath);
        if (piece.Has("bone"))
            skeleton.Bind(mesh, form, 3);
        else
            body.Bind(mesh, skeleton);
        whole.Append(LayCloth(mesh, piece.Int("cloth", 0), piece.Bool("upright")));
    }
    return whole;
}

Image PaintCloths(const Element& outfit) {
    const std::vector<std::string> cloths = Split(outfit.Text("cloths"));
    if (cloths.empty() || cloths.size() > TilesAcross * TilesAcross) outfit.Fail("an outfit has one to four cloths");
    Image image(TilePixels * TilesAcross, TilePixels * TilesAcross);
    // Fewer than four cloths start over: with three, the last tile shows the first cloth again.
    for (int tile = 0; tile < TilesAcross * TilesAcross; ++tile)
        image.Draw(Tile(cloths[tile % cloths.size()], outfit), tile % TilesAcross * TilePixels,
                   tile / TilesAcross * TilePixels);
    // Without a pattern each tile is a single colour, so a smaller picture shows the same.
    const bool plain = outfit.Text("cloths").find(':') == std::string::npos;
    return plain ? image.Reduced(4) : image;
}

}  // namespace bake::dog
