// Whether a finger can reach a part of a dog: a dog turned away hides its tail behind its hips.
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Targets.h"

namespace drive {

DRIVE_CONDITION(Showing, "showing <target>", "a ray from the camera through its middle meets it before anything else") {
    const std::string target = args.Word();
    const Ref<Camera> camera = Camera::Main();
    if (!camera) throw Error("there is no camera");
    Finding all{false, ""};
    for (const Ref<Node>& node : FindAll(target)) {
        const Vec3 screen = camera->WorldToScreen(node->Position());
        const auto hit =
            Physics::Raycast(camera->ScreenRay(Vec2(screen)), Physics::Far, camera->layers & Physics::RayLayers());
        if (hit && hit->node == node) return {true, node->Path() + " shows"};
        all.found += node->Path() + (hit && hit->node ? " is behind " + hit->node->Name() : " is missed") + "; ";
    }
    if (all.found.empty()) all.found = "no active node is " + target;
    return all;
}

}  // namespace drive
