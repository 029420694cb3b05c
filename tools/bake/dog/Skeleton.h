// The one set of bones, and the builds that stretch the standard dog into a tall, a stout or a tiny one.
#pragma once

#include "tools/bake/dog/Form.h"
#include "tools/bake/dog/Sources.h"
#include "tools/bake/mesh/Gltf.h"

namespace bake::dog {

inline constexpr std::string_view HeadBone = "Bip001_Head";

struct Bone {
    std::string name;
    int parent = -1;
    Vec3 at{0};                  ///< on the standard dog
    Quat rotation = NoRotation;  ///< in model space; only bones without children have one
    int anchor = -1;             ///< the head, tail or wing that it belongs to: a build moves those in one piece
};

class Skeleton {
public:
    Skeleton(const Sources& sources, const Element& build);

    const std::vector<Bone>& Bones() const { return bones; }
    /// Throws if there is no such bone.
    int Index(std::string_view name) const;
    /// From the root, as a template's <At> wants it.
    std::string Path(int bone) const;
    void MoveJoints(const std::map<std::string, Vec3>& joints);

    /// Where this build has a point of the standard dog that `bone` carries.
    Vec3 Fit(Vec3 point, int bone) const;
    /// Reshapes a skinned mesh of the standard dog.
    Mesh Fit(Mesh mesh) const;
    /// A bone's place, and its size, in this build.
    Vec3 Position(int bone) const { return Fit(bones[bone].at, bone); }
    float Scale(int bone) const { return bones[bone].anchor == head ? headScale : 1; }
    bool OnHead(int bone) const { return bones[bone].anchor == head; }
    float Girth() const { return girth; }

    /// The bone at rest, relative to its parent.
    GltfNode Node(int bone) const;
    /// Makes the bones the first nodes of a model, so that their indices hold there too.
    GltfModel Model() const;
    /// Adds a mesh of the standard dog to a model, fitted to this build and bound to the bones that move it.
    /// `hiddenEdges`: see GltfPrimitive.
    void AddMesh(GltfModel& model, const std::string& name, int parent, const Mesh& mesh, int material,
                 bool hiddenEdges = false) const;

    /// Ties a vertex to one bone, or shares it between two.
    void Bind(Vertex& vertex, std::string_view bone, std::string_view other = {}, float otherShare = 0) const;
    /// Shares each vertex between the bones whose shapes in `form` lie nearest, fading over `reach`.
    void Bind(Mesh& mesh, const Form& form, float reach) const;

private:
    void AddBone(const Element& source, int parent, bool left);
    Vec3 Stretch(Vec3 point) const;

    std::vector<Bone> bones;
    int head = -1;
    float legs, girth, length, headScale;
};

}  // namespace bake::dog
