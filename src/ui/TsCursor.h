// Holds a thing under the finger, such as an item that is dragged out of the bag.
#pragma once

#include "common/Engine.h"
#include "engine/scene/Node.h"

namespace engine {
class Camera;
}

namespace tamsel {

class TsCursor final : public Component {
public:
    /// Hangs a node under the cursor. The one that it held before stays where it is.
    static void Set(Ref<Node> held);
    static void Clear() { Set(nullptr); }

    void Bind(Binder& bind) override;

private:
    void Awake() override { mInstance = this; }
    void Update() override;

    static inline Ref<TsCursor> mInstance;

    Ref<Camera> uiCamera;
    Ref<Node> obj;
};

}  // namespace tamsel
