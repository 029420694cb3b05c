/*
 * Holds a mesh's triangles in memory and in the graphics driver, and sends them after a change or
 * when the buffers are new. SetData checks new data and hands it to Take, which resets what was
 * derived from the old. Take and EditVertices both end in VerticesChanged, which marks the
 * vertices stale for the next Bind. After sending a rigid mesh that has a source, Bind frees the
 * lists, and Restore brings them back when Data, Vertices or Indices is called.
 */
#include "engine/render/Mesh.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

Bounds BoundsOf(std::span<const Vertex> vertices) {
    if (vertices.empty()) return {Vec3(0), Vec3(0)};
    Vec3 low = vertices[0].position, high = low;
    for (const Vertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    return {low, high};
}

/// With the indices that the mesh draws, its own or another's.
void Validate(const MeshData& data, std::span<const uint32_t> indices) {
    if (indices.size() % 3 != 0) throw Error("a mesh's indices are no whole triangles");
    // An index equal to the vertex count is already too large: 24 vertices allow 0 to 23. The
    // largest of an empty list is undefined, hence the test before it.
    if (!indices.empty() && std::ranges::max(indices) >= data.vertices.size())
        throw Error("a mesh's index is out of range");
    const auto checkRanges = [&](std::span<const SubMesh> parts) {
        for (SubMesh part : parts)
            if (size_t{part.first} + part.count > indices.size()) throw Error("a sub-mesh is out of range");
    };
    checkRanges(data.subMeshes);
    for (const auto& level : data.lighter) {
        checkRanges(level);
        // PartFor looks a part up in a level without a check, so a level needs an entry per part.
        // No sub-meshes count as one, which Take will add.
        if (level.size() != std::max<size_t>(data.subMeshes.size(), 1)) throw Error("a lighter form lacks parts");
    }
    if (!data.weights.empty() && data.weights.size() != data.vertices.size())
        throw Error("a mesh has weights for only some of its vertices");
    for (const BoneWeights& vertex : data.weights)
        if (std::ranges::max(vertex.bones) >= data.bindPoses.size()) throw Error("a mesh's bone is out of range");
}

/// Adds a unit square that shows a picture upright to whoever faces it with `up` above.
void AddFace(MeshData& data, Vec3 normal, Vec3 up, float offset) {
    // For the quad, normal (0, 0, -1) and up (0, 1, 0) give right (1, 0, 0). The corner with uv
    // (0, 0) then lies at (-0.5, 0.5, 0), the upper left, as v grows downward.
    const Vec3 right = glm::cross(normal, up);
    const auto base = uint32_t(data.vertices.size());
    for (Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
        data.vertices.push_back({normal * offset + right * (uv.x - 0.5f) + up * (0.5f - uv.y), normal, uv});
    for (uint32_t corner : {0, 1, 2, 0, 2, 3}) data.indices.push_back(base + corner);
}

Ptr<Mesh> MakeSquare(Vec3 normal, Vec3 up) {
    MeshData data;
    AddFace(data, normal, up, 0);
    return New<Mesh>(std::move(data));
}

Ptr<Mesh> MakeCube() {
    MeshData data;
    // Faces share no vertices, which keeps the normals flat up to the edges: 6 faces make 24
    // vertices and 36 indices.
    for (float side : {-1.f, 1.f}) {
        AddFace(data, {side, 0, 0}, {0, 1, 0}, 0.5f);
        AddFace(data, {0, side, 0}, {0, 0, 1}, 0.5f);
        AddFace(data, {0, 0, side}, {0, 1, 0}, 0.5f);
    }
    return New<Mesh>(std::move(data));
}

Ptr<Mesh> MakeSphere() {
    constexpr uint32_t Rings = 20, Segments = 32, Row = Segments + 1;
    MeshData data;
    for (uint32_t ring = 0; ring <= Rings; ++ring) {
        // The last segment repeats the place of the first with u = 1 instead of 0, so that the
        // picture does not run backwards across the seam. That makes 21 rows of 33 vertices.
        for (uint32_t segment = 0; segment <= Segments; ++segment) {
            const Vec2 uv(float(segment) / Segments, float(ring) / Rings);
            const float around = uv.x * 2 * Pi, down = uv.y * Pi;
            const Vec3 normal(-std::sin(around) * std::sin(down), std::cos(down), std::cos(around) * std::sin(down));
            data.vertices.push_back({normal * 0.5f, normal, uv});
            if (ring == Rings || segment == Segments) continue;
            for (uint32_t step : {0u, 1u, Row + 1, 0u, Row + 1, Row})
                data.indices.push_back(ring * Row + segment + step);
        }
    }
    return New<Mesh>(std::move(data));
}

}  // namespace

void MeshData::ComputeNormals() {
    for (Vertex& vertex : vertices) vertex.normal = Vec3(0);
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vertex &a = vertices.at(indices[i]), &b = vertices.at(indices[i + 1]), &c = vertices.at(indices[i + 2]);
        // The length of the cross product is twice the face's area, so large faces weigh more in
        // the sum.
        const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        for (Vertex* corner : {&a, &b, &c}) corner->normal += face;
    }
    // A vertex without faces, or whose faces cancel out, has no direction to normalise and points
    // up instead.
    for (Vertex& vertex : vertices) vertex.normal = vertex.normal == Vec3(0) ? Axis::Up : glm::normalize(vertex.normal);
}

// The cofactors are the inverse transpose times the determinant, without the division that a flat
// transform would break. Scaled by (2, 1, 1), the normal (1, 1, 0) becomes (1, 2, 0). Mirroring
// makes the determinant negative, so the sign is turned back.
glm::mat3 NormalMatrix(const Mat4& transform) {
    const Vec3 x = transform[0], y = transform[1], z = transform[2];
    const glm::mat3 cofactors(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
    return glm::dot(x, cofactors[0]) < 0 ? -cofactors : cofactors;
}

void MeshBuffers::Bind() {
    // The vertex array remembers the index buffer but not GL_ARRAY_BUFFER, which Send writes to,
    // so that one is bound again.
    if (layout) {
        glBindVertexArray(layout.Id());
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
        return;
    }
    glBindVertexArray(layout.Create(GpuObject::Kind::VertexArray));
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Create(GpuObject::Kind::Buffer));
    // A new buffer has no storage, so the next Send must allocate even if it brings as many bytes
    // as the last.
    vertexBytes = 0;
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Create(GpuObject::Kind::Buffer));
    const auto declare = [](GLuint location, GLint floats, size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    declare(0, 3, offsetof(Vertex, position));
    declare(1, 3, offsetof(Vertex, normal));
    declare(2, 2, offsetof(Vertex, uv));
    declare(3, 4, offsetof(Vertex, color));
}

void MeshBuffers::Send(std::span<const Vertex> vertices) {
    const auto bytes = GLsizeiptr(vertices.size_bytes());
    if (size_t(bytes) == vertexBytes && bytes > 0) return glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices.data());
    glBufferData(GL_ARRAY_BUFFER, bytes, vertices.data(), GL_DYNAMIC_DRAW);
    vertexBytes = size_t(bytes);
}

void MeshBuffers::Send(std::span<const uint32_t> indices) {
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), GL_DYNAMIC_DRAW);
}

const Ptr<Mesh>& Mesh::Quad() {
    static const Ptr<Mesh> mesh = MakeSquare({0, 0, -1}, {0, 1, 0});
    return mesh;
}

const Ptr<Mesh>& Mesh::Plane() {
    static const Ptr<Mesh> mesh = MakeSquare({0, 1, 0}, {0, 0, 1});
    return mesh;
}

const Ptr<Mesh>& Mesh::Cube() {
    static const Ptr<Mesh> mesh = MakeCube();
    return mesh;
}

const Ptr<Mesh>& Mesh::Sphere() {
    static const Ptr<Mesh> mesh = MakeSphere();
    return mesh;
}

// The check comes before Take, so that a throw leaves the mesh as it was.
void Mesh::SetData(MeshData newData) {
    Validate(newData, newData.indices);
    Take(std::move(newData), nullptr);
}

// The mesh's own index list is freed, since Indices will read the owner's. The owner must not be
// null.
void Mesh::SetData(MeshData newData, Ptr<const Mesh> owner) {
    std::vector<uint32_t>().swap(newData.indices);
    Validate(newData, owner->Indices());
    Take(std::move(newData), std::move(owner));
}

// Drops the old source, so SetSource has to come after SetData. `letGo` is cleared before Indices
// is called, which would otherwise try to bring the old lists back.
void Mesh::Take(MeshData newData, Ptr<const Mesh> owner) {
    data = std::move(newData);
    indicesOf = std::move(owner);
    reread = nullptr;
    letGo = false;
    vertexCount = data.vertices.size(), indexCount = Indices().size();
    if (data.subMeshes.empty()) data.subMeshes.push_back({0, uint32_t(indexCount)});
    indicesStale = true;
    VerticesChanged();
}

size_t Mesh::TriangleCount() const {
    size_t count = 0;
    for (SubMesh part : data.subMeshes) count += part.count / 3;
    return count;
}

// Searches from the lightest level back. With errors 0.01 and 0.05, a tolerance of 0.02 passes
// over the second and takes the first, while 0.005 gives the full form. `part` must be the number
// of a sub-mesh.
SubMesh Mesh::PartFor(size_t part, float tolerance) const {
    for (auto level = data.lighter.rbegin(); level != data.lighter.rend(); ++level)
        if ((*level)[part].error <= tolerance) return (*level)[part];
    return data.subMeshes[part];
}

bool Mesh::IsOpaque() const {
    // The answer is kept until the vertices change. A mesh without vertices counts as opaque.
    if (!opaque) opaque = std::ranges::all_of(Vertices(), [](const Vertex& vertex) { return vertex.color.a >= 1; });
    return *opaque;
}

void Mesh::VerticesChanged() {
    vertexCount = data.vertices.size();
    bounds = BoundsOf(data.vertices);
    opaque.reset();
    verticesStale = true;
    revision = NewRevision();
}

void Mesh::Bind() const {
    if (!buffers) verticesStale = indicesStale = true;
    buffers.Bind();
    if (std::exchange(verticesStale, false)) buffers.Send(Vertices());
    if (std::exchange(indicesStale, false)) buffers.Send(Indices());
    if (reread && !letGo && data.weights.empty()) {  // the driver has them now, and the file keeps them
        // Works out the answer while the colours are still here; asked for later, it would read
        // the file again.
        IsOpaque();
        // Swapped with empty lists, which free their room; assigning {} would only empty them.
        std::vector<Vertex>().swap(data.vertices);
        std::vector<uint32_t>().swap(data.indices);
        letGo = true;
    }
}

void Mesh::Restore() const {
    if (!letGo) return;
    letGo = false;
    try {
        MeshData again = reread();
        // The sub-meshes, lighter forms and bounds were kept and describe the old lists, so lists
        // of another length would not fit them.
        if (again.vertices.size() != vertexCount || again.indices.size() != indexCount)
            throw Error("it has changed its size");
        data.vertices = std::move(again.vertices);
        data.indices = std::move(again.indices);
    } catch (const std::exception& error) {
        Warn("a mesh cannot be read again: {}", error.what());
        data.vertices.assign(vertexCount, Vertex{});  // in one point, so that nothing shows
        data.indices.assign(indexCount, 0);
    }
}

}  // namespace engine
