// The park as its dogs' stage: its camera and its lawn, the bowl put down in it, the partner that a dog follows, what
// keeps the player busy, and the room's messages of two dogs' interactions.
#include "common/CommonUtils.h"
#include "items/ItemStage.h"
#include "park/Park.h"
#include "park/scene/ParkCamera.h"
#include "petai/NAIConst.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"
#include "petai/scene/PetStage.h"
#include "world/items/BagItem.h"
#include "world/pet/PetData.h"
#include "world/pet/PetDataMgr.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

/// How fast the dogs walk on the lawn, before their gait and size, and how much they hurry.
constexpr float Pace = 100, Haste = 1.5f;

/// The room's message of the interaction that a pet takes part in.
Ptr<ParkDto> ParkMessageOf(const NNPetAI& pet) {
    const auto* message = std::any_cast<Ptr<ParkDto>>(&pet.param);
    return message ? *message : nullptr;
}

int OwnerOf(const NNPetAI& pet) {
    const Ptr<PetData> data = pet.mPetData();
    return data ? CommonUtils::ParseInt(data->m_UserId()) : 0;
}

class ParkStage final : public ItemStage, PetGround {
public:
    const PetGround& Ground() const override { return *this; }

    // The lawn: the dogs hurry about it at half as fast again as the park's pace, their players send them about, and
    // they sit facing the camera and are dressed in the middle of the view.

    std::optional<Gathering> GatheringCamera() const override {
        const Ref<Park> park = Park::i();
        if (!park || !park->parkCamera) return std::nullopt;
        return Gathering{&park->parkCamera->GetNode(), 10.f};
    }
    float WalkSpeed() const override { return Haste * Pace; }
    bool SittersFaceCamera() const override { return true; }
    bool SendsPetsAbout() const override { return true; }
    bool DressesMidView() const override { return true; }

    bool IsBusy() const override { return ParkMgr::i().IsBusy(UserMgr::i().MyUserId()); }
    /// The last in the sorted list of the room's dogs that is free to follow: not on its way somewhere (as its
    /// player has sent it), not sent to a facility (on its way there, on it, or getting off), not playing or on the
    /// swing, and known among the dogs.
    Ref<NNPetAI> PartnerFor(const NNPetAI& pet) const override {
        const Ref<Park> park = Park::i();
        if (!park) return nullptr;
        Ref<NNPetAI> partner;
        for (const auto& [owner, dog] : park->UserDogsSortedList())
            if (dog && dog.Get() != &pet && !dog->parkFacilityController &&
                dog->BehaviorName() != NAIBehaviorConst::BEHAVIOR_MOVE && !dog->mIsPlayInPark && !dog->mIsInYouYou &&
                dog->mPetData() && PetDataMgr::i().GetPetData(dog->mPetData()->m_nPetId))
                partner = dog;
        return partner;
    }

    /// Two dogs meet where they stand, and the room goes on about them; the bowls brought for them go as they part.
    bool MeetWhereTheyStand() const override { return true; }
    bool PotsGoAfter() const override { return true; }
    Ptr<BagItem> PeerPot(NNPetAI& my, std::string_view command) const override {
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
    }
    /// The player's own interaction goes to the room, with the pot that it takes.
    void InteractionStarting(NNPetAI& my, NNPetAI&, const Ptr<BagItem>& pot) const override {
        if (!Park::i() || OwnerOf(my) != UserMgr::i().MyUserId()) return;
        const Ptr<ParkDto> message = ParkMessageOf(my);
        if (!message) return;
        message->bagItemId = pot ? pot->sId : "";
        ParkMgr::i().SendStartInter(message);
    }
    void InteractionStarted(NNPetAI& my, NNPetAI& other) const override {
        if (!Park::i()) return;
        for (const NNPetAI* pet : {&my, &other}) ParkMgr::i().SetParkState(OwnerOf(*pet), ParkState::INTER);
    }
};

REGISTER_COMPONENT(ParkStage);

}  // namespace
}  // namespace tamsel
