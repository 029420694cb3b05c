// Between the screen and the scene: the active camera's conversions, searches up the tree, and the screen's shape.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/Engine.h"
#include "common/Hook.h"
#include "engine/physics/Physics.h"

namespace engine {
class Camera;
}

namespace tamsel {

class PetData;

namespace GameUtils {

/// That of GlobalParameters, or the main camera until a scene has named one.
Ref<Camera> ActiveCamera();

/// The z of a screen position is the distance in front of the camera.
Vec3 GetWorldPosition(Vec3 pos);
/// The same, counted from the near plane.
Vec3 GetWorldPosNearCamera(Vec3 pos);
Vec3 WorldToScreenPoint(Vec3 pos);
/// A place in view at which to put a new thing.
Vec3 GetWorldPosNearScreenCenter();
Ray GetRay(Vec2 pos);
/// Where the thing under a screen position stands, not where it was hit; zero if there is none.
Vec3 GetRayPos(Vec2 pos);
inline std::optional<RayHit> GetCustomRay(Vec3 origin, Vec3 direction) {
    return Physics::Raycast({origin, Normalized(direction)});
}

/// The topmost of the unbroken chain of nodes with that tag, from `obj` upwards.
Ref<Node> FindParentByTag(Ref<Node> obj, std::string_view tag);
/// The nearest node that has the component, from `obj` upwards.
template <class T>
Ref<Node> FindParentByCompent(Ref<Node> obj) {
    const Ref<T> found = obj ? obj->GetComponentInParent<T>() : nullptr;
    return found ? Ref<Node>(found->GetNode()) : nullptr;
}
void SetSceneObjectTagRecursive(Ref<Node> obj, const std::string& tag);

/// A dialog whose text has the dog's name for {0}.
void AlertPower(const std::string& hint, const Ptr<PetData>& petData);

/// Opens a web page in the browser; where none opens, a dialog says so and where the page is.
void OpenPage(const std::string& link);

}  // namespace GameUtils

struct ScaleInfo {
    enum class ScaleType { Magnify, Shrink };
    static constexpr float PerfectScale = 0.8f;

    ScaleType type = ScaleType::Magnify;
    float value = 0;
};

/// How the screen's shape differs from the design's 4:3.
class GameHelper {
public:
    static constexpr bool IsSingleMode = true;

    static constexpr float GetStandardAspect() { return 4.f / 3; }
    /// Rounded down to a whole number.
    static int GetDeviceAspect();
    /// The screen's width at a height of 768, and at least 1024.
    static float GetDeviceWidthToStandard();
    /// Below 1 on a wide screen, else 1.
    static float GetReletiveAspect();
    /// How far scenes shift their layout on a wide screen. The first answer stands for the whole run.
    static float GetDeviceReletiveOffset();
    /// Whether the screen is narrower than 4:3. It also sets the share of the height that a 4:3 picture takes.
    static bool IsIPadResolutionMode();
    static inline float IPAD_RESOLUTION_SCALE_VALUE = ScaleInfo::PerfectScale;

    /// The depth halfway into the room of the house in view, if one is.
    static inline Hook<std::optional<float>()> RoomMidDepth;

private:
    static inline std::optional<float> offset;
};

/// Letterboxes cameras on a screen that is narrower than 4:3, and then tells its subtree "OnAdaptResolution".
class AdaptResolution final : public Component {
public:
    void Bind(Binder& bind) override;

    Ref<Camera> PlayerCamera;
    std::vector<Ref<Camera>> AdaptCameras;

private:
    void Start() override;
};

}  // namespace tamsel
