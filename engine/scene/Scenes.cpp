#include "engine/scene/Scenes.h"

#include "engine/resource/Resources.h"
#include "engine/scene/Template.h"

namespace engine {

void Scenes::Load(std::string name, std::function<void()> done) {
    Engine::Get<Scenes>().requests.push_back({std::move(name), std::move(done)});
}

void Scenes::LoadNow(const std::string& name) {
    const auto scene = Resources::Load<Template>("Scenes/" + name);
    for (const Ref<Node>& node : Node::SceneRoot().Children())
        if (node && !node->survives) node->DestroyNow();
    Engine::Get<Scenes>().current = name;

    const Ref<Node> holder = scene->InstantiateInactive();
    const auto tops = holder->Children();
    // All of them stand in their places before the first one wakes.
    for (const Ref<Node>& node : tops) Node::SceneRoot().Adopt(node->Detach());
    holder->DestroyNow();
    for (const Ref<Node>& node : tops)
        if (node) node->RefreshActive();
    // What only the scene left behind used goes with it, or every scene visited would stay in memory. What is being
    // read ahead is the new scene's: the first windows it opens wait for it.
    Resources::UnloadUnused(Resources::Coming::Keep);
}

bool Scenes::IsLoading() {
    return !Engine::Get<Scenes>().requests.empty();
}

const std::string& Scenes::Current() {
    return Engine::Get<Scenes>().current;
}

void Scenes::Run(Phase phase) {
    if (phase != Phase::Input) return;
    for (const Request& request : std::exchange(requests, {})) {
        Guarded("scene " + request.name, [&] {
            LoadNow(request.name);
            if (request.done) request.done();
        });
    }
}

}  // namespace engine
