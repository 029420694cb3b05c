/*
 * Implements a delayed self-destruction and a guard that keeps a single instance of a component.
 */
#include "common/scene/SceneHelpers.h"

#include "engine/scene/Binder.h"

namespace tamsel {

REGISTER_COMPONENT(WaitToDestroy);
REGISTER_COMPONENT(ImmortalObjects);

void WaitToDestroy::Bind(Binder& bind) {
    BIND_PROPERTIES(bind, waitSecond);
}

void WaitToDestroy::Start() {
    if (waitSecond > 0) StartRoutine(DestroyLater());
}

Routine WaitToDestroy::DestroyLater() {
    co_await Seconds(waitSecond);
    if (callback) Guard([this] { callback(param); });
    GetNode().Destroy();
}

void ImmortalObjects::Awake() {
    // The first to wake stays; a later one removes its whole node, not just the component.
    if (ins)
        GetNode().DestroyNow();
    else
        ins = this;
}

}  // namespace tamsel
