// What comes into the house besides furniture: the dogs' droppings, and gifts that other players' dogs bring to the
// front door.
#include "client/GameBridge.h"
#include "client/resource/EngineTools.h"
#include "common/DebugTool.h"
#include "common/audio/AudioFactory.h"
#include "engine/physics/Collider.h"
#include "game/GlobalParameters.h"
#include "house/House.h"
#include "items/Items.h"
#include "petai/NNPetAI.h"
#include "ui/TSTweenTool.h"
#include "world/pet/PetData.h"
#include "world/tasks/UserGuideMgr.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

/// Droppings stay this far from the sides of the house.
constexpr float ShitMaxX = 830;
constexpr char ShitTemplate[] = "Template/shit";
constexpr char RingSound[] = "Audio/Sound/ring";

}  // namespace

// Droppings

void House::FreshShit(BaseDto& dto) {
    const ShitDto& shits = dto.ParseDto<ShitDto>();
    // A reply about another player's house, or one that comes when no house exists, is dropped.
    if (shits.tUserId != UserMgr::i().curVisitUserId() || !House::i()) return;
    const auto dict = ShitMgr::i().GetShitDict(shits.tUserId);
    if (!dict) return;
    OrderedMap<int, Ptr<ShitData>> placed;
    for (const auto& [id, data] : *dict) placed[id] = data;
    House::i()->PlaceShitItemToScene(placed);
}

void House::PlaceShitItemToScene(const OrderedMap<int, Ptr<ShitData>>& dict) {
    for (const auto& [id, data] : dict) CreateShit(data);
}

void House::CreateShit(const Ptr<ShitData>& data) {
    // The node is made before the data is checked, so each later way out has to destroy it or it
    // would stay in the scene without a parent.
    const Ref<Node> shit = EngineTools::GetResources<Node>(ShitTemplate);
    if (!shit) return;
    if (!data || !shitTier) return shit->Destroy();
    shit->SetParent(shitTier, Keep::LocalPose);
    // The clamped x is written back into the shared record, not just the node: a dropping at x 900
    // is moved to 830 in both.
    data->pos.x = std::clamp(data->pos.x, -ShitMaxX, ShitMaxX);
    shit->SetLocalPosition(data->pos);
    // RemoveShit finds the node by this name, so it must stay the plain id.
    shit->SetName(std::to_string(data->shitId));
    shit->GetOrAddComponent<BoxCollider>();
    shit->GetOrAddComponent<ShitController>()->shitData = data;
}

void House::DropDung(NNPetAI& pet, Vec3 at) {
    const int petId = pet.mPetData() ? pet.mPetData()->m_PetId() : 0;
    // The reply may come after the house has gone, so it looks up the instance again instead of
    // holding on to one.
    GetLogic<ShitLogic>().CreateShit(UserMgr::i().curVisitUserId(), petId, at, [](BaseDto& dto) {
        const auto* reply = dynamic_cast<ShitDto*>(&dto);
        if (reply && reply->shit && instance) instance->CreateShit(reply->shit);
    });
}

void House::RemoveShit(int shitId) {
    if (!shitTier) return;
    if (const auto shit = shitTier->Find(std::to_string(shitId))) shit->Destroy();
}

// Door gifts

void House::CheckGift() {
    const bool entered = GameBridge::tsClient && GameBridge::tsClient->isEnterGame;
    if (!entered || !IsMyRoom() || UserGuideMgr::i().IsGuideGoing()) return;
    // A gift already waiting at the door keeps the bell from ringing again; only the first check
    // of this house looks past it.
    if (curGiftData && !isFirst) return;
    isFirst = false;
    curGiftData = FirstGift();
    if (!curGiftData) return ShowDoorGift(false);
    ShowDoorGift(true);
    if (const auto display = doorGift ? doorGift->GetComponent<TsTweenDisplay>() : nullptr) {
        display->ResetToBeginning();
        display->PlayForward();
    }
    AudioFactory::i()->PlaySound(RingSound);
}

void House::CallBackOpenYardDoor(bool isManual) {
    // A player who opens the door goes out to the yard; otherwise the waiting gift is brought in.
    if (isManual) return EnterYard();
    DebugTool::LogError("-----------------------------------CallBackOpenYardDoor");
    BringGift(curGiftData, &GetNode());
}

void House::DealNextGift() {
    // GiftTaken needs the current gift, so it runs before the fields are cleared, and NextGift
    // starts from an empty door.
    GiftTaken(curGiftData);
    curGiftData = nullptr;
    curGiftPetAI = nullptr;
    ShowDoorGift(false);
    NextGift();
}

void House::CallBackChangeLocation(Location location) {
    // The event comes before the new location is stored.
    ShowBedRoomLampLight(location);
    // CurLocation is therefore still the room being left: going from the lobby to the bedroom puts
    // the waiting gift back, while going from the bedroom to the lobby does nothing here.
    if (GlobalParameters::CurLocation() != Location::Lobby) return;
    ShowDoorGift(false);
    if (curGiftData) {
        GiftPutBack(curGiftData);
        curGiftData = nullptr;
    }
    if (curGiftPetAI) Destroy(curGiftPetAI);
    curGiftPetAI = nullptr;
}

void House::ShowDoorGift(bool on) {
    SetActive(doorGift, on);
}

}  // namespace tamsel
