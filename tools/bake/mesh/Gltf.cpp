/*
 * Writes a model as a single binary glTF file and makes the lighter forms of its meshes. Encoder
 * fills a JSON tree and a byte buffer side by side: data goes into the buffer, and the JSON refers
 * to it by index through accessors and views. Finish then wraps both into the final file.
 * LighterForms is called for each mesh that is written and returns new index lists over the same
 * vertices, so a form adds no vertex data. The model's own indices for materials, nodes and skins
 * are used unchanged, which requires adding everything in model order.
 */
#include "tools/bake/mesh/Gltf.h"

#include <meshoptimizer.h>

#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>
#include <numeric>
#include <unordered_map>

namespace bake {
namespace {

using Json = nlohmann::json;

// These codes are set by the glTF format and go into the file as numbers.
enum ComponentType { UnsignedByte = 5121, UnsignedShort = 5123, UnsignedInt = 5125, Float = 5126 };

template <int N>
Json ToJson(glm::vec<N, float> vector) {
    return std::vector<float>(&vector.x, &vector.x + N);
}
Json ToJson(const auto& value) {
    return value;
}

// Copies the values as they lie in memory, so T must be plain data without padding. glTF expects
// little-endian numbers, and nothing is swapped here.
template <class T>
std::string Bytes(const std::vector<T>& values) {
    return {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)};
}

template <class T>
auto Gather(const std::vector<T>& items, auto pick) {
    // pick may be a member pointer or a function. A member pointer yields a reference, which decay
    // turns into a type that a vector can hold.
    std::vector<std::decay_t<std::invoke_result_t<decltype(pick), const T&>>> picked;
    picked.reserve(items.size());
    for (const T& item : items) picked.push_back(std::invoke(pick, item));
    return picked;
}

float Brightness(const Vertex& vertex) {
    return glm::dot(Vec3(vertex.color), Vec3(0.3f, 0.59f, 0.11f));
}

/// For each vertex, the brightest of the surface it lies on: the vertices that its triangles join without a seam.
std::vector<float> LightestAround(const Mesh& mesh) {
    // A union-find forest: vertices whose chains end at the same root belong to one surface.
    // Vertices doubled along a seam have different indices and so stay apart.
    std::vector<uint32_t> root(mesh.vertices.size());
    std::iota(root.begin(), root.end(), 0u);
    // Halves the chain while following it, which keeps later searches short.
    const auto find = [&](uint32_t at) {
        while (root[at] != at) at = root[at] = root[root[at]];
        return at;
    };
    // Two joins are enough to put all three corners of a triangle into one set.
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        root[find(mesh.indices[i])] = find(mesh.indices[i + 1]);
        root[find(mesh.indices[i + 1])] = find(mesh.indices[i + 2]);
    }
    std::vector<float> lightest(mesh.vertices.size(), 0);
    // The maximum collects at the roots first. Only when all vertices have been seen can it be
    // handed out to the rest of each surface.
    for (uint32_t i = 0; i < root.size(); ++i)
        lightest[find(i)] = glm::max(lightest[find(i)], Brightness(mesh.vertices[i]));
    for (uint32_t i = 0; i < root.size(); ++i) lightest[i] = lightest[find(i)];
    return lightest;
}

/// Where the thinning sees a mesh's vertices: each is sunk along its normal by how much darker it is than the
/// brightest of its surface, `unitsPerShade` for a step from white to black, so that a change of shade (the baked
/// occlusion, above all) counts as a change of shape. A surface of one shade stays where it is: raised or sunk as a
/// whole, a rounded shape would seem more or less curved than it is.
std::vector<Vec3> ShadedPositions(const Mesh& mesh, const std::vector<float>& lightest, float unitsPerShade) {
    std::vector<Vec3> positions;
    positions.reserve(mesh.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vertex& vertex = mesh.vertices[i];
        // The difference is zero or negative, so vertices only move inwards. At brightness 0.5
        // beside a brightest of 0.75, with 8 units per shade, a vertex sinks by 2.
        positions.push_back(vertex.position + vertex.normal * (Brightness(vertex) - lightest[i]) * unitsPerShade);
    }
    return positions;
}

// Rounds the length up to a multiple of four, as the file's chunks require: 5 bytes become 8, and
// 8 stay 8.
void Pad(std::string& bytes, char filler) {
    bytes.resize((bytes.size() + 3) / 4 * 4, filler);
}

// Encodes one model. The constructor does all the work except the final packing, the buffer only
// ever grows, and so offsets and indices handed out earlier stay valid.
class Encoder {
public:
    explicit Encoder(const GltfModel& model) {
        root["asset"] = {{"version", "2.0"}, {"generator", "Tamsel bake"}};
        root["scene"] = 0;
        root["scenes"][0] = Json::object();
        for (const GltfMaterial& material : model.materials) AddMaterial(material);
        // AddNode attaches a child to its parent's entry, so a parent must come before its
        // children in the model.
        for (const GltfNode& node : model.nodes) AddNode(node);
        for (const GltfSkin& skin : model.skins) AddSkin(skin);
        for (const GltfClip& clip : model.clips) AddClip(clip);
    }

    std::string Finish() {
        // The size has to be in the JSON before it is turned into text. A model without data gets
        // neither a buffer nor a binary chunk.
        if (!buffer.empty()) root["buffers"][0]["byteLength"] = buffer.size();
        std::string text = root.dump();
        Pad(text, ' ');
        const auto word = [](size_t value) { return Bytes(std::vector{static_cast<uint32_t>(value)}); };
        std::string chunks = word(text.size()) + "JSON" + text;
        // The length is given explicitly, because the chunk's type includes the zero byte that
        // would otherwise end the string.
        if (!buffer.empty()) chunks += word(buffer.size()) + std::string("BIN\0", 4) + buffer;
        // The total counts the 12 bytes of this header too. A text of 20 bytes without a buffer
        // makes a chunk of 28 and a file of 40.
        return "glTF" + word(2) + word(chunks.size() + 12) + chunks;
    }

private:
    size_t Push(const char* list, Json item) {
        root[list].push_back(std::move(item));
        return root[list].size() - 1;
    }

    size_t AddView(const std::string& bytes) {
        // Padding after each view means that the next one starts at a multiple of four. byteLength
        // leaves the padding out: 6 bytes are recorded as 6 while the buffer grows by 8.
        const size_t offset = buffer.size();
        buffer += bytes;
        Pad(buffer, 0);
        return Push("bufferViews", {{"buffer", 0}, {"byteOffset", offset}, {"byteLength", bytes.size()}});
    }

    /// Equal data is stored once: clips repeat their key times and their still channels a great deal.
    template <class T>
    size_t AddAccessor(const std::vector<T>& values, const char* type, ComponentType component, Json accessor = {}) {
        const std::string bytes = Bytes(values);
        // The key is taken before the accessor receives its common fields, so its size counts just
        // the extras passed in. Counting them suffices, since equal data has equal bounds; it
        // still keeps positions, which need bounds, apart from normals with the same bytes.
        const auto [known, added] = accessors.try_emplace(FormatKey(type, component, accessor) + bytes);
        if (!added) return known->second;
        accessor["bufferView"] = AddView(bytes);
        accessor["type"] = type;
        accessor["componentType"] = component;
        accessor["count"] = values.size();
        // Replaces the placeholder that try_emplace stored. The map is not touched in between, so
        // the iterator still holds.
        return known->second = Push("accessors", std::move(accessor));
    }

    static std::string FormatKey(const char* type, ComponentType component, const Json& accessor) {
        return type + std::to_string(component) + std::to_string(accessor.size());
    }

    void AddMaterial(const GltfMaterial& material) {
        // glTF takes a missing metallicFactor as 1, fully metallic, so zero must be written out.
        Json pbr = {{"baseColorFactor", ToJson(material.color)}, {"metallicFactor", 0}};
        if (!material.png.empty()) {
            const size_t image = Push("images", {{"bufferView", AddView(material.png)}, {"mimeType", "image/png"}});
            pbr["baseColorTexture"]["index"] = Push("textures", {{"source", image}});
        }
        Json json = {{"name", material.name}, {"pbrMetallicRoughness", pbr}};
        if (material.doubleSided) json["doubleSided"] = true;
        if (material.transparent) json["alphaMode"] = "BLEND";
        for (const auto& [key, value] : material.extras)
            json["extras"][key] = std::visit([](const auto& held) { return ToJson(held); }, value);
        Push("materials", std::move(json));
    }

    Json Attributes(const Mesh& mesh, bool skinned) {
        const auto& vertices = mesh.vertices;
        const Bounds bounds = mesh.Extent();
        // Adding a half rounds instead of cutting off: 0.5 becomes 128. The clamp comes first
        // because values outside 0 to 1 would not fit a byte. Marked as normalized, the bytes read
        // back as 0 to 1.
        const auto color = [](const Vertex& v) { return glm::u8vec4(glm::clamp(v.color, 0.f, 1.f) * 255.f + 0.5f); };
        Json json;
        // glTF demands bounds for positions, though not for the other attributes.
        json["POSITION"] = AddAccessor(Gather(vertices, &Vertex::position), "VEC3", Float,
                                       {{"min", ToJson(bounds.min)}, {"max", ToJson(bounds.max)}});
        json["NORMAL"] = AddAccessor(Gather(vertices, &Vertex::normal), "VEC3", Float);
        json["TEXCOORD_0"] = AddAccessor(Gather(vertices, &Vertex::uv), "VEC2", Float);
        json["COLOR_0"] = AddAccessor(Gather(vertices, color), "VEC4", UnsignedByte, {{"normalized", true}});
        if (skinned) {
            json["JOINTS_0"] = AddAccessor(Gather(vertices, &Vertex::joints), "VEC4", UnsignedByte);
            json["WEIGHTS_0"] = AddAccessor(Gather(vertices, &Vertex::weights), "VEC4", Float);
        }
        return json;
    }

    size_t AddIndices(const Mesh& mesh, const std::vector<uint32_t>& indices) {
        // Sixteen bits serve up to 65534 vertices, which keeps clear of index 0xffff, reserved by
        // glTF. The test looks at the mesh, so its lighter forms use the same width as the full
        // one.
        if (mesh.vertices.size() >= 0xffff) return AddAccessor(indices, "SCALAR", UnsignedInt);
        return AddAccessor(std::vector<uint16_t>(indices.begin(), indices.end()), "SCALAR", UnsignedShort);
    }

    Json Primitives(const GltfNode& node) {
        Json primitives = Json::array();
        for (const auto& [mesh, material, hiddenEdges] : node.primitives) {
            if (mesh.indices.empty()) continue;
            Json& json = primitives.emplace_back();
            json["attributes"] = Attributes(mesh, node.skin >= 0);
            json["indices"] = AddIndices(mesh, mesh.indices);
            // The two lists run in parallel: entry i of lodErrors belongs to entry i of lods. Both
            // are absent if no form was worth keeping.
            for (const LighterForm& form : LighterForms(mesh, hiddenEdges)) {
                json["extras"]["lods"].push_back(AddIndices(mesh, form.indices));
                json["extras"]["lodErrors"].push_back(form.error);
            }
            if (material >= 0) json["material"] = material;
        }
        return primitives;
    }

    void AddNode(const GltfNode& node) {
        Json json = {{"name", node.name}};
        const Quat& turn = node.rotation;
        if (node.position != Vec3(0)) json["translation"] = ToJson(node.position);
        // glTF wants the real part of a quaternion last. Fields equal to the format's defaults are
        // left out.
        if (turn != NoRotation) json["rotation"] = {turn.x, turn.y, turn.z, turn.w};
        if (node.scale != Vec3(1)) json["scale"] = ToJson(node.scale);
        // A glTF mesh needs at least one primitive, so a node whose meshes are all empty is
        // written without a mesh, and then without a skin.
        if (Json primitives = Primitives(node); !primitives.empty()) {
            json["mesh"] = Push("meshes", {{"name", node.name}, {"primitives", std::move(primitives)}});
            if (node.skin >= 0) json["skin"] = node.skin;
        }
        const size_t index = Push("nodes", std::move(json));
        (node.parent < 0 ? root["scenes"][0]["nodes"] : root["nodes"][node.parent]["children"]).push_back(index);
    }

    void AddSkin(const GltfSkin& skin) {
        // The file stores the way from the model back into each joint, the opposite of bindPose.
        // Both lists must name the joints in the same order.
        const auto inverses = Gather(skin.bindPose, [](const Mat4& pose) { return glm::inverse(pose); });
        Push("skins", {{"joints", skin.joints}, {"inverseBindMatrices", AddAccessor(inverses, "MAT4", Float)}});
    }

    void AddClip(const GltfClip& clip) {
        constexpr std::array PathNames = {"translation", "rotation", "scale"};
        Json json = {{"name", clip.name}};
        for (const auto& [node, path, times, values] : clip.channels) {
            Json sampler;
            // The first and last times serve as the bounds, so a channel needs at least one key
            // and its times must ascend.
            sampler["input"] = AddAccessor(times, "SCALAR", Float, {{"min", {times.front()}}, {"max", {times.back()}}});
            // Rotations keep all four components, while translations and scales are cut to three.
            sampler["output"] = path == GltfChannel::Path::Rotation
                                    ? AddAccessor(values, "VEC4", Float)
                                    : AddAccessor(std::vector<Vec3>(values.begin(), values.end()), "VEC3", Float);
            const Json target = {{"node", node}, {"path", PathNames[static_cast<size_t>(path)]}};
            // The current count is the index that this channel's sampler is about to get, so the
            // sampler must be pushed after this line.
            json["channels"].push_back({{"sampler", json["samplers"].size()}, {"target", target}});
            json["samplers"].push_back(std::move(sampler));
        }
        Push("animations", std::move(json));
    }

    Json root;
    std::string buffer;
    std::unordered_map<std::string, size_t> accessors;
};

}  // namespace

// From a third of a millimetre to a few centimetres. Each form is thinned from the full one, so that its error is
// measured against that, and one that does not save a fifth on the one before is left out. A form for an error of so
// many units is drawn where a pixel spans about as many, however far that is, while a change of shade shows as
// plainly near as far: so a form may stray by its error in shape, but by no more than one step in shade, and a tenth
// darker counts as six millimetres at the least.
std::vector<LighterForm> LighterForms(const Mesh& mesh, bool hiddenEdges) {
    constexpr size_t Fewest = 48;
    constexpr float FinestError = 0.03f, CoarsestError = 4, ShadeStep = 1 / 32.0f, LeastUnitsPerShade = 6;
    const std::vector<float> lightest = LightestAround(mesh);
    std::vector<LighterForm> forms;
    size_t last = mesh.indices.size();
    // The error doubles from 0.03 up to 3.84, at most eight rounds. It ends early once the last
    // form has 48 triangles or fewer.
    for (float error = FinestError; error <= CoarsestError && last / 3 > Fewest; error *= 2) {
        // The weight of shade grows with the error: at 0.12 the minimum of 6 applies, as 0.12 * 32
        // is only 3.84, while at 0.24 it is 7.68.
        const std::vector<Vec3> positions =
            ShadedPositions(mesh, lightest, std::max(LeastUnitsPerShade, error / ShadeStep));
        // meshoptimizer measures errors relative to the mesh's size. This factor converts the
        // limit on the way in and the resulting error on the way out.
        const float scale = meshopt_simplifyScale(&positions[0].x, positions.size(), sizeof(Vec3));
        // The simplifier needs room for as many indices as it is given, and the vector is cut to
        // the count it returns.
        LighterForm form{std::vector<uint32_t>(mesh.indices.size())};
        form.indices.resize(meshopt_simplify(form.indices.data(), mesh.indices.data(), mesh.indices.size(),
                                             &positions[0].x, positions.size(), sizeof(Vec3), Fewest * 3, error / scale,
                                             hiddenEdges ? 0 : meshopt_SimplifyLockBorder, &form.error));
        // From 3000 indices, a result of 2500 is skipped and one of 2400 is kept. Skipping goes on
        // to the next, coarser error and leaves the comparison with the last kept form.
        if (form.indices.empty() || form.indices.size() * 5 > last * 4) continue;
        // Reorders the triangles so that the graphics card can reuse transformed vertices; the
        // shape stays the same.
        meshopt_optimizeVertexCache(form.indices.data(), form.indices.data(), form.indices.size(),
                                    mesh.vertices.size());
        form.error *= scale;
        last = forms.emplace_back(std::move(form)).indices.size();
    }
    return forms;
}

int GltfModel::Add(GltfNode node) {
    nodes.push_back(std::move(node));
    return static_cast<int>(nodes.size()) - 1;
}

int GltfModel::Add(GltfMaterial material) {
    materials.push_back(std::move(material));
    return static_cast<int>(materials.size()) - 1;
}

Mat4 GltfModel::WorldMatrix(int index) const {
    const GltfNode& node = nodes[index];
    // A point is scaled, then turned, then moved, and after that goes through each parent in turn.
    // The recursion ends at a node with a negative parent.
    const Mat4 local = glm::scale(glm::translate(Mat4(1), node.position) * glm::mat4_cast(node.rotation), node.scale);
    return node.parent < 0 ? local : WorldMatrix(node.parent) * local;
}

std::string EncodeGlb(const GltfModel& model) {
    return Encoder(model).Finish();
}

}  // namespace bake
