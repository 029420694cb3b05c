#include "engine/particles/ParticleSystem.h"

#include "engine/particles/ParticleQuads.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Engine.h"

namespace engine {

/// Advances the particle systems that have something to do.
class ParticleUpdater final : public System {
public:
    void Run(Phase phase) override {
        if (phase != Phase::Simulation) return;
        std::erase_if(systems, [](const Ref<ParticleSystem>& system) {
            if (!system) return true;
            if (system->HasWork()) system->Advance();
            system->isListed = system->HasWork();
            return !system->isListed;
        });
    }

    std::vector<Ref<ParticleSystem>> systems;
    uint64_t lastSeed = 0;
    std::vector<BatchVertex> corners;
};

REGISTER_COMPONENT(ParticleSystem);

ParticleSystem::ParticleSystem() {
    SetMaterial(New<Material>("Transparent"));
}

void ParticleSystem::Bind(Binder& bind) {
    Renderer::Bind(bind);
    settings.Bind(bind);
    BIND_PROPERTIES(bind, autoPlay, destroyWhenDone, realTime);
}

template <class Call>
void ParticleSystem::ForEachPart(Call call) {
    GetNode().ForEachNode(Search::All, [&](const Node& node) {
        for (const auto& component : node.ComponentSpan())
            if (auto* part = dynamic_cast<ParticleSystem*>(component.get())) call(*part);
    });
}

void ParticleSystem::Play() {
    ForEachPart([](ParticleSystem& part) { part.PlayOwn(); });
}

void ParticleSystem::Pause() {
    ForEachPart([](ParticleSystem& part) { part.state = State::Paused; });
}

void ParticleSystem::Stop() {
    ForEachPart([](ParticleSystem& part) {
        part.state = State::Stopped;
        part.isStarting = false;
        part.cloud.Stop();
        part.JoinUpdater();
    });
}

void ParticleSystem::Clear() {
    ForEachPart([](ParticleSystem& part) { part.cloud.Clear(); });
}

void ParticleSystem::Emit(int count) {
    cloud.Emit(settings, GetNode().WorldMatrix(), count);
    JoinUpdater();
}

void ParticleSystem::PlayOwn() {
    // The start waits for the next advance, by when whoever made the effect has also placed it.
    if (state != State::Playing && !cloud.IsRunning()) isStarting = true;
    state = State::Playing;
    JoinUpdater();
}

void ParticleSystem::Awake() {
    cloud.Seed(++Engine::Get<ParticleUpdater>().lastSeed);
}

void ParticleSystem::OnEnable() {
    if (autoPlay) PlayOwn();
    JoinUpdater();
}

void ParticleSystem::OnDisable() {
    state = State::Stopped;
    isStarting = false;
    cloud.Stop();
    cloud.Clear();
}

void ParticleSystem::JoinUpdater() {
    if (HasWork() && !std::exchange(isListed, true)) Engine::Get<ParticleUpdater>().systems.push_back(this);
}

bool ParticleSystem::HasWork() const {
    return IsRunning() && state != State::Paused && (state == State::Playing || !cloud.IsSpent());
}

void ParticleSystem::Advance() {
    const Mat4& toWorld = GetNode().WorldMatrix();
    if (std::exchange(isStarting, false)) cloud.Start(settings, toWorld);
    cloud.Advance(settings, toWorld, realTime ? Time::RealDelta() : Time::Delta());
    if (!cloud.IsSpent()) return;
    state = State::Stopped;
    if (destroyWhenDone) GetNode().Destroy();
}

Mat4 ParticleSystem::ParticlesToWorld() const {
    return settings.space == ParticleSpace::Local ? GetNode().WorldMatrix() : Mat4(1);
}

Bounds ParticleSystem::WorldBounds() const {
    if (Particles().empty()) return Renderer::WorldBounds();
    Bounds bounds = Bounds::Around(Particles().front().position, Vec3(0));
    float size = 0;
    for (const Particle& particle : Particles()) {
        bounds = {glm::min(bounds.min, particle.position), glm::max(bounds.max, particle.position)};
        size = std::max(size, particle.size);
    }
    if (!settings.sizeOverLife.empty()) size *= std::ranges::max(settings.sizeOverLife);
    const float reach = size * std::hypot(1.0f, settings.stretch) / 2;
    return Bounds{bounds.min - reach, bounds.max + reach}.Transformed(ParticlesToWorld());
}

void ParticleSystem::Draw(DrawList& list) {
    const Ptr<Material> material = SharedMaterial();
    if (Particles().empty() || !material) return;
    const Bounds bounds = WorldBounds();
    if (!list.Sees(bounds)) return;

    std::vector<BatchVertex>& corners = Engine::Get<ParticleUpdater>().corners;
    BuildParticleQuads(Particles(), settings, ParticlesToWorld(), {list.Right(), list.Up(), list.Forward()}, corners);
    list.AddQuads({.texture = material->MainTexture() ? nullptr : &SoftDot(),
                   .material = material.get(),
                   .placement = GetPlacement(),
                   .sortPoint = bounds.Center()},
                  corners);
}

}  // namespace engine
