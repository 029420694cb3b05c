#include "engine/render/Graphics.h"

#include <malloc.h>

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/FrameRecord.h"
#include "engine/render/Material.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Roster.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

bool HasMeshes(const DrawList& list) {
    return std::ranges::any_of(list.Calls(), [](const DrawList::Call& call) { return call.mesh != nullptr; });
}

/// How many of the lists, from the first, draw on the smooth surface: up to the last that has meshes.
size_t SmoothCount(std::span<const DrawList> lists) {
    size_t smooth = lists.size();
    while (smooth > 0 && !HasMeshes(lists[smooth - 1])) --smooth;
    return smooth;
}

/// What stands still in the scene's first camera, drawn at a lower scale: a room and its furniture while the dogs
/// move. Its colour and depth are kept, once a whole picture has drawn it first, and put back before each picture,
/// which then draws only the rest over them.
class StillScene {
public:
    /// Paints the list, the first of the frame, onto the bound smooth surface. `now` is the frame's record, `before`
    /// the last one's, if it was painted too.
    void Paint(Painter& painter, RenderTarget& target, const DrawList& list, std::span<const PixelRect> areas,
               std::optional<PixelRect> limit, const FrameRecord& now, const FrameRecord* before) {
        painter.BeginCamera(list);
        const bool keeps = target.HasKept(list.Scale()) && print == now.ViewPrint(0) && MarkKept(list, now);
        if (keeps) {
            target.PutBack(limit);
            painter.TakeDepth();
            return painter.PaintMarked(list, areas, marks, false);
        }
        kept.clear();
        if (limit || !before || !MarkStill(list, now, *before)) return painter.PaintMarked(list, areas, {}, false);
        painter.PaintMarked(list, areas, marks, true);
        target.Keep(list.Scale());
        print = now.ViewPrint(0);
        painter.PaintMarked(list, areas, marks, false);
    }

private:
    /// Marks the calls that were kept, if all of them are still there and only solid calls come before the last.
    bool MarkKept(const DrawList& list, const FrameRecord& now) {
        const auto calls = list.Calls();
        marks.assign(calls.size(), 0);
        size_t found = 0, last = 0;
        for (size_t i = 0; i < calls.size(); ++i)
            if (std::ranges::binary_search(kept, now.CallPrint(0, i))) marks[i] = true, ++found, last = i;
        return found == kept.size() && std::all_of(calls.begin(), calls.begin() + std::ptrdiff_t(last),
                                                   [](const auto& c) { return IsSolid(c); });
    }

    /// Marks the solid calls up to the first of another kind that the last frame had as they are: false if none.
    bool MarkStill(const DrawList& list, const FrameRecord& now, const FrameRecord& before) {
        const auto calls = list.Calls();
        marks.assign(calls.size(), 0);
        if (before.ViewPrint(0) != now.ViewPrint(0)) return false;
        for (size_t i = 0; i < calls.size() && IsSolid(calls[i]); ++i)
            if (const uint64_t call = now.CallPrint(0, i); before.HasCall(0, call))
                marks[i] = true, kept.push_back(call);
        std::ranges::sort(kept);
        // A call twice the same would be found twice in one.
        if (std::ranges::adjacent_find(kept) != kept.end()) kept.clear();
        return !kept.empty();
    }

    uint64_t print = 0;          ///< of the view that the kept copy shows
    std::vector<uint64_t> kept;  ///< the fingerprints of the calls in it, sorted
    std::vector<uint8_t> marks;  ///< of the list's calls: those kept, or to be kept
};

FrameStats Count(std::span<const DrawList> lists) {
    FrameStats stats;
    for (const DrawList& list : lists) {
        stats.drawCalls += list.Calls().size();
        for (const DrawList::Call& call : list.Calls()) stats.triangles += call.range.count / 3;
    }
    return stats;
}

/// Keeps the memory of one frame for the next.
class GraphicsSystem final : public System {
public:
    /// One finished list for each camera. The scene's cameras up to the first of the interface are drawn at the
    /// scale, if all that draws on the smooth surface is theirs; the others at full size.
    std::span<const DrawList> Collect() {
        const auto all = Camera::All();
        cameras.assign(all.begin(), all.end());
        if (lists.size() < cameras.size()) lists.resize(cameras.size());
        size_t scaled = 0;
        while (scale < 1 && scaled < cameras.size() && !cameras[scaled]->isInterface) ++scaled;
        for (size_t i = 0; i < cameras.size(); ++i) Collect(i, i < scaled ? scale : 1);
        const auto frame = std::span(lists).first(cameras.size());
        const size_t smooth = SmoothCount(frame);
        for (size_t i = smooth > scaled ? 0 : smooth; i < scaled; ++i) Collect(i, 1);
        return frame;
    }

    /// Within `limit`, in the screen's pixels, if one is given; what lies outside stays as it was, and so do calls
    /// that the record of the frame has elsewhere.
    /// With the frame's record `now` and the last one's `before`, if it was painted, what stands still in a scene at
    /// a lower scale is painted from a kept copy.
    void Paint(std::span<const DrawList> frame, RenderTarget& target, const Material* plain = nullptr,
               std::optional<PixelRect> limit = {}, const FrameRecord* now = nullptr,
               const FrameRecord* before = nullptr) {
        const size_t smooth = SmoothCount(frame);
        smooth > 0 ? target.BindSmooth() : target.BindPlain();
        painter.SetLimit(limit);
        painter.Clear(Color::Black, smooth > 0 && !frame.empty() ? frame[0].Scale() : 1);
        for (size_t i = 0; i < frame.size(); ++i) {
            const std::vector<PixelRect> areas = now && limit ? now->Areas(i) : std::vector<PixelRect>{};
            if (i == 0 && now && !plain && smooth > 0 && target.ScaledSize(frame[0].Scale()) != target.ScaledSize(1))
                still.Paint(painter, target, frame[0], areas, limit, *now, before);
            else
                painter.Paint(frame[i], plain, areas);
            if (i + 1 == smooth) target.Resolve(frame[i].Scale(), limit);
        }
        painter.SetLimit({});
    }

    const Material plain{"Unlit"};
    float scale = 1;
    /// The frame that the game's loop painted last, and the one it is about to paint.
    FrameRecord last, next;

private:
    void Collect(size_t index, float at) {
        lists[index].Begin(*cameras[index], at);
        Drawable::DrawAll(lists[index]);
        lists[index].Finish();
    }

    std::vector<Camera*> cameras;
    std::vector<DrawList> lists;
    Painter painter;
    StillScene still;
};

/// Paints what was collected, whole or only the parts given, after handing back what earlier frames let go.
FrameStats Paint(std::span<const DrawList> frame, RenderTarget& target,
                 const std::optional<std::vector<PixelRect>>& parts = {}, const FrameRecord* now = nullptr,
                 const FrameRecord* before = nullptr) {
    GpuObject::FreeReleased();
    // Reading files leaves free holes in the heap, and so does the first drawing of what was read, which lets go of
    // pixels and vertices as it sends them to the driver. Both go back to the system, so that the drawing does not
    // come on top of the first and the frames after it on top of the second. A steady frame reads nothing.
    static size_t madeBefore = 0;
    static bool sentSince = false;
    if (const size_t made = Resources::MadeSoFar(); std::exchange(madeBefore, made) != made)
        malloc_trim(0), sentSince = true;
    else if (std::exchange(sentSince, false))
        malloc_trim(0);
    target.Resize(Screen::Width(), Screen::Height());
    FrameStats stats = Count(frame);
    if (!parts) {
        Engine::Get<GraphicsSystem>().Paint(frame, target, nullptr, {}, now, before);
        stats.paintedPixels = size_t(Screen::Width()) * size_t(Screen::Height());
        stats.paintedParts = 1;
    }
    for (const PixelRect& part : parts.value_or(std::vector<PixelRect>{})) {
        Engine::Get<GraphicsSystem>().Paint(frame, target, nullptr, part, now, before);
        stats.paintedPixels += size_t(part.width) * size_t(part.height);
        ++stats.paintedParts;
    }
    return stats;
}

/// Where the target holds the frame painted last, the parts of the screen that the next paints otherwise: none if
/// nothing changed; nothing if they are most of the screen, where painting parts would save little.
std::optional<std::vector<PixelRect>> PartsToPaint(const FrameRecord& last, const FrameRecord& next,
                                                   const RenderTarget& target) {
    if (!target.Holds(last.Whole())) return std::nullopt;
    std::vector<PixelRect> changed = last.ChangedIn(next);
    constexpr float MostOfTheScreen = 0.6f;
    float area = 0;
    for (const PixelRect& part : changed) area += float(part.width) * float(part.height);
    if (area >= MostOfTheScreen * float(Screen::Width() * Screen::Height())) return std::nullopt;
    return changed;
}

}  // namespace

FrameStats Graphics::Draw(RenderTarget& target) {
    const FrameStats stats = Paint(Engine::Get<GraphicsSystem>().Collect(), target);
    target.Hold(std::nullopt);
    return stats;
}

std::optional<FrameStats> Graphics::DrawIfChanged(RenderTarget& target) {
    auto& system = Engine::Get<GraphicsSystem>();
    const auto frame = system.Collect();
    system.next.Take(frame);
    if (target.Holds(system.last.Whole())) system.next.KeepWhatBarelyMoved(system.last);
    const auto parts = PartsToPaint(system.last, system.next, target);
    const bool wasPainted = target.Holds(system.last.Whole());
    std::swap(system.last, system.next);
    if (parts && parts->empty()) {
        GpuObject::FreeReleased();
        target.Hold(system.last.Whole());  // what changed shows nowhere: the picture is this frame's too
        return std::nullopt;
    }
    target.Hold(std::nullopt);  // until it is painted whole
    const FrameStats stats = Paint(frame, target, parts, &system.last, wasPainted ? &system.next : nullptr);
    target.Hold(system.last.Whole());
    return stats;
}

FrameStats Graphics::DrawPlain(RenderTarget& target) {
    auto& system = Engine::Get<GraphicsSystem>();
    const auto frame = system.Collect();
    target.Resize(Screen::Width(), Screen::Height());
    system.Paint(frame, target, &system.plain);
    target.Hold(std::nullopt);
    return Count(frame);
}

FrameStats Graphics::Measure() {
    return Count(Engine::Get<GraphicsSystem>().Collect());
}

void Graphics::SetSceneScale(float scale) {
    Engine::Get<GraphicsSystem>().scale = std::clamp(scale, MinimumSceneScale, 1.f);
}

float Graphics::SceneScale() {
    return Engine::Get<GraphicsSystem>().scale;
}

REGISTER_COMPONENT(SceneLight);

SceneLight::SceneLight() {
    Roster<SceneLight>::Add(this);
}

SceneLight::~SceneLight() {
    Roster<SceneLight>::Remove(this);
}

void SceneLight::Bind(Binder& bind) {
    bind.Attribute("night", [this](std::string_view text) {
        lighting = Parsed<bool>(text) ? Lighting::Night() : Lighting::Day();
    });
    bind.Property("direction", lighting.direction);
    bind.Property("key", lighting.key);
    bind.Property("shade", lighting.shade);
    bind.Property("rim", lighting.rim);
}

Lighting SceneLight::Current() {
    const auto& all = Roster<SceneLight>::All();
    const auto found =
        std::find_if(all.rbegin(), all.rend(), [](const SceneLight* light) { return light->IsRunning(); });
    return found == all.rend() ? Lighting::Day() : (*found)->lighting;
}

}  // namespace engine
