/*
 * Routes touches in the house scene to the bath, the items, the training window or the camera.
 * ItemOf finds the item that owns a touched node, and that item hears of fingers, taps, swipes and
 * drags. While the bath is open it takes finger-down and finger-up before any item. A drag passes
 * through BeginDrag, then through moves offered first to the held item and, if it refuses them, to
 * DragCamera, and last through an end that clears the drag state. DoubleTapFG handles double taps
 * beside it: the item comes first, then the whistle if CanWhistle allows it.
 */
#include "house/RoomFG.h"

#include <cmath>

#include "common/Constants.h"
#include "common/DebugTool.h"
#include "common/audio/AudioFactory.h"
#include "engine/input/Recognizers.h"
#include "engine/input/ScreenRaycaster.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "game/GameHelper.h"
#include "game/GlobalParameters.h"
#include "game/Modes.h"
#include "house/House.h"
#include "house/HouseCamera.h"
#include "items/ItemBaseFG.h"
#include "items/Items.h"
#include "pet/Pet.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"
#include "world/pet/PetData.h"

namespace tamsel {
namespace {

/// How far behind what was touched coins and experience are still picked up.
constexpr float PickUpReach = 100000, ItemReach = 5000;
/// Where a dragged thing is held: this far away in the middle of the screen, half as near again at its sides.
constexpr float HoldDistance = 650;
/// Screen pixels of drag for a unit of camera travel.
constexpr float DragPerUnit = 3;

// The touched node may be a part deep inside an item, so the search climbs through its parents. A
// null node gives null, which lets callers pass a selection unchecked.
Ref<ItemBaseFG> ItemOf(const Ref<Node>& node) {
    return node ? node->GetComponentInParent<ItemBaseFG>() : nullptr;
}

bool IsPickUp(const Node& node) {
    return node.Tag() == "gold" || node.Tag() == "exp";
}

Ray RayAt(Vec2 screenPoint) {
    const auto camera = GameUtils::ActiveCamera();
    return camera ? camera->ScreenRay(screenPoint) : Ray{};
}

}  // namespace

void RoomFG::Bind(Binder& bind) {
    TsBaseFG::Bind(bind);
    BIND_OPTIONAL_FIELDS(bind, viewCamera);
}

void RoomFG::Start() {
    // A camera already bound by the scene is kept; the house's room camera only fills the gap.
    if (const auto house = House::i(); house && house->roomCamera && !viewCamera)
        viewCamera = house->roomCamera->GetComponentInChildren<Camera>(Search::All);
    CheckEnable();
    uiStopUPDelegate = Callback(&RoomFG::UIStopUP);
    FetchHouseCamera();
}

void RoomFG::CheckEnable() {
    TsBaseFG::CheckEnable();
    const Node& node = GetNode();
    // All four must sit on this same node. If one is missing the handler logs a warning and
    // disables itself.
    const bool complete = node.GetComponent<ScreenRaycaster>() && node.GetComponent<FingerDetector>() &&
                          node.GetComponent<DragRecognizer>() && node.GetComponent<TapRecognizer>();
    if (complete) return;
    DebugTool::LogWarning("缺少必须组件，无法启动");
    Disable();
}

Ref<HouseCamera> RoomFG::FetchHouseCamera() {
    // Looked up again on each call until a house supplies one, then kept.
    if (!houseCamera)
        if (const auto house = House::i()) houseCamera = house->GetHouseCamera();
    return houseCamera;
}

bool RoomFG::CanDragCamera() {
    const auto house = House::i();
    return TsBaseFG::CanDragCamera() && house && house->mAbleDragCamera;
}

Vec3 RoomFG::GetWorldPos(Vec2 screenPos) const {
    const float width = Constants::screenWidth();
    // At the middle of the screen the distance is the full 650. At either edge the offset is half
    // the width, so it is 650 * (1 - 0.5 * 0.5) = 487.5.
    const float distance = HoldDistance * (1 - 0.5f * std::abs(width / 2 - screenPos.x) / width);
    const Ray ray = viewCamera ? viewCamera->ScreenRay(screenPos) : RayAt(screenPos);
    return ray.At(distance);
}

void RoomFG::UIStopUP(const FingerEvent&) {
    if (const Ref<ShitController> shit = GlobalParameters::curDragShitController) shit->CallOnDragEnd();
}

// Fingers

void RoomFG::OnFingerDownImpl(const FingerEvent& e) {
    // While bathing a finger belongs to the bath: no item, coin or door under it hears of it.
    if (const Ref<BatheUI> bath = BatheUI::i()) {
        // With the bath open but no water, the touch is dropped here and does not fall through to
        // the items.
        if (!bath->IsWater()) return;
        bath->UpdateBathWaterPosition(e.position.x, e.position.y);
        AudioFactory::i()->PlaySound("Audio/Sound/flush", true);
        return;
    }
    if (const Ref<Node> selected = e.selection) {
        if (const auto item = ItemOf(selected)) item->CallOnFingerDown(e);
        // A touched coin has just been handled through its own item, so the search behind it is
        // left out. Any other target lets the ray go on to the pick-ups it covers.
        if (!IsPickUp(*selected)) PickUpBehind(e);
        selected->SendMessage("OnClick");
        return;
    }
    // Nothing was selected, so the first body on the ray gets the click instead.
    if (const auto hit = Physics::Raycast(RayAt(e.position))) hit->node->SendMessage("OnClick");
}

/// Coins and experience that lie behind what was touched are picked up too.
void RoomFG::PickUpBehind(const FingerEvent& e) {
    // The ray passes through all bodies in reach, so one touch can collect several coins. The
    // touched item itself is skipped by the tag test.
    for (const RayHit& hit : Physics::RaycastAll(RayAt(e.position), PickUpReach)) {
        if (!hit.node || !IsPickUp(*hit.node)) continue;
        if (const auto item = hit.node->GetComponent<ItemBaseFG>()) item->CallOnFingerDown(e);
    }
}

void RoomFG::OnFingerMoveImpl(const FingerMotionEvent& e) {
    const Ref<BatheUI> bath = BatheUI::i();
    const bool bathing = bath && bath->Step() != 0;  // a finger on the dog scrubs it
    if (bath && bath->IsWater()) {
        // Bathing is started once per motion, while the water position below follows each event.
        if (e.phase == GesturePhase::Started) bath->CallToBathe();
        bath->UpdateBathWaterPosition(e.position.x, e.position.y);
    }
    // Scrubbing must go on even when the camera is locked, so a bath step other than 0 passes
    // without asking CanDragCamera.
    if (!e.selection || (!bathing && !CanDragCamera())) return;
    const auto item = ItemOf(e.selection);
    if (!item) return;
    // The item is told the point where the ray meets a body within 5000 units. If it meets none,
    // this move is not reported.
    if (const auto hit = Physics::Raycast(RayAt(e.position), ItemReach)) item->CallOnFingerMove(e, hit->point);
}

void RoomFG::OnFingerUpImpl(const FingerEvent& e) {
    // Lifting the finger ends both the water and the rubbing, whichever was going on, and the
    // items hear nothing.
    if (const Ref<BatheUI> bath = BatheUI::i()) {
        bath->StopBathe();
        return bath->OnRubEnd();
    }
    if (!e.selection) return;
    if (const auto item = ItemOf(e.selection)) {
        item->CallOnFingerUp();
        return;
    }
    // The touch was on something that is no item, so the camera is asked to revert on both axes.
    if (const auto camera = FetchHouseCamera()) {
        camera->RevertX();
        camera->RevertY();
    }
}

void RoomFG::OnFingerHoverImpl(const FingerHoverEvent& e) {
    if (const auto item = ItemOf(e.selection)) item->CallOnFingerHover();
}

// Gestures

void RoomFG::OnTapImpl(const TapGesture& gesture) {
    // The mode restricts plain taps here; swipes and drags are passed on without this test.
    if (!Modes::Allows(Act::TapItem)) return;
    if (const auto item = ItemOf(gesture.selection)) item->CallOnTap();
}

void RoomFG::OnSwipeImpl(const SwipeGesture& gesture) {
    if (const auto item = ItemOf(gesture.selection)) item->CallOnSwipe(gesture);
}

void RoomFG::ListenForShapes() {
    if (const auto shapes = GetNode().GetComponent<PointCloudRecognizer>()) shapes->SetEnabled(true);
}

void RoomFG::OnDragImpl(const DragGesture& gesture) {
    if (const Ref<PracticeUI> training = PracticeUI::i(); training && training->IsTrainGesture()) {
        // The training window takes the phase as a number: 0 for the start, 1 for moves and 2 for
        // the end.
        const int phase = gesture.phase == GesturePhase::Started ? 0 : gesture.phase == GesturePhase::Ended ? 2 : 1;
        // The shape being taught is shown beside the dog's head, not on it, so it may be drawn anywhere.
        if (phase == 0) ListenForShapes();
        // There is no return after this, so the same drag still goes on to the item or the camera.
        training->OnDrag2(phase, gesture.position);
    }
    if (gesture.phase == GesturePhase::Started) return BeginDrag(gesture);
    if (gesture.phase == GesturePhase::Ended) {
        // With an item held, the end belongs to it. Without one, control falls to DragCamera,
        // which clears the drag flag.
        if (dragFg) return EndItemDrag();
    } else if (gesture.finger != dragFingerIndex) {
        // Moves of a second finger are ignored, as only the finger that began the drag steers it.
        return;
    } else if (dragFg && dragFg->CallOnDrag(gesture, GetWorldPos(gesture.position))) {
        return;
    }
    DragCamera(gesture);
}

void RoomFG::BeginDrag(const DragGesture& gesture) {
    // Set even when an item is held, so that a move the item refuses can still pan the camera.
    bInDragCamera = true;
    dragFingerIndex = gesture.finger;
    if (const auto item = ItemOf(gesture.selection)) {
        dragObject = gesture.selection;
        dragFg = item;
        item->CallOnDragStart(gesture);
    }
}

void RoomFG::EndItemDrag() {
    screenPosition = InvalidVector3;
    // The item hears of the end before the fields are cleared, so during its call the handler
    // still shows it as held.
    if (const auto item = dragFg) item->CallOnDragEnd();
    dragObject = nullptr;
    dragFg = nullptr;
    bInDragCamera = false;
}

void RoomFG::DragCamera(const DragGesture& gesture) {
    // The flag falls before the test below, so the final event of a drag moves nothing.
    if (gesture.phase == GesturePhase::Ended) bInDragCamera = false;
    if (!bInDragCamera || !CanDragCamera()) return;
    if (const auto camera = FetchHouseCamera()) {
        // A move of 30 pixels to the right passes 10 to MoveX, and 30 pixels in y passes -10 to
        // MoveY.
        camera->MoveX(gesture.deltaMove.x / DragPerUnit);
        camera->MoveY(gesture.deltaMove.y / -DragPerUnit);
    }
}

void RoomFG::OnCustomGestureImpl(const PointCloudGesture& gesture) {
    const Ref<PetAICtrl> pets = PetAICtrl::i();
    const Ref<NNPetAI> pet = pets ? pets->CurrPetAI() : nullptr;
    const Ptr<PetData> data = pet ? pet->mPetData() : nullptr;
    // A shape only counts for a current dog that belongs to the player; each missing link in the
    // chain above leaves data null and ends here.
    if (!data || !data->IsMy()) return DebugTool::LogError("a shape was drawn without a dog of the player's");
    Ref<PracticeUI> training = PracticeUI::i();
    if (!training) {
        DebugTool::LogError("a shape was drawn without the training window");
        PracticeUI::OpenUI();
        // Read again because the window was just opened. It is tested once more below in case
        // there is still none.
        training = PracticeUI::i();
    }
    // The shape is scored if the dog has a gesture in progress or the mode lets it learn one.
    if (training && (data->HasActiveGestureData() || Modes::Allows(Act::LearnGesture)))
        training->OnCustomGesture2(gesture.templateName, gesture.matchScore);
    else
        DebugTool::LogError("the dog is learning no gesture");
}

// The whistle

void DoubleTapFG::CheckEnable() {
    TsBaseFG::CheckEnable();
    // The time is shared by all handlers of this type and stamped only while unset, so a later
    // start does not restart the pause.
    if (preClickItemTime.IsLeast()) preClickItemTime = DateTime::Now();
    if (GetNode().GetComponent<ScreenRaycaster>() && GetNode().GetComponent<TapRecognizer>()) return;
    DebugTool::LogWarning("缺少必须组件，无法启动");
    Disable();
}

bool DoubleTapFG::CanWhistle() {
    const Ref<PetAICtrl> pets = PetAICtrl::i();
    // The tests run from the dogs' state through the house and mode to the clock, and one failure
    // is enough to refuse.
    if (!pets || pets->mIsInBath) return false;
    const std::string& ai = pets->mCurrAIKey();
    if (ai != "room" && ai != "yard" && ai != "bath" && ai != "bed") return false;
    if (House::IsTrading() || !Modes::Allows(Act::Whistle)) return false;
    // Two seconds after a pick-up the whistle is refused; from exactly three seconds on it is
    // allowed. This keeps quick taps on coins from calling the dogs.
    return (DateTime::Now() - preClickItemTime).TotalSeconds() >= WhistlePause;
}

// RoomFG hands taps to the items, and this handler double taps, so that an item hears of each once.
void DoubleTapFG::OnTapImpl(const TapGesture&) {
    DebugTool::Log("Tap");
}

void DoubleTapFG::OnDoubleTapImpl(const TapGesture& gesture) {
    DebugTool::Log("Double Tap");
    // The item is asked first and a true answer uses the tap up, so the whistle sounds only for
    // double taps that no item wanted.
    if (const auto item = ItemOf(gesture.selection); item && item->CallOnDoubleTap(gesture.hitPoint)) return;
    if (!CanWhistle()) return;
    AudioFactory::i()->PlaySound("Audio/Sound/whistle");
    if (const auto pets = PetAICtrl::i()) pets->Whistle();
}

REGISTER_COMPONENT(RoomFG);
REGISTER_COMPONENT(DoubleTapFG);

}  // namespace tamsel
