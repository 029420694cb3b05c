// Replaces the scene with another one, from the template Scenes/<name>.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Engine.h"

namespace engine {

/// The children of the template's <Scene> element become the top nodes of the scene.
class Scenes final : public System {
public:
    /// At the start of the next frame, destroys the top nodes that are not marked to survive and builds the new
    /// scene; then calls `done`.
    static void Load(std::string name, std::function<void()> done = {});
    /// The same at once; throws, and keeps the old scene, if the template cannot be read.
    static void LoadNow(const std::string& name);

    static bool IsLoading();
    /// The scene loaded last.
    static const std::string& Current();

    void Run(Phase phase) override;

private:
    struct Request {
        std::string name;
        std::function<void()> done;
    };

    std::vector<Request> requests;
    std::string current;
};

}  // namespace engine
