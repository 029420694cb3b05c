/*
 * Holds the current location and the active camera for the whole game, and derives from the
 * player's level and VIP level how many dogs may be adopted. Both setters depend on their order:
 * the location event is raised before the fields change, and the sound player leaves the old
 * camera before that is switched off. Without user data, the questions about the player get the
 * answer for someone with no dogs and no extras.
 */
#include "game/GlobalParameters.h"

#include <algorithm>

#include "common/DebugTool.h"
#include "common/TsCfgMgr.h"
#include "common/audio/AudioFactory.h"
#include "engine/scene/Binder.h"
#include "game/BaseCam.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

constexpr int SecondFloorLevel = 45;
constexpr int SecondFloorDogs = 2;
/// Each VIP level above the first of these adds a dog, until the second gives the most there can be.
constexpr int LastPlainVipLevel = 4, TopVipLevel = 8;
constexpr int MostDogs = 20;

}  // namespace

REGISTER_COMPONENT(GlobalParameters);

void GlobalParameters::Bind(Binder& bind) {
    BIND_FIELDS(bind, itemTier, itemToFollow);
}

void GlobalParameters::Awake() {
    instance = this;
    const Ref<Node> root = TsCfgMgr::i().tsCfgData.global;
    if (root && !GetNode().IsUnder(*root)) GetNode().SetParent(root);
}

void GlobalParameters::SetCurLocation(Location location) {
    if (!ChangeLocationEvent.IsEmpty())
        DebugTool::Log("ChangeLocationEvent::{}  -->  {}", NameOf(curLocation), NameOf(location));
    // Raised while curLocation still holds the place being left; the new one comes as the
    // argument.
    ChangeLocationEvent(location);
    preLocation = std::exchange(curLocation, location);
}

void GlobalParameters::SetActCamera(Ref<Node> camera) {
    // Naming the active camera again changes nothing, so its Init does not run a second time.
    if (!camera || camera == actCam) return;
    // The sound player moves first: under a camera that is switched off it would fall silent.
    AudioFactory::i()->SetPosition(nullptr);
    SetActive(actCam, false);
    actCam = camera;
    // Null when the node has no such script; the camera is then switched on without an Init.
    actBaseCam = camera->GetComponent<BaseCam>();
    camera->SetActive(true);
    if (actBaseCam) actBaseCam->Init();
    AudioFactory::i()->SetPosition(camera);
}

Ptr<PetData> GlobalParameters::CurSelectedMyPetData() {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    return me ? me->CurSelPetData() : nullptr;
}

bool GlobalParameters::NoMyPetInCurLoc() {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    return !me || me->GetAllVisablePetDatasInCurLoc(false).empty();
}

int GlobalParameters::AdoptCardMaxAt(int level, int vipLevel) {
    if (vipLevel >= TopVipLevel) return MostDogs;
    // Level 45 with VIP level 6 adds 2 + 2 = 4 to the base. From VIP level 8 the level no longer
    // counts.
    return ADOPT_MAX_TO_FLOOR + (level >= SecondFloorLevel ? SecondFloorDogs : 0) +
           std::max(0, vipLevel - LastPlainVipLevel);
}

int GlobalParameters::ADOPT_CARD_MAX() {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    return me ? AdoptCardMaxAt(me->m_nLv(), me->VipLevel()) : ADOPT_MAX_TO_FLOOR;
}

bool GlobalParameters::OPEN_SECOND_FLOOR() {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    return me && me->m_nLv() >= SecondFloorLevel;
}

}  // namespace tamsel
