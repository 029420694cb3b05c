// A model as a tree of nodes with meshes, skins and clips, and its encoding as binary glTF.
#pragma once

#include <map>
#include <string>
#include <variant>

#include "tools/bake/mesh/Mesh.h"

namespace bake {

struct GltfMaterial {
    std::string name;
    Vec4 color{1};
    std::string png;  ///< the bytes of an embedded base colour picture, if any
    bool doubleSided = false;
    bool transparent = false;
    /// "shader" and that shader's parameters (a text names a picture resource), or "material" and a resource path.
    std::map<std::string, std::variant<float, Vec4, std::string>> extras;
};

struct GltfPrimitive {
    Mesh mesh;
    int material = -1;
    /// Whether the mesh's open edges lie hidden inside another surface, as a garment's or an ear's do, so that its
    /// lighter forms may thin them too. Otherwise they stay where they are, to meet the edges of the mesh beside.
    bool hiddenEdges = false;
};

struct GltfNode {
    std::string name;
    int parent = -1;  ///< an earlier node, or -1 at the top
    Vec3 position{0};
    Quat rotation = NoRotation;
    Vec3 scale{1};
    std::vector<GltfPrimitive> primitives;
    int skin = -1;
};

struct GltfSkin {
    std::vector<int> joints;     ///< the nodes that a skinned vertex's `joints` count through
    std::vector<Mat4> bindPose;  ///< where each stood, in model space, when the mesh was made
};

/// One property of one node over time, interpolated linearly.
struct GltfChannel {
    enum class Path { Position, Rotation, Scale };
    int node = 0;
    Path path = Path::Rotation;
    std::vector<float> times;
    std::vector<Vec4> values;  ///< x, y, z and, for a rotation, w
};

struct GltfClip {
    std::string name;
    std::vector<GltfChannel> channels;
};

struct GltfModel {
    std::vector<GltfNode> nodes;
    std::vector<GltfMaterial> materials;
    std::vector<GltfSkin> skins;
    std::vector<GltfClip> clips;

    /// Each returns the index of what it added.
    int Add(GltfNode node);
    int Add(GltfMaterial material);

    /// From a node's own space to the model's.
    Mat4 WorldMatrix(int node) const;
};

/// A lighter form of a mesh, over the same vertices, and how far it strays from the full one in the mesh's units.
struct LighterForm {
    std::vector<uint32_t> indices;
    float error = 0;
};

/// The forms that a .glb file keeps of each mesh for when it is seen small or far, the lightest last: the fewest
/// triangles that stray by no more than each of a doubling row of errors, a change of shade counting as one of shape.
std::vector<LighterForm> LighterForms(const Mesh& mesh, bool hiddenEdges = false);

/// The bytes of a .glb file. The same model always gives the same bytes; coordinates are written as they are.
std::string EncodeGlb(const GltfModel& model);

}  // namespace bake
