/*
 * Edits a mesh in place, with three indices to a triangle. Deform moves only the vertices that
 * exist, so long edges have to go through Subdivide first if they are to bend. Pictures are laid
 * on by the positions at the time of the call, and Deform leaves uv alone, so a picture laid on
 * earlier bends along.
 */
#include "tools/bake/model/MeshEdits.h"

#include <map>

namespace bake {
namespace {

/// Right and down in a view from the positive end of the axis; from above, the front is at the bottom.
Vec2 SeenAlong(int axis, Vec3 point) {
    if (axis == 0) return {point.z, -point.y};
    return {-point.x, axis == 1 ? point.z : -point.y};
}

}  // namespace

void FaceOutward(Mesh& mesh) {
    std::vector<uint32_t> kept;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const uint32_t* corner = &mesh.indices[i];
        const Vertex &a = mesh.vertices[corner[0]], &b = mesh.vertices[corner[1]], &c = mesh.vertices[corner[2]];
        const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::length(face) < 1e-6f) continue;
        const bool flip = glm::dot(face, a.normal + b.normal + c.normal) < 0;
        // `flip` counts as 0 or 1: when set, the corners go in as 0, 2, 1, which reverses the
        // winding.
        kept.insert(kept.end(), {corner[0], corner[1 + flip], corner[2 - flip]});
    }
    mesh.indices = std::move(kept);
    mesh.Compact();
}

void Deform(Mesh& mesh, const std::function<Vec3(Vec3)>& move) {
    constexpr float Step = 0.02f;
    for (Vertex& vertex : mesh.vertices) {
        // Starts as Step on the diagonal, so each column is the offset along its axis until the
        // measured slope replaces it.
        glm::mat3 slope(Step);
        for (int axis = 0; axis < 3; ++axis)
            slope[axis] = (move(vertex.position + slope[axis]) - move(vertex.position - slope[axis])) / (2 * Step);
        // The inverse transpose keeps normals square to the surface: stretching x by 2 scales a
        // normal's x by 0.5. Where `move` flattens space there is no usable inverse, and the old
        // normal stays.
        if (glm::abs(glm::determinant(slope)) > 1e-6f)
            vertex.normal = glm::normalize(glm::transpose(glm::inverse(slope)) * vertex.normal);
        // Last, because the slope is measured around the old position.
        vertex.position = move(vertex.position);
    }
}

void Subdivide(Mesh& mesh, float spacing) {
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> middles;
    const auto middle = [&](uint32_t a, uint32_t b) {
        // The sorted pair gives both triangles at an edge the same middle vertex, so no crack
        // opens between them.
        const auto [found, isNew] = middles.emplace(std::minmax(a, b), mesh.vertices.size());
        const Vertex from = mesh.vertices[a], to = mesh.vertices[b];
        if (isNew)
            mesh.vertices.push_back({(from.position + to.position) / 2.0f, glm::normalize(from.normal + to.normal),
                                     (from.uv + to.uv) / 2.0f});
        return found->second;
    };
    for (size_t i = 0; i < mesh.indices.size();) {
        const auto corner = [&](int n) { return mesh.indices[i + n % 3]; };
        const auto length = [&](int n) {
            return glm::distance(mesh.vertices[corner(n)].position, mesh.vertices[corner(n + 1)].position);
        };
        int longest = length(1) > length(0);
        if (length(2) > length(longest)) longest = 2;
        if (length(longest) <= spacing) {
            i += 3;
            continue;
        }
        const uint32_t half = middle(corner(longest), corner(longest + 1));
        // With corners a, b, c and c-a the longest edge, this appends (half, a, b) and leaves
        // (half, b, c). It reads the corner that the next line overwrites, and `i` stays put so
        // that the remainder is measured again.
        mesh.indices.insert(mesh.indices.end(), {half, corner(longest + 1), corner(longest + 2)});
        mesh.indices[i + (longest + 1) % 3] = half;
    }
}

void FitPicture(Mesh& mesh, int axis) {
    const Bounds bounds = mesh.Extent();
    // A flat mesh has no size along one axis; the lower limit avoids a division by zero.
    const Vec3 size = glm::max(bounds.Size(), 1e-3f);
    // Just short of the edges, where a repeating picture would show its other side.
    for (Vertex& vertex : mesh.vertices)
        vertex.uv = 0.5f + 0.99f * SeenAlong(axis, (vertex.position - bounds.Centre()) / size);
}

void TilePicture(Mesh& mesh, Vec2 tile) {
    Mesh split;
    std::map<std::pair<uint32_t, int>, uint32_t> copies;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        Vec3 normal(0);
        for (size_t corner = i; corner < i + 3; ++corner) normal += mesh.vertices[mesh.indices[corner]].normal;
        normal = glm::abs(normal);
        const int axis = normal.y >= glm::max(normal.x, normal.z) ? 1 : normal.x > normal.z ? 0 : 2;
        for (size_t corner = i; corner < i + 3; ++corner) {
            // A vertex shared by triangles that face different axes needs a uv for each, so it is
            // copied once per axis.
            const auto [copy, isNew] = copies.emplace(std::pair(mesh.indices[corner], axis), split.vertices.size());
            if (isNew) {
                Vertex& vertex = split.vertices.emplace_back(mesh.vertices[mesh.indices[corner]]);
                vertex.uv = SeenAlong(axis, vertex.position) / tile;
            }
            split.indices.push_back(copy->second);
        }
    }
    mesh = std::move(split);
}

}  // namespace bake
