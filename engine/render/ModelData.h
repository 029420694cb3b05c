// A glTF file as a resource: a tree of named parts with meshes, materials, skeletons and clips.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class AnimationClip;

/// Files hold the engine's own coordinates, and must contain their buffers. docs/rendering.md lists what is read.
struct ModelData {
    static constexpr std::array<std::string_view, 2> Extensions{".glb", ".gltf"};
    static Ptr<ModelData> FromBytes(std::string_view bytes, std::string_view name);
    /// From a resource file, whose rigid meshes let their vertices go once they are drawn and read them from it again.
    static Ptr<ModelData> FromFile(std::string_view bytes, std::string_view file);
    /// The two halves of FromFile, for reading ahead. The first parses the file on any thread, which is most of the
    /// work, and reads ahead the pictures of the material files it names; the second builds what the first could not,
    /// since a material may load further resources.
    class File;
    static std::shared_ptr<File> Prepare(std::string_view bytes, std::string_view name);
    static Ptr<ModelData> FromPrepared(std::shared_ptr<File> file, std::string_view name);

    struct Part {
        std::string name;
        int parent = -1;  ///< always an earlier part, or -1 at the top
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
        Ptr<Mesh> mesh;
        std::vector<Ptr<Material>> materials;
        std::vector<int> bones;  ///< the parts that the mesh is skinned to
    };

    std::vector<Part> parts;
    std::vector<Ptr<AnimationClip>> clips;
};

}  // namespace engine
