/*
 * Samples a distance field on a lattice, puts one vertex in each cell that the surface crosses and
 * joins neighbouring cells with quads. The result can then be thinned, given normals from the
 * field and darkened in its creases. Negative values are inside, and zero counts as outside.
 * Occlusion reads the normals, so they must be set before it.
 */
#include "tools/bake/mesh/SurfaceNets.h"

#include <meshoptimizer.h>

namespace bake {
namespace {

using Cell = glm::ivec3;

// Bits 0, 1 and 2 are x, y and z, so corner 6 is (0, 1, 1), and 1 << axis gives a unit step along
// that axis.
Cell Corner(int corner) {
    return {corner & 1, corner >> 1 & 1, corner >> 2};
}

/// Calls `visit` for every cell from `first` up to but not including `end`.
template <class Visit>
void ForCells(Cell first, Cell end, int step, Visit visit) {
    // SurfaceNets relies on this ascending order: the cells behind the current one already have
    // their vertices.
    for (int z = first.z; z < end.z; z += step)
        for (int y = first.y; y < end.y; y += step)
            for (int x = first.x; x < end.x; x += step) visit(Cell(x, y, z));
}

/// A field's values on a regular lattice: exact near the surface, only of the right sign elsewhere.
class Lattice {
public:
    // The lattice is centred on the bounds with at least two cells to spare on each side: a size
    // of 1 with cells of 0.25 takes 4 + 5 = 9 points, which span 2 units.
    Lattice(const DistanceFn& field, const Bounds& bounds, float cell)
        : count(Cell(glm::ceil(bounds.Size() / cell)) + 5),
          origin(bounds.Centre() - Vec3(count - 1) * cell * 0.5f),
          cell(cell),
          values(size_t(count.x) * count.y * count.z) {
        constexpr int Block = 3;
        ForCells(Cell(0), count, Block, [&](Cell first) {
            const float centre = field(Position(Vec3(first) + 1.0f));
            // A block's points lie at most 1.73 cells from its centre, so in a true distance field
            // a centre over 4 cells from the surface shares its sign with all of them, and one
            // sample serves for 27.
            const bool far = glm::abs(centre) > cell * 4;
            ForCells(first, glm::min(first + Block, count), 1,
                     [&](Cell at) { values[Index(at)] = far ? centre : field(Position(at)); });
        });
    }

    size_t Index(Cell at) const { return (size_t(at.z) * count.y + at.y) * count.x + at.x; }
    Vec3 Position(Vec3 at) const { return origin + at * cell; }
    float operator[](Cell at) const { return values[Index(at)]; }

    // Must stay the first member, as the initialisers of origin and values read it.
    const Cell count;

private:
    Vec3 origin;
    float cell;
    std::vector<float> values;
};

/// The mean of the points where the surface crosses a cell's edges; w counts them.
Vec4 Crossing(const Lattice& lattice, Cell at) {
    std::array<float, 8> values;
    int inside = 0;
    for (int corner = 0; corner < 8; ++corner) inside += (values[corner] = lattice[at + Corner(corner)]) < 0;
    // Either no corner or all eight are inside, so nothing crosses this cell.
    if (inside % 8 == 0) return Vec4(0);
    Vec4 sum(0);
    for (int from = 0; from < 8; ++from) {
        for (int to : {from | 1, from | 2, from | 4}) {
            // Where the bit is already set, `to` equals `from` and is skipped here, so each of the
            // 12 edges counts once.
            if ((values[from] < 0) == (values[to] < 0)) continue;
            // Values of -1 and 3 cross at -1 / (-1 - 3) = 0.25 of the way. The signs differ, so
            // the divisor is never zero.
            sum += Vec4(glm::mix(Vec3(Corner(from)), Vec3(Corner(to)), values[from] / (values[from] - values[to])), 1);
        }
    }
    return {lattice.Position(Vec3(at) + Vec3(sum) / sum.w), sum.w};
}

void AddQuad(Mesh& mesh, std::array<uint32_t, 4> quad) {
    const auto span = [&](int a, int b) {
        return glm::distance(mesh.vertices[quad[a]].position, mesh.vertices[quad[b]].position);
    };
    // Splits along the shorter diagonal. Starting at corner 1 gives 1, 2, 3 and 1, 3, 0, which
    // keeps the winding.
    const int first = span(0, 2) <= span(1, 3) ? 0 : 1;
    for (int corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(quad[(first + corner) % 4]);
}

}  // namespace

Mesh SurfaceNets(const DistanceFn& field, const Bounds& bounds, float cell) {
    Mesh mesh;
    if (bounds.Empty()) return mesh;
    const Lattice lattice(field, bounds, cell);
    std::vector<uint32_t> vertexOf(lattice.Index(lattice.count - 1) + 1);
    ForCells(Cell(0), lattice.count - 1, 1, [&](Cell at) {
        const Vec4 crossing = Crossing(lattice, at);
        if (crossing.w == 0) return;
        const auto vertex = [&](Cell back) { return vertexOf[lattice.Index(at - back)]; };
        vertexOf[lattice.Index(at)] = static_cast<uint32_t>(mesh.vertices.size());
        mesh.vertices.push_back({.position = crossing});
        // Each crossed edge at the cell's first corner joins the four cells around it.
        for (int axis = 0; axis < 3; ++axis) {
            const Cell u = Corner(1 << (axis + 1) % 3), v = Corner(1 << (axis + 2) % 3);
            const bool inside = lattice[at] < 0;
            // The edge's four cells include those one step back along u and v, which do not exist
            // at index 0. Swapping u and v by which end is inside keeps the quad facing outward.
            if (inside == (lattice[at + Corner(1 << axis)] < 0) || !at[(axis + 1) % 3] || !at[(axis + 2) % 3]) continue;
            AddQuad(mesh, {vertex(Cell(0)), vertex(inside ? u : v), vertex(u + v), vertex(inside ? v : u)});
        }
    });
    return mesh;
}

void Simplify(Mesh& mesh, size_t triangles, float tolerance) {
    // This also returns for an empty mesh, which has no first vertex to point at below.
    if (mesh.TriangleCount() <= triangles) return;
    std::vector<uint32_t> kept(mesh.indices.size());
    kept.resize(meshopt_simplify(kept.data(), mesh.indices.data(), mesh.indices.size(), &mesh.vertices[0].position.x,
                                 mesh.vertices.size(), sizeof(Vertex), triangles * 3, tolerance,
                                 meshopt_SimplifyLockBorder, nullptr));
    // Compact numbers vertices by first use, so it follows the reordering and lays them out in the
    // order the triangles fetch them.
    meshopt_optimizeVertexCache(kept.data(), kept.data(), kept.size(), mesh.vertices.size());
    mesh.indices = std::move(kept);
    mesh.Compact();
}

void SetNormals(Mesh& mesh, const DistanceFn& field, float step) {
    for (Vertex& vertex : mesh.vertices) vertex.normal = Normal(field, vertex.position, step);
}

void BakeOcclusion(Mesh& mesh, const DistanceFn& occluders, float reach, Vec3 shade) {
    // An openness of 1 leaves the colour alone and 0 multiplies it by `shade`. Alpha is kept, and
    // a second call darkens further.
    for (Vertex& vertex : mesh.vertices)
        vertex.color *= Vec4(glm::mix(shade, Vec3(1), Openness(occluders, vertex.position, vertex.normal, reach)), 1);
}

Mesh MeshField(const DistanceFn& field, const Bounds& bounds, float cell, size_t triangles) {
    Mesh mesh = SurfaceNets(field, bounds, cell);
    // Thinning may stop above `triangles` when the default tolerance is reached. Normals come
    // afterwards, so they are measured just at the vertices that remain.
    Simplify(mesh, triangles);
    SetNormals(mesh, field, cell * 0.5f);
    return mesh;
}

}  // namespace bake
