// The house as its dogs' stage: its rooms and their doors and windows, the furniture placed in them, the bowls and the
// ball, the bath, its camera, the gifts that messengers bring and the droppings left on its floors.
#include "house/House.h"
#include "house/HouseCamera.h"
#include "house/paint/PaintMgr.h"
#include "items/ItemStage.h"
#include "items/Items.h"
#include "pet/Pet.h"
#include "petai/scene/PetAICtrl.h"
#include "petai/scene/PetStage.h"

namespace tamsel {
namespace {

class HouseStage final : public ItemStage, PetRooms, PetBath, PetGround {
public:
    const PetRooms& Rooms() const override { return *this; }
    const PetBath& Bath() const override { return *this; }
    const PetGround& Ground() const override { return *this; }

    std::optional<RoomScope> ScopeOf(Location room) const override {
        if (!House::i()) return std::nullopt;
        return House::GetActScope(room);
    }
    Vec3 SpotOf(HouseSpot spot) const override { return House::SpotOf(spot); }
    float RoomCameraX(float x, float widening) const override { return House::ValidScopeX(x, widening); }
    std::optional<Ref<Node>> PlacedPiece(const Ptr<BagItem>& piece) const override {
        if (!PaintMgr::Exists()) return std::nullopt;
        return PaintMgr::i().GetPaintItemTransform(piece);
    }
    Ref<PetItem> BallHere() const override { return Ref<PetItem>(ItemManager::i().GetBallInScene()); }
    std::optional<Gathering> GatheringCamera() const override {
        const Ref<House> house = House::i();
        if (!house || !house->roomCamera) return std::nullopt;
        return Gathering{house->roomCamera, std::nullopt};
    }
    /// The rooms say what the pets take to by themselves; outside them, in the yard, they take to nothing.
    bool BowlsLieAbout() const override { return !House::i(); }
    bool GatherAfterDressing() const override { return static_cast<bool>(House::i()); }

    bool IsFurnishing() const override { return PaintMgr::i().IsInPaintState(); }

    bool IsBathing() const override { return static_cast<bool>(BatheUI::i()); }
    void RubInBath(Vec2 finger, bool first) const override { BatheUI::RubInBath(finger, first); }
    void EndBathRub() const override { BatheUI::EndBathRub(); }
    void FrameBath(Vec3 at, const Bounds& pet) const override {
        if (const Ref<House> house = House::i()) house->CamEnterBathMode(at.x, at.y, at.z, pet);
    }
    void UnframeBath() const override {
        if (const Ref<House> house = House::i()) house->CamExitBathMode();
    }
    void LetCameraDrag(bool on) const override {
        if (const Ref<House> house = House::i()) house->EnableCameraDrag(on);
    }
    void ListenForShapes() const override { House::ListenForShapes(); }
    void GiftDelivered(const Ptr<GiftData>& gift) const override {
        if (gift) House::GiftHandedOver(gift);
        if (const Ref<House> house = House::i()) house->DealNextGift();
    }
    void DropDung(NNPetAI& pet, Vec3 at) const override { House::DropDung(pet, at); }
    void FrameCalled(const std::vector<Bounds>& dogs) const override {
        if (const Ref<House> house = House::i())
            if (const Ref<HouseCamera> camera = house->GetHouseCamera()) camera->ShowCalled(dogs);
    }
};

REGISTER_COMPONENT(HouseStage);

}  // namespace
}  // namespace tamsel
