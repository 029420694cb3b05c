#include "items/deco/DoorGift.h"

#include "game/GameTool.h"
#include "game/GlobalParameters.h"
#include "house/RoomDoors.h"
#include "house/paint/PaintMgr.h"
#include "items/ItemScene.h"
#include "world/tasks/UserGuideMgr.h"
#include "world/user/UserMgr.h"

namespace tamsel {

bool DoorGift::CallOnTap() {
    const bool inEditor = PaintMgr::Exists() && PaintMgr::i().IsInPaintState();
    if (GlobalParameters::isTrainMode || inEditor || UserGuideMgr::i().IsGuideGoing()) return true;
    if (!ItemScene::InHouse() || !UserMgr::i().IsMyRoom()) return true;
    if (doorSrc) doorSrc->DoOpenYard(false);
    GameTool::SetActive(false, Ref<Node>(&GetNode()));
    return true;
}

REGISTER_COMPONENT(DoorGift);

}  // namespace tamsel
