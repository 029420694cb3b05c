// Draws a mesh whose vertices follow bones.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/MeshRenderer.h"

namespace engine {

/// Where a bone takes the vertices that hang on it: the three rows of an affine matrix, each a row of its turn
/// followed by one of its shift.
using BonePose = std::array<float, 12>;

/// The bones alone place the mesh; the renderer's own node only stands in for bones that are missing.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    enum class MergeMode {
        OneMaterial,   ///< one part, drawn with the first material
        KeepMaterials  ///< every part keeps its own
    };

    /// How many bones may move one vertex: the strongest ones, their weights scaled back up to 1. `Auto` takes all
    /// that the mesh gives.
    enum class SkinQuality { Auto = 0, Bone1 = 1, Bones2 = 2, Bones4 = 4 };

    void Bind(Binder& bind) override;
    void Draw(DrawList& list) override;
    /// Exact for the present pose, at the price of posing every vertex.
    Bounds WorldBounds() const override;

    /// One node for each of the mesh's bind poses.
    const std::vector<Ref<Node>>& Bones() const { return bones; }
    void SetBones(std::vector<Ref<Node>> newBones) { bones = std::move(newBones); }
    SkinQuality Quality() const { return quality; }
    void SetQuality(SkinQuality value);

    /// Replaces every bone by the node of the same name under `skeleton`. Returns whether all were found.
    bool Rebind(Node& skeleton);
    /// Takes the mesh and the materials of `source` and binds them to `skeleton`: a garment is put on.
    bool AdoptMesh(const SkinnedMeshRenderer& source, Node& skeleton);
    /// Makes this renderer draw all of `parts` as one mesh. Hiding the parts is up to the caller.
    void Merge(std::span<const Ref<SkinnedMeshRenderer>> parts, MergeMode mode);

private:
    void CopyFrom(const Component& source, const CloneMap& map) override;
    bool IsSkinned() const;
    /// The mesh in the present pose, in world space.
    const Mesh& Posed() const;
    bool UpdatePalette() const;
    void CutWeights() const;

    std::vector<Ref<Node>> bones;
    SkinQuality quality = SkinQuality::Auto;

    mutable Mesh posed;
    mutable Ptr<Mesh> posedFrom;
    mutable uint64_t posedRevision = 0;
    mutable std::vector<BonePose> palette;
    /// The mesh's weights cut to the quality's bones, or none when it keeps all four.
    mutable std::vector<BoneWeights> cutWeights;
};

}  // namespace engine
