/*
 * Converts between screen and world through whichever camera is active, and measures how far the
 * screen's shape is from 4:3. The camera is looked up afresh at each call, so the conversions
 * follow a switch of camera. AdaptResolution reads the height share that IsIPadResolutionMode has
 * just stored, so the question has to come before the reading.
 */
#include "game/GameHelper.h"

#include "engine/core/Screen.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"
#include "game/GlobalParameters.h"
#include "game/tool/SceneTools.h"
#include "lang/LocalLang.h"
#include "ui/TipMgr.h"
#include "world/pet/PetData.h"

namespace tamsel {
namespace {

// Keeps a rounding error from making a 4:3 screen count as narrower.
constexpr float AspectTolerance = 0.001f;

float ScreenAspect() {
    // A height below 1 counts as 1, so that nothing is divided by zero.
    return Screen::Size().x / std::max(1.f, Screen::Size().y);
}

}  // namespace

namespace GameUtils {

Ref<Camera> ActiveCamera() {
    const Ref<Node> node = GlobalParameters::Instance() ? GlobalParameters::Instance()->ActCamera() : nullptr;
    const Ref<Camera> camera = node ? node->GetComponentInChildren<Camera>() : nullptr;
    // Also the answer when the named node has no camera in its subtree.
    return camera ? camera : Camera::Main();
}

Vec3 GetWorldPosition(Vec3 pos) {
    return ActiveCamera()->ScreenToWorld(pos);
}

Vec3 GetWorldPosNearCamera(Vec3 pos) {
    return GetWorldPosition(pos + Vec3(0, 0, ActiveCamera()->nearClip));
}

Vec3 WorldToScreenPoint(Vec3 pos) {
    return ActiveCamera()->WorldToScreen(pos);
}

Vec3 GetWorldPosNearScreenCenter() {
    Vec3 point = GetWorldPosition({256, 512, 0});
    // Only the depth is replaced; x and y stay as the camera converted them.
    if (const std::optional<float> depth = GameHelper::RoomMidDepth()) point.z = *depth;
    return point;
}

Ray GetRay(Vec2 pos) {
    return ActiveCamera()->ScreenRay(pos);
}

Vec3 GetRayPos(Vec2 pos) {
    const std::optional<RayHit> hit = Physics::Raycast(GetRay(pos));
    return hit ? hit->node->Position() : Vec3(0);
}

Ref<Node> FindParentByTag(Ref<Node> obj, std::string_view tag) {
    // The search starts only from a node that has the tag itself: a tagged parent above an
    // untagged `obj` is not found.
    if (!obj || obj->Tag() != tag) return {};
    while (obj->Parent() && obj->Parent()->Tag() == tag) obj = obj->Parent();
    return obj;
}

void SetSceneObjectTagRecursive(Ref<Node> obj, const std::string& tag) {
    LayerTool::SetTag(obj, tag);
}

void AlertPower(const std::string& hint, const Ptr<PetData>& petData) {
    TipMgr::i().Confirm(CommonUtils::Format(hint, petData->m_NickName), {});
}

void OpenPage(const std::string& link) {
    if (!Device::OpenLink(link)) TipMgr::i().Alert(LocalLang::LINK_NOT_OPENED(link));
}

}  // namespace GameUtils

int GameHelper::GetDeviceAspect() {
    return Screen::Height() == 0 ? 0 : Screen::Width() / Screen::Height();
}

float GameHelper::GetDeviceWidthToStandard() {
    return std::max<float>(Screen::DesignWidth, Screen::DesignHeight * ScreenAspect());
}

float GameHelper::GetReletiveAspect() {
    return std::min(1.f, GetStandardAspect() / ScreenAspect());
}

float GameHelper::GetDeviceReletiveOffset() {
    // At 16:9 the width is about 1365 and the relative aspect 0.75, which gives 1365 * 0.25 / 10,
    // about 34. At 4:3 or narrower it is 0.
    if (!offset) offset = GetDeviceWidthToStandard() * (1 - GetReletiveAspect()) / 10;
    return *offset;
}

bool GameHelper::IsIPadResolutionMode() {
    const bool isNarrow = ScreenAspect() - GetStandardAspect() < -AspectTolerance;
    // A 5:4 screen gives 1.25 / 1.333, about 0.94; any that is not narrower gets 1, which replaces
    // the initial value.
    IPAD_RESOLUTION_SCALE_VALUE = isNarrow ? ScreenAspect() / GetStandardAspect() : 1;
    return isNarrow;
}

REGISTER_COMPONENT(AdaptResolution);

void AdaptResolution::Bind(Binder& bind) {
    BIND_OPTIONAL_FIELDS(bind, PlayerCamera, AdaptCameras);
}

void AdaptResolution::Start() {
    if (!GameHelper::IsIPadResolutionMode()) return;
    const float share = GameHelper::IPAD_RESOLUTION_SCALE_VALUE;
    const auto letterbox = [share](const Ref<Camera>& camera) {
        // The height left over is halved to centre the picture: a share of 0.94 leaves a bar of
        // 0.03 below and above.
        if (camera) camera->viewport = {camera->viewport.x, (1 - share) / 2, camera->viewport.width, share};
    };
    letterbox(PlayerCamera);
    std::ranges::for_each(AdaptCameras, letterbox);
    // Sent last, so that whoever receives it finds the viewports already set.
    GetNode().BroadcastMessage("OnAdaptResolution", share);
}

}  // namespace tamsel
