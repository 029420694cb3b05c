#include "engine/render/Graphics.h"

#include <malloc.h>

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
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

/// Whatever a value is, NaN stands for none.
template <class T>
T OrNone(const std::optional<T>& value) {
    T none;
    std::ranges::fill(std::as_writable_bytes(std::span(&none, 1)), std::byte{0xff});
    return value.value_or(none);
}

void AddCall(Fingerprint& print, const DrawList::Call& call, bool& readsTime) {
    print.Add(call.mesh);
    print.Add(call.mesh ? call.mesh->Revision() : 0);
    print.Add(call.range);
    print.Add(call.material);
    if (call.material) {
        call.material->AddTo(print);
        readsTime = readsTime || call.material->GetShader()->ReadsTime();
    }
    for (const Texture* texture : call.textures) {
        print.Add(texture);
        print.Add(texture ? texture->Revision() : 0);
    }
    print.Add(call.toWorld);
    print.Add(call.placement.order);
    print.Add(OrNone(call.placement.clip));
    print.Add(call.firstLevel);
}

/// All that painting the lists reads, so that lists of the same fingerprint paint the same picture.
uint64_t FingerprintOf(std::span<const DrawList> lists) {
    Fingerprint print;
    print.Add(glm::ivec2(Screen::Width(), Screen::Height()));
    print.Add(SceneLight::Current());
    bool readsTime = false;
    for (const DrawList& list : lists) {
        const Camera& camera = list.GetCamera();
        print.Add(&camera);
        print.Add(camera.isInterface);
        print.Add(camera.Projection() * camera.WorldToView());
        print.Add(camera.ScreenRect());
        print.Add(OrNone(camera.background));
        print.Add(list.Scale());
        print.Add(list.Calls().size());
        for (const DrawList::Call& call : list.Calls()) AddCall(print, call, readsTime);
        print.AddAll(list.Vertices());
        print.AddAll(list.Indices());
    }
    if (readsTime) print.Add(Time::Now());
    return print.Value();
}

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

    void Paint(std::span<const DrawList> frame, RenderTarget& target, const Material* plain = nullptr) {
        const size_t smooth = SmoothCount(frame);
        smooth > 0 ? target.BindSmooth() : target.BindPlain();
        Painter::Clear(Color::Black);
        for (size_t i = 0; i < frame.size(); ++i) {
            painter.Paint(frame[i], plain);
            if (i + 1 == smooth) target.Resolve(frame[i].Scale());
        }
    }

    const Material plain{"Unlit"};
    float scale = 1;

private:
    void Collect(size_t index, float at) {
        lists[index].Begin(*cameras[index], at);
        Drawable::DrawAll(lists[index]);
        lists[index].Finish();
    }

    std::vector<Camera*> cameras;
    std::vector<DrawList> lists;
    Painter painter;
};

/// Paints what was collected, after handing back what earlier frames let go.
FrameStats Paint(std::span<const DrawList> frame, RenderTarget& target) {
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
    Engine::Get<GraphicsSystem>().Paint(frame, target);
    return Count(frame);
}

}  // namespace

FrameStats Graphics::Draw(RenderTarget& target) {
    const FrameStats stats = Paint(Engine::Get<GraphicsSystem>().Collect(), target);
    target.Hold(std::nullopt);
    return stats;
}

std::optional<FrameStats> Graphics::DrawIfChanged(RenderTarget& target) {
    const auto frame = Engine::Get<GraphicsSystem>().Collect();
    const uint64_t print = FingerprintOf(frame);
    if (target.Holds(print)) {
        GpuObject::FreeReleased();
        return std::nullopt;
    }
    const FrameStats stats = Paint(frame, target);
    target.Hold(print);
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
