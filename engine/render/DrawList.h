// What one camera draws in one frame. Renderers add meshes; widgets and particles add triangles, which are batched.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Layers.h"

namespace engine {

class Camera;
class Material;
class Texture;

struct BatchVertex {
    Vec3 position;
    Vec2 uv;
    Color color;
};

/// Where something goes among the rest.
struct Placement {
    /// An interface camera draws by ascending order, and equals as they were added. A scene camera goes by queue, then
    /// by distance, and only then by order.
    int64_t order = 0;
    /// A box in world space: nothing is drawn outside the part of the screen that it covers.
    std::optional<Bounds> clip;
};

/// How triangles are drawn. Neighbours in the drawing order share a draw call if they have the same material and clip;
/// without a material, they may also use two different textures (sprites and glyphs) between them.
struct Batch {
    const Texture* texture = nullptr;    ///< none: the material's, or white
    const Material* material = nullptr;  ///< none: texture times vertex colour, blended, seen from both sides
    bool grey = false;                   ///< only without a material
    Placement placement;
    /// The world point whose distance from a scene camera counts. Widgets that stand in the scene together give the
    /// same one, so that their order decides.
    Vec3 sortPoint{0};
};

/// Meshes, materials and textures are not copied: they must last until the frame is drawn.
class DrawList {
public:
    const Camera& GetCamera() const { return *camera; }
    /// Whether the camera draws the layer.
    bool Shows(int layer) const { return layers.Has(layer); }
    /// False only if the box, in world space, is wholly out of view.
    bool Sees(const Bounds& bounds) const;
    /// How many pixels a world unit spans at the nearest point of the box, in world space, that lies within the
    /// view: infinite if the box takes in the camera's near plane.
    float PixelsPerUnit(const Bounds& bounds) const;
    /// The camera's axes in world space, for things that face it.
    Vec3 Right() const { return right; }
    Vec3 Up() const { return up; }
    Vec3 Forward() const { return forward; }

    /// Adds quads: four vertices each, in order around the edge.
    void AddQuads(const Batch& batch, std::span<const BatchVertex> corners, const Mat4& toWorld = Mat4(1));
    void AddTriangles(const Batch& batch, std::span<const BatchVertex> corners, std::span<const uint32_t> triangles,
                      const Mat4& toWorld = Mat4(1));
    /// `part` is a run of the mesh's indices.
    void AddMesh(const Mesh& mesh, SubMesh part, const Material& material, const Mat4& toWorld,
                 const Placement& placement, Vec3 sortPoint);

    /// One draw call.
    struct Call {
        const Mesh* mesh = nullptr;  ///< none: `range` is of Indices()
        SubMesh range;
        const Material* material = nullptr;
        std::array<const Texture*, 2> textures{};
        Mat4 toWorld{1};
        Placement placement;
        /// Without a material, for each picture: it shows nowhere at less than half its size, so that the widgets'
        /// sharper read takes every pixel from its first level, and the call may read that level alone.
        std::array<bool, 2> firstLevel{};
    };

    /// Empties the list, keeping its memory. At a `scale` below 1 the camera's view is drawn with so many fewer pixels
    /// along each side, and thinner forms do.
    void Begin(const Camera& viewer, float scale = 1);
    float Scale() const { return scale; }
    /// Sorts what was added and joins it into calls.
    void Finish();
    std::span<const Call> Calls() const { return calls; }
    /// The batched triangles, in world space. Without a material, the normal holds three switches: second texture,
    /// grey, no texture.
    std::span<const Vertex> Vertices() const { return vertices; }
    std::span<const uint32_t> Indices() const { return sortedIndices; }
    /// Parts of the screen, in its pixels from the bottom left, that an interface's widgets paint wholly opaque, so
    /// that nothing of an earlier camera shows there.
    std::span<const PixelRect> Covers() const { return covers; }

private:
    struct Entry {
        Call call;
        uint32_t firstVertex = 0;
        uint32_t vertexCount = 0;
        /// Covers nearly all of the view, where reading a second picture at each pixel costs more than a call.
        bool wide = false;
        /// Whether its picture shows nowhere at less than half its size.
        bool firstLevel = false;
    };
    struct SortKey {
        int64_t interfaceOrder;
        int queue;
        bool blended;
        float distance;
        int64_t order;
        uint32_t entry;
        auto operator<=>(const SortKey&) const = default;
    };
    /// The distance along the camera's axis of the nearest point of the box that lies within the view.
    float NearestInView(const Bounds& bounds) const;
    /// A batch adds its corners, then its indices, then its entry.
    uint32_t AddCorners(const Batch& batch, std::span<const BatchVertex> corners, const Mat4& toWorld);
    void AddCovers(const Batch& batch, std::span<const BatchVertex> corners, const Mat4& toWorld);
    void AddBatch(const Batch& batch, uint32_t firstVertex, size_t firstIndex);
    /// Whether the batch's triangles show its picture nowhere at less than half its size.
    bool ShowsFirstLevel(const Texture& texture, size_t firstIndex) const;
    void AddEntry(const Entry& entry, Vec3 sortPoint);
    void AppendBatch(const Entry& entry);

    const Camera* camera = nullptr;
    LayerMask layers;
    bool isInterface = false;
    Vec3 eye{0}, right{0}, up{0}, forward{0};
    std::array<Vec4, 6> frustum{};
    Mat4 worldToClip{1};
    Vec2 viewportSize{0};
    float scale = 1;

    std::vector<Entry> entries;
    std::vector<SortKey> keys;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<uint32_t> sortedIndices;
    std::vector<Call> calls;
    std::vector<PixelRect> covers;
    bool lastCallWide = false;  ///< whether the last call holds a wide batch
};

}  // namespace engine
