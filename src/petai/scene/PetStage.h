// The place that the dogs stand in, as their controller asks it. Each place (the house, the street, the park) keeps a
// `PlaceStage` on its scene, which hands itself to the controller as it wakes and takes itself back as it goes; a
// scene without one answers as `PetStage` does, with no rooms, no camera to gather before and nobody about. A place
// with rooms, a bath, interactions or a ground of its own answers those through `Rooms()`, `Bath()`, `Pair()` and
// `Ground()`.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "common/Delegates.h"
#include "common/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "world/Location.h"

namespace tamsel {

class BagItem;
class GiftData;
class NNPetAI;
class PetItem;

/// The doors and windows of the house that pets walk to.
enum class HouseSpot { LivingRoomDoor, BedRoomDoor, BathRoomDoor, LivingRoomWindow, BedRoomWindow, BathRoomWindow };

/// The rooms of a house as its pets know them; elsewhere there are none.
class PetRooms {
public:
    /// A room's walkable bounds: the least and greatest x, then the least and greatest z.
    using RoomScope = std::array<int, 4>;

    virtual ~PetRooms() = default;

    /// The bounds of one of its rooms; none where there are no rooms.
    virtual std::optional<RoomScope> ScopeOf(Location) const { return std::nullopt; }
    virtual Vec3 SpotOf(HouseSpot) const { return Vec3(0); }
    /// The x nearest to `x` that the room's camera may look at, `widening` further out.
    virtual float RoomCameraX(float x, float) const { return x; }
    /// Where a placed piece of furniture stands; nothing while no furniture is known at all.
    virtual std::optional<Ref<Node>> PlacedPiece(const Ptr<BagItem>&) const { return std::nullopt; }
    virtual Ref<PetItem> BallHere() const { return nullptr; }
    /// The player is placing furniture, so that the pets choose nothing new.
    virtual bool IsFurnishing() const { return false; }
    /// A drag on a trained pet's head may draw a shape that it has learned.
    virtual void ListenForShapes() const {}
    /// A messenger has brought its gift, if it carried one, and is gone.
    virtual void GiftDelivered(const Ptr<GiftData>&) const {}
    /// A pet has left a dropping at `at`.
    virtual void DropDung(NNPetAI&, Vec3) const {}
};

/// The bath: whether its window is open, a finger rubbing the pet (`first` as it begins), the rub's end; the camera
/// closes on the pet in the tub and comes back, and may or may not be dragged.
class PetBath {
public:
    virtual ~PetBath() = default;

    virtual bool IsBathing() const { return false; }
    virtual void RubInBath(Vec2, bool) const {}
    virtual void EndBathRub() const {}
    virtual void FrameBath(Vec3, const Bounds&) const {}
    virtual void UnframeBath() const {}
    virtual void LetCameraDrag(bool) const {}
};

/// Two pets' interaction as the place sees it.
class PetPair {
public:
    virtual ~PetPair() = default;

    /// The two meet where they stand, and the player goes on with the place meanwhile; elsewhere they come together
    /// before the camera and the interaction holds the player.
    virtual bool MeetWhereTheyStand() const { return false; }
    /// The bowls made for the interaction go as it ends; elsewhere they stay where they were put down.
    virtual bool PotsGoAfter() const { return false; }
    /// Makes the scene object of a bag item at `at`, and hands it to `made`.
    virtual void MakeItem(const Ptr<BagItem>&, Vec3, std::function<void(Ref<Node> made)>) const {}
    /// For a peer's food or water interaction, the pot that the peer sent; none for my own.
    virtual Ptr<BagItem> PeerPot(NNPetAI&, std::string_view) const { return nullptr; }
    /// An interaction is about to start, with the pot that it needs if any, and has started.
    virtual void InteractionStarting(NNPetAI&, NNPetAI&, const Ptr<BagItem>&) const {}
    virtual void InteractionStarted(NNPetAI&, NNPetAI&) const {}
};

/// The ground that the pets get about on: the camera that they gather before, how fast they go, and whether their
/// players send them about it. Elsewhere there is no camera, and the pets go as they do in a house.
class PetGround {
public:
    /// The camera before which pets gather, with the depth at which they do if it is not the room's.
    using Gathering = std::pair<Ref<Node>, std::optional<float>>;

    /// How fast a pet walks in a house, before its gait and its size.
    static constexpr float HouseWalkSpeed = 80;

    virtual ~PetGround() = default;

    virtual std::optional<Gathering> GatheringCamera() const { return std::nullopt; }
    /// How fast a pet walks here, before its gait and its size.
    virtual float WalkSpeed() const { return HouseWalkSpeed; }
    /// A pet that sits down turns to face the camera.
    virtual bool SittersFaceCamera() const { return false; }
    /// The players send their pets about: a run keeps to the spot that the pet was sent to, a pet that sets off at
    /// random forgets it, and one that has run goes back to choosing for itself.
    virtual bool SendsPetsAbout() const { return false; }
    /// A pet being dressed stands in the middle of the view, rather than before the room's furniture.
    virtual bool DressesMidView() const { return false; }
    /// Once a pet has been dressed, the pets come before the view again.
    virtual bool GatherAfterDressing() const { return false; }
    /// Where no room says what a pet may take to by itself, it may take to the bowl that lies about (`PotHere`).
    virtual bool BowlsLieAbout() const { return true; }
    /// Pets called before the view stand in these boxes, on their hind legs: the view shows them whole, or, when there
    /// are none, goes back to how it shows the place.
    virtual void FrameCalled(const std::vector<Bounds>&) const {}
};

class PetStage {
public:
    PetStage() = default;
    PetStage(const PetStage&) = delete;
    PetStage& operator=(const PetStage&) = delete;
    virtual ~PetStage() = default;

    // What the place is made of: a place without rooms, a bath, interactions or a ground of its own answers as the
    // bare ones do.

    virtual const PetRooms& Rooms() const;
    virtual const PetBath& Bath() const;
    virtual const PetPair& Pair() const;
    virtual const PetGround& Ground() const;

    // What lies about, and who is about

    /// The food or water bowl that lies here, if any.
    virtual Ref<PetItem> PotHere() const { return nullptr; }
    /// The player is busy with something of the place, so that his pet takes no touch.
    virtual bool IsBusy() const { return false; }
    /// Another pet for this one to follow.
    virtual Ref<NNPetAI> PartnerFor(const NNPetAI&) const { return nullptr; }
    /// A finger is pressed on a pet.
    virtual void Pressed(NNPetAI&) const {}
};

/// A place's stage on its scene: the controller asks it for as long as it is there.
class PlaceStage : public Component, public PetStage {
protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace tamsel
