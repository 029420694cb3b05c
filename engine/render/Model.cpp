/*
 * Turns ModelData into nodes: parts become nodes under their parents, those with a mesh get a
 * renderer, and the clips go to an Animation on the Model's node. The nodes directly below the
 * Model are kept in `roots`, so that SetData can clear away the old parts before it builds new
 * ones. RenderBounds stands apart and joins the boxes of the renderers under a given node.
 */
#include "engine/render/Model.h"

#include <algorithm>
#include <utility>

#include "engine/animation/Animation.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Binder.h"

namespace engine {
namespace {

bool IsOwnNode(const ModelData::Part& part) {
    return part.parent < 0 && part.name == ".";
}

void AddRenderer(Node& node, const ModelData::Part& part, const std::vector<Ref<Node>>& nodes) {
    const auto setUp = [&](MeshRenderer& renderer) {
        renderer.SetMesh(part.mesh);
        renderer.SetMaterials(part.materials);
    };
    if (part.bones.empty()) {
        node.AddComponent<MeshRenderer>(setUp);
        return;
    }
    std::vector<Ref<Node>> bones;
    for (int bone : part.bones) bones.push_back(nodes.at(bone));
    node.AddComponent<SkinnedMeshRenderer>(setUp)->SetBones(std::move(bones));
}

}  // namespace

REGISTER_COMPONENT(Model);

void Model::Bind(Binder& bind) {
    bind.State(data);
    bind.Attribute("src", [this](std::string_view path) { Load(path); });
    bind.Attribute("clips", [this](std::string_view paths) {
        for (const auto& source : Parsed<std::vector<Ptr<ModelData>>>(paths)) AddClips(*source);
    });
}

void Model::CopyFrom(const Component& source, const CloneMap& map) {
    for (const Ref<Node>& root : static_cast<const Model&>(source).roots) roots.push_back(map(root));
}

void Model::Load(std::string_view path) {
    SetData(Resources::Load<ModelData>(path));
}

void Model::SetData(Ptr<ModelData> newData) {
    // Has to run while `data` is still the old model, whose parts tell whether the Model's own
    // node was given a renderer.
    RemoveParts();
    data = std::move(newData);
    if (!data) return;

    std::vector<Ref<Node>> nodes;
    // Relies on parents standing before their children in the list.
    for (const ModelData::Part& part : data->parts)
        nodes.push_back(AddNode(part, part.parent < 0 ? GetNode() : *nodes.at(part.parent)));
    // A second pass, because a part's bones may be nodes that come later in the list.
    for (size_t i = 0; i < nodes.size(); ++i)
        if (data->parts[i].mesh) AddRenderer(*nodes[i], data->parts[i], nodes);
    AddClips(*data);
}

void Model::AddClips(const ModelData& source) {
    for (const auto& clip : source.clips) GetNode().GetOrAddComponent<Animation>()->AddClip(clip);
}

Ref<Node> Model::AddNode(const ModelData::Part& part, Node& parent) {
    if (IsOwnNode(part)) return parent;
    const Ref<Node> node = Node::Create(part.name, parent);
    node->SetLocalPose(part.position, part.rotation, part.scale);
    // Children of a "." part land here too, as their parent is the Model's own node.
    if (&parent == &GetNode()) roots.push_back(node);
    return node;
}

void Model::RemoveParts() {
    // A root may have been destroyed by others since, hence the test.
    for (const Ref<Node>& root : std::exchange(roots, {}))
        if (root) root->DestroyNow();
    if (data && std::ranges::any_of(data->parts, IsOwnNode))
        if (const auto renderer = GetNode().GetComponent<MeshRenderer>()) renderer->RemoveNow();
}

Bounds RenderBounds(Node& node) {
    std::optional<Bounds> all;
    for (const Ref<Renderer>& renderer : node.GetComponentsInChildren<Renderer>()) {
        if (!renderer->Enabled() || renderer.As<BlobShadow>()) continue;
        if (all)
            all->Include(renderer->WorldBounds());
        else
            all = renderer->WorldBounds();
    }
    // Without a renderer that counts, the box is a point at the node.
    return all.value_or(Bounds::Around(node.Position(), Vec3(0)));
}

}  // namespace engine
