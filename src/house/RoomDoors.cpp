/*
 * Turns sideways drags on the doors into a swing, a change of room and a swing back. CallOnDrag
 * works out the direction and passes it to the door's own OnDrag, which decides by location, guide
 * and paint state. Swing starts the tween; when its forward run ends, OnTweenFinish calls
 * OnOpened, which enters a room and plays the tween in reverse. A false answer from OnDrag leaves
 * the drag to the caller, and RoomFG then offers it to the camera.
 */
#include "house/RoomDoors.h"

#include "common/audio/AudioFactory.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "game/GlobalParameters.h"
#include "house/House.h"
#include "house/HouseFacts.h"
#include "house/paint/PaintMgr.h"
#include "lang/LocalLang.h"
#include "pet/Pet.h"
#include "ui/TipMgr.h"
#include "world/Facts.h"
#include "world/tasks/UserGuideMgr.h"

namespace tamsel {
namespace {

constexpr char DoorSound[] = "Audio/Sound/open_door";
/// How long a door that the scene did not set up takes to swing.
constexpr float SwingSeconds = 0.7f;

bool InLobby() {
    return GlobalParameters::CurLocation() == Location::Lobby;
}

bool IsGuideGoing() {
    return UserGuideMgr::i().IsGuideGoing();
}

}  // namespace

// The swing

void RoomDoor::Awake() {
    // Refers to the derived door's own field, so the assignment below fills it. A tween set up in
    // the scene keeps its duration and easing, but its angles are replaced either way.
    Ref<TweenRotation>& tween = Tweener();
    tween = GetNode().GetComponent<TweenRotation>();
    if (!tween) {
        tween = GetNode().AddComponent<TweenRotation>();
        tween->duration = SwingSeconds;
        tween->ease = Ease::InOut;
    }
    tween->from = Vec3(0);
    tween->to = {0, 90, 0};
    tween->onFinished.Add(this, &RoomDoor::OnTweenFinish);
    tween->SetEnabled(false);
}

bool RoomDoor::CallOnDrag(const DragGesture& gesture, Vec3) {
    // The tween also plays while the door shuts, so drags are swallowed during both swings.
    if (Tweener()->IsPlaying()) return true;
    return OnDrag(DirectionOf(gesture.TotalMove()));
}

void RoomDoor::Swing(float yaw) {
    const Ref<TweenRotation>& tween = Tweener();
    tween->to = {0, yaw, 0};
    tween->PlayForward();
    AudioFactory::i()->PlaySound(DoorSound);
}

void RoomDoor::OnTweenFinish() {
    // The closing run ends here too; without this test it would enter a room a second time.
    if (Tweener()->IsForward()) OnOpened();
}

bool RoomDoor::IsLeftward(SwipeDirection direction) {
    using enum SwipeDirection;
    return direction == Left || direction == UpperLeft || direction == LowerLeft;
}

bool RoomDoor::IsRightward(SwipeDirection direction) {
    using enum SwipeDirection;
    return direction == Right || direction == UpperRight || direction == LowerRight;
}

bool RoomDoor::IsPaintState() {
    return PaintMgr::Exists() && PaintMgr::i().IsInPaintState();
}

// The bedroom

bool BedRoomDoorSrc::OnDrag(SwipeDirection direction) {
    if (InLobby() && IsLeftward(direction)) {
        // The guide swallows the swipe, while paint state hands it back for the camera.
        if (IsGuideGoing()) return true;
        if (IsPaintState()) return false;
        DoOpenBedRoom();
        return true;
    }
    if (!InLobby() && IsRightward(direction)) {
        DoOpenLobby();
        return true;
    }
    return false;
}

void BedRoomDoorSrc::OnOpened() {
    if (const auto house = House::i()) {
        if (InLobby())
            house->EnterFloor1BedRoom();
        else
            house->EnterFloor1Lobby();
    }
    bedRoomDoorTweenRot->PlayReverse();
}

// The bathroom

bool BathRoomDoorSrc::OnDrag(SwipeDirection direction) {
    if (!InLobby() && IsLeftward(direction)) {
        DoOpenLobby();
        return true;
    }
    if (!InLobby() || !IsRightward(direction)) return false;
    // Told before any refusal below, so the swipe is known even when the door stays shut.
    Facts::Tell(BathRoomDoorSwiped{});
    if (UserGuideMgr::i().IsDoingBath()) {
        // The bath guide's way in: the one time this door opens from the lobby.
        DoOpenLobby();
        return true;
    }
    if (IsGuideGoing() || IsPaintState()) return false;
    DoOpenBathRoom();
    return true;
}

void BathRoomDoorSrc::DoOpenBathRoom() {
    // Drag moves keep coming while the finger slides; the flag holds back a second alert until
    // OnClickOK clears it.
    if (isTip) return;
    isTip = true;
    TipMgr::i().Alert(LocalLang::DONT_OPEN, Callback(&BathRoomDoorSrc::OnClickOK));
}

void BathRoomDoorSrc::OnOpened() {
    if (const auto house = House::i()) {
        // The bath guide's swing comes from DoOpenLobby, yet it leads into the bathroom, because
        // the location decides here and not the method that began the swing.
        if (InLobby())
            house->EnterFloor1BathRoom();
        else
            house->EnterFloor1Lobby();
    }
    bathRoomDoorTweenRot->PlayReverse();
}

// The front door

bool YardDoorSrc::OnDrag(SwipeDirection direction) {
    if (!InLobby()) return true;
    if (BatheUI::i()) return false;
    if (!IsLeftward(direction)) return false;
    // A leftward drag counts as taken even when the door may not open, so the camera does not
    // follow it.
    if (!IsGuideGoing() && Modes::Allows(Act::OpenYard) && !IsPaintState()) DoOpenYard(true);
    return true;
}

void YardDoorSrc::DoOpenYard(bool manual) {
    // Kept until the swing ends, when OnOpened passes it to the house.
    isManual = manual;
    Swing(90);
}

void YardDoorSrc::OnOpened() {
    const auto house = House::i();
    if (!house) return;
    house->CallBackOpenYardDoor(isManual);
    yardRoomDoorTweenRot->PlayReverse();
}

REGISTER_COMPONENT(BedRoomDoorSrc);
REGISTER_COMPONENT(BathRoomDoorSrc);
REGISTER_COMPONENT(YardDoorSrc);

}  // namespace tamsel
