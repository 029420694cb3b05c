#include "engine/render/DrawList.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

/// A convex polygon: a quad cut by up to six planes, each of which adds at most one corner.
struct Polygon {
    std::array<Vec3, 10> corners;
    size_t count = 0;

    /// The part on the side of `plane` where dot(plane, (point, 1)) >= 0.
    Polygon CutTo(Vec4 plane) const {
        Polygon kept;
        for (size_t i = 0; i < count; ++i) {
            const Vec3 a = corners[i], b = corners[(i + 1) % count];
            const float from = glm::dot(plane, Vec4(a, 1)), to = glm::dot(plane, Vec4(b, 1));
            if (from >= 0) kept.corners[kept.count++] = a;
            if ((from >= 0) != (to >= 0)) kept.corners[kept.count++] = glm::mix(a, b, from / (from - to));
        }
        return kept;
    }
};

bool SameClip(const std::optional<Bounds>& a, const std::optional<Bounds>& b) {
    return a && b ? a->min == b->min && a->max == b->max : !a && !b;
}

/// The texture slot of `call` that the batch `next` can take, if it can join the call at all. A call of two pictures
/// reads both at every pixel: where either side is a wide picture, only the first slot is shared.
std::optional<size_t> Join(const DrawList::Call& call, const DrawList::Call& next, bool anyWide) {
    if (call.mesh || call.material != next.material || !SameClip(call.placement.clip, next.placement.clip)) return {};
    const Texture* texture = next.textures[0];
    if (call.material) {
        const bool fits = call.textures[0] == texture && call.placement.order == next.placement.order;
        return fits ? std::optional<size_t>(0) : std::nullopt;
    }
    if (!texture) return 0;
    for (size_t slot = 0; slot < (anyWide ? 1 : call.textures.size()); ++slot)
        if (!call.textures[slot] || call.textures[slot] == texture) return slot;
    return {};
}

/// Whether corners seen through `worldToClip` cover nearly all of the view, as a backdrop does.
bool IsWide(std::span<const Vertex> corners, const Mat4& worldToClip) {
    Vec2 low(1), high(-1);
    for (const Vertex& corner : corners) {
        const Vec4 clip = worldToClip * Vec4(corner.position, 1);
        if (!(clip.w > 0)) return true;
        const Vec2 at = glm::clamp(Vec2(clip) / clip.w, Vec2(-1), Vec2(1));
        low = glm::min(low, at);
        high = glm::max(high, at);
    }
    const Vec2 size = glm::max(high - low, Vec2(0));
    return size.x * size.y > 3.6f;  // the view spans 2 x 2
}

Vec4 VertexColor(const Color& color, bool grey) {
    const Vec3 rgb(color.r, color.g, color.b);
    return Vec4(grey ? Vec3(glm::dot(rgb, Vec3(0.299f, 0.587f, 0.114f))) : rgb, color.a);
}

}  // namespace

void DrawList::Begin(const Camera& viewer, float viewScale) {
    camera = &viewer;
    scale = viewScale;
    layers = viewer.layers;
    isInterface = viewer.isInterface;

    const Mat4 worldToView = viewer.WorldToView(), viewToWorld = glm::inverse(worldToView);
    right = viewToWorld[0];
    up = viewToWorld[1];
    forward = viewToWorld[2];
    eye = viewToWorld[3];
    worldToClip = viewer.Projection() * worldToView;
    viewportSize = viewer.ScreenRect().Size() * scale;
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        frustum[2 * axis] = rows[3] + rows[axis];
        frustum[2 * axis + 1] = rows[3] - rows[axis];
    }

    entries.clear();
    keys.clear();
    vertices.clear();
    indices.clear();
    sortedIndices.clear();
    calls.clear();
    covers.clear();
}

bool DrawList::Sees(const Bounds& bounds) const {
    return std::ranges::all_of(frustum, [&](Vec4 plane) {
        const Vec3 innermost = glm::mix(bounds.min, bounds.max, glm::greaterThan(Vec3(plane), Vec3(0)));
        return glm::dot(plane, Vec4(innermost, 1)) >= 0;
    });
}

float DrawList::PixelsPerUnit(const Bounds& bounds) const {
    const float perClipUnit =
        glm::length(Vec3(worldToClip[0][1], worldToClip[1][1], worldToClip[2][1])) * viewportSize.y / 2;
    if (camera->orthographic) return perClipUnit;
    const float nearest = NearestInView(bounds);
    return nearest > 0 ? perClipUnit / nearest : std::numeric_limits<float>::infinity();
}

float DrawList::NearestInView(const Bounds& bounds) const {
    const Vec4 depth(worldToClip[0][3], worldToClip[1][3], worldToClip[2][3], worldToClip[3][3]);
    const Mat4 clipToWorld = glm::inverse(worldToClip);
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        const Vec4 onNear = clipToWorld * Vec4(corner, -1, 1);
        const Vec3 point = Vec3(onNear) / onNear.w;
        if (glm::all(glm::greaterThanEqual(point, bounds.min)) && glm::all(glm::lessThanEqual(point, bounds.max)))
            return 0;  // the box takes in the nearest that the camera shows
    }
    // The part of the box within the view is bounded by its faces cut to the view; the nearest of it lies at a
    // corner of one of them.
    float nearest = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (const float side : {0.f, 1.f}) {
            Polygon face;
            for (const Vec2 at : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
                Vec3 share(0);
                share[axis] = side, share[u] = at.x, share[v] = at.y;
                face.corners[face.count++] = glm::mix(bounds.min, bounds.max, share);
            }
            for (const Vec4 plane : frustum) face = face.CutTo(plane);
            for (size_t i = 0; i < face.count; ++i)
                nearest = std::min(nearest, glm::dot(depth, Vec4(face.corners[i], 1)));
        }
    }
    return nearest;
}

void DrawList::AddQuads(const Batch& batch, std::span<const BatchVertex> corners, const Mat4& toWorld) {
    const size_t quads = corners.size() / 4;
    if (quads == 0) return;
    const uint32_t base = AddCorners(batch, corners.first(quads * 4), toWorld);
    if (isInterface && camera->orthographic && !batch.material) AddCovers(batch, corners.first(quads * 4), toWorld);
    const size_t firstIndex = indices.size();
    for (uint32_t quad = 0; quad < quads; ++quad)
        for (uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(base + quad * 4 + corner);
    AddBatch(batch, base, firstIndex);
}

void DrawList::AddTriangles(const Batch& batch, std::span<const BatchVertex> corners,
                            std::span<const uint32_t> triangles, const Mat4& toWorld) {
    if (triangles.empty()) return;
    if (triangles.size() % 3 != 0 || std::ranges::max(triangles) >= corners.size())
        throw Error("a batch's indices do not fit its {} vertices", corners.size());
    const uint32_t base = AddCorners(batch, corners, toWorld);
    const size_t firstIndex = indices.size();
    for (uint32_t index : triangles) indices.push_back(base + index);
    AddBatch(batch, base, firstIndex);
}

uint32_t DrawList::AddCorners(const Batch& batch, std::span<const BatchVertex> corners, const Mat4& toWorld) {
    const auto base = uint32_t(vertices.size());
    const bool grey = batch.grey && !batch.material;
    const Vec3 normal = batch.material ? -forward : Vec3(0, grey, !batch.texture);
    for (const BatchVertex& corner : corners)
        vertices.push_back({toWorld * Vec4(corner.position, 1), normal, corner.uv, VertexColor(corner.color, grey)});
    return base;
}

/// Takes in the quads that lie upright on the screen, wholly opaque in colour and in the part of the picture they show,
/// and large enough to hide much.
void DrawList::AddCovers(const Batch& batch, std::span<const BatchVertex> corners, const Mat4& toWorld) {
    constexpr int Smallest = 32;  // pixels each way
    if (batch.texture && batch.texture->IsWhite()) return;
    const Rect view = camera->ScreenRect();
    const auto onScreen = [&](Vec3 point) {
        const Vec4 clip = worldToClip * Vec4(point, 1);
        return view.Min() + (Vec2(clip) / clip.w + 1.f) * 0.5f * view.Size();
    };
    std::optional<Rect> within;
    if (const auto& clip = batch.placement.clip) {
        const Vec2 a = onScreen(clip->min), b = onScreen(clip->max);
        within = Rect::Between(glm::min(a, b), glm::max(a, b));
    }
    const auto near = [](float a, float b) { return std::abs(a - b) < 0.01f; };
    for (size_t quad = 0; quad + 4 <= corners.size(); quad += 4) {
        const auto four = corners.subspan(quad, 4);
        if (!std::ranges::all_of(four, [](const BatchVertex& corner) { return corner.color.a >= 1; })) continue;
        std::array<Vec2, 4> at;
        for (size_t i = 0; i < 4; ++i) at[i] = onScreen(toWorld * Vec4(four[i].position, 1));
        const bool upright =
            (near(at[0].x, at[1].x) && near(at[1].y, at[2].y) && near(at[2].x, at[3].x) && near(at[3].y, at[0].y)) ||
            (near(at[0].y, at[1].y) && near(at[1].x, at[2].x) && near(at[2].y, at[3].y) && near(at[3].x, at[0].x));
        if (!upright) continue;
        Rect area = Rect::Between(glm::min(at[0], at[2]), glm::max(at[0], at[2]));
        if (area.width < Smallest || area.height < Smallest) continue;
        if (const Texture* texture = batch.texture) {
            const Rect uv = Rect::Between(glm::min(four[0].uv, four[2].uv), glm::max(four[0].uv, four[2].uv));
            const Vec2 reach = uv.Size() * texture->Size() / area.Size();
            const std::optional<Rect> opaque = texture->OpaquePartOf(uv, std::max(reach.x, reach.y));
            if (!opaque || uv.IsEmpty()) continue;
            // The quad's corners show its picture's, so the opaque part lies as far into the one as into the other.
            const auto shown = [&](Vec2 point) {
                return at[0] + (at[2] - at[0]) * (point - four[0].uv) / (four[2].uv - four[0].uv);
            };
            const Vec2 a = shown(opaque->Min()), b = shown(opaque->Max());
            area = Rect::Between(glm::min(a, b), glm::max(a, b));
        }
        if (within) area = area.Intersection(*within);
        // The pixels along its edges are blended with what lies beneath.
        const glm::ivec2 first = glm::ivec2(glm::ceil(area.Min())) + 1, last = glm::ivec2(glm::floor(area.Max())) - 1;
        if (last.x - first.x >= Smallest && last.y - first.y >= Smallest)
            covers.push_back({first.x, first.y, last.x - first.x, last.y - first.y});
    }
}

void DrawList::AddBatch(const Batch& batch, uint32_t firstVertex, size_t firstIndex) {
    const bool isWidget = !batch.material;
    Entry entry{.call = {.range = {uint32_t(firstIndex), uint32_t(indices.size() - firstIndex)},
                         .material = batch.material,
                         .textures = {batch.texture},
                         .placement = batch.placement},
                .firstVertex = firstVertex,
                .vertexCount = uint32_t(vertices.size() - firstVertex)};
    if (isWidget && batch.texture) {
        entry.wide = IsWide(std::span(vertices).subspan(firstVertex), worldToClip);
        entry.firstLevel = ShowsFirstLevel(*batch.texture, firstIndex);
    }
    AddEntry(entry, batch.sortPoint);
}

bool DrawList::ShowsFirstLevel(const Texture& texture, size_t firstIndex) const {
    // Through a perspective the size changes across a triangle; such widgets keep their mipmaps.
    if (!camera->orthographic) return false;
    const Vec2 texels = texture.Size(), pixelsPerClip = viewportSize / 2.f;
    const auto triangles = std::span(indices).subspan(firstIndex);
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        Vec2 pixel[3], texel[3];
        for (int corner = 0; corner < 3; ++corner) {
            const Vertex& vertex = vertices[triangles[i + corner]];
            pixel[corner] = Vec2(worldToClip * Vec4(vertex.position, 1)) * pixelsPerClip;
            texel[corner] = vertex.uv * texels;
        }
        const glm::mat2 onScreen(pixel[1] - pixel[0], pixel[2] - pixel[0]);
        if (!(std::abs(glm::determinant(onScreen)) > 1e-6f)) continue;  // covers no pixel
        // How far the picture moves for a step of one pixel along each of the screen's axes, as the driver measures it
        // to choose a level; the widgets read one level sharper, so up to two texels a pixel stay on the first.
        const glm::mat2 texelsPerPixel = glm::mat2(texel[1] - texel[0], texel[2] - texel[0]) * glm::inverse(onScreen);
        constexpr float MostTexels = 2 * 1.001f;  // what rounding leaves of a picture shown at exactly half its size
        if (std::max(glm::length(texelsPerPixel[0]), glm::length(texelsPerPixel[1])) > MostTexels) return false;
    }
    return true;
}

void DrawList::AddMesh(const Mesh& mesh, SubMesh part, const Material& material, const Mat4& toWorld,
                       const Placement& placement, Vec3 sortPoint) {
    if (part.count == 0) return;
    AddEntry({Call{&mesh, part, &material, {}, toWorld, placement}}, sortPoint);
}

void DrawList::AddEntry(const Entry& entry, Vec3 sortPoint) {
    const Material* material = entry.call.material;
    const bool blended = !material || material->GetShader()->Source().blend != Blend::Off;
    // Solid things go front to back, so that hidden pixels are never shaded; blended ones back to front.
    float distance = isInterface && !material ? 0 : glm::dot(sortPoint - eye, forward);
    if (std::isnan(distance)) distance = 0;
    keys.push_back({.interfaceOrder = isInterface ? entry.call.placement.order : 0,
                    .queue = material      ? material->Queue()
                             : isInterface ? 0  // a model stands on the widgets of its own depth
                                           : RenderQueue::Transparent,
                    .blended = blended,
                    .distance = blended ? -distance : distance,
                    .order = entry.call.placement.order,
                    .entry = uint32_t(entries.size())});
    entries.push_back(entry);
}

void DrawList::Finish() {
    std::ranges::sort(keys, std::less{});
    for (const SortKey& key : keys) {
        const Entry& entry = entries[key.entry];
        if (entry.call.mesh)
            calls.push_back(entry.call);
        else
            AppendBatch(entry);
    }
}

void DrawList::AppendBatch(const Entry& entry) {
    std::optional<size_t> slot =
        calls.empty() ? std::nullopt : Join(calls.back(), entry.call, lastCallWide || entry.wide);
    if (!slot) {
        calls.emplace_back(entry.call).range = {uint32_t(sortedIndices.size()), 0};
        calls.back().textures = {};
        lastCallWide = false;
        slot = 0;
    }
    Call& call = calls.back();
    if (const Texture* texture = entry.call.textures[0]) {
        const bool isNew = !std::exchange(call.textures[*slot], texture);
        call.firstLevel[*slot] = entry.firstLevel && (isNew || call.firstLevel[*slot]);
    }
    lastCallWide = lastCallWide || entry.wide;
    if (slot == 1u)
        for (Vertex& vertex : std::span(vertices).subspan(entry.firstVertex, entry.vertexCount)) vertex.normal.x = 1;

    const auto own = std::span(indices).subspan(entry.call.range.first, entry.call.range.count);
    sortedIndices.insert(sortedIndices.end(), own.begin(), own.end());
    call.range.count += entry.call.range.count;
}

}  // namespace engine
