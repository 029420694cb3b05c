#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/scene/Binder.h"

namespace engine {
namespace {

/// The `count` strongest of a vertex's weights, scaled so that they add up to 1 again.
Vec4 Strongest(Vec4 weights, int count) {
    if (count >= 4) return weights;
    std::array<int, 4> order{0, 1, 2, 3};
    std::ranges::stable_sort(order, [&](int a, int b) { return weights[a] > weights[b]; });
    Vec4 kept(0);
    for (int k = 0; k < count; ++k) kept[order[k]] = weights[order[k]];
    const float sum = kept.x + kept.y + kept.z + kept.w;
    return sum > 0 ? kept / sum : weights;
}

/// Blends the poses of a vertex's bones by their weights and moves the vertex, its normal turned with it. Every
/// vertex takes the same steps, whatever its weights, so that the loop stays straight and the blend vectorises.
void Skin(std::span<const Vertex> rest, std::span<const BoneWeights> weights, std::span<const BonePose> palette,
          std::span<Vertex> posed) {
    for (size_t i = 0; i < posed.size(); ++i) {
        const BoneWeights& vertex = weights[i];
        const BonePose& a = palette[vertex.bones[0]];
        const BonePose& b = palette[vertex.bones[1]];
        const BonePose& c = palette[vertex.bones[2]];
        const BonePose& d = palette[vertex.bones[3]];
        const Vec4 w = vertex.weights;
        BonePose blend;
        for (size_t k = 0; k < blend.size(); ++k) blend[k] = a[k] * w.x + b[k] * w.y + c[k] * w.z + d[k] * w.w;
        const Vec3 p = rest[i].position, n = rest[i].normal;
        posed[i].position = {blend[0] * p.x + blend[1] * p.y + blend[2] * p.z + blend[3],
                             blend[4] * p.x + blend[5] * p.y + blend[6] * p.z + blend[7],
                             blend[8] * p.x + blend[9] * p.y + blend[10] * p.z + blend[11]};
        posed[i].normal = {blend[0] * n.x + blend[1] * n.y + blend[2] * n.z,
                           blend[4] * n.x + blend[5] * n.y + blend[6] * n.z,
                           blend[8] * n.x + blend[9] * n.y + blend[10] * n.z};
    }
}

/// The rows of the affine part of `matrix`, each a row of its turn followed by one of its shift.
BonePose PoseOf(const Mat4& matrix) {
    BonePose pose;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column) pose[size_t(row * 4 + column)] = matrix[column][row];
    return pose;
}

/// Gathers meshes into one. Parts that hang on the same bone in the same way share its entry.
struct Merger {
    MeshData data;
    std::vector<Ref<Node>> bones;
    /// A run of the merged mesh in each of its forms, the full one first, over the merged vertices.
    struct Run {
        const Mesh* source;
        uint32_t base;
        std::vector<SubMesh> forms;
    };
    std::vector<Run> runs;

    uint16_t BoneIndex(const Ref<Node>& bone, const Mat4& bindPose) {
        for (size_t i = 0; i < bones.size(); ++i)
            if (bones[i] == bone && data.bindPoses[i] == bindPose) return uint16_t(i);
        bones.push_back(bone);
        data.bindPoses.push_back(bindPose);
        return uint16_t(bones.size() - 1);
    }

    /// Sizes the lists for all of `parts` at once, which growing them part by part would overshoot.
    /// The indices are sized by Finish, which knows the forms.
    void Reserve(std::span<const Ref<SkinnedMeshRenderer>> parts) {
        size_t vertices = 0;
        for (const auto& part : parts)
            if (part && part->GetMesh()) vertices += part->GetMesh()->Vertices().size();
        data.vertices.reserve(vertices);
        data.weights.reserve(vertices);
    }

    void Add(const SkinnedMeshRenderer& part) {
        const Mesh& mesh = *part.GetMesh();
        const MeshData& source = mesh.Data();
        const auto base = uint32_t(data.vertices.size());
        data.vertices.insert(data.vertices.end(), source.vertices.begin(), source.vertices.end());
        for (size_t slot = 0; slot < mesh.SubMeshes().size(); ++slot) {
            Run& run = runs.emplace_back(Run{&mesh, base, {mesh.SubMeshes()[slot]}});
            for (const auto& level : source.lighter) run.forms.push_back(level[slot]);
        }
        AddWeights(part, source);
    }

    /// The lightest form of each run that strays by no more than `error`; with none, the full one.
    std::vector<SubMesh> Choose(std::optional<float> error) const {
        std::vector<SubMesh> chosen;
        for (const Run& run : runs) {
            const auto fits = [&](SubMesh form) { return error && form.error <= *error; };
            chosen.push_back(*std::find_if(run.forms.rbegin(), run.forms.rend() - 1, fits));
        }
        return chosen;
    }

    static size_t CountOf(std::span<const SubMesh> forms) {
        size_t count = 0;
        for (SubMesh form : forms) count += form.count;
        return count;
    }

    /// Copies the chosen form of each run, and returns its runs over the merged indices.
    std::vector<SubMesh> Lay(std::span<const SubMesh> chosen, bool asOne) {
        std::vector<SubMesh> laid;
        const auto first = uint32_t(data.indices.size());
        float worst = 0;
        for (size_t i = 0; i < runs.size(); ++i) {
            const SubMesh form = chosen[i];
            laid.push_back({uint32_t(data.indices.size()), form.count, form.error});
            for (uint32_t k = 0; k < form.count; ++k)
                data.indices.push_back(runs[i].base + runs[i].source->Indices()[form.first + k]);
            worst = std::max(worst, form.error);
        }
        if (asOne) laid = {{first, uint32_t(data.indices.size() - first), worst}};
        return laid;
    }

    /// Lays the full form and then lighter ones, each in one run if `asOne`, which strays as far as its worst part.
    /// The parts' own forms are mixed by how far they stray, and a mix is kept if it saves a fifth, as each part's own
    /// forms do.
    MeshData Finish(bool asOne) && {
        std::vector<float> errors;
        for (const Run& run : runs)
            for (size_t level = 1; level < run.forms.size(); ++level)
                if (std::isfinite(run.forms[level].error)) errors.push_back(run.forms[level].error);
        std::ranges::sort(errors);
        std::vector<std::vector<SubMesh>> forms{Choose(std::nullopt)};
        size_t total = CountOf(forms[0]);
        for (float error : errors) {
            std::vector<SubMesh> chosen = Choose(error);
            if (CountOf(chosen) * 5 > CountOf(forms.back()) * 4) continue;
            total += CountOf(chosen);
            forms.push_back(std::move(chosen));
        }
        data.indices.reserve(total);
        data.subMeshes = Lay(forms[0], asOne);
        for (size_t level = 1; level < forms.size(); ++level) data.lighter.push_back(Lay(forms[level], asOne));
        return std::move(data);
    }

    void AddWeights(const SkinnedMeshRenderer& part, const MeshData& source) {
        if (source.weights.empty()) {
            data.weights.resize(data.vertices.size(), {.bones = {BoneIndex(part.GetNode(), Mat4(1))}});
            return;
        }
        std::vector<uint16_t> merged;
        for (size_t i = 0; i < source.bindPoses.size(); ++i)
            merged.push_back(BoneIndex(i < part.Bones().size() ? part.Bones()[i] : nullptr, source.bindPoses[i]));
        for (BoneWeights vertex : source.weights) {
            for (uint16_t& bone : vertex.bones) bone = merged[bone];
            data.weights.push_back(vertex);
        }
    }
};

}  // namespace

REGISTER_COMPONENT(SkinnedMeshRenderer);

void SkinnedMeshRenderer::CopyFrom(const Component& source, const CloneMap& map) {
    MeshRenderer::CopyFrom(source, map);
    for (const Ref<Node>& bone : static_cast<const SkinnedMeshRenderer&>(source).bones) bones.push_back(map(bone));
}

bool SkinnedMeshRenderer::IsSkinned() const {
    return GetMesh() && !GetMesh()->Data().weights.empty();
}

void SkinnedMeshRenderer::Bind(Binder& bind) {
    MeshRenderer::Bind(bind);
    using enum SkinQuality;
    bind.Enum("quality", quality, {{"auto", Auto}, {"1", Bone1}, {"2", Bones2}, {"4", Bones4}});
}

void SkinnedMeshRenderer::SetQuality(SkinQuality value) {
    if (value == quality) return;
    quality = value;
    posedFrom = nullptr;  // poses again on the next draw
}

void SkinnedMeshRenderer::Draw(DrawList& list) {
    if (!IsSkinned()) return MeshRenderer::Draw(list);
    const Mesh& mesh = Posed();
    DrawMesh(list, mesh, Mat4(1), mesh.LocalBounds());
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    return IsSkinned() ? Posed().LocalBounds() : MeshRenderer::WorldBounds();
}

bool SkinnedMeshRenderer::Rebind(Node& skeleton) {
    for (Ref<Node>& bone : bones)
        if (bone) bone = skeleton.FindDescendant(bone->Name());
    return std::ranges::all_of(bones, [](const Ref<Node>& bone) { return bool(bone); });
}

bool SkinnedMeshRenderer::AdoptMesh(const SkinnedMeshRenderer& source, Node& skeleton) {
    SetMesh(source.GetMesh());
    SetMaterials(source.SharedMaterials());
    bones = source.bones;
    return Rebind(skeleton);
}

void SkinnedMeshRenderer::Merge(std::span<const Ref<SkinnedMeshRenderer>> parts, MergeMode mode) {
    Merger merger;
    merger.Reserve(parts);
    std::vector<Ptr<Material>> merged;
    for (const auto& part : parts) {
        if (!part || !part->GetMesh()) continue;
        merger.Add(*part);
        for (size_t slot = 0; slot < part->GetMesh()->SubMeshes().size(); ++slot)
            merged.push_back(part->SharedMaterial(slot));
    }
    const bool asOne = mode == MergeMode::OneMaterial && !merged.empty();
    if (asOne) merged.resize(1);
    bones = merger.bones;
    SetMesh(New<Mesh>(std::move(merger).Finish(asOne)));
    SetMaterials(std::move(merged));
}

const Mesh& SkinnedMeshRenderer::Posed() const {
    const Mesh& mesh = *GetMesh();
    const bool isNew = posedFrom != GetMesh() || posedRevision != mesh.Revision();
    if (isNew) {
        const MeshData& rest = mesh.Data();
        posed.SetData({rest.vertices, {}, rest.subMeshes, rest.lighter}, GetMesh());
        posedFrom = GetMesh();
        posedRevision = mesh.Revision();
        CutWeights();
    }
    if (UpdatePalette() || isNew)
        posed.EditVertices([&](std::span<Vertex> vertices) {
            const MeshData& rest = mesh.Data();
            Skin(rest.vertices, cutWeights.empty() ? std::span(rest.weights) : std::span(cutWeights), palette,
                 vertices);
        });
    return posed;
}

/// Done once for each mesh and quality rather than in every pose: with all four bones kept, the mesh's own weights.
void SkinnedMeshRenderer::CutWeights() const {
    cutWeights.clear();
    const int count = static_cast<int>(quality);
    if (quality == SkinQuality::Auto || count >= 4) return cutWeights.shrink_to_fit();
    cutWeights = GetMesh()->Data().weights;
    for (BoneWeights& vertex : cutWeights) vertex.weights = Strongest(vertex.weights, count);
}

/// Returns whether any bone has moved.
bool SkinnedMeshRenderer::UpdatePalette() const {
    const std::vector<Mat4>& bindPoses = GetMesh()->Data().bindPoses;
    palette.resize(bindPoses.size());
    bool moved = false;
    for (size_t i = 0; i < palette.size(); ++i) {
        const Node* bone = i < bones.size() ? bones[i].Get() : nullptr;
        const BonePose pose = PoseOf(bone ? bone->WorldMatrix() * bindPoses[i] : GetNode().WorldMatrix());
        moved |= pose != palette[i];
        palette[i] = pose;
    }
    return moved;
}

}  // namespace engine
