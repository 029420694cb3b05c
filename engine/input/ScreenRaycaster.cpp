/*
 * Casts a ray from the camera through a screen point and returns what it hits, or an empty pick if
 * there is no camera or no hit.
 */
#include "engine/input/ScreenRaycaster.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"

namespace engine {

REGISTER_COMPONENT(ScreenRaycaster);

void ScreenRaycaster::Bind(Binder& bind) {
    BIND_OPTIONAL_FIELDS(bind, camera);
    BIND_PROPERTIES(bind, layers);
}

Pick ScreenRaycaster::PickAt(Vec2 screenPoint) const {
    const Ref<Camera> view = camera && camera->IsRunning() ? camera : Camera::Main();
    if (!view) return {};
    // A layer has to be in all three masks to be picked.
    const LayerMask visible = layers & view->layers & Physics::RayLayers();
    const std::optional<RayHit> hit = Physics::Raycast(view->ScreenRay(screenPoint), Physics::Far, visible);
    return hit ? Pick{hit->node, hit->point} : Pick{};
}

}  // namespace engine
