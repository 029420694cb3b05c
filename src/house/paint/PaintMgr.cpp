// The course of an edit: placing, replacing and taking back entries, the target, commit, back and reset, and the
// change list that goes to the server when the bag closes.
#include "house/paint/PaintMgr.h"

#include <set>

#include "client/GameBridge.h"
#include "client/resource/EngineTools.h"
#include "common/DebugTool.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/render/Texture.h"
#include "game/FreeScreen.h"
#include "game/GlobalParameters.h"
#include "game/tool/ItemPaths.h"
#include "house/House.h"
#include "house/HouseCamera.h"
#include "house/paint/PaintItemSrc.h"
#include "house/paint/PaintSubTypes.h"
#include "house/paint/PaintUI.h"
#include "lang/LocalLang.h"
#include "petai/scene/PetAICtrl.h"
#include "ui/NoticeUI.h"
#include "ui/UIParent.h"
#include "world/items/BagMgr.h"
#include "world/items/ItemConstants.h"
#include "world/user/MoneyData.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {

using namespace PaintSubTypes;

PaintMgr::PaintMgr() : expireMat(New<Material>("Lit")) {
    // A warm red that reads as "not here" over any cloth or wood.
    expireMat->SetColor(Color(0.95f, 0.35f, 0.3f, 1));
}

// Sorts the entry into one of three paths: parts of the street house, kinds that hold one slot
// each, and free-standing pieces. On the last two, true means only that the entry was accepted;
// its model or texture may still be on its way.
bool PaintMgr::Place(const Ptr<BagItem>& item, bool focus, bool ignoreLocation, Placed placed) {
    if (!item) return false;
    if (item->Type() != ItemTypes::Paint) {
        DebugTool::LogError("[PaintMgr.Place] try to place paint item ! but item type is {}",
                            static_cast<int>(item->Type()));
        return false;
    }
    if (item->IsHousePaintItem()) return PlaceHouseItem(item);
    if (item->IsMutexPaintItem()) return ReplacePaintItem(item, focus, ignoreLocation, std::move(placed));
    return PlacePaintItem(item, focus, ignoreLocation, std::move(placed));
}

// `ignoreLocation` waives the room test alone; the owner test still applies. In another player's
// house an entry passes only if its `uId` is that of the player being visited, so the host's own
// layout can be shown while a visitor's pieces are turned away with a notice.
bool PaintMgr::PassesPlaceChecks(const BagItem& item, bool ignoreLocation) const {
    const UserMgr& users = UserMgr::i();
    if (!users.IsMyRoom() && item.uId != std::to_string(users.curVisitUserId())) {
        NoticeUI::INote(LocalLang::CANT_PLACE_IN_OTHER_HOUSE());
        return false;
    }
    if (!ignoreLocation && !CanPlaceAtCurScene(item)) {
        NoticeUI::INote(LocalLang::CANT_PLACE_IN_THIS_SCENE());
        return false;
    }
    return true;
}

// `paintOccurScene` is a bit mask of `Location` values. It is tested against the room the player
// is in now, not against the location stored in the entry.
bool PaintMgr::CanPlaceAtCurScene(const BagItem& item) const {
    const int allowed = item.Std()->paintOccurScene;
    const Location here = GlobalParameters::CurLocation();
    const int sub = item.Sub();
    DebugTool::LogError("[PaintMgr.CanPlaceAtCurScene] {} may stand at {}, here is {}", item.Std()->Name(), allowed,
                        static_cast<int>(here));
    // Upstairs takes what the living room downstairs takes, except what belongs to the ground floor's walls and doors.
    if (here == Location::Lobby2) {
        // One of the two bits is enough, so a piece whose mask names only `Lobby` may stand in
        // `Lobby2` as well. The five listed kinds fail here whatever their mask holds.
        if (!IsAmong(sub, {DoorPaper, LobbyWindow, BedRoomWindow, MsgBoard, WallLamp}) &&
            (allowed & (static_cast<int>(Location::Lobby2) | static_cast<int>(Location::Lobby))) != 0)
            return true;
    } else if ((allowed & static_cast<int>(here)) == static_cast<int>(here)) {
        return true;
    }
    // Reached when the mask did not admit the piece. These three kinds are accepted in whatever
    // room the player is.
    return IsAmong(sub, {PhotoAlbum, Flower, YardFence});
}

// Tells the callers whether the entry already has an object. If it has, that object becomes the
// target and nothing is created, which keeps one object for each key; if not, false asks the
// caller to create one.
bool PaintMgr::FocusExisting(const Ptr<BagItem>& item, bool focus) {
    const Tf tf = GetPaintItemTransform(item);
    if (!tf) return false;
    SwitchTarget(tf, item);
    if (!focus) return true;
    // The kinds around the front door send the camera to a fixed x instead of having it framed
    // around the object.
    if (!IsAmong(item->Sub(), {Couplet, DoorPaper, LobbyDoor}))
        CameraToTarget();
    else if (tarTf && House::i())
        House::i()->GetHouseCamera()->MoveX2(250);
    return true;
}

bool PaintMgr::PlacePaintItem(const Ptr<BagItem>& item, bool focus, bool ignoreLocation, Placed placed) {
    if (!PassesPlaceChecks(*item, ignoreLocation)) return false;
    if (!FocusExisting(item, focus)) CreatePaintItem(item, focus, std::move(placed));
    return true;
}

// For kinds that hold one slot. The order matters: an entry that is already shown is only
// targeted, a worn-out one is not put up at all, and only then is the slot cleared for the
// newcomer.
bool PaintMgr::ReplacePaintItem(const Ptr<BagItem>& item, bool focus, bool ignoreLocation, Placed placed) {
    if (!PassesPlaceChecks(*item, ignoreLocation)) return false;
    if (FocusExisting(item, focus)) return true;
    if (item->IsExpire()) {
        item->SetLocation(Location::None);
        return true;
    }
    // Only the player's own choice pushes out the previous holder. With `focus` false, as when
    // entries are shown without being chosen, the slot is left as it is.
    if (focus) FreeSlot(*item);
    // An entry with a model gets an object of its own. One without is just a texture for a surface
    // that the house already has, so it never enters the object maps by this path.
    if (!item->Std()->fbxId.empty()) {
        CreatePaintItem(item, focus, std::move(placed));
        return true;
    }
    // Written before the texture is requested, so the entry already names this room when the
    // callback runs, even if the player has moved on by then.
    if (focus) item->SetLocation(GlobalParameters::CurLocation());
    const std::string& id = item->sId;
    EngineTools::GetRes<Texture>(
        GameTool::GetTexturePathByItemId(id), id,
        Callback([this, item](const std::string&, const std::string&, const Ptr<Texture>& texture) {
            TextureLoadedCall(item, texture);
        }));
    return true;
}

// Example: a front door chosen in a bedroom is filed under `Lobby`, so it replaces the one chosen
// in the living room. Upstairs has a front door slot of its own under `Lobby2`.
Location PaintMgr::SlotLocation(const BagItem& item) {
    const Location here = GlobalParameters::CurLocation();
    return item.Sub() == LobbyDoor && here != Location::Lobby2 ? Location::Lobby : here;
}

// Takes down what the newcomer replaces, along with the extra objects that a front door or door
// paper spreads over the two side doors. It must run before the new object is created, or both
// would be shown at once.
void PaintMgr::FreeSlot(const BagItem& item) {
    const auto type = mutexPaintItemDic.find(static_cast<int>(item.Type()));
    if (type == mutexPaintItemDic.end()) return;
    auto& slots = type->second[SlotLocation(item)];
    if (const auto found = slots.find(item.Sub()); found != slots.end() && found->second) {
        // Holds its own handle, so the entry stays alive while its object is destroyed, whatever
        // becomes of the slot.
        const Ptr<BagItem> previous = found->second;
        previous->ResetPaintDisplayAttr();
        DestroyBagItemTf(previous);
        if (previous->Sub() == WallLamp) currentPotItem = nullptr;
    }
    // The side doors and their papers belong to the ground floor, so a change upstairs must leave
    // them alone.
    if (GlobalParameters::CurLocation() == Location::Lobby2) return;
    const auto house = House::i();
    if (item.Sub() == LobbyDoor && house && house->newBathDoor && house->newBedDoor) {
        // The material map is keyed by the node's address. The record goes before the node does,
        // or a later node at the same address could be taken for this one.
        paintItemNormalMat.erase(house->newBathDoor.Get());
        paintItemNormalMat.erase(house->newBedDoor.Get());
        house->newBathDoor->Destroy();
        house->newBedDoor->Destroy();
    }
    if (item.Sub() == DoorPaper) {
        if (currentBathDoorPaper) currentBathDoorPaper->Destroy();
        if (currentBedDoorPaper) currentBedDoorPaper->Destroy();
    }
}

// The target.

void PaintMgr::SwitchTarget(const Tf& tf, const Ptr<BagItem>& item) {
    // Choosing the same object again changes nothing. A null `tf` does go on, and leaves an entry
    // as target without an object.
    if (tf == tarTf && tf) return;
    if (tf) tf->SetActive(true);
    // The piece that is let go gets its search coin back, and the new target loses its coin below
    // while the editor is open. `AddFindCoin` checks for itself whether a coin is due, so a null
    // entry or a piece that cannot be searched is harmless here.
    if (tarTf) AddFindCoin(tarTf, tarItem);
    tarTf = tf;
    tarItem = item;
    if (m_isInPaintState) RemoveFindCoin(tf, item);
}

void PaintMgr::ClearTarget() {
    tarTf = nullptr;
    tarItem = nullptr;
}

void PaintMgr::Select(const Ptr<BagItem>& item, const Tf& tf, bool) {
    SwitchTarget(tf, item);
}

// The piece is marked as picked up before anything else reacts to it, and the target is set before
// the camera moves, because `CameraToTarget` reads `tarTf`.
void PaintMgr::GotoPaintEditor(PaintItemSrc& piece) {
    curSelectedItem = piece.GetNode();
    piece.SetCommited(false);
    Select(piece.Data(), piece.GetNode());
    CameraToTarget();
    OpenPaintUI();
    if (const Ref<PetAICtrl> pets = PetAICtrl::i()) pets->ALLJumpOff();  // no dog stays on the furniture
}

void PaintMgr::OpenPaintUI() {
    // Must be measured before the loop hides the layers; afterwards the display would no longer
    // cover anything to measure.
    roomCovered = FreeScreen::HudCovered();
    for (const auto layer : {UILayerDef::MiddleLayer, UILayerDef::BottomLayer, UILayerDef::FullScreenLayer})
        UIParent::HideLayer(layer);
    PaintUI::AddUI();
    // The dogs make room.
    if (const Ref<PetAICtrl> pets = PetAICtrl::i(); pets && GlobalParameters::CurLocation() != Location::Yard)
        pets->AllPetGoToDoor();
}

namespace {

/// Turns the room's camera to a piece: to its x, or as near it as shows the piece clear of the head-up display and
/// of what else covers the room's view but the editor's own controls. A piece that shows clear nowhere, such as a
/// sofa that the room's close view shows larger than the space between the display's buttons, is looked at straight.
void FramePiece(Node& piece) {
    const auto house = House::i();
    const Ref<HouseCamera> camera = house ? house->GetHouseCamera() : nullptr;
    if (!camera) return;
    const Ref<PaintUI> editor = PaintUI::i();
    const std::vector<Rect> covered =
        FreeScreen::Covered({editor ? &editor->GetNode() : nullptr, FreeScreen::OpenBag()});
    const Bounds box = RenderBounds(piece);
    const float straight = piece.LocalPosition().x, clear = camera->ClearX(box, covered, straight);
    const bool shows = FreeScreen::HiddenArea(camera->RoomViewRect(box, clear), covered) == 0;
    camera->MoveX2(shows ? clear : straight);
}

}  // namespace

void PaintMgr::CameraToTarget() const {
    if (tarTf) FramePiece(*tarTf);
}

void PaintMgr::CameraToTarget(const Ptr<BagItem>& item) const {
    if (const Tf tf = GetPaintItemTransform(item)) FramePiece(*tf);
}

PaintMgr::Tf PaintMgr::GetPaintItemTransform(const Ptr<BagItem>& item) const {
    return item ? GetPaintItemTransform(item->key) : nullptr;
}

PaintMgr::Tf PaintMgr::GetPaintItemTransform(const std::string& key) const {
    const auto found = bagItemTransformDic.find(key);
    return found == bagItemTransformDic.end() ? nullptr : found->second;
}

// Relies on each object being named after its entry's key. Renaming a placed object would cut it
// off from its entry here.
Ptr<BagItem> PaintMgr::ItemOf(const Tf& tf) const {
    const auto found = tf ? bagItemsDic.find(tf->Name()) : bagItemsDic.end();
    return found == bagItemsDic.end() ? nullptr : found->second;
}

// Commit, back and reset.

bool PaintMgr::CommitPlace() {
    if (hasPaintInCollision()) return false;
    for (const auto& [key, item] : selectedTransforms) {
        if (const Tf tf = GetPaintItemTransform(key); tf && item) {
            item->paintItemLocalPosition = tf->LocalPosition();
            item->paintItemLocalEulerAngles = tf->LocalEuler();
            item->SetLocation(GlobalParameters::CurLocation());
        }
    }
    // Comes after the loop, so the copy holds the pose just written and a later reset returns to
    // this spot rather than the one before.
    RecordTarget();
    selectedTransforms.clear();
    if (tarTf)
        if (const auto piece = tarTf->GetComponent<PaintItemSrc>()) piece->SetCommited(true);
    return true;
}

void PaintMgr::RecordTarget() {
    // A copy, because the entry itself changes with further edits and would otherwise drag the
    // remembered state along.
    if (tarTf && tarItem) lastCommitPlaceInfo[tarItem->key] = tarItem->Clone();
}

bool PaintMgr::BackCurPaintItem() {
    if (!tarItem) return false;
    UnPlacePaintItem(tarItem);
    return true;
}

// Three outcomes: a target that was never committed goes back to the bag and the window may close;
// an unchanged one stays and the window may close; a changed one returns to its committed pose and
// the answer is false, which keeps the window open.
bool PaintMgr::ResetCurPaintItem() {
    if (!tarItem) return false;
    const auto committed = lastCommitPlaceInfo.find(tarItem->key);
    if (committed == lastCommitPlaceInfo.end() || !tarTf) {
        UnPlacePaintItem(tarItem);
        return true;
    }
    const BagItem& was = *committed->second;
    if (!tarItem->IsDisplayAttrChanged(was)) return true;
    tarTf->SetLocalPosition(was.paintItemLocalPosition);
    tarTf->SetLocalEuler(was.paintItemLocalEulerAngles);
    tarItem->paintItemLocalPosition = was.paintItemLocalPosition;
    tarItem->paintItemLocalEulerAngles = was.paintItemLocalEulerAngles;
    // The piece is back at its committed pose, so the next commit has nothing to write for it.
    selectedTransforms.erase(tarItem->key);
    CameraToTarget();
    return false;
}

// Taking back.

void PaintMgr::UnPlace(const Ptr<BagItem>& item) {
    if (!item) return;
    // `UnPlacePaintItem` takes an object down only if its entry is the target or there is no
    // target, so the entry is made the target first.
    if (item != tarItem)
        if (const Tf tf = GetPaintItemTransform(item)) SwitchTarget(tf, item);
    if (item->Type() != ItemTypes::Paint) {
        DebugTool::LogError("[PaintMgr.UnPlace] try to unplace paint item ! but item type is {}",
                            static_cast<int>(item->Type()));
        return;
    }
    if (item->GetLocation() == GlobalParameters::CurLocation()) {
        if (item->IsHousePaintItem())
            item->isUse = false;
        else
            UnPlacePaintItem(item);
        // Set last, because `UnPlacePaintItem` still reads the location to find the surface that a
        // floor or wallpaper covers.
        item->SetLocation(Location::None);
    } else if (const auto house = House::i()) {
        // The entry stands in another room. The player is taken there with the bag left open, and
        // nothing is taken back by this call.
        house->bIsNeedCloseBag = false;
        house->EnterHouseLoc(item->GetLocation());
    }
}

void PaintMgr::Withdraw(const Ptr<BagItem>& item) {
    if (!item) return;
    if (item == tarItem) ClearTarget();
    if (item == currentPotItem) currentPotItem = nullptr;
    DestroyBagItemTf(item);
    ForgetSlot(*item);
    if (const auto house = House::i()) house->RemovePaintFromSpaceDic(item);
}

// Compares the entry itself, not its kind, so a newer entry that has since taken the slot is kept.
void PaintMgr::ForgetSlot(const BagItem& item) {
    for (auto& [type, places] : mutexPaintItemDic)
        for (auto& [place, slots] : places)
            std::erase_if(slots, [&](const auto& slot) { return slot.second.get() == &item; });
}

void PaintMgr::UnPlacePaintItem(Ptr<BagItem> item) {
    if (!item || item->Type() != ItemTypes::Paint) return;
    const auto shown = bagItemsDic.find(item->key);
    // The entry has an object of its own. If a different piece is the target, neither this branch
    // nor the rest of the method touches it.
    if (shown != bagItemsDic.end() && shown->second == item && (tarItem == item || !tarItem)) {
        DestroyBagItemTf(item);
        ClearTarget();
        item->ResetPaintDisplayAttr();
        if (const auto house = House::i()) house->RemovePaintFromSpaceDic(item);
        if (item->Sub() == LobbyDoor) RestoreBuiltInDoors();
        if (item->Sub() == DoorPaper) {
            if (currentBathDoorPaper) currentBathDoorPaper->Destroy();
            if (currentBedDoorPaper) currentBedDoorPaper->Destroy();
        }
        return;
    }
    // From here on only papers without a model remain: they have no object to destroy, so their
    // surface gets its own texture back.
    if (shown != bagItemsDic.end() || !item->Std()->fbxId.empty()) return;
    const auto house = House::i();
    if (!house) return;
    const int sub = item->Sub();
    if (IsAmong(sub, {LobbyWindow, BedRoomWindow}) && item->GetLocation() != GlobalParameters::CurLocation())
        return DebugTool::LogError("[PaintMgr.UnPlacePaintItem] the item not fit here");
    if (sub == WallLamp) currentPotItem = nullptr;
    if (sub == YardFence) return house->ResetYardFenceTexture();
    // Floors and wallpapers are undone in the room where they were laid, other kinds in the room
    // where the player is.
    const Location at = IsAmong(sub, {Floor, Wallpaper}) ? item->GetLocation() : GlobalParameters::CurLocation();
    if (const Tf surface = SurfaceOf(sub, at)) ResetOnlyChangeTextureTransToDefault(surface);
    if (sub == WallLamp) house->ShowBedRoomLampLight();
    ForgetSlot(*item);
}

void PaintMgr::RestoreBuiltInDoors() {
    const auto house = House::i();
    if (!house) return;
    if (GlobalParameters::CurLocation() == Location::Lobby2) {
        SetActive(house->lobby2Door, true);
        house->newLobby2Door = nullptr;
        return;
    }
    for (const Tf& door : {house->lobbyDoor, house->BathDoor, house->BedDoor})
        if (door) door->SetActive(true);
    SetDoorPaper(house->lobbyDoor, house->BathDoor, house->BedDoor);
    for (const Tf& copy : {house->newBathDoor, house->newBedDoor}) {
        if (!copy) continue;
        paintItemNormalMat.erase(copy.Get());
        copy->Destroy();
    }
    house->newLobbyDoor = house->newBathDoor = house->newBedDoor = nullptr;
    // Read before `doorGift` is pointed at the built-in door, so the gift there is shown or hidden
    // just as the previous one was.
    const bool waiting = house->doorGift && house->doorGift->IsActive();
    if (house->lobbyDoor) house->doorGift = house->lobbyDoor->Find("doorA/Gift");
    SetActive(house->doorGift, waiting);
}

// The change list.

void PaintMgr::PrePlacePaintItem() {
    cached = true;
    cachedBagItems.clear();
    for (const auto& [key, item] : bagItemsDic) cachedBagItems[key] = item->Clone();
    for (const auto& [type, places] : mutexPaintItemDic)
        for (const auto& [place, slots] : places)
            for (const auto& [sub, item] : slots)
                if (item) cachedBagItems[item->key] = item->Clone();
}

Ptr<BagItem> PaintMgr::GetMutexItemByKey(const std::string& key) const {
    for (const auto& [type, places] : mutexPaintItemDic)
        for (const auto& [place, slots] : places)
            for (const auto& [sub, item] : slots)
                if (item && item->key == key) return item;
    return nullptr;
}

// Collects the keys of the snapshot, the objects and the slots, because an entry taken back is
// only in the first and a new one only in the others.
BagItems PaintMgr::AfterPlacePaintItem() const {
    std::vector<std::string> keys;
    std::set<std::string> seen;
    const auto collect = [&](const std::string& key) {
        if (seen.insert(key).second) keys.push_back(key);
    };
    for (const auto& [key, item] : cachedBagItems) collect(key);
    for (const auto& [key, item] : bagItemsDic) collect(key);
    for (const auto& [type, places] : mutexPaintItemDic)
        for (const auto& [place, slots] : places)
            for (const auto& [sub, item] : slots)
                if (item) collect(item->key);

    BagItems changed;
    for (const std::string& key : keys) {
        const Ptr<BagItem> own = BagMgr::i().GetItemByKey(key);
        // An entry that the player's bag does not hold is not reported, such as one that has been
        // withdrawn.
        if (!own) continue;
        const auto snapshot = cachedBagItems.find(key);
        Ptr<BagItem> shown;
        if (own->IsMutexPaintItem())
            shown = GetMutexItemByKey(key);
        else if (const auto found = bagItemsDic.find(key); found != bagItemsDic.end())
            shown = found->second;
        const bool wasThere = snapshot != cachedBagItems.end();
        // On both sides, the two states are compared; on one side only, it counts as changed. So a
        // moved chair, a newly laid rug and a paper taken down are all listed, while an untouched
        // sofa is not.
        if (wasThere && shown ? shown->IsDisplayAttrChanged(*snapshot->second) : wasThere || shown)
            changed.push_back(own);
    }
    return changed;
}

void PaintMgr::SubmitPlaceData() {
    // Without a snapshot every shown entry would look new, so nothing is sent until one has been
    // taken.
    if (!cached) return;
    const BagItems changed = AfterPlacePaintItem();
    if (changed.empty()) return DebugTool::Log("SubmitPlaceData! no item change");
    DebugTool::Log("[PaintMgr.SubmitPlaceData] {} changed", changed.size());
    SubmitPlace(changed);
}

// The placing state.

void PaintMgr::SetInPaintState(bool on) {
    m_isInPaintState = on;
    SetAllFurnitureTrigger(on);
    if (const auto house = House::i())
        if (const auto camera = house->GetHouseCamera()) camera->StandBack(on);
}

// Reaches only the pieces that have an object at the time of the call.
void PaintMgr::SetAllFurnitureTrigger(bool on) {
    for (const auto& [key, tf] : bagItemTransformDic)
        if (tf)
            if (const auto box = tf->GetComponent<BoxCollider>()) box->SetTrigger(on);
}

void PaintMgr::OnLeaveHouse() {
    bagItemsDic.clear();
    bagItemTransformDic.clear();
    // This map and the one of surface defaults are keyed by node addresses, which nodes of the
    // next house could reuse, so they must not outlive the scene.
    paintItemNormalMat.clear();
    selectedTransforms.clear();
    paintCollisionDict = {};
    onlyReplaceTextureDefault.clear();
    mutexPaintItemDic.clear();
}

// Checks run from the player to the piece, so someone without power gets `NoPower` even for a
// worn-out piece, and no repair is offered. The gold is only checked here, not taken.
PaintMgr::FindVerdict PaintMgr::Find(const Ptr<BagItem>& item, const PaintFindProp& find,
                                     std::function<void()> refused) {
    const auto me = UserMgr::i().MyUserData();
    if (!me || !item) return FindVerdict::None;
    if (me->Power() < 1) return FindVerdict::NoPower;
    if (me->moneyData->Gold() < find.cost) return FindVerdict::PoorGold;
    if (item->IsExpire()) {
        OfferRepair(item);
        return FindVerdict::Expired;
    }
    // Taken ahead of the answer: 3 becomes 2 at once, and a refusal makes it 3 again. The callback
    // looks the player up anew, since the answer may come when that data is no longer there.
    me->SetPower(me->Power() - 1);
    FindIn(item, find.level, [refused = std::move(refused)] {
        if (const auto player = UserMgr::i().MyUserData()) player->SetPower(player->Power() + 1);
        if (refused) refused();
    });
    return FindVerdict::Sent;
}

}  // namespace tamsel
