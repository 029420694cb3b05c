/*
 * Turns the bytes of a glTF file, binary or text, into ModelData: a tree of parts with their
 * meshes, materials and clips. Parse has tinygltf read the structure, and Converter walks it, with
 * Elements checking the ranges of the binary data. The work can be split in two: Prepare parses
 * and reads vertices ahead, and FromPrepared then builds the model, while FromFile does both in
 * one go. Between the halves the data travels in a ModelData::File, which Finish empties, so it
 * serves for one model.
 */
#include "engine/render/ModelData.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <glm/gtx/matrix_decompose.hpp>
#include <limits>
#include <map>
#include <optional>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Log.h"
#include "engine/resource/Resources.h"

namespace engine {
namespace {

// A negative index fails as well, which covers tinygltf's -1 for a reference that the file leaves
// out. The result points into `items` and lives no longer than they do.
template <class T>
const T& Checked(const std::vector<T>& items, int index, std::string_view kind) {
    if (index < 0 || size_t(index) >= items.size()) throw Error("there is no {} {}", kind, index);
    return items[index];
}

// All or nothing: a list of the wrong length gives the whole fallback, so three numbers for a Vec4
// are not used in part.
template <class Vector>
Vector VectorOr(const std::vector<double>& numbers, Vector fallback) {
    if (numbers.size() != size_t(Vector::length())) return fallback;
    for (int i = 0; i < Vector::length(); ++i) fallback[i] = float(numbers[i]);
    return fallback;
}

// glTF stores x, y, z, w, but the constructor takes w first. Rounded numbers may not have length
// 1, hence the normalising.
Quat ToQuat(Vec4 xyzw) {
    return glm::normalize(Quat(xyzw.w, xyzw.x, xyzw.y, xyzw.z));
}

/// Reads one accessor's elements, whatever their type. Its whole range is checked when it is made.
class Elements {
public:
    // Keeps pointers into `file`, which must outlive this object.
    Elements(const tinygltf::Model& file, int index) : accessor(Checked(file.accessors, index, "accessor")) {
        const auto& view = Checked(file.bufferViews, accessor.bufferView, "buffer view");
        const auto& buffer = Checked(file.buffers, view.buffer, "buffer").data;
        componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        components = tinygltf::GetNumComponentsInType(accessor.type);
        stride = accessor.ByteStride(view);
        // The tinygltf helpers answer with a negative number for types they don't know, which is
        // caught here before it enters the sums below.
        if (accessor.sparse.isSparse || componentSize <= 0 || components <= 0 || stride <= 0)
            throw Error("accessor {} is of an unsupported kind", index);
        // Compares the three values one by one first, so that a huge offset cannot wrap round in
        // the sum and seem to fit.
        const bool isSane = std::max({view.byteOffset, accessor.byteOffset, accessor.count}) <= buffer.size();
        const size_t start = view.byteOffset + accessor.byteOffset;
        // The last element needs its own bytes but no full stride: three elements of 12 bytes at
        // stride 32 take 2 * 32 + 12 = 76 bytes, not 96. An empty accessor is refused, as Count()
        // - 1 would wrap round.
        if (!isSane || !Count() || start + (Count() - 1) * stride + components * componentSize > buffer.size())
            throw Error("accessor {} lies outside its buffer", index);
        bytes = buffer.data() + start;
    }

    size_t Count() const { return accessor.count; }

    double Number(size_t element, int component = 0) const {
        // Checked on each read, because callers step through one accessor by the count of another,
        // as ReadVertices does with normals by the count of positions.
        if (element >= Count() || component >= components) throw Error("an accessor is too short");
        const unsigned char* at = bytes + element * stride + component * componentSize;
        switch (accessor.componentType) {
            case TINYGLTF_COMPONENT_TYPE_BYTE: return Read<int8_t>(at);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Read<uint8_t>(at);
            case TINYGLTF_COMPONENT_TYPE_SHORT: return Read<int16_t>(at);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Read<uint16_t>(at);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Read<uint32_t>(at);
            case TINYGLTF_COMPONENT_TYPE_FLOAT: return Read<float>(at);
            default: throw Error("an accessor has an unsupported type");
        }
    }

    // `limit` itself is out of range. The test is made on the double, since converting a negative
    // number to an unsigned integer is undefined.
    uint32_t Index(size_t element, int component, size_t limit) const {
        const double index = Number(element, component);
        if (index < 0 || index >= double(limit)) throw Error("an index is out of range");
        return uint32_t(index);
    }

    /// Components that the accessor lacks read as 1, which completes an RGB colour.
    Vec4 Vector(size_t element) const {
        Vec4 vector(1);
        for (int i = 0; i < std::min(components, 4); ++i) vector[i] = float(Number(element, i));
        return vector;
    }

    // glTF writes matrices column by column, as glm keeps them, so numbers 12 to 14, the
    // translation, land in matrix[3]. An accessor with fewer than 16 components throws in Number.
    Mat4 Matrix(size_t element) const {
        Mat4 matrix;
        for (int i = 0; i < 16; ++i) matrix[i / 4][i % 4] = float(Number(element, i));
        return matrix;
    }

private:
    template <class T>
    double Read(const unsigned char* at) const {
        T value;
        // Copied byte by byte, since nothing ensures that the address is aligned for T.
        std::memcpy(&value, at, sizeof value);
        if (!std::isfinite(double(value))) throw Error("a number is not finite");
        // Normalised integers stand for fractions of their type's largest value: the unsigned byte
        // 255 reads as 1 and 51 as 0.2.
        return accessor.normalized ? double(value) / std::numeric_limits<T>::max() : double(value);
    }

    const tinygltf::Accessor& accessor;
    const unsigned char* bytes = nullptr;
    int componentSize = 0, components = 0, stride = 0;
};

// Declared ahead because Converter uses it, and its body needs Converter in turn.
std::function<MeshData()> Rereader(std::string file, int mesh);

/// The vertices of a file's meshes, read on a reading thread, by mesh and skin.
using ReadMeshes = std::map<std::pair<int, int>, MeshData>;

/// Turns a parsed file into ModelData, sharing what the file shares.
class Converter {
public:
    /// With the resource file that it was read from, its rigid meshes can read their vertices from it again. What
    /// `ready` holds is taken from it rather than read again.
    explicit Converter(const tinygltf::Model& file, std::string resource = {}, ReadMeshes* ready = nullptr)
        : file(file), resource(std::move(resource)), ready(ready), partOfNode(file.nodes.size(), -1) {}

    // Parts come first, because the bones of a mesh and the targets of a clip are looked up in
    // `partOfNode`, which AddParts fills. Entry i of `nodes` belongs to part i. The model is moved
    // out, so this can be called once, on a Converter that is about to go.
    ModelData Convert() && {
        const std::vector<int> nodes = AddParts();
        for (size_t i = 0; i < nodes.size(); ++i) AddMesh(file.nodes[nodes[i]], model.parts[i]);
        for (const auto& animation : file.animations) model.clips.push_back(ReadClip(animation));
        return std::move(model);
    }

private:
    // A node can exist in the file and yet hang under no root of the chosen scene; a bone or a
    // clip that refers to such a node is an error.
    int PartOf(int node) const {
        if (Checked(partOfNode, node, "node") < 0) throw Error("node {} is not in the scene", node);
        return partOfNode[node];
    }

    /// Breadth first, so that no depth of nesting can exhaust the stack. Returns each part's node.
    std::vector<int> AddParts() {
        std::vector<int> nodes;
        const auto add = [&](int node, int parent) {
            // Refusing a node that was met before also stops a cycle among the children, which
            // would keep the loop below running for ever.
            if (Checked(partOfNode, node, "node") >= 0) throw Error("node {} has two parents", node);
            partOfNode[node] = int(nodes.size());
            nodes.push_back(node);
            model.parts.push_back(ReadPart(node, parent));
        };
        // A file that names no default scene has -1 there, and its first scene is taken. A file
        // without scenes throws.
        for (int root : Checked(file.scenes, std::max(file.defaultScene, 0), "scene").nodes) add(root, -1);
        // The list grows while it is walked, hence the index instead of an iterator. A root A with
        // children B and C, and D under B, gives A, B, C, D with parents -1, 0, 0, 1. Parents thus
        // stand before their children, which Model::SetData relies on.
        for (size_t part = 0; part < nodes.size(); ++part)
            for (int child : file.nodes[nodes[part]].children) add(child, int(part));
        return nodes;
    }

    ModelData::Part ReadPart(int index, int parent) const {
        const tinygltf::Node& node = file.nodes[index];
        // Clips find their parts by name, so a node without one gets a name from its index, such
        // as "Part7" for node 7.
        ModelData::Part part{.name = node.name.empty() ? fmt::format("Part{}", index) : node.name,
                             .parent = parent,
                             .position = VectorOr(node.translation, Vec3(0)),
                             .rotation = ToQuat(VectorOr(node.rotation, Vec4(0, 0, 0, 1))),
                             .scale = VectorOr(node.scale, Vec3(1))};
        // A matrix replaces the three separate values. Its skew and perspective have no place in a
        // part and are dropped.
        if (node.matrix.size() == 16) {
            Mat4 matrix;
            for (int i = 0; i < 16; ++i) matrix[i / 4][i % 4] = float(node.matrix[i]);
            Vec3 skew;
            Vec4 perspective;
            glm::decompose(matrix, part.scale, part.rotation, part.position, skew, perspective);
        }
        return part;
    }

    void AddMesh(const tinygltf::Node& node, ModelData::Part& part) {
        if (node.mesh < 0) return;
        const tinygltf::Mesh& source = Checked(file.meshes, node.mesh, "mesh");
        const tinygltf::Skin* skin = node.skin < 0 ? nullptr : &Checked(file.skins, node.skin, "skin");
        // The skin belongs to the key because ReadMesh puts its bind poses into the data: one mesh
        // under two skins becomes two Meshes, while nodes that share both share one.
        Ptr<Mesh>& mesh = meshes[{node.mesh, node.skin}];
        if (!mesh) {
            mesh = New<Mesh>(TakeOrRead({node.mesh, node.skin}, source, skin));
            // Skinned meshes get no source, as the Rereader reads without a skin and would lose
            // weights and bind poses. New<Mesh> comes first, since SetData forgets a source set
            // earlier.
            if (!skin && !resource.empty()) mesh->SetSource(Rereader(resource, node.mesh));
        }
        part.mesh = mesh;
        // One material per primitive, in the order in which ReadMesh adds the sub-meshes.
        for (const auto& primitive : source.primitives) part.materials.push_back(MaterialAt(primitive.material));
        // Keeps the order of the joints, which the bone numbers in the weights and the bind poses
        // count by.
        if (skin)
            for (int joint : skin->joints) part.bones.push_back(PartOf(joint));
    }

    // The entry stays in the map but is emptied. That does no harm, because `meshes` in AddMesh
    // keeps a second request for the same key from coming here. A key that was not read ahead is
    // read now.
    MeshData TakeOrRead(std::pair<int, int> key, const tinygltf::Mesh& source, const tinygltf::Skin* skin) const {
        if (ready)
            if (const auto found = ready->find(key); found != ready->end()) return std::move(found->second);
        return ReadMesh(source, skin);
    }

public:
    /// Every mesh that a node places, as AddMesh would read it.
    ReadMeshes ReadAll() const {
        ReadMeshes read;
        for (const tinygltf::Node& node : file.nodes) {
            if (node.mesh < 0 || read.contains({node.mesh, node.skin})) continue;
            const tinygltf::Skin* skin = node.skin < 0 ? nullptr : &Checked(file.skins, node.skin, "skin");
            read.emplace(std::pair(node.mesh, node.skin), ReadMesh(Checked(file.meshes, node.mesh, "mesh"), skin));
        }
        return read;
    }

    // Joins the primitives into one list of vertices and one of indices, with a sub-mesh for each
    // primitive. The order of the steps counts: ReadWeights fills up to the number of vertices,
    // and ReadLighter works on the sub-mesh that ReadIndices has just added.
    MeshData ReadMesh(const tinygltf::Mesh& source, const tinygltf::Skin* skin) const {
        MeshData data;
        // Joints keep the identity if the skin gives no matrices. If it gives fewer than it has
        // joints, Matrix throws.
        if (skin) data.bindPoses.assign(skin->joints.size(), Mat4(1));
        if (skin && skin->inverseBindMatrices >= 0) {
            const Elements matrices(file, skin->inverseBindMatrices);
            for (size_t i = 0; i < data.bindPoses.size(); ++i) data.bindPoses[i] = matrices.Matrix(i);
        }
        Reserve(source, skin != nullptr, data);
        bool hasNormals = true;
        for (const auto& primitive : source.primitives) {
            if (primitive.mode != TINYGLTF_MODE_TRIANGLES) throw Error("mesh \"{}\" is not of triangles", source.name);
            const size_t base = data.vertices.size();
            ReadVertices(primitive, data);
            if (skin) ReadWeights(primitive, data);
            ReadIndices(primitive, base, data);
            ReadLighter(primitive, base, data);
            hasNormals &= primitive.attributes.contains("NORMAL");
        }
        // One primitive without normals is enough to have those of the whole mesh computed, in
        // place of any that were given.
        if (!hasNormals) data.ComputeNormals();
        return data;
    }

private:
    /// Sizes the lists exactly: grown one element at a time, they would hold up to twice what the mesh needs.
    void Reserve(const tinygltf::Mesh& source, bool skinned, MeshData& data) const {
        size_t vertices = 0, indices = 0;
        // Each count is checked against its buffer first, so that a forged file cannot ask for more.
        const auto countOf = [&](int accessor) { return Elements(file, accessor).Count(); };
        for (const auto& primitive : source.primitives) {
            const auto positions = primitive.attributes.find("POSITION");
            const size_t count = positions == primitive.attributes.end() ? 0 : countOf(positions->second);
            vertices += count;
            // A primitive without indices gets one per vertex, as ReadIndices will write them.
            indices += primitive.indices < 0 ? count : countOf(primitive.indices);
            if (!primitive.extras.Has("lods")) continue;
            const tinygltf::Value& levels = primitive.extras.Get("lods");
            // Counts the same entries that ReadLighter appends; others are skipped in both.
            for (size_t level = 0; levels.IsArray() && level < levels.ArrayLen(); ++level)
                if (levels.Get(int(level)).IsInt()) indices += countOf(levels.Get(int(level)).Get<int>());
        }
        data.vertices.reserve(vertices);
        data.indices.reserve(indices);
        if (skinned) data.weights.reserve(vertices);
    }

    // An attribute that is absent gives an empty result, but one that is present and broken
    // throws.
    std::optional<Elements> Attribute(const tinygltf::Primitive& primitive, const std::string& name) const {
        const auto found = primitive.attributes.find(name);
        if (found == primitive.attributes.end()) return {};
        return Elements(file, found->second);
    }

    void ReadVertices(const tinygltf::Primitive& primitive, MeshData& data) const {
        const auto positions = Attribute(primitive, "POSITION"), normals = Attribute(primitive, "NORMAL");
        const auto uvs = Attribute(primitive, "TEXCOORD_0"), colors = Attribute(primitive, "COLOR_0");
        if (!positions) throw Error("a mesh has no positions");
        // The positions set the count. A longer attribute is cut off there, and a shorter one
        // throws in Number. Attributes that are absent leave Vertex's defaults: normal up, uv
        // zero, colour white.
        for (size_t i = 0; i < positions->Count(); ++i) {
            Vertex& vertex = data.vertices.emplace_back(Vertex{.position = positions->Vector(i)});
            if (normals) vertex.normal = normals->Vector(i);
            if (uvs) vertex.uv = uvs->Vector(i);
            if (colors) vertex.color = colors->Vector(i);
        }
    }

    void ReadWeights(const tinygltf::Primitive& primitive, MeshData& data) const {
        const auto joints = Attribute(primitive, "JOINTS_0"), weights = Attribute(primitive, "WEIGHTS_0");
        if (!joints || !weights) throw Error("a skinned mesh has no weights");
        // `i` counts within this primitive, while both lists run over the whole mesh, so the loop
        // stops when this primitive's vertices have their weights.
        for (size_t i = 0; data.weights.size() < data.vertices.size(); ++i) {
            BoneWeights& vertex = data.weights.emplace_back();
            for (int k = 0; k < 4; ++k) vertex.bones[k] = uint16_t(joints->Index(i, k, data.bindPoses.size()));
            const Vec4 raw = weights->Vector(i);
            // Scales the weights to a sum of 1: (0.5, 0.25, 0, 0) becomes about (0.67, 0.33, 0,
            // 0). If they are all zero, the default stays, with full weight on the first joint.
            if (const float sum = glm::dot(raw, Vec4(1)); sum > 0) vertex.weights = raw / sum;
        }
    }

    // Indices in the file count from the primitive's own first vertex. After a primitive of 100
    // vertices, `base` is 100 and the index 5 becomes 105.
    void ReadIndices(const tinygltf::Primitive& primitive, size_t base, MeshData& data) const {
        const size_t first = data.indices.size(), vertexCount = data.vertices.size() - base;
        if (primitive.indices < 0) {
            for (size_t i = 0; i < vertexCount; ++i) data.indices.push_back(uint32_t(base + i));
        } else {
            AppendIndices(primitive.indices, base, data);
        }
        data.subMeshes.push_back({uint32_t(first), uint32_t(data.indices.size() - first)});
    }

    // Lighter forms go into the same index list and are checked against the same vertices as the
    // full form. The returned run has error 0 until ReadLighter sets it.
    SubMesh AppendIndices(int accessor, size_t base, MeshData& data) const {
        const size_t first = data.indices.size(), vertexCount = data.vertices.size() - base;
        const Elements indices(file, accessor);
        if (indices.Count() % 3 != 0) throw Error("accessor {} holds no whole triangles", accessor);
        for (size_t i = 0; i < indices.Count(); ++i) data.indices.push_back(base + indices.Index(i, 0, vertexCount));
        return {uint32_t(first), uint32_t(data.indices.size() - first)};
    }

    /// The bake's lighter forms, in `"extras": {"lods": [indices, ...], "lodErrors": [units, ...]}`. A part that has
    /// fewer keeps its lightest; a form whose error is not given is never drawn.
    void ReadLighter(const tinygltf::Primitive& primitive, size_t base, MeshData& data) const {
        const size_t part = data.subMeshes.size() - 1;
        // `extra` returns a reference to this for a key that is absent, so it must live as long as
        // `levels` and `errors`.
        const tinygltf::Value none;
        const auto extra = [&](const char* key) -> const tinygltf::Value& {
            return primitive.extras.Has(key) ? primitive.extras.Get(key) : none;
        };
        const tinygltf::Value &levels = extra("lods"), &errors = extra("lodErrors");
        const size_t count = levels.IsArray() ? levels.ArrayLen() : 0;
        // If the first primitive has one form and the second has three, two levels are added here,
        // and the first primitive's single form is repeated in both. The present part is left out
        // of the copy, as the loop below appends it.
        while (data.lighter.size() < count) {  // the parts before this one keep their lightest forms
            const auto& lightest = data.lighter.empty() ? data.subMeshes : data.lighter.back();
            data.lighter.emplace_back(lightest.begin(), lightest.begin() + part);
        }
        // Runs over every level, also those beyond this primitive's own count, so that each ends
        // up with one entry per part, as Validate demands.
        for (size_t level = 0; level < data.lighter.size(); ++level) {
            auto& parts = data.lighter[level];
            const SubMesh lightest = level == 0 ? data.subMeshes[part] : data.lighter[level - 1][part];
            if (level >= count || !levels.Get(int(level)).IsInt()) {
                parts.push_back(lightest);
                continue;
            }
            SubMesh form = AppendIndices(levels.Get(int(level)).Get<int>(), base, data);
            const bool known = errors.IsArray() && level < errors.ArrayLen() && errors.Get(int(level)).IsNumber();
            form.error =
                known ? float(errors.Get(int(level)).GetNumberAsDouble()) : std::numeric_limits<float>::infinity();
            parts.push_back(form);
        }
    }

    // Primitives without a material have index -1 and share one default material under that key.
    Ptr<Material> MaterialAt(int index) {
        Ptr<Material>& material = materials[index];
        if (!material)
            material = index < 0 ? New<Material>() : ReadMaterial(Checked(file.materials, index, "material"));
        return material;
    }

    Ptr<Material> ReadMaterial(const tinygltf::Material& source) {
        // A named material resource replaces the whole description; colour, texture and other
        // extras in the model file are then not looked at.
        if (source.extras.Has("material"))
            return Resources::Load<Material>(source.extras.Get("material").Get<std::string>());
        auto material = New<Material>(DefaultShader(source));
        material->SetName(source.name);
        const auto& surface = source.pbrMetallicRoughness;
        material->SetVector("_Color", VectorOr(surface.baseColorFactor, Vec4(1)));
        if (source.alphaMode == "MASK") material->SetFloat("_Cutoff", float(source.alphaCutoff));
        if (surface.baseColorTexture.index >= 0) material->SetMainTexture(TextureAt(surface.baseColorTexture.index));
        // The extras come last, so that they win over the shader, colour and texture set above.
        for (const std::string& key : source.extras.Keys()) SetExtra(*material, key, source.extras.Get(key));
        return material;
    }

    // Blending and cutting out go before `doubleSided`, which matters only for opaque materials
    // here.
    static std::string_view DefaultShader(const tinygltf::Material& source) {
        if (source.alphaMode == "BLEND") return "LitTransparent";
        if (source.alphaMode == "MASK") return "Cutout";
        return source.doubleSided ? "LitTwoSided" : "Lit";
    }

    static void SetExtra(Material& material, const std::string& key, const tinygltf::Value& value) {
        std::string text = value.IsString() ? value.Get<std::string>() : "";
        if (value.IsNumber()) text = fmt::to_string(value.GetNumberAsDouble());
        // Files give every vector four numbers.
        const size_t count = key.starts_with('_') ? value.ArrayLen() : std::min<size_t>(value.ArrayLen(), 2);
        for (size_t i = 0; i < count; ++i) text += fmt::format("{} ", value.Get(int(i)).GetNumberAsDouble());
        material.SetFromText(key, text);
    }

    Ptr<Texture> TextureAt(int index) {
        const int source = Checked(file.textures, index, "texture").source;
        const auto& bytes = Checked(file.images, source, "image").image;
        // Stored by image, not by texture, so that two textures over one image share the result
        // and decode it once.
        Ptr<Texture>& texture = textures[source];
        if (!texture)
            texture = Texture::FromEncoded(std::string(bytes.begin(), bytes.end()), fmt::format("image {}", source));
        return texture;
    }

    Ptr<AnimationClip> ReadClip(const tinygltf::Animation& animation) const {
        auto clip = New<AnimationClip>();
        clip->name = animation.name;
        if (animation.extras.Has("loop") && animation.extras.Get("loop").Get<bool>()) clip->wrap = WrapMode::Loop;
        for (const auto& channel : animation.channels) {
            const auto& sampler = Checked(animation.samplers, channel.sampler, "sampler");
            // Tracks go by part name rather than by number, which lets a clip drive another model
            // whose parts have the same names.
            BoneTrack& track = clip->Track(model.parts[PartOf(channel.target_node)].name);
            // Other target paths, such as the weights of morph targets, leave the track without
            // keys.
            if (channel.target_path == "translation") track.position = ReadKeys<Vec3>(sampler);
            if (channel.target_path == "rotation") track.rotation = ReadKeys<Quat>(sampler);
            if (channel.target_path == "scale") track.scale = ReadKeys<Vec3>(sampler);
        }
        clip->tracks.shrink_to_fit();
        clip->Finish();
        return clip;
    }

    template <class T>
    Keys<T> ReadKeys(const tinygltf::AnimationSampler& sampler) const {
        const Elements times(file, sampler.input), values(file, sampler.output);
        const bool hasTangents = sampler.interpolation == "CUBICSPLINE";  // which are skipped
        std::vector<float> keyTimes(times.Count());
        std::vector<T> keyValues;
        keyValues.reserve(times.Count());
        for (size_t i = 0; i < times.Count(); ++i) {
            keyTimes[i] = float(times.Number(i));
            // A cubic spline stores an incoming tangent, the value and an outgoing tangent per
            // key, so the value of key 2 is element 3 * 2 + 1 = 7.
            const Vec4 value = values.Vector(hasTangents ? 3 * i + 1 : i);
            if constexpr (std::is_same_v<T, Quat>)
                keyValues.push_back(ToQuat(value));
            else
                keyValues.emplace_back(value);
        }
        return Keys<T>(keyTimes, keyValues, sampler.interpolation == "STEP");
    }

    // Held by reference, so the parsed file must outlive the Converter.
    const tinygltf::Model& file;
    std::string resource;
    ReadMeshes* ready;
    ModelData model;
    // The part made from each node, or -1 while there is none.
    std::vector<int> partOfNode;
    std::map<std::pair<int, int>, Ptr<Mesh>> meshes;
    std::map<int, Ptr<Material>> materials;
    std::map<int, Ptr<Texture>> textures;
};

/// Pictures stay encoded, for Image to check and decode.
bool KeepImage(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes, int size,
               void* model) {
    if (image->bufferView >= 0) {  // the library hands this range over unchecked
        const auto& file = *static_cast<const tinygltf::Model*>(model);
        const auto& view = Checked(file.bufferViews, image->bufferView, "buffer view");
        const size_t available = Checked(file.buffers, view.buffer, "buffer").data.size();
        // Subtracts instead of adding, because an offset and a length from the file could wrap
        // round in a sum. Returning false makes the parse fail.
        if (view.byteOffset > available || view.byteLength > available - view.byteOffset) return false;
    }
    image->image.assign(bytes, bytes + size);
    return true;
}

void Parse(std::string_view bytes, tinygltf::Model& file) {
    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(KeepImage, &file);
    parser.SetFsCallbacks({});  // a downloaded model must not read files
    std::string error, warning;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    // Binary glTF starts with these four letters; anything else is taken for JSON text.
    const bool parsed = bytes.starts_with("glTF")
                            ? parser.LoadBinaryFromMemory(&file, &error, &warning, data, bytes.size())
                            : parser.LoadASCIIFromString(&file, &error, &warning, bytes.data(), bytes.size(), "");
    // Keeps the first line of the error, or all of it if there is no line break.
    if (!parsed) throw Error("not a sound glTF model ({})", error.substr(0, error.find('\n')));
}

/// Reads a rigid mesh of a resource file again, as it was read first.
std::function<MeshData()> Rereader(std::string file, int mesh) {
    // Holds the file's name and the mesh's index, not the parsed file, so a call reads and parses
    // the whole file again. What it throws is caught in Mesh::Restore, which puts an invisible
    // mesh in place.
    return [file = std::move(file), mesh] {
        const auto bytes = Resources::ReadFile(file);
        if (!bytes) throw Error("{} is gone", file);
        tinygltf::Model parsed;
        Parse(*bytes, parsed);
        return Converter(parsed).ReadMesh(Checked(parsed.meshes, mesh, "mesh"), nullptr);
    };
}

}  // namespace

// Carries a model from reading to building. Either `made` is set and `parsed` has been emptied, or
// `parsed` is full and still has to go through a Converter.
class ModelData::File {
public:
    tinygltf::Model parsed;
    /// A file without meshes (clips, a skeleton) loads nothing more, so it is finished where it was parsed.
    std::optional<ModelData> made;
    /// Of one with meshes, their vertices, when it was read ahead.
    ReadMeshes meshes;
};

namespace {

/// Builds what a parsed file holds; with the resource file it was read from, see Converter.
Ptr<ModelData> Finish(ModelData::File& file, std::string_view name, std::string resource) try {
    return New<ModelData>(file.made ? std::move(*file.made)
                                    : Converter(file.parsed, std::move(resource), &file.meshes).Convert());
} catch (const std::exception& error) {
    throw Error("{}: {}", name, error.what());
}

std::shared_ptr<ModelData::File> ParseFile(std::string_view bytes, std::string_view name) try {
    auto file = std::make_shared<ModelData::File>();
    Parse(bytes, file->parsed);
    // Materials count as well as meshes, since building them can load resources and create
    // textures.
    if (file->parsed.meshes.empty() && file->parsed.materials.empty()) {
        file->made = Converter(file->parsed).Convert();
        file->parsed = {};
    }
    return file;
} catch (const std::exception& error) {
    throw Error("{}: {}", name, error.what());
}

/// Reads ahead the pictures of the material files that the materials name, which would otherwise be decoded when
/// the model is built.
void ReadAheadPictures(const tinygltf::Model& parsed) try {
    for (const tinygltf::Material& material : parsed.materials) {
        if (!material.extras.Has("material") || !material.extras.Get("material").IsString()) continue;
        const std::string name = material.extras.Get("material").Get<std::string>();
        // The name in the model file has no extension, so the one for materials is added.
        const auto bytes = Resources::ReadFile(name + std::string(Material::Extensions[0]));
        if (!bytes) continue;
        for (const std::string& picture : Material::PicturesNamed(*bytes)) Resources::Prefetch<Texture>(picture);
    }
} catch (const std::exception&) {
    // A material that cannot be read fails where the model is built, as it would without reading ahead.
}

}  // namespace

// Passes no resource file, so the meshes get no source and keep their vertices in memory.
Ptr<ModelData> ModelData::FromBytes(std::string_view bytes, std::string_view name) {
    return Finish(*ParseFile(bytes, name), name, {});
}

Ptr<ModelData> ModelData::FromFile(std::string_view bytes, std::string_view file) {
    return FromPrepared(ParseFile(bytes, file), file);
}

std::shared_ptr<ModelData::File> ModelData::Prepare(std::string_view bytes, std::string_view name) {
    auto file = ParseFile(bytes, name);
    // Does nothing for a file that is already made, as its parsed form is empty by then.
    ReadAheadPictures(file->parsed);
    try {
        // `meshes` is assigned after ReadAll has finished, so a throw leaves it empty and the
        // Converter reads each mesh itself.
        if (!file->made) file->meshes = Converter(file->parsed).ReadAll();
    } catch (const std::exception&) {
        // A broken mesh fails where the model is built, as it would without reading ahead.
    }
    return file;
}

// `name` serves both for error messages and as the file that rigid meshes are read from again, so
// it must be one that Resources::ReadFile can find.
Ptr<ModelData> ModelData::FromPrepared(std::shared_ptr<File> file, std::string_view name) {
    return Finish(*file, name, std::string(name));
}

}  // namespace engine
