// Triangles, in parts that each take one material.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/render/Fingerprint.h"
#include "engine/render/GpuObject.h"

namespace engine {

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};
    Vec4 color{1};  ///< multiplies the material's
};

/// The bones that move a vertex. The weights add up to 1.
struct BoneWeights {
    std::array<uint16_t, 4> bones{};
    Vec4 weights{1, 0, 0, 0};
};

/// A run of a mesh's indices.
struct SubMesh {
    uint32_t first = 0;
    uint32_t count = 0;
    float error = 0;  ///< of a lighter form: how far it strays from the full one at most, in the mesh's units
};

/// A front face (a, b, c) has cross(b - a, c - a) pointing outward.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<SubMesh> subMeshes;  ///< none means one with all indices
    /// Lighter forms of the sub-meshes, part for part, for when the mesh is seen small or far; each has fewer
    /// triangles than the one before, over the same vertices, and strays further.
    std::vector<std::vector<SubMesh>> lighter;
    std::vector<BoneWeights> weights;  ///< one per vertex, or none
    std::vector<Mat4> bindPoses;       ///< per bone, from the mesh's space to the bone's

    /// Gives every vertex the mean direction of the faces that share it.
    void ComputeNormals();
};

/// Turns normals as `transform` turns surfaces, even if it flattens them. The results need normalising.
glm::mat3 NormalMatrix(const Mat4& transform);

/// Vertices and indices in the graphics driver's memory.
class MeshBuffers {
public:
    explicit operator bool() const { return bool(layout); }
    void Bind();
    /// Both need Bind first. Vertices as many as the last are written over them, as a posed mesh's are in every
    /// frame, rather than into new storage that the driver would have to find and fill in.
    void Send(std::span<const Vertex> vertices);
    void Send(std::span<const uint32_t> indices);

private:
    GpuObject layout, vertexBuffer, indexBuffer;
    size_t vertexBytes = 0;  ///< in the vertex buffer
};

class Mesh {
public:
    /// Plain shapes of size 1 around the origin, each shared. The quad faces -z, the plane +y.
    static const Ptr<Mesh>& Quad();
    static const Ptr<Mesh>& Plane();
    static const Ptr<Mesh>& Cube();
    static const Ptr<Mesh>& Sphere();

    Mesh() = default;
    explicit Mesh(MeshData data) { SetData(std::move(data)); }

    /// These read the vertices and indices again if they were let go.
    const MeshData& Data() const {
        Restore();
        return data;
    }
    /// Throws if an index, a sub-mesh or a bone is out of range.
    void SetData(MeshData newData);
    /// Takes the vertices, parts and forms of `newData` with the indices of `owner`, which are not copied: for the
    /// posed copy of a skinned mesh, whose triangles are those of the mesh it poses. Throws as SetData does.
    void SetData(MeshData newData, Ptr<const Mesh> owner);
    /// Lets `edit(std::span<Vertex>)` change the vertices in place.
    template <class Edit>
    void EditVertices(Edit edit) {
        Restore();
        reread = nullptr;  // they are no longer the file's
        edit(std::span(data.vertices));
        VerticesChanged();
    }

    std::span<const Vertex> Vertices() const { return Data().vertices; }
    std::span<const uint32_t> Indices() const { return indicesOf ? indicesOf->Indices() : Data().indices; }
    /// For a mesh of the game's files that nothing poses: its vertices and indices are let go once the driver has
    /// them, and `again` reads them from the file when something needs them (a collider, a merge, a new window).
    void SetSource(std::function<MeshData()> again) { reread = std::move(again); }
    /// Whether the vertices and indices take room in memory rather than only in the driver's.
    bool HoldsData() const { return data.vertices.capacity() + data.indices.capacity() > 0; }
    std::span<const SubMesh> SubMeshes() const { return data.subMeshes; }
    /// The lightest form of the part that strays from the full one by no more than `tolerance`, in the mesh's units.
    SubMesh PartFor(size_t part, float tolerance) const;
    /// Of the full form.
    size_t TriangleCount() const;
    const Bounds& LocalBounds() const { return bounds; }
    /// Whether every vertex colour is wholly opaque.
    bool IsOpaque() const;
    /// Changes whenever the data does.
    uint64_t Revision() const { return revision; }

    /// Makes this the mesh that is drawn, sending what has changed.
    void Bind() const;

private:
    void Take(MeshData newData, Ptr<const Mesh> owner);
    void VerticesChanged();
    void Restore() const;

    mutable MeshData data;  ///< without vertices and indices while `letGo`
    Bounds bounds;
    uint64_t revision = NewRevision();
    mutable std::optional<bool> opaque;
    mutable MeshBuffers buffers;
    mutable bool verticesStale = true;
    mutable bool indicesStale = true;
    std::function<MeshData()> reread;
    Ptr<const Mesh> indicesOf;  ///< whose indices these are, if not this mesh's own
    mutable bool letGo = false;
    size_t vertexCount = 0, indexCount = 0;  ///< kept while they are let go
};

}  // namespace engine
