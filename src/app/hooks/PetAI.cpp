// What the features above the dogs' minds give them: their bodies, clothes and windows, the house they are in.
#include "app/hooks/Hooks.h"
#include "common/CommonUtils.h"
#include "game/GlobalParameters.h"
#include "house/House.h"
#include "house/paint/PaintMgr.h"
#include "items/ItemFactory.h"
#include "items/ItemManager.h"
#include "items/toys/Frisbee.h"
#include "park/Park.h"
#include "park/scene/ParkCamera.h"
#include "pet/PetFactory.h"
#include "pet/care/ThinkUI.h"
#include "pet/look/PetDressMgr.h"
#include "pet/ui/BatheUI.h"
#include "pet/ui/DressModeUI.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"
#include "relations/Relations.h"
#include "social/Social.h"
#include "street/scene/StreetCamera.h"
#include "street/scene/StreetPet.h"
#include "street/scene/StreetScene.h"
#include "world/items/BagItem.h"
#include "world/items/BagMgr.h"
#include "world/pet/PetData.h"
#include "world/pet/PetDataMgr.h"
#include "world/tasks/UserGuideMgr.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

/// The messenger has handed its gift over: a dog comes to be named, anything else to be looked at, and the gift is
/// opened unless it asks for a relation, which the relations answer.
void HandOver(const Ptr<GiftData>& gift) {
    if (!UserGuideMgr::i().IsGuideGoing()) {
        if (gift->IsPet())
            ReceivePetFromGiftUI::OpenUI(gift);
        else
            GiftReceiveUI::OpenUI(gift);
    }
    GiftMgr::i().Open(gift);
}

// The dogs' minds: their bodies, clothes and windows

void ConnectPetAI() {
    NNPetAI::ShowSick.Connect([](NNPetAI& pet, float seconds) { ThinkUI::Open(ThinkType::Sick, &pet, seconds); });
    PetAICtrl::BuildBreed.Connect(
        [](int type, Ref<Node> parent) { return PetFactory::GeneratePetByType(type, std::move(parent), true); });
    PetAICtrl::BuildPet.Connect([](const Ptr<PetData>& pet, Ref<Node> parent) {
        return PetFactory::GeneratePetByData(pet, std::move(parent), 1, true, true);
    });
    PetAICtrl::DressShownPet.Connect([](Node& model, const PetData& pet) {
        PetDressMgr::i()->HandleDressEvent(model, pet.m_PetType(), pet.Cloths());
    });
    PetAICtrl::WornPart.Connect([](const Node& model, int slot) { return PetDressMgr::i()->WornPart(model, slot); });
    PetAICtrl::OpenDressing.Connect(&DressModeUI::OpenUI);
    PetAICtrl::CloseDressing.Connect(&DressModeUI::RemoveUI);
    PetAICtrl::DressStage.Connect(&DressModeUI::Stage);
    PetAICtrl::IsBathing.Connect([] { return static_cast<bool>(BatheUI::i()); });
    PetAICtrl::RubInBath.Connect(&BatheUI::RubInBath);
    PetAICtrl::EndBathRub.Connect(&BatheUI::EndBathRub);
    PetAICtrl::PotInScene.Connect([] { return Ref<PetItem>(ItemManager::i().GetPotInScene()); });
    PetAICtrl::BallInScene.Connect([] { return Ref<PetItem>(ItemManager::i().GetBallInScene()); });
    PetAICtrl::CatchFrisbee.Connect([](Node& frisbee, NNPetAI& pet) {
        if (const Ref<Frisbee> toy = frisbee.GetComponent<Frisbee>()) toy->CatchFrisbee(&pet);
    });
    PetAICtrl::ReleaseFrisbee.Connect([](Node& frisbee, NNPetAI& pet) {
        if (const Ref<Frisbee> toy = frisbee.GetComponent<Frisbee>()) toy->ReleaseFrisbee(&pet);
    });
    PetAICtrl::MakeItem.Connect([](const Ptr<BagItem>& item, Vec3 at, std::function<void(Ref<Node>)> made) {
        ItemFactory::CreateItem(item, at, [made](Ref<Node> node, const std::any&) { made(node); });
    });
}

// The dogs' minds: the house they are in

void ConnectPetAIHouse() {
    PetAICtrl::IsFurnishing.Connect([] { return PaintMgr::i().IsInPaintState(); });
    PetAICtrl::PlacedPiece.Connect([](const Ptr<BagItem>& piece) -> std::optional<Ref<Node>> {
        if (!PaintMgr::Exists()) return std::nullopt;
        return PaintMgr::i().GetPaintItemTransform(piece);
    });
    PetAICtrl::IsInHouse.Connect([] { return static_cast<bool>(House::i()); });
    PetAICtrl::ScopeOf.Connect([](Location room) -> std::optional<PetAICtrl::RoomScope> {
        if (!House::i()) return std::nullopt;
        return House::GetActScope(room);
    });
    PetAICtrl::SpotOf.Connect(&House::SpotOf);
    PetAICtrl::RoomCameraX.Connect(&House::ValidScopeX);
    PetAICtrl::GatheringCamera.Connect([](Location at) -> std::optional<std::pair<Ref<Node>, std::optional<float>>> {
        if (at == Location::Street) {
            const Ref<StreetScene> street = StreetScene::i();
            if (!street || !street->mainCamera) return std::nullopt;
            return std::pair{Ref<Node>(&street->mainCamera->GetNode()), std::optional<float>(0)};
        }
        if (at == Location::Park) {
            const Ref<Park> park = Park::i();
            if (!park || !park->parkCamera) return std::nullopt;
            return std::pair{Ref<Node>(&park->parkCamera->GetNode()), std::optional<float>(10)};
        }
        const Ref<House> house = House::i();
        if (!house || !house->roomCamera) return std::nullopt;
        return std::pair{house->roomCamera, std::nullopt};
    });
    PetAICtrl::FrameBath.Connect([](Vec3 at, const Bounds& pet) {
        if (const Ref<House> house = House::i()) house->CamEnterBathMode(at.x, at.y, at.z, pet);
    });
    PetAICtrl::UnframeBath.Connect([] {
        if (const Ref<House> house = House::i()) house->CamExitBathMode();
    });
    PetAICtrl::LetCameraDrag.Connect([](bool on) {
        if (const Ref<House> house = House::i()) house->EnableCameraDrag(on);
    });
    PetAICtrl::ListenForShapes.Connect(&House::ListenForShapes);
    PetAICtrl::GiftDelivered.Connect([](const std::any& delivered) {
        if (const auto* gift = std::any_cast<Ptr<GiftData>>(&delivered); gift && *gift) HandOver(*gift);
        if (const Ref<House> house = House::i()) house->DealNextGift();
    });
    PetAICtrl::DropDung.Connect(&House::DropDung);
}

// The dogs in the street

void ConnectPetAIStreet() {
    PetAICtrl::PetPressedInStreet.Add([](NNPetAI& pet) {
        if (const Ref<StreetPet> walker = pet.GetNode().GetComponent<StreetPet>()) walker->OnClickPet();
    });
}

// The dogs' minds: what the features still to come will answer

void ConnectPetAIOwed() {
    PetAICtrl::PetTapped.Remove(&Wiring::Listener());
    PetAICtrl::PetTapped.Add(&Wiring::Listener(), [](NNPetAI& pet) {
        const Ref<InterUI> ui = InterUI::i();
        const Ptr<PetData> data = pet.mPetData();
        if (ui && data && data->IsMy() && !ui->BelongToCurInterMy(pet)) ui->Reset();
        const Ref<PetAICtrl> pets = PetAICtrl::i();
        if (!pets || !House::IsInRoom() || pets->OtherPetAI().Get() != &pet || BatheUI::i()) return;
        InterUI::Open(pets->MyPetAI(), &pet, true);
    });
    PetAICtrl::OtherPetSelected.Remove(&Wiring::Listener());
    PetAICtrl::OtherPetSelected.Add(&Wiring::Listener(), [](NNPetAI& my, NNPetAI& other) {
        const Ptr<PetData> mine = my.mPetData(), theirs = other.mPetData();
        if (mine && theirs && mine->IsMy() && !theirs->IsMy()) InterUI::Open(&my, &other, false);
    });
    PetAICtrl::InteractionBegins.Remove(&Wiring::Listener());
    PetAICtrl::InteractionBegins.Add(&Wiring::Listener(), [] {
        if (const Ref<InterUI> ui = InterUI::i()) ui->HideInter();
    });
    PetAICtrl::InteractionChoice.Remove(&Wiring::Listener());
    PetAICtrl::InteractionChoice.Add(&Wiring::Listener(), [] {
        if (const Ref<InterUI> ui = InterUI::i()) ui->ShowInter();
    });
    PetAICtrl::AreFriends.Connect([](const NNPetAI& pet, const NNPetAI& other) {
        const Ptr<PetData> mine = pet.mPetData(), theirs = other.mPetData();
        const Ptr<InterData> pair =
            mine && theirs ? InterMgr::i().FindInterData(mine->m_nPetId, theirs->m_nPetId) : nullptr;
        return pair && pair->val > InterMgr::InterLevels[InterConst::INTER_INDEX_FRD];
    });
}

// The dogs in the park

/// The room's message of the interaction that a pet takes part in.
Ptr<ParkDto> ParkMessageOf(const NNPetAI& pet) {
    const auto* message = std::any_cast<Ptr<ParkDto>>(&pet.param);
    return message ? *message : nullptr;
}

int OwnerOf(const NNPetAI& pet) {
    const Ptr<PetData> data = pet.mPetData();
    return data ? CommonUtils::ParseInt(data->m_UserId()) : 0;
}

void ConnectPetAIPark() {
    PetAICtrl::IsBusyInPark.Connect([] { return ParkMgr::i().IsBusy(UserMgr::i().MyUserId()); });
    PetAICtrl::InteractionStarting.Remove(&Wiring::Listener());
    PetAICtrl::InteractionStarting.Add(&Wiring::Listener(), [](NNPetAI& my, NNPetAI&, const Ptr<BagItem>& pot) {
        if (!Park::i() || OwnerOf(my) != UserMgr::i().MyUserId()) return;
        const Ptr<ParkDto> message = ParkMessageOf(my);
        if (!message) return;
        message->bagItemId = pot ? pot->sId : "";
        ParkMgr::i().SendStartInter(message);
    });
    PetAICtrl::InteractionStarted.Remove(&Wiring::Listener());
    PetAICtrl::InteractionStarted.Add(&Wiring::Listener(), [](NNPetAI& my, NNPetAI& other) {
        if (!Park::i()) return;
        for (const NNPetAI* pet : {&my, &other}) ParkMgr::i().SetParkState(OwnerOf(*pet), ParkState::INTER);
    });
    PetAICtrl::PeerPotItem.Connect([](NNPetAI& my, std::string_view command) -> Ptr<BagItem> {
        const Ptr<ParkDto> message = ParkMessageOf(my);
        const Ptr<StdItem> prototype = message ? PetAICtrl::PeerPot(command, message->bagItemId) : nullptr;
        if (!prototype) return nullptr;
        auto pot = New<BagItem>();
        pot->SetId(message->bagItemId);
        pot->SetStd(prototype);
        pot->idx = static_cast<std::uint64_t>(OwnerOf(my));
        pot->key = BagItem::MakeKey(pot->sId, pot->idx);
        pot->isMy = false;
        return pot;
    });
    PetAICtrl::ParkPartner.Connect([](const NNPetAI& pet) -> Ref<NNPetAI> {
        const Ref<Park> park = Park::i();
        if (!park) return nullptr;
        Ref<NNPetAI> partner;
        for (const auto& [owner, dog] : park->UserDogsSortedList())
            if (dog && dog.Get() != &pet && !dog->mIsPlayInPark && !dog->mIsInYouYou && dog->mPetData() &&
                PetDataMgr::i().GetPetData(dog->mPetData()->m_nPetId))
                partner = dog;
        return partner;
    });
    PetAICtrl::ParkCameraSpot.Connect([]() -> std::optional<Vec3> {
        const Ref<Park> park = Park::i();
        if (!park || !park->parkCamera) return std::nullopt;
        return park->parkCamera->GetNode().LocalPosition();
    });
}

}  // namespace

void Wiring::ConnectPetAIHooks() {
    ConnectPetAI();
    ConnectPetAIHouse();
    ConnectPetAIStreet();
    ConnectPetAIPark();
    ConnectPetAIOwed();
}

}  // namespace tamsel
