// Builds the meshes, materials and nodes of one model.
#include <algorithm>

#include "tools/bake/model/MeshEdits.h"
#include "tools/bake/model/Models.h"
#include "tools/bake/model/Occlusion.h"
#include "tools/bake/model/Placement.h"
#include "tools/bake/model/Soft.h"
#include "tools/bake/model/Solids.h"

namespace bake {
namespace {

// Counts placed copies, before any welding: a shape of 3000 triangles fails at its 14th placement.
constexpr size_t MaxTriangles = 40000;

/// What sets one material apart from another. The plainest sorts first, and becomes a renderer's first material.
struct Finish {
    bool transparent = false;
    bool glows = false;
    std::string texture;
    float gloss = 0;

    // Compares the fields in order of declaration, so reordering them changes the order of a
    // node's primitives. An opaque textured finish sorts before a transparent plain one.
    auto operator<=>(const Finish&) const = default;
};

struct Part {
    std::string name;
    // An index into the builder's parts, smaller than this part's own; 0 is the root, which itself
    // has -1.
    int parent = -1;
    Vec3 pivot{0};                    ///< in the model's space
    std::map<Finish, Mesh> surfaces;  ///< likewise
};

/// `taper` is the top's size against the bottom's; `bend` curls the two ends along x forward by that many degrees.
void Reshape(Mesh& mesh, const Element& shape) {
    const Bounds bounds = mesh.Extent();
    if (shape.Has("taper")) {
        Deform(mesh, [&, top = shape.Vec2("taper")](Vec3 point) {
            // The factor runs from 1 at the bottom to `top` at the top, about the line x = z = 0:
            // a taper of 0.5 gives 0.75 at half height.
            const Vec2 factor = glm::mix(Vec2(1), top, (point.y - bounds.min.y) / bounds.Size().y);
            return point * Vec3(factor.x, 1, factor.y);
        });
    }
    if (const float bend = glm::radians(shape.Float("bend", 0)); bend != 0) {
        // The whole width spans the angle, so each end of a centred shape turns by half of it. A
        // width of 2 bent by 90 degrees has a radius of 1.27, and its end at x = 1, z = 0 moves to
        // about x = 0.9, z = 0.37. The width is the one measured before the taper.
        Deform(mesh, [radius = bounds.Size().x / bend](Vec3 point) {
            const float angle = point.x / radius, arm = radius - point.z;
            return Vec3(arm * glm::sin(angle), point.y, radius - arm * glm::cos(angle));
        });
    }
}

void LayPicture(Mesh& mesh, const Element& shape, bool wraps) {
    const Vec3 size = mesh.Extent().Size();
    const bool isFlat = size.y < 0.25f * std::min(size.x, size.z);
    const char* thinnest = size.z <= std::min(size.x, size.y) ? "z" : size.y <= size.x ? "y" : "x";
    // An explicit `map` wins, then `tile`, then wrapping for a shape that is not flat, then the
    // thinnest axis, where ties favour z and then y. A wrapping shape of size (4, 0.5, 3) is flat,
    // as 0.5 < 0.75, and gets "y". For "wrap" the coordinates stay as the shape was made with.
    const std::string map = shape.Text("map", shape.Has("tile") ? "tile" : wraps && !isFlat ? "wrap" : thinnest);
    if (map == "tile")
        TilePicture(mesh, glm::max(shape.Vec2("tile"), 0.01f));
    else if (map == "x" || map == "y" || map == "z")
        FitPicture(mesh, map[0] - 'x');
    else if (map != "wrap")
        shape.Fail("map is x, y, z, wrap or tile");
}

/// `color2` is the colour at the top, to which the shape's own fades.
void FadeUpward(Mesh& mesh, Vec4 top) {
    const Bounds bounds = mesh.Extent();
    for (Vertex& vertex : mesh.vertices)
        vertex.color =
            glm::mix(vertex.color, top, (vertex.position.y - bounds.min.y) / std::max(bounds.Size().y, 1e-3f));
}

Mesh MakeShape(const Element& shape) {
    const SolidKind* kind = FindSolidKind(shape.name);
    if (!kind && shape.name != "Soft") shape.Fail("a recipe has no <{}>", shape.name);
    AllowShapeAttributes(shape, std::string(kind ? kind->attributes : SoftAttributes) + " taper bend");
    const float detail = std::clamp(shape.Float("detail", 1), 0.05f, 4.0f);

    Mesh mesh = kind ? kind->make(shape, detail) : MakeSoft(shape, detail);
    // A <Soft> may hold children, and its facing and colours stay as MakeSoft left them.
    if (kind) {
        if (!shape.children.empty()) shape.Fail("<{}> holds nothing; use a <Group>", shape.name);
        FaceOutward(mesh);
        const Vec4 color = shape.Color("color", Vec4(1));
        for (Vertex& vertex : mesh.vertices) vertex.color = color;
    }
    // Must precede the steps below, which measure the mesh: an empty one has inverted bounds.
    if (mesh.indices.empty()) shape.Fail("nothing is left of this shape");
    if (shape.Has("color2")) FadeUpward(mesh, shape.Color("color2"));
    // The fade and the picture are laid on the straight shape, so that they follow it when Reshape
    // tapers and bends it.
    LayPicture(mesh, shape, kind && kind->wraps);
    Reshape(mesh, shape);
    return mesh;
}

// Gathers shapes into parts, with all meshes in model space, then shades them together and turns
// each part into a node. Parts refer to each other by index, because the list grows during the
// recursion and references into it would dangle. Build moves the model out, so a builder serves
// once, and the source must outlive it.
class Builder {
public:
    explicit Builder(const ModelSource& source) : source(source) {}

    GltfModel Build() {
        // The recipe is copied under a nameless parent, so it is placed like any other child, and
        // removing `pieces` leaves the source as it was.
        Element top{.children = {source.recipe}};
        pieceSize = top.children[0].Float("pieces", 0);
        top.children[0].Remove("pieces");
        AddChildren(top, Mat4(1), 0);
        // Needs every mesh in model space, so it runs before AddNode moves them to their pivots
        // and hands them over. Nodes are then added in the order of the parts, which lets a part's
        // index serve as its node's.
        Occlude();
        for (Part& part : parts) AddNode(part);
        return std::move(model);
    }

private:
    void AddChildren(const Element& parent, const Mat4& parentToModel, int part) {
        ForEachPlaced(parent, parentToModel, [&](const Element& element, const Mat4& toModel) {
            if (element.name == "Part")
                AddPart(element, toModel, part);
            else if (element.name != "Template" && element.name != "Icon")
                AddShape(element, toModel, part);
        });
    }

    void AddPart(const Element& element, const Mat4& toModel, int parent) {
        AllowShapeAttributes(element, "name pivot");
        // Each placement becomes a part with its own copy of the children: two placements around a
        // part placed three times make 2 + 6 = 8 parts.
        for (const Mat4& placement : Placements(element)) {
            const Mat4 matrix = toModel * placement;
            parts.push_back({element.Text("name"), parent, matrix * Vec4(element.Vec3("pivot", Vec3(0)), 1)});
            AddChildren(element, matrix, std::ssize(parts) - 1);
        }
    }

    void AddShape(const Element& shape, const Mat4& toModel, int part) {
        const Mesh mesh = MakeShape(shape);
        // Any alpha below 1 in the shape's own colour makes the finish transparent.
        const Finish finish{shape.Color("color", Vec4(1)).a < 1, shape.Bool("glow"), shape.Text("texture", ""),
                            shape.Float("gloss", 0)};
        for (const Mat4& placement : Placements(shape, mesh.Extent().min.y)) {
            Mesh placed = mesh;
            placed.Transform(toModel * placement);
            // The piece is chosen for each placed copy, so copies of one shape may land in
            // different pieces.
            parts[PieceOf(part, placed)].surfaces[finish].Append(placed);
            if ((triangles += mesh.TriangleCount()) > MaxTriangles)
                shape.Fail("the model passes {} triangles here; lower its detail", MaxTriangles);
        }
    }

    /// A model that asks for pieces keeps the shapes outside its parts in squares of that size, each a node of its
    /// own, so that the engine leaves out or thins each apart: a room's furnishings are never all near or in view.
    int PieceOf(int part, const Mesh& placed) {
        if (part != 0 || pieceSize <= 0) return part;
        const Vec3 centre = placed.Extent().Centre();
        // Rounding down rather than towards zero keeps the squares beside the origin apart: with a
        // size of 4, a centre at x = 5, z = -1 falls in square (1, -1).
        const glm::ivec2 square(glm::floor(Vec2(centre.x, centre.z) / pieceSize));
        // The size is read before the new part is added, so it is that part's index. A known
        // square keeps the index it has.
        const auto [piece, added] = pieces.try_emplace({square.x, square.y}, int(parts.size()));
        if (added) parts.push_back({fmt::format("piece{}", pieces.size()), 0});
        return piece->second;
    }

    void Occlude() {
        if (triangles == 0) source.recipe.Fail("the model holds no shape");
        // Transparent and glowing surfaces neither cast this shade nor receive it.
        const auto isShaded = [](const Finish& finish) { return !finish.transparent && !finish.glows; };
        Mesh solid;
        for (const Part& part : parts)
            for (const auto& [finish, mesh] : part.surfaces)
                if (isShaded(finish)) solid.Append(mesh);
        // Built from all parts at once, so that they darken one another. The flag tells whether
        // the lowest solid point lies within 2 units of height 0; with nothing solid, the empty
        // bounds make it false.
        const Occluders occluders(solid, glm::abs(solid.Extent().min.y) < 2);
        const float strength = source.Setting("Template").Float("occlusion", 1);
        for (Part& part : parts)
            for (auto& [finish, mesh] : part.surfaces)
                if (isShaded(finish)) occluders.Shade(mesh, strength);
    }

    void AddNode(Part& part) {
        // The first part's mesh goes on the template's root, so its children are top nodes too.
        GltfNode node{.name = part.name, .parent = part.parent > 0 ? part.parent : -1};
        // Relative to the parent's pivot: a pivot at (2, 14, 0) under one at (0, 10, 0) gives (2,
        // 4, 0). Rotation and scale stay at their defaults, as the placements are already in the
        // vertices.
        node.position = part.pivot - parts[std::max(part.parent, 0)].pivot;
        for (auto& [finish, mesh] : part.surfaces) {
            mesh.Transform(glm::translate(Mat4(1), -part.pivot));
            // Welding compares colours too, so it waits until Occlude has settled them.
            mesh.Weld();
            node.primitives.push_back({std::move(mesh), MaterialFor(finish)});
        }
        model.Add(std::move(node));
    }

    int MaterialFor(const Finish& finish) {
        // Parts with an equal finish share one material, so its picture is rendered and encoded
        // once.
        if (const auto known = materials.find(finish); known != materials.end()) return known->second;
        GltfMaterial material{.name = finish.texture.empty() ? "plain" : finish.texture,
                              .transparent = finish.transparent};
        bool hasHoles = false;
        if (!finish.texture.empty()) {
            const Image picture = source.textures.at(finish.texture).RenderTexture();
            // One pixel below half alpha is enough to count as holes. That affects the choice of
            // shader, not the material's `transparent` flag.
            hasHoles = std::ranges::any_of(picture.pixels, [](Vec4 pixel) { return pixel.a < 0.5f; });
            material.png = EncodePng(picture);
        }
        if (finish.glows)
            material.extras["shader"] = finish.transparent || hasHoles ? "Transparent" : "Unlit";
        else
            material.extras["shader"] = finish.transparent ? "LitTransparent" : hasHoles ? "Cutout" : "Lit";
        if (finish.gloss > 0) material.extras["_Gloss"] = finish.gloss;
        return materials[finish] = model.Add(std::move(material));
    }

    const ModelSource& source;
    // Starts with the root at index 0, which takes the shapes outside any part unless they are
    // sorted into pieces.
    std::vector<Part> parts = {{"."}};
    float pieceSize = 0;
    // From a square's x and z numbers to the index of its part.
    std::map<std::pair<int, int>, int> pieces;
    size_t triangles = 0;
    std::map<Finish, int> materials;
    GltfModel model;
};

}  // namespace

GltfModel BuildModel(const ModelSource& source) {
    return Builder(source).Build();
}

}  // namespace bake
