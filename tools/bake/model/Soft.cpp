/*
 * Melts a recipe's simple shapes into one signed distance field and meshes its surface. The
 * constructor walks the recipe and stores one entry per placed shape, growing the bounds as it
 * goes. Those bounds then fix the grid cell, the mesher samples the distance, and the finished
 * vertices are coloured from the same entries. Entries are combined in recipe order, so a cut
 * takes away only from shapes listed before it.
 */
#include "tools/bake/model/Soft.h"

#include <algorithm>

#include "tools/bake/mesh/SurfaceNets.h"
#include "tools/bake/model/Placement.h"
#include "tools/bake/model/Solids.h"

namespace bake {
namespace {

constexpr float CellsAcross = 72;
constexpr int DefaultTriangles = 1600;

std::vector<Shape> ShapesOf(const Element& element) {
    const auto allow = [&](std::string own) { AllowShapeAttributes(element, own + " cut blend"); };
    if (element.name == "Ball") {
        allow("size");
        return {Shape::Ellipsoid(Vec3(0), PositiveSize(element, "size") / 2.0f)};
    }
    if (element.name == "Box") {
        allow("size round");
        return {Shape::Box(Vec3(0), PositiveSize(element, "size") / 2.0f, element.Float("round", 4))};
    }
    if (element.name == "Cylinder") {
        allow("radius height round");
        return {Shape::Cylinder(Vec3(0), Positive(element, "radius"), Positive(element, "height") / 2,
                                element.Float("round", 4))};
    }
    if (element.name == "Torus") {
        allow("radius thickness");
        return {Shape::Torus(Vec3(0), Positive(element, "radius"), Positive(element, "thickness") / 2)};
    }
    if (element.name != "Tube") element.Fail("<Soft> melts Ball, Box, Cylinder, Torus and Tube, not {}", element.name);
    allow("path radius smooth");
    const std::vector<Vec4> path = TubePath(element, 3);
    std::vector<Shape> links;
    // Neighbouring capsules share an end point and its radius, so the links join without a gap.
    for (size_t i = 1; i < path.size(); ++i)
        links.push_back(Shape::Capsule(path[i - 1], path[i], path[i - 1].w, path[i].w));
    return links;
}

/// One element of the recipe, in one of its places.
struct Lump {
    Field field;
    Mat4 toOwn;
    // Uneven scale has no single factor, so the smallest is used: 2, 1, 1 gives 1, which
    // understates distances along x rather than overstating them.
    float scale;  ///< of distances, from its own space
    float blend;
    bool cuts;
    Vec4 color;

    float Distance(Vec3 point) const { return field(Vec3(toOwn * Vec4(point, 1))) * scale; }
};

class Dough {
public:
    explicit Dough(const Element& soft) : bumps(soft.Float("bumps", 0)), bumpSize(Positive(soft, "bumpSize", 14)) {
        ForEachPlaced(soft, Mat4(1), [&](const Element& element, const Mat4& toTop) {
            Add(element, toTop, element.Float("blend", soft.Float("blend", 4)));
        });
        // Cuts do not grow the bounds, so a recipe of cuts alone fails here too.
        if (bounds.Empty()) soft.Fail("<Soft> holds no shape");
    }

    float Distance(Vec3 point) const {
        float distance = 1e6f;
        for (const Lump& lump : lumps)
            distance = lump.cuts ? SmoothMax(distance, -lump.Distance(point), lump.blend)
                                 : SmoothMin(distance, lump.Distance(point), lump.blend);
        if (bumps == 0) return distance;
        const float fromBump = CellNoise(point / bumpSize);
        // With positive `bumps`, noise of 0 moves the skin out by `bumps`, about 0.63 leaves it in
        // place, and 1 moves it in by 1.5 times as much.
        return distance + bumps * (2.5f * fromBump * fromBump - 1);
    }

    /// Colours run into each other where their shapes do.
    Vec4 ColorAt(Vec3 point) const {
        Vec4 sum(0);
        float total = 0;
        for (const Lump& lump : lumps) {
            // With a blend of 4, a shape at distance 0 outweighs one at distance 1 by about 14 to
            // 1. The 0.05 keeps the power finite when distance and blend are both 0. Cuts take
            // part, so their colour shows on the faces they leave.
            const float weight = glm::pow(glm::abs(lump.Distance(point)) + 0.25f * lump.blend + 0.05f, -4.0f);
            sum += lump.color * weight;
            total += weight;
        }
        return sum / total;
    }

    Bounds Extent() const { return bounds.Grown(2 * glm::abs(bumps)); }

private:
    void Add(const Element& element, const Mat4& toTop, float blend) {
        Field field;
        for (const Shape& shape : ShapesOf(element)) field.Add(shape);
        const Bounds own = field.Extent();
        for (const Mat4& placement : Placements(element, own.min.y)) {
            const Mat4 matrix = toTop * placement;
            const float scale = std::min({glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])});
            lumps.push_back(
                {field, glm::inverse(matrix), scale, blend, element.Bool("cut"), element.Color("color", Vec4(1))});
            // Bits of the number pick the corner: 5 is max x, min y, max z. Cuts are skipped, as
            // they add no material.
            for (int corner = 0; corner < 8 && !lumps.back().cuts; ++corner) {
                const Vec3 point =
                    matrix * Vec4(glm::mix(own.min, own.max, Vec3(corner & 1, corner >> 1 & 1, corner >> 2)), 1);
                bounds.Add(Bounds{point, point}.Grown(blend / 2));
            }
        }
    }

    float bumps, bumpSize;
    std::vector<Lump> lumps;
    Bounds bounds;
};

}  // namespace

Mesh MakeSoft(const Element& soft, float detail) {
    const Dough dough(soft);
    const Vec3 size = dough.Extent().Size();
    // The clamp keeps the longest side between 36 and 180 cells.
    const float cell = std::max({size.x, size.y, size.z}) / (CellsAcross * std::clamp(detail, 0.5f, 2.5f));
    // A count given in the recipe is not scaled by detail.
    const int triangles = std::max(50, soft.Int("triangles", int(DefaultTriangles * detail)));
    Mesh mesh = MeshField([&](Vec3 point) { return dough.Distance(point); }, dough.Extent(), cell, triangles);
    for (Vertex& vertex : mesh.vertices) vertex.color = dough.ColorAt(vertex.position);
    return mesh;
}

}  // namespace bake
