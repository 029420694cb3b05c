#include "engine/render/FrameRecord.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Fingerprint.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"

namespace engine {
namespace {

/// Pixels around what a call touches that its change may alter too: the smoothing of the edges reads up to five of
/// the scene's pixels away, and the scene's pixels span up to 1 / MinimumSceneScale of the screen's.
constexpr int Margin = 12;

/// Whatever a value is, bytes of all ones (NaN) stand for none.
template <class T>
T OrNone(const std::optional<T>& value) {
    T none;
    std::ranges::fill(std::as_writable_bytes(std::span(&none, 1)), std::byte{0xff});
    return value.value_or(none);
}

/// Where the points, in world space, fall on the screen, with the margin; the whole view if one is behind the camera.
class Extent {
public:
    Extent(const DrawList& list, const Mat4& toClip) : toClip(toClip), view(list.GetCamera().ScreenRect()) {}

    void Add(Vec3 point) {
        const Vec4 clip = toClip * Vec4(point, 1);
        if (!(clip.w > 1e-6f)) {
            low = Vec2(-std::numeric_limits<float>::infinity());
            high = -low;
            return;
        }
        const Vec2 at = Vec2(clip) / clip.w;
        low = glm::min(low, at);
        high = glm::max(high, at);
    }
    void AddBox(const Bounds& box, const Mat4& toWorld) {
        for (int corner = 0; corner < 8; ++corner)
            Add(toWorld * Vec4(glm::mix(box.min, box.max, Vec3(corner & 1, corner >> 1 & 1, corner >> 2 & 1)), 1));
    }
    void AddAll() {
        low = Vec2(-1);
        high = Vec2(1);
    }

    /// Within the view: what lies wholly beyond its edges paints nothing, and the margin stops at them too.
    PixelRect Area() const {
        if (!(low.x <= high.x) || glm::any(glm::greaterThan(low, Vec2(1))) || glm::any(glm::lessThan(high, Vec2(-1))))
            return {};
        const Vec2 from = view.Min() + (glm::max(low, Vec2(-1)) + 1.f) * 0.5f * view.Size();
        const Vec2 to = view.Min() + (glm::min(high, Vec2(1)) + 1.f) * 0.5f * view.Size();
        const glm::ivec2 first = glm::floor(from) - float(Margin), last = glm::ceil(to) + float(Margin);
        const glm::ivec2 viewFirst = glm::floor(view.Min()), viewLast = glm::ceil(view.Max());
        return PixelRect{first.x, first.y, last.x - first.x, last.y - first.y}.Intersection(
            {viewFirst.x, viewFirst.y, viewLast.x - viewFirst.x, viewLast.y - viewFirst.y});
    }

private:
    Mat4 toClip;
    Rect view;
    Vec2 low{std::numeric_limits<float>::max()}, high{-std::numeric_limits<float>::max()};
};

struct Recorded {
    uint64_t print = 0, unplaced = 0;
    PixelRect area;
};

/// A call's fingerprint, with and without where it is placed, and where it falls on the screen. A batch's vertices
/// are its own; a mesh is known by its revision, and a shader that moves its vertices may take them anywhere in the
/// view.
Recorded Record(const DrawList& list, const Mat4& toClip, const DrawList::Call& call) {
    Fingerprint print;
    Extent extent(list, toClip);
    print.Add(call.mesh);
    print.Add(call.range);
    print.Add(call.material);
    if (call.material) {
        call.material->AddTo(print);
        const Shader& shader = *call.material->GetShader();
        if (shader.ReadsTime()) print.Add(Time::Now());
        if (!shader.Source().vertex.empty()) extent.AddAll();
    }
    for (const Texture* texture : call.textures) {
        print.Add(texture);
        print.Add(texture ? texture->Revision() : 0);
    }
    print.Add(call.placement.order);
    print.Add(OrNone(call.placement.clip));
    print.Add(call.firstLevel);
    if (call.mesh) {
        print.Add(call.mesh->Revision());
        extent.AddBox(call.mesh->LocalBounds(), call.toWorld);
    } else {
        const auto vertices = list.Vertices();
        for (uint32_t index : list.Indices().subspan(call.range.first, call.range.count)) {
            print.Add(vertices[index]);
            extent.Add(vertices[index].position);
        }
    }
    const uint64_t unplaced = print.Value();
    print.Add(call.toWorld);
    return {print.Value(), unplaced, extent.Area()};
}

/// Whether the box, taken from one place in the world to another, moves by so little of a pixel on the screen that a
/// picture of it could not be told from the last.
bool MovesTooLittle(const Bounds& box, const Mat4& from, const Mat4& to, const Mat4& toClip, const Rect& view) {
    constexpr float Least = 0.25f;  // of a pixel
    const auto onScreen = [&](const Mat4& toWorld, Vec3 point) {
        const Vec4 clip = toClip * toWorld * Vec4(point, 1);
        return clip.w > 1e-6f ? Vec2(clip) / clip.w * 0.5f * view.Size() : Vec2(std::numeric_limits<float>::infinity());
    };
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point = glm::mix(box.min, box.max, Vec3(corner & 1, corner >> 1 & 1, corner >> 2 & 1));
        if (!(Distance(onScreen(from, point), onScreen(to, point)) < Least)) return false;
    }
    return true;
}

/// In pixels each way, what a cover must hide at least to be of use.
constexpr int LeastCover = 64;

/// Covers joined where they lie edge to edge along the same span, as the slices of a panel do.
std::vector<PixelRect> Joined(std::span<const PixelRect> covers) {
    constexpr int Gap = 4;  // pixels that each leaves of its edges
    const auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
    const auto meet = [&](const PixelRect& a, const PixelRect& b) {
        const bool stacked =
            near(a.x, b.x) && near(a.width, b.width) && a.y + a.height + Gap >= b.y && b.y + b.height + Gap >= a.y;
        const bool beside =
            near(a.y, b.y) && near(a.height, b.height) && a.x + a.width + Gap >= b.x && b.x + b.width + Gap >= a.x;
        return stacked || beside;
    };
    std::vector<PixelRect> joined(covers.begin(), covers.end());
    for (size_t a = 0; a < joined.size(); ++a)
        for (size_t b = a + 1; b < joined.size(); ++b)
            if (meet(joined[a], joined[b])) {
                const PixelRect both = joined[a].Union(joined[b]);
                // Only what both hide of the span that they share.
                joined[a] = near(joined[a].x, joined[b].x) && near(joined[a].width, joined[b].width)
                                ? PixelRect{std::max(joined[a].x, joined[b].x), both.y,
                                            std::min(joined[a].width, joined[b].width), both.height}
                                : PixelRect{both.x, std::max(joined[a].y, joined[b].y), both.width,
                                            std::min(joined[a].height, joined[b].height)};
                joined.erase(joined.begin() + std::ptrdiff_t(b));
                b = a;  // it may meet those passed over
            }
    return joined;
}

/// What of `area` lies outside `cover`: up to four rectangles, below, above, left and right of it.
std::vector<PixelRect> Outside(const PixelRect& area, const PixelRect& cover) {
    const PixelRect inside = area.Intersection(cover);
    if (inside.IsEmpty()) return {area};
    const int top = area.y + area.height, insideTop = inside.y + inside.height;
    const int right = area.x + area.width, insideRight = inside.x + inside.width;
    std::vector<PixelRect> outside{{area.x, area.y, area.width, inside.y - area.y},
                                   {area.x, insideTop, area.width, top - insideTop},
                                   {area.x, inside.y, inside.x - area.x, inside.height},
                                   {insideRight, inside.y, right - insideRight, inside.height}};
    std::erase_if(outside, [](const PixelRect& part) { return part.IsEmpty(); });
    return outside;
}

/// Rectangles that overlap are joined, and so are those whose box adds little to them, and all once there are more than
/// a few: each is painted on its own, and costs again the vertices of every call that it touches.
class Parts {
public:
    /// What of `area` lies outside all of `covers`.
    void Add(PixelRect area, std::span<const PixelRect> covers) {
        if (covers.empty()) return Add(area);
        for (const PixelRect& part : Outside(area, covers.front())) Add(part, covers.subspan(1));
    }
    void Add(PixelRect area) {
        if (area.IsEmpty()) return;
        for (auto found = FindOverlap(area); found != parts.end(); found = FindOverlap(area)) {
            area = area.Union(*found);
            parts.erase(found);
        }
        parts.push_back(area);
    }
    std::vector<PixelRect> Within(const PixelRect& screen) {
        constexpr size_t MostParts = 4;
        // About what the vertices of a painting cost, as a share of the pixels of the whole screen.
        constexpr double Slack = 0.05;
        while (JoinCheapest(Slack * Area(screen))) {
        }
        if (parts.size() > MostParts) {
            PixelRect all;
            for (const PixelRect& part : parts) all = all.Union(part);
            parts = {all};
        }
        std::vector<PixelRect> within;
        for (const PixelRect& part : parts)
            if (const PixelRect kept = part.Intersection(screen); !kept.IsEmpty()) within.push_back(kept);
        return within;
    }

private:
    static double Area(const PixelRect& area) { return double(area.width) * double(area.height); }

    /// Joins the two parts whose box adds the fewest pixels to them, if it adds fewer than `most`.
    bool JoinCheapest(double most) {
        std::pair<size_t, size_t> cheapest;
        double least = most;
        for (size_t a = 0; a < parts.size(); ++a)
            for (size_t b = a + 1; b < parts.size(); ++b)
                if (const double added = Area(parts[a].Union(parts[b])) - Area(parts[a]) - Area(parts[b]);
                    added < least)
                    least = added, cheapest = {a, b};
        if (least >= most) return false;
        const PixelRect joined = parts[cheapest.first].Union(parts[cheapest.second]);
        parts.erase(parts.begin() + std::ptrdiff_t(cheapest.second));
        parts.erase(parts.begin() + std::ptrdiff_t(cheapest.first));
        Add(joined);  // the box may overlap others
        return true;
    }

    std::vector<PixelRect>::iterator FindOverlap(const PixelRect& area) {
        return std::ranges::find_if(parts, [&](const PixelRect& part) { return !part.Intersection(area).IsEmpty(); });
    }
    std::vector<PixelRect> parts;
};

}  // namespace

bool IsSolid(const DrawList::Call& call) {
    if (!call.mesh || !call.material) return false;
    const ShaderSource& source = call.material->GetShader()->Source();
    return source.blend == Blend::Off && source.depthTest && source.depthWrite && !source.decal;
}

void FrameRecord::Take(std::span<const DrawList> frame) {
    screen = {engine::Screen::Width(), engine::Screen::Height()};
    Fingerprint common;
    common.Add(screen);
    common.Add(SceneLight::Current());
    shared = common.Value();
    lists.resize(frame.size());
    for (size_t i = 0; i < frame.size(); ++i) {
        const DrawList& list = frame[i];
        const Camera& camera = list.GetCamera();
        const Mat4 toClip = camera.Projection() * camera.WorldToView();
        Fingerprint view;
        view.Add(&camera);
        view.Add(camera.isInterface);
        view.Add(toClip);
        view.Add(camera.ScreenRect());
        view.Add(OrNone(camera.background));
        view.Add(list.Scale());
        ListRecord& record = lists[i];
        record.print = view.Value();
        record.toClip = toClip;
        record.view = camera.ScreenRect();
        record.calls.clear();
        record.covers.assign(list.Covers().begin(), list.Covers().end());
        for (const DrawList::Call& call : list.Calls()) {
            const auto [print, unplaced, area] = Record(list, toClip, call);
            record.calls.push_back({call.mesh, call.material, print, area, unplaced, call.toWorld, IsSolid(call)});
        }
    }
    Seal();
}

void FrameRecord::Seal() {
    Fingerprint all;
    all.Add(shared);
    for (const ListRecord& list : lists) {
        all.Add(list.print);
        for (const CallRecord& call : list.calls) all.Add(call.print);
        all.Add(list.calls.size());
    }
    whole = all.Value();
}

void FrameRecord::KeepWhatBarelyMoved(const FrameRecord& painted) {
    if (painted.shared != shared || painted.lists.size() != lists.size()) return;
    bool kept = false;
    for (size_t i = 0; i < lists.size(); ++i) {
        auto& now = lists[i].calls;
        const auto& before = painted.lists[i].calls;
        if (painted.lists[i].print != lists[i].print || now.size() != before.size()) continue;
        for (size_t c = 0; c < now.size(); ++c) {
            const CallRecord &call = now[c], &was = before[c];
            if (call.print == was.print || call.unplaced != was.unplaced || !call.mesh || call.mesh != was.mesh ||
                call.material != was.material ||
                !MovesTooLittle(call.mesh->LocalBounds(), was.toWorld, call.toWorld, lists[i].toClip, lists[i].view))
                continue;
            now[c] = was;
            kept = true;
        }
    }
    if (kept) Seal();
}

std::vector<PixelRect> FrameRecord::Areas(size_t list) const {
    std::vector<PixelRect> areas;
    if (list < lists.size())
        for (const CallRecord& call : lists[list].calls) areas.push_back(call.area);
    return areas;
}

bool FrameRecord::HasCall(size_t list, uint64_t print) const {
    return list < lists.size() &&
           std::ranges::any_of(lists[list].calls, [print](const CallRecord& call) { return call.print == print; });
}

/// The calls of a list as runs of solid ones, each run sorted by mesh and material, each but the last followed by one
/// that is not solid.
template <class Call>
struct Runs {
    struct Run {
        std::vector<const Call*> solid;
        const Call* next = nullptr;
    };
    static auto Key(const Call* call) { return std::pair(uintptr_t(call->mesh), uintptr_t(call->material)); }

    explicit Runs(std::span<const Call> calls) : runs(1) {
        for (const Call& call : calls) {
            if (call.solid) {
                runs.back().solid.push_back(&call);
                continue;
            }
            runs.back().next = &call;
            runs.emplace_back();
        }
        for (Run& run : runs) std::ranges::stable_sort(run.solid, std::less{}, Key);
    }
    std::vector<Run> runs;
};

std::optional<std::vector<PixelRect>> FrameRecord::ReorderedChanges(std::span<const CallRecord> before,
                                                                    std::span<const CallRecord> after) {
    const Runs<CallRecord> was(before), is(after);
    if (was.runs.size() != is.runs.size()) return std::nullopt;
    std::vector<PixelRect> changed;
    const auto compare = [&](const CallRecord& a, const CallRecord& b) {
        if (a.print != b.print) changed.push_back(a.area.Union(b.area));
    };
    using Key = decltype(Runs<CallRecord>::Key(nullptr));
    for (size_t r = 0; r < was.runs.size(); ++r) {
        const auto &from = was.runs[r], &to = is.runs[r];
        if (bool(from.next) != bool(to.next) ||
            (from.next && Runs<CallRecord>::Key(from.next) != Runs<CallRecord>::Key(to.next)))
            return std::nullopt;
        // Both runs are sorted: walked side by side, a call of one that the other lacks paints where it was or is.
        size_t i = 0, k = 0;
        while (i < from.solid.size() || k < to.solid.size()) {
            const Key a = i < from.solid.size() ? Runs<CallRecord>::Key(from.solid[i]) : Key(UINTPTR_MAX, UINTPTR_MAX);
            const Key b = k < to.solid.size() ? Runs<CallRecord>::Key(to.solid[k]) : Key(UINTPTR_MAX, UINTPTR_MAX);
            if (a == b)
                compare(*from.solid[i++], *to.solid[k++]);
            else if (a < b)
                changed.push_back(from.solid[i++]->area);
            else
                changed.push_back(to.solid[k++]->area);
        }
        if (from.next) compare(*from.next, *to.next);
    }
    return changed;
}

std::vector<PixelRect> FrameRecord::ChangedIn(const FrameRecord& next) const {
    if (next.shared != shared || next.lists.size() != lists.size()) return {next.Screen()};
    Parts changed;
    std::vector<PixelRect> covers;  // of the lists after the one at hand
    for (size_t i = lists.size(); i-- > 0;) {
        const auto &before = lists[i].calls, &after = next.lists[i].calls;
        if (next.lists[i].print != lists[i].print) return {next.Screen()};
        const auto sameCall = [](const CallRecord& a, const CallRecord& b) {
            return a.mesh == b.mesh && a.material == b.material;
        };
        if (std::ranges::equal(before, after, sameCall)) {
            for (size_t call = 0; call < after.size(); ++call)
                if (before[call].print != after[call].print)
                    changed.Add(before[call].area.Union(after[call].area), covers);
        } else if (const auto reordered = ReorderedChanges(before, after)) {
            for (const PixelRect& area : *reordered) changed.Add(area, covers);
        } else {
            for (const auto* calls : {&before, &after})
                for (const CallRecord& call : *calls) changed.Add(call.area, covers);
        }
        for (const PixelRect& cover : Joined(next.lists[i].covers)) {
            // A change within the margin of a cover's edge may still show through the smoothing beside it; and
            // small covers would only break the parts to paint into many.
            const PixelRect inner{cover.x + Margin, cover.y + Margin, cover.width - 2 * Margin,
                                  cover.height - 2 * Margin};
            if (inner.width >= LeastCover && inner.height >= LeastCover) covers.push_back(inner);
        }
        // Each cover may break a part in four: the largest few are what hide most.
        constexpr size_t MostCovers = 8;
        const auto area = [](const PixelRect& r) { return int64_t(r.width) * r.height; };
        std::ranges::sort(covers, std::greater{}, area);
        if (covers.size() > MostCovers) covers.resize(MostCovers);
    }
    return changed.Within(next.Screen());
}

}  // namespace engine
