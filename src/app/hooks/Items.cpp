// The answers to the hooks of the scene items.
#include "app/hooks/Hooks.h"
#include "bag/BagUse.h"
#include "bag/ui/BagUI.h"
#include "beauty/Beauty.h"
#include "client/GameBridge.h"
#include "common/DateTime.h"
#include "game/GlobalParameters.h"
#include "house/House.h"
#include "house/HouseCamera.h"
#include "house/RoomDoors.h"
#include "house/RoomFG.h"
#include "house/paint/PaintMgr.h"
#include "house/robot/RobotMgr.h"
#include "items/ItemScene.h"
#include "items/deco/DoorGift.h"
#include "items/pickup/Pickups.h"
#include "items/pickup/PropManager.h"
#include "items/toys/Ball.h"
#include "items/toys/Balloon.h"
#include "travel/board/TravelMapScene.h"
#include "world/items/BagMgr.h"

namespace tamsel {

// Lets the items in the scene reach the house, its camera, the bag, the robot and the travel board
// without knowing them. The house is looked up at each question, since it may have closed in the
// meantime; the floors, the camera and the yard are then null. The remaining hooks report what
// happens to an item, such as a pickup or a new place, to the feature that deals with it.
void Wiring::ConnectItemsHooks() {
    // The scene items
    ItemScene::HouseOpen.Connect([] { return bool(House::i()); });
    ItemScene::ScopeOf.Connect([](Location location) { return House::GetActScope(location); });
    ItemScene::Floor.Connect([] { return House::i() ? House::i()->CurrentFloor() : nullptr; });
    ItemScene::TempFloor.Connect([] { return House::i() ? House::i()->CurrentTempFloor() : nullptr; });
    // Without a house the array still has its two entries, both null, so the asker has to check
    // the nodes and not the size.
    ItemScene::YardGround.Connect([] {
        const Ref<House> house = House::i();
        return house ? std::array{house->yardFloor1, house->yardFloor2} : std::array<Ref<Node>, 2>{};
    });
    ItemScene::RoomCamera.Connect([] { return House::i() ? House::i()->roomCamera : nullptr; });
    ItemScene::GlideCameraTo.Connect(&HouseCamera::GlideTo);
    ItemScene::EnterLobby.Connect([] {
        if (const Ref<House> house = House::i()) house->EnterFloor1Lobby();
    });
    // The first check keeps a mere question from reaching for a paint manager that does not exist
    // yet.
    ItemScene::Editing.Connect([] { return PaintMgr::Exists() && PaintMgr::i().IsInPaintState(); });
    ItemScene::PlacedPiece.Connect(
        [](const Ptr<BagItem>& piece) -> Ref<Node> { return PaintMgr::i().GetPaintItemTransform(piece); });
    DoorGift::OpenDoor.Connect([](YardDoorSrc& door) { door.DoOpenYard(false); });
    Pickup::RobotPicksCoins.Connect([] { return RobotMgr::i().IsAutoPickGoldOn(); });
    Pickup::RobotPicksExp.Connect([] { return RobotMgr::i().IsAutoPickExpOn(); });
    // This writes a time that DoubleTapFG holds; each pickup overwrites the one before.
    Pickup::Picked.Connect([] { DoubleTapFG::preClickItemTime = DateTime::Now(); });
    Ball::HideBag.Connect(&BagUI::Unact);
    // SubmitPlace takes a list of changed items, so the single balloon is wrapped in one.
    Balloon::SubmitPlace.Connect([](const Ptr<BagItem>& entry) { BagUse::i().SubmitPlace({entry}); });
    PropManager::DressAsideCoin.Connect([](PickedCoin& coin) {
        // Only coins on the travel board are dressed and then pick themselves up after
        // CoinFlySeconds; elsewhere the coin is left alone. The delay is started on the coin
        // itself, because the callback refers to that coin and must not outlive it.
        if (!TravelMapScene::i()) return;
        TravelMapScene::DressCoin(coin.GetNode());
        coin.Invoke(TravelMapScene::CoinFlySeconds, [&coin] { coin.PickUp(); });
    });
    PickedCoin::SceneCorner.Connect(&TravelMapScene::CoinCorner);
    PickedCoin::LandsOnStage.Connect([](const Node& floor) {
        const Ref<BeautyScene> contest = BeautyScene::i();
        // With no contest open, no floor counts as a stage.
        return contest && contest->IsFloor(floor);
    });
}

}  // namespace tamsel
