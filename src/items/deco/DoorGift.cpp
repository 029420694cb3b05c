/*
 * Answers a tap on the gift box: in the player's own house, outside editing and the guide, it
 * opens the door, if set, and hides the box. Each path returns true.
 */
#include "items/deco/DoorGift.h"

#include "game/GameTool.h"
#include "game/GlobalParameters.h"
#include "items/ItemScene.h"
#include "world/tasks/UserGuideMgr.h"
#include "world/user/UserMgr.h"

namespace tamsel {

bool DoorGift::CallOnTap() {
    if (!Modes::Allows(Act::TapItem) || ItemScene::Editing() || UserGuideMgr::i().IsGuideGoing()) return true;
    if (!ItemScene::InHouse() || !UserMgr::i().IsMyRoom()) return true;
    if (doorSrc) OpenDoor(*doorSrc);
    GameTool::SetActive(false, Ref<Node>(&GetNode()));
    return true;
}

REGISTER_COMPONENT(DoorGift);

}  // namespace tamsel
