/*
 * Answers touches on scene objects: doors and furniture only log them, a toy also moves with the
 * drag, and the stairs lead to the lobby.
 */
#include "items/ItemBaseFG.h"

#include "common/DebugTool.h"
#include "items/ItemScene.h"

namespace tamsel {

bool TracingFG::CallOnTap() {
    DebugTool::Log("tap on {}", GetKey());
    return true;
}

bool TracingFG::CallOnFingerMove(const FingerMotionEvent&, Vec3) {
    DebugTool::Log("finger move {}", GetKey());
    return true;
}

bool ToyFG::CallOnDrag(const DragGesture&, Vec3 worldPoint) {
    DebugTool::Log("drag on {}", GetKey());
    GetNode().SetLocalPosition(worldPoint);
    return true;
}

bool StaircaseFG::CallOnTap() {
    // Outside the house the tap is declined, so nothing happens here.
    if (!ItemScene::InHouse()) return false;
    ItemScene::EnterLobby();
    return true;
}

REGISTER_COMPONENT(DoorFG);
REGISTER_COMPONENT(FloorFG);
REGISTER_COMPONENT(FurnitureFG);
REGISTER_COMPONENT(ToyFG);
REGISTER_COMPONENT(StaircaseFG);

}  // namespace tamsel
