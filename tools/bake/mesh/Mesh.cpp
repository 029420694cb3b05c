/*
 * Edits indexed triangle meshes in place and builds sheets of quads. Three consecutive indices
 * make a triangle, and the methods keep that grouping as well as the corner order that marks the
 * outside. Compact and Weld renumber the vertices, so an index held from before them no longer
 * fits. Deform sees a lone vertex and cannot reorder corners, so unlike Transform it does not turn
 * triangles back after a mirroring mapping.
 */
#include "tools/bake/mesh/Mesh.h"

#include <meshoptimizer.h>

namespace bake {

Quat Euler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    // The rightmost factor turns first: Euler({90, 0, 90}) takes +x to +y about z, then on to +z
    // about x.
    return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Bounds Mesh::Extent() const {
    Bounds bounds;
    for (const Vertex& vertex : vertices) bounds.Add(vertex.position);
    return bounds;
}

void Mesh::Append(const Mesh& other) {
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (uint32_t index : other.indices) indices.push_back(first + index);
}

void Mesh::Transform(const Mat4& matrix) {
    // The inverse transpose keeps normals square to the surface under uneven scaling. Its
    // determinant has the sign of the matrix's own, so a negative one below means mirroring, which
    // swapping two corners undoes.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (Vertex& vertex : vertices) {
        vertex.position = matrix * Vec4(vertex.position, 1);
        vertex.normal = glm::normalize(forNormals * vertex.normal);
    }
    if (glm::determinant(forNormals) < 0)
        for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
}

void Mesh::ComputeNormals() {
    std::vector<Vec3> sums(vertices.size(), Vec3(0));
    for (size_t i = 0; i < indices.size(); i += 3) {
        const Vec3 a = vertices[indices[i]].position;
        // Left unnormalised, since its length is twice the triangle's area and so weights the sum.
        const Vec3 face = glm::cross(vertices[indices[i + 1]].position - a, vertices[indices[i + 2]].position - a);
        for (size_t corner = 0; corner < 3; ++corner) sums[indices[i + corner]] += face;
    }
    // A vertex without triangles, or whose faces cancel out, keeps the normal it had.
    for (size_t i = 0; i < vertices.size(); ++i)
        if (glm::length(sums[i]) > 1e-12f) vertices[i].normal = glm::normalize(sums[i]);
}

void Mesh::Compact() {
    constexpr uint32_t Unused = ~0u;
    std::vector<uint32_t> moved(vertices.size(), Unused);
    std::vector<Vertex> used;
    for (uint32_t& index : indices) {
        // Vertices are renumbered by first use: indices 5, 3, 5 become 0, 1, 0.
        if (moved[index] == Unused) {
            moved[index] = static_cast<uint32_t>(used.size());
            used.push_back(vertices[index]);
        }
        index = moved[index];
    }
    vertices = std::move(used);
}

void Mesh::Weld() {
    if (vertices.empty()) return;
    std::vector<uint32_t> remap(vertices.size());
    // Vertices are compared byte by byte, so a difference in colour or normal alone keeps two
    // apart.
    const size_t count = meshopt_generateVertexRemap(remap.data(), indices.data(), indices.size(), vertices.data(),
                                                     vertices.size(), sizeof(Vertex));
    meshopt_remapIndexBuffer(indices.data(), indices.data(), indices.size(), remap.data());
    meshopt_remapVertexBuffer(vertices.data(), vertices.data(), vertices.size(), sizeof(Vertex), remap.data());
    vertices.resize(count);
}

Mesh Mesh::Filtered(const std::function<bool(const Vertex&, const Vertex&, const Vertex&)>& keep) const {
    Mesh kept{.vertices = vertices};
    for (size_t i = 0; i < indices.size(); i += 3)
        if (keep(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]))
            kept.indices.insert(kept.indices.end(), {indices[i], indices[i + 1], indices[i + 2]});
    kept.Compact();
    return kept;
}

void Deform(Vertex& vertex, const std::function<Vec3(Vec3)>& mapping) {
    const Vec3 moved = mapping(vertex.position);
    glm::mat3 slopes(0.05f);
    // Each column starts as a step of 0.05 along one axis and becomes the movement it causes. The
    // steps are not divided out, as normalising removes a common scale.
    for (int axis = 0; axis < 3; ++axis) slopes[axis] = mapping(vertex.position + slopes[axis]) - moved;
    vertex.position = moved;
    vertex.normal = glm::normalize(glm::transpose(glm::inverse(slopes)) * vertex.normal);
}

Mesh Grid(int columns, int rows, const std::function<Vertex(float u, float v)>& at) {
    Mesh mesh;
    for (int row = 0; row <= rows; ++row)
        for (int column = 0; column <= columns; ++column)
            mesh.vertices.push_back(at(float(column) / float(columns), float(row) / float(rows)));
    const uint32_t stride = columns + 1;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // With 2 columns the stride is 3, so the first quad of row 1 has corners 3, 4, 7, 6
            // and gives triangles 3, 4, 7 and 3, 7, 6.
            const uint32_t a = row * stride + column;
            mesh.indices.insert(mesh.indices.end(), {a, a + 1, a + stride + 1, a, a + stride + 1, a + stride});
        }
    }
    return mesh;
}

}  // namespace bake
