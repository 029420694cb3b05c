/*
 * Turns finger gestures in the park into actions on the camera, the dogs, the items and the
 * ground. Single taps, and finger presses without a selection, cast a ray through the park camera,
 * while items are looked up from the gesture's own selection. A drag is offered to the item it
 * began on, and moves the camera when that item declines it or there is none. Double taps on the
 * ground arrive through the same item calls and end in a run of the player's dog.
 */
#include "park/scene/ParkFG.h"

#include <cmath>

#include "common/CommonUtils.h"
#include "common/Constants.h"
#include "common/DebugTool.h"
#include "engine/input/Recognizers.h"
#include "engine/input/ScreenRaycaster.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/GameHelper.h"
#include "game/GlobalParameters.h"
#include "lang/LocalLang.h"
#include "park/ParkMgr.h"
#include "park/ParkProtocol.h"
#include "park/ParkRoom.h"
#include "park/scene/ParkCamera.h"
#include "park/scene/ParkScene.h"
#include "park/ui/ParkInterUI.h"
#include "park/ui/ParkUserPropUI.h"
#include "petai/NAIConst.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"
#include "relations/Relations.h"
#include "ui/TipMgr.h"
#include "world/pet/PetData.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

/// Where a dragged thing is held: this far away in the middle of the screen, a quarter nearer at its sides.
constexpr float HoldDistance = 650;
// A drag update of 10 units gives the camera 5 along x, the closing event only 10 / 3, about 3.3;
// along z both divide by 3.
constexpr float DragStepX = 0.5f, DragEndPerUnit = 3, DragPerUnitZ = 3;

Ref<ItemBaseFG> ItemOf(const Ref<Node>& node) {
    return node ? node->GetComponentInParent<ItemBaseFG>() : nullptr;
}

double TickMs() {
    return Time::Real() * 1000;
}

/// The dog whose chain of nodes tagged "dog" holds the hit node.
Ref<NNPetAI> DogOf(Ref<Node> hit) {
    // `top` ends as the last tagged node on the way up, and the NNPetAI is looked up there, so a
    // hit on a tagged part finds the whole dog. An untagged hit leaves it null.
    Ref<Node> top;
    for (Ref<Node> node = hit; node && node->Tag() == "dog"; node = node->Parent()) top = node;
    return top ? top->GetComponent<NNPetAI>() : nullptr;
}

std::string PointText(Vec3 pos) {
    return fmt::format("{},{},{}", pos.x, pos.y, pos.z);
}

}  // namespace

REGISTER_COMPONENT(ParkFG);

void ParkFG::Start() {
    parkIns = Park::i();
    if (parkIns && parkIns->parkCamera) m_MainCamera = parkIns->parkCamera->Lens();
    CheckEnable();
}

// All four components must sit on this very node; with one absent the handler logs a warning and
// disables itself.
void ParkFG::CheckEnable() {
    TsBaseFG::CheckEnable();
    const Node& node = GetNode();
    if (node.GetComponent<ScreenRaycaster>() && node.GetComponent<FingerDetector>() &&
        node.GetComponent<DragRecognizer>() && node.GetComponent<TapRecognizer>())
        return;
    DebugTool::LogWarning("[ParkFG.CheckEnable] a recogniser is missing");
    Disable();
}

Ref<ParkCamera> ParkFG::Camera() const {
    return parkIns ? parkIns->parkCamera : nullptr;
}

Vec3 ParkFG::GetWorldPos(Vec2 screenPos) const {
    const float width = Constants::screenWidth();
    // On a screen 1000 wide, x = 500 gives 650, and x = 0 or x = 1000 gives (1 - 0.25) * 650 =
    // 487.5.
    const float distance = (1 - std::abs(width / 2 - screenPos.x) / width * 0.5f) * HoldDistance;
    return m_MainCamera ? m_MainCamera->ScreenRay(screenPos).At(distance) : Vec3(0);
}

// Fingers

void ParkFG::OnFingerDownImpl(const FingerEvent& e) {
    // The event's selection wins; only without one is a ray cast, and a ray that hits nothing
    // clears the old choice.
    if (e.selection) {
        gCurSelectSceneObj = e.selection;
    } else if (m_MainCamera) {
        const auto hit = Physics::Raycast(m_MainCamera->ScreenRay(e.position));
        gCurSelectSceneObj = hit ? hit->node : nullptr;
    }
}

void ParkFG::OnFingerUpImpl(const FingerEvent&) {
    // The field is emptied before the message goes out, so an OnDrop handler already finds nothing
    // selected.
    if (const Ref<Node> selected = std::exchange(gCurSelectSceneObj, nullptr)) selected->SendMessage("OnDrop");
    if (const auto camera = Camera()) camera->RevertX();
}

void ParkFG::OnFingerHoverImpl(const FingerHoverEvent& e) {
    if (const auto item = ItemOf(e.selection)) item->CallOnFingerHover();
}

// Taps

void ParkFG::OnTapImpl(const TapGesture& gesture) {
    if (!m_MainCamera) return;
    const auto hit = Physics::Raycast(m_MainCamera->ScreenRay(gesture.position));
    if (!hit || !hit->node) return;
    gCurSelectSceneObj = hit->node;
    if (hit->node->Tag() == "dog") {
        if (const Ref<NNPetAI> dog = DogOf(hit->node)) TapDog(dog, hit->node);
        return;
    }
    // The ray decides whether a dog was tapped, but items are found from the gesture's selection,
    // and OnClick goes to the node the ray hit. With no selection the tap ends here.
    const Ref<Node> under = gesture.selection;
    if (!under) return;
    if (const auto item = ItemOf(under)) {
        item->CallOnTap();
        return;
    }
    hit->node->SendMessage("OnClick");
}

void ParkFG::TapDog(const Ref<NNPetAI>& dog, const Ref<Node>& hit) {
    const Ptr<PetData> pet = dog->mPetData();
    const Ref<PetAICtrl> pets = PetAICtrl::i();
    if (!pet || !pets) return;
    ParkMgr& park = ParkMgr::i();
    const int me = UserMgr::i().MyUserId();
    const int owner = CommonUtils::ParseInt(pet->m_UserId());
    if (owner == me) {
        if (park.CheckBusyAndHint(me)) return;
        pets->SetCurrPetAI(dog);
        if (const auto touch = hit->GetComponent<ItemBaseFG>()) touch->CallOnTap();
        return;
    }
    const Ptr<UserData> ownerData = ParkRoom::GetUserData(pet->m_UserId());
    ParkUserPropUI::OpenUI(ownerData);
    // The owner's window has been opened by now, so being busy or blocked refuses only the
    // meeting. The player himself is checked first, and the owner's state is asked only when he is
    // free.
    if (park.CheckBusyAndHint(me) || park.CheckBusyAndHint(owner) || !Modes::Allows(Act::MeetDog)) return;
    const std::string nickName = ownerData ? ownerData->m_NickName : std::string();
    if (park.IsMyBlock(owner)) return TipMgr::i().Alert(LocalLang::FORBID_HINT(nickName));
    if (park.IsOtherBlock(owner)) return TipMgr::i().Alert(LocalLang::FORBIDED_HINT(nickName));
    pets->SetCurrPetAI(dog);
    // The interaction window below is given MyPetAI(), so the player's dog is set before it opens.
    if (parkIns) pets->SetMyPetAI(parkIns->GetUserDogAi(std::to_string(me)));
    ParkInterUI::petData = pet;
    // The ring of actions opens around the dog, which the view brings to its middle where the ring has room.
    if (const auto camera = Camera()) camera->Face(dog->GetNode());
    InterUI::Open(pets->MyPetAI(), dog, true);
}

void ParkFG::OnDoubleTapImpl(const TapGesture& gesture) {
    if (const auto item = ItemOf(gesture.selection)) item->CallOnDoubleTap(gesture.hitPoint);
}

// Drags and pinches

void ParkFG::OnDragImpl(const DragGesture& gesture) {
    const Ref<ParkCamera> camera = Camera();
    const bool cameraMay = bInDragCamera && CanDragCamera() && camera;
    switch (gesture.phase) {
        case GesturePhase::Started:
            bInDragCamera = true;
            dragFingerIndex = gesture.finger;
            if (const auto item = ItemOf(gesture.selection)) {
                dragObject = gesture.selection;
                dragFg = item;
                item->CallOnDragStart(gesture);
            }
            return;
        case GesturePhase::Updated:
            if (gesture.finger != dragFingerIndex) return;
            // The item has the first say: a true from CallOnDrag keeps the camera still for this
            // update.
            if (dragFg && dragFg->CallOnDrag(gesture, GetWorldPos(gesture.position))) return;
            if (cameraMay) {
                camera->MoveX(gesture.deltaMove.x * DragStepX);
                camera->MoveZ(gesture.deltaMove.y / DragPerUnitZ);
            }
            return;
        case GesturePhase::Ended:
            if (const Ref<ItemBaseFG> item = std::exchange(dragFg, nullptr)) {
                item->CallOnDragEnd();
                dragObject = nullptr;
                bInDragCamera = false;
                return;
            }
            if (cameraMay) {
                camera->MoveX(gesture.deltaMove.x / DragEndPerUnit);
                camera->MoveZ(gesture.deltaMove.y / DragPerUnitZ);
            }
            return;
    }
}

void ParkFG::OnPinchImpl(const PinchGesture& gesture) {
    if (gesture.phase != GesturePhase::Updated) return;
    if (const auto camera = Camera()) camera->Pinch(gesture.delta);
}

// The ground

REGISTER_COMPONENT(ParkGroundSrc);

void ParkGroundSrc::Awake() {
    lastTick = TickMs();
}

bool ParkGroundSrc::CallOnDoubleTap(Vec3 pos) {
    EndYouYouCall(pos);
    return true;
}

// Nothing happens, not even the marker, while the player is busy, the room is lost or no park
// stands.
void ParkGroundSrc::EndYouYouCall(Vec3 pos) {
    const int me = UserMgr::i().MyUserId();
    if (ParkMgr::i().IsBusy(me)) return;
    if (ParkMgr::RoomLost()) return;
    const Ref<Park> park = Park::i();
    if (!park) return;
    if (park->marker) {
        park->marker->SetPosition(pos);
        park->marker->SetActive(true);
    }
    const Ref<Node> dog = park->GetUserDog(std::to_string(me));
    park->RunToTargetPosition(dog, pos, 0, &ParkGroundSrc::CallBackMove, dog);
    // The room hears of one run a second; the dog runs at every double tap.
    if (TickMs() - lastTick <= RunMessageInterval) return;
    // Only a sent message moves the clock: with one sent at 5000 ms, runs at 5600 and 6000 go
    // untold and one at 6001 is sent.
    lastTick = TickMs();
    ParkMgr::i().Run(me, PointText(pos));
}

// Runs on arrival. EndMove hides the marker even when the dog has gone meanwhile.
void ParkGroundSrc::CallBackMove(Ref<Node> dog) {
    if (dog)
        NAIUtils::SetState(dog->GetComponent<NNPetAI>(), NAIStateConst::STATE_AI,
                           NAIBehaviorConst::BEHAVIOR_SIMPLE_ZL_AI);
    if (const Ref<Park> park = Park::i()) park->EndMove();
}

}  // namespace tamsel
