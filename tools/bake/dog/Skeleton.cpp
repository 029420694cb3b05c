/*
 * Flattens the tree of bone rows into a list with parents before children, and maps points of the
 * standard dog onto one build. Bone places stay in standard coordinates and the build is applied
 * only when a place is asked for, so nodes, bind poses and meshes agree. Meshes therefore arrive
 * unfitted: Bind ties their vertices to bones by skeleton index, then AddMesh fits them and
 * renumbers the joints for the skin.
 */
#include "tools/bake/dog/Skeleton.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <numeric>

namespace bake::dog {
namespace {

/// The heights on the standard dog between which a build lengthens the legs.
constexpr float AnkleHeight = 3.5f, BellyHeight = 14;

// Needs at least four bones and one share above 0. Ties go to the lower index, as the sort is
// stable.
void KeepStrongest(Vertex& vertex, const std::vector<float>& shares) {
    std::vector<int> order(shares.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(), [&](int bone) { return shares[bone]; });
    for (int i = 0; i < 4; ++i) {
        vertex.weights[i] = shares[order[i]];
        // An empty slot repeats the strongest bone, or AddMesh would list bones in the skin that
        // move nothing.
        vertex.joints[i] = uint8_t(shares[order[i]] > 0 ? order[i] : order[0]);
    }
    vertex.weights /= glm::dot(vertex.weights, Vec4(1));
}

}  // namespace

Skeleton::Skeleton(const Sources& sources, const Element& build)
    : legs(build.Float("legs", 0)),
      girth(build.Float("girth", 1)),
      length(build.Float("length", 1)),
      headScale(build.Float("head", 1)) {
    AddBone(sources.Standard("Bone"), -1, false);
    // While this is -1 it equals the anchor of unanchored bones, and Scale would give them the
    // head's size.
    head = Index(HeadBone);
}

void Skeleton::AddBone(const Element& source, int parent, bool left) {
    source.AllowOnly("name at turn rigid mirror");
    const int index = int(bones.size());
    const float side = left ? -1 : 1;
    const int inherited = parent < 0 ? -1 : bones[parent].anchor;
    // Places are absolute, so a left bone only flips x. A turn of 10 20 30 becomes 10 -20 -30.
    bones.push_back({left ? LeftBone(source.Text("name")) : source.Text("name"), parent,
                     source.Vec3("at") * Vec3(side, 1, 1), Euler(source.Vec3("turn", Vec3(0)) * Vec3(1, side, side)),
                     source.Bool("rigid") ? index : inherited});
    for (const Element& child : source.children) {
        if (child.Bool("mirror")) AddBone(child, index, true);
        AddBone(child, index, left);
    }
}

int Skeleton::Index(std::string_view name) const {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    if (found == bones.end()) throw Error("the dog has no bone \"{}\"", name);
    return int(found - bones.begin());
}

std::string Skeleton::Path(int bone) const {
    return (bones[bone].parent < 0 ? "" : Path(bones[bone].parent) + "/") + bones[bone].name;
}

// Children do not follow a moved joint, as their places are absolute too. Meshes and nodes made
// earlier keep the old places.
void Skeleton::MoveJoints(const std::map<std::string, Vec3>& joints) {
    for (const auto& [name, at] : joints) bones[Index(name)].at = at;
}

// With legs at 2, a point at height 8.75 is halfway from ankle to belly and rises by 1; from 14 up
// the legs add the full 2, and below 3.5 nothing.
Vec3 Skeleton::Stretch(Vec3 point) const {
    const float raised = legs * glm::clamp((point.y - AnkleHeight) / (BellyHeight - AnkleHeight), 0.0f, 1.0f);
    const float deepened = (girth - 1) * SmoothMax(point.y - BellyHeight, 0, 8);
    return {point.x * girth, point.y + raised + deepened, point.z * length};
}

// Around an anchor the offset is scaled, not stretched: with a head of 1.2, a point 5 above the
// head joint ends 6 above that joint's new place.
Vec3 Skeleton::Fit(Vec3 point, int bone) const {
    const int anchor = bones[bone].anchor;
    if (anchor < 0) return Stretch(point);
    return Stretch(bones[anchor].at) + (point - bones[anchor].at) * Scale(bone);
}

Mesh Skeleton::Fit(Mesh mesh) const {
    // The first joint alone decides how a vertex is fitted, and it must still be a skeleton index
    // here.
    for (Vertex& vertex : mesh.vertices) Deform(vertex, [&](Vec3 point) { return Fit(point, vertex.joints[0]); });
    return mesh;
}

GltfNode Skeleton::Node(int index) const {
    const Bone& bone = bones[index];
    const Vec3 origin = bone.parent < 0 ? Vec3(0) : Position(bone.parent);
    const float outerScale = bone.parent < 0 ? 1 : Scale(bone.parent);
    // The parent's scale will multiply this offset, so it is divided out. The model-space rotation
    // can serve as the local one only while no parent is turned.
    return {bone.name, bone.parent, (Position(index) - origin) / outerScale, bone.rotation,
            Vec3(Scale(index) / outerScale)};
}

GltfModel Skeleton::Model() const {
    GltfModel model;
    for (int bone = 0; bone < int(bones.size()); ++bone) model.Add(Node(bone));
    return model;
}

void Skeleton::AddMesh(GltfModel& model, const std::string& name, int parent, const Mesh& mesh, int material,
                       bool hiddenEdges) const {
    Mesh fitted = Fit(mesh);
    GltfSkin skin;
    for (Vertex& vertex : fitted.vertices) {
        for (uint8_t& joint : vertex.joints) {
            // Joints 7, 7, 9 become slots 0, 0, 1, in order of first use.
            const size_t slot = std::ranges::find(skin.joints, joint) - skin.joints.begin();
            if (slot == skin.joints.size()) skin.joints.push_back(joint);
            joint = uint8_t(slot);
        }
    }
    for (int bone : skin.joints) {
        // Must equal what the chain of Node transforms gives at rest, or the mesh would jump when
        // bound.
        const Mat4 placed = glm::translate(Mat4(1), Position(bone)) * glm::mat4_cast(bones[bone].rotation);
        skin.bindPose.push_back(glm::scale(placed, Vec3(Scale(bone))));
    }
    model.Add({.name = name,
               .parent = parent,
               .primitives = {{std::move(fitted), material, hiddenEdges}},
               .skin = int(model.skins.size())});
    model.skins.push_back(std::move(skin));
}

void Skeleton::Bind(Vertex& vertex, std::string_view bone, std::string_view other, float otherShare) const {
    // Unused slots name the same bone, so that they bring no stranger into the skin.
    vertex.joints.fill(uint8_t(Index(bone)));
    if (!other.empty()) vertex.joints[1] = uint8_t(Index(other));
    vertex.weights = {1 - otherShare, otherShare, 0, 0};
}

void Skeleton::Bind(Mesh& mesh, const Form& form, float reach) const {
    std::vector<std::pair<int, const Shape*>> owners;
    for (size_t i = 0; i < form.bones.size(); ++i)
        if (!form.bones[i].empty() && form.field.terms[i].op == Field::Op::Add)
            owners.emplace_back(Index(form.bones[i]), &form.field.terms[i].shape);
    if (owners.empty()) throw Error("a form names no bone");
    for (Vertex& vertex : mesh.vertices) {
        // Bones without a shape stay immensely far away and end with a share of 0.
        std::vector<float> shares(bones.size(), std::numeric_limits<float>::max());
        for (const auto& [bone, shape] : owners)
            shares[bone] = glm::min(shares[bone], shape->Distance(vertex.position));
        const float nearest = std::ranges::min(shares);
        // With a reach of 4, distances 1 and 3 give 1 and 0.25, which normalise to 0.8 and 0.2.
        // The reach must be above 0.
        for (float& share : shares) share = glm::pow(glm::max(1 - (share - nearest) / reach, 0.0f), 2.0f);
        KeepStrongest(vertex, shares);
    }
}

}  // namespace bake::dog
