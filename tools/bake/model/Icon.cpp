/*
 * Draws icons in software, from a glTF model or from a flat picture. A model's primitives are
 * turned into the camera's space, their joint extent fixes one scale, and the triangles are then
 * filled one by one against a depth buffer. Both kinds of icon are drawn larger than needed, with
 * pixels that are wholly solid or wholly clear, because the last step finds the outline from that
 * before it reduces the picture.
 */
#include "tools/bake/model/Icon.h"

#include <algorithm>

namespace bake {
namespace {

constexpr int Oversampling = 3;
// Leaves 6% free on each side, about 28 pixels of 480, which is room for the outline's 11.
constexpr float Fill = 0.88f;           ///< the share of the picture that the subject spans
constexpr float OutlineShare = 0.024f;  ///< of the picture's width
const Vec3 Ink = Vec3(0x5b, 0x3a, 0x29) / 255.0f;
/// In the camera's space: x right, y up, z away.
const Vec3 ToLight = glm::normalize(Vec3(-0.45f, 0.75f, -0.55f));
const Vec3 Lit(1.04f, 1.02f, 0.98f), Shadowed(0.70f, 0.66f, 0.78f);

struct Surface {
    Mesh mesh;  ///< in the camera's space
    Vec4 color{1};
    Image picture;
    float gloss = 0;
    bool lit = true, transparent = false, doubleSided = false;
};

Surface MakeSurface(Mesh mesh, const GltfMaterial& material) {
    // The type of the fallback picks the type looked for, so a value stored as another type counts
    // as missing. The shader's fallback must therefore be a std::string and not a plain literal.
    const auto extra = [&]<class T>(const std::string& key, T fallback) {
        const auto found = material.extras.find(key);
        return found != material.extras.end() && std::holds_alternative<T>(found->second) ? std::get<T>(found->second)
                                                                                          : fallback;
    };
    return {std::move(mesh),
            material.color * extra("_Color", Vec4(1)),
            material.png.empty() ? Image(1, 1, Vec4(1)) : DecodePng(material.png),
            extra("_Gloss", 0.0f),
            extra("shader", std::string()) != "Unlit",
            material.transparent,
            material.doubleSided};
}

std::vector<Surface> SurfacesInView(const GltfModel& model, const IconView& view) {
    // The conjugate undoes the camera's own turn. At yaw 0 that turn is 180 degrees, as the camera
    // looks along its +z and has to face the model's front.
    const Mat4 toCamera = glm::mat4_cast(glm::conjugate(Euler({view.pitch, 180 - view.yaw, view.roll})));
    std::vector<Surface> surfaces;
    for (int node = 0; node < std::ssize(model.nodes); ++node) {
        for (auto [mesh, material, hiddenEdges] : model.nodes[node].primitives) {
            // glTF ignores the transform of a node with a skin, so only the camera's applies
            // there.
            mesh.Transform(model.nodes[node].skin < 0 ? toCamera * model.WorldMatrix(node) : toCamera);
            surfaces.push_back(MakeSurface(std::move(mesh), material < 0 ? GltfMaterial() : model.materials[material]));
        }
    }
    // False sorts before true, so opaque surfaces fill the depth buffer before anything is blended
    // over them.
    std::ranges::stable_sort(surfaces, {}, &Surface::transparent);
    return surfaces;
}

Vec4 Shade(const Surface& surface, Vec3 normal, Vec2 uv, Vec4 color) {
    const Vec4 albedo = color * surface.color * surface.picture.Sample(uv);
    if (!surface.lit) return albedo;
    // Runs from Shadowed at a dot product of -0.45 to Lit at 0.85; at 0.2, halfway, it gives
    // (0.87, 0.84, 0.88).
    const Vec3 light = glm::mix(Shadowed, Lit, glm::smoothstep(-0.45f, 0.85f, glm::dot(normal, ToLight)));
    const float facing = glm::max(glm::dot(normal, glm::normalize(ToLight - Vec3(0, 0, 1))), 0.0f);
    const float shine = surface.gloss * glm::pow(facing, 50.0f) + 0.08f * glm::pow(1 - glm::abs(normal.z), 3.0f);
    return {glm::min(Vec3(albedo) * light + shine, 1.0f), albedo.a};
}

class Canvas {
public:
    Canvas(int size, const Bounds& subject)
        : image(size, size),
          depths(image.pixels.size(), std::numeric_limits<float>::max()),
          centre(subject.Centre()),
          zoom(size * Fill / std::max({subject.Size().x, subject.Size().y, 1e-3f})) {}

    void Draw(const Surface& surface, const Vertex& a, const Vertex& b, const Vertex& c) {
        const Vec2 pa = ToPixel(a), pb = ToPixel(b), pc = ToPixel(c);
        const float area = Edge(pa, pb, pc);
        // A negative area is a back face. Zero has to go in any case, as the weights below are
        // divided by it.
        if (area == 0 || (area < 0 && !surface.doubleSided)) return;
        const glm::ivec2 first = glm::max(glm::min(pa, glm::min(pb, pc)), 0.0f);
        const glm::ivec2 last = glm::min(glm::max(pa, glm::max(pb, pc)), image.width - 1.0f);
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                const Vec2 pixel(x + 0.5f, y + 0.5f);
                // Weights of a, b and c, which add up to 1. Dividing by the signed area makes them
                // positive inside for either winding.
                const Vec3 share = Vec3(Edge(pb, pc, pixel), Edge(pc, pa, pixel), Edge(pa, pb, pixel)) / area;
                if (share.x < 0 || share.y < 0 || share.z < 0) continue;
                // Plain weights are exact here because ToPixel drops z without any perspective.
                const auto blend = [&](auto member) {
                    return a.*member * share.x + b.*member * share.y + c.*member * share.z;
                };
                const float depth = blend(&Vertex::position).z;
                if (depth >= depths[y * image.width + x]) continue;
                const Vec3 normal = glm::normalize(blend(&Vertex::normal)) * glm::sign(area);
                Plot(x, y, depth, Shade(surface, normal, blend(&Vertex::uv), blend(&Vertex::color)),
                     surface.transparent);
            }
        }
    }

    Image image;

private:
    static float Edge(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

    Vec2 ToPixel(const Vertex& vertex) const {
        return Vec2(vertex.position - centre) * Vec2(zoom, -zoom) + image.width / 2.0f;
    }

    // Transparent colour is mixed over what is there, or over white on a clear pixel, and leaves
    // the depth alone; the pixel becomes solid either way. Other surfaces are cut out at alpha
    // 0.5, and a pixel that is cut away writes no depth, so what lies behind still shows.
    void Plot(int x, int y, float depth, Vec4 color, bool transparent) {
        Vec4& pixel = image.At(x, y);
        if (transparent) {
            pixel = {glm::mix(pixel.a > 0 ? Vec3(pixel) : Vec3(1), Vec3(color), color.a), 1};
        } else if (color.a >= 0.5f) {
            pixel = {Vec3(color), 1};
            depths[y * image.width + x] = depth;
        }
    }

    std::vector<float> depths;
    Vec3 centre;
    float zoom;
};

/// Outlines an oversampled picture whose pixels are solid or clear, and reduces it.
Image Finish(const Image& subject) {
    // At 480 pixels the radius is int(11.52) = 11, a little under 4 pixels in the icon.
    const int radius = int(subject.width * OutlineShare), last = subject.width - 1;
    const auto solid = [&](int x, int y) { return subject.At(std::clamp(x, 0, last), std::clamp(y, 0, last)).a > 0; };
    Image outlined(subject.width, subject.height);
    const auto stamp = [&](int x, int y) {
        for (int row = std::max(y - radius, 0); row <= std::min(y + radius, last); ++row)
            for (int column = std::max(x - radius, 0); column <= std::min(x + radius, last); ++column)
                if (glm::length(Vec2(column - x, row - y)) <= radius) outlined.At(column, row) = {Ink, 1};
    };
    for (int y = 0; y <= last; ++y)
        for (int x = 0; x <= last; ++x)
            if (solid(x, y) && !(solid(x - 1, y) && solid(x + 1, y) && solid(x, y - 1) && solid(x, y + 1))) stamp(x, y);
    // Has to come after the discs, to cover their inner halves.
    outlined.Draw(subject, 0, 0);
    Image icon = outlined.Reduced(Oversampling);
    icon.Bleed();
    return icon;
}

}  // namespace

Image RenderIcon(const GltfModel& model, const IconView& view) {
    const std::vector<Surface> surfaces = SurfacesInView(model, view);
    Bounds bounds;
    for (const Surface& surface : surfaces) bounds.Add(surface.mesh.Extent());
    Canvas canvas(view.pixels * Oversampling, bounds);
    for (const Surface& surface : surfaces) {
        const auto corner = [&](size_t i) -> const Vertex& { return surface.mesh.vertices[surface.mesh.indices[i]]; };
        for (size_t i = 0; i < surface.mesh.indices.size(); i += 3)
            canvas.Draw(surface, corner(i), corner(i + 1), corner(i + 2));
    }
    return Finish(canvas.image);
}

Image RenderSwatch(const Image& picture) {
    constexpr int Size = IconPixels * Oversampling;
    constexpr float Half = 0.39f, Corner = 0.1f;
    // Picks the centred square of the picture: 200 by 100 gives (0.5, 1), so u runs from 0.25 to
    // 0.75 and v from 0 to 1.
    const Vec2 square = Vec2(std::min(picture.width, picture.height)) / Vec2(picture.width, picture.height);
    Image swatch(Size, Size);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const Vec2 point = (Vec2(x, y) + 0.5f) / float(Size) - 0.5f;
            // Distance to an inner square of half-width 0.29, which rounds the corners: (0.38, 0)
            // is 0.09 away and inside, (0.38, 0.38) is 0.127 away and outside.
            if (glm::length(glm::max(glm::abs(point) - (Half - Corner), 0.0f)) > Corner) continue;
            const Vec4 color = picture.Sample(0.5f + point / (2 * Half) * square);
            swatch.At(x, y) = {glm::mix(Vec3(1), Vec3(color), color.a), 1};
        }
    }
    return Finish(swatch);
}

}  // namespace bake
