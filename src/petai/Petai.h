// What a dog's mind needs of the features above it. They implement these classes and answer the hooks of PetAIHooks
// and NNPetAI, so that the mind knows no window, item or room by name.
#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "common/Engine.h"
#include "common/Hook.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/input/Gestures.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "world/pet/CaredPet.h"

namespace tamsel {

class BagItem;
class NNPetAI;
class PetData;

/// What the features above answer for the pets' controller and minds, and what they hear of the player's taps.
class PetAIHooks {
public:
    /// A bare model of a breed, or a whole pet of a record with its size, coat and clothes, under `parent`.
    static inline Hook<Ref<Node>(int petType, Ref<Node> parent)> BuildBreed;
    static inline Hook<Ref<Node>(const Ptr<PetData>& pet, Ref<Node> parent)> BuildPet;
    /// Puts a record's clothes on a model that is only on show.
    static inline Hook<void(Node& model, const PetData& pet)> DressShownPet;
    /// The model part worn in a dress slot; empty if none.
    static inline Hook<std::string(const Node& model, int slot)> WornPart;
    /// The dressing window, and the part of the screen that it leaves for the pet.
    static inline Hook<void()> OpenDressing;
    static inline Hook<void()> CloseDressing;
    static inline Hook<Rect()> DressStage;
    /// Whether two pets are friends, which makes them likelier partners.
    static inline Hook<bool(const NNPetAI& pet, const NNPetAI& other)> AreFriends;

    /// The player has tapped a pet.
    static inline Event<NNPetAI&> PetTapped;
    /// Another player's pet is selected beside mine.
    static inline Event<NNPetAI&, NNPetAI&> OtherPetSelected;  // mine, the other
    /// Two pets' interaction: the player's part begins, and the player may choose one (again).
    static inline Event<> InteractionBegins, InteractionChoice;
};

/// The script on a dog's model that keeps its care values. The mind starts and ends the care that it acts out.
class PetBody : public CaredPet {
public:
    /// `food` and `water` are what the bowl holds.
    virtual void StartEating(const Ptr<BagItem>& food) = 0;
    virtual void EndEat() = 0;
    virtual void StartDrinking(const Ptr<BagItem>& water) = 0;
    virtual void EndDrink() = 0;
    virtual void StartTouch() = 0;
    virtual void EndTouch() = 0;
};

/// The touch contract of the scene's objects, a dog's colliders among them. A scene's own touch handler finds the
/// ItemBaseFG on what a gesture selected and hands it the gesture; the answer says whether the object took it, or
/// whether the scene should go on with its own behaviour (moving the camera, the whistle, a jump).
class ItemBaseFG : public Component {
public:
    /// Names the kind of object in traces.
    virtual std::string GetKey() { return "base"; }

    virtual bool CallOnFingerUp() { return false; }
    virtual bool CallOnFingerDown(const FingerEvent&) { return false; }
    virtual bool CallOnFingerMove(const FingerMotionEvent&, Vec3 /*worldPoint*/) { return false; }
    virtual bool CallOnFingerHover() { return false; }
    virtual bool CallOnTap() { return false; }
    virtual bool CallOnDoubleTap(Vec3 /*worldPoint*/) { return false; }
    virtual bool CallOnDragStart(const DragGesture&) { return false; }
    virtual bool CallOnDragEnd() { return false; }
    virtual bool CallOnDrag(const DragGesture&, Vec3 /*worldPoint*/) { return false; }
    virtual bool CallOnSwipe(const SwipeGesture&) { return false; }
};

/// A movable item of the scene as the dogs see it: one that may stand for an entry of the bag, be dragged about, and
/// be followed, eaten from or played with by a dog.
class PetItem : public ItemBaseFG {
public:
    Ptr<BagItem> mData;  ///< none for pick-ups and droppings
    bool isDraged = false;
    Ref<NNPetAI> tarPet;  ///< the pet that follows, eats from or plays with this item

    /// A pet that ran after the item has caught it in its mouth, or let it go.
    virtual void CaughtBy(NNPetAI&) {}
    virtual void ReleasedBy(NNPetAI&) {}
};

/// A food or a water bowl as the dogs see it: it knows the pets that eat or drink from it.
class PetBowl {
public:
    virtual bool IsWater() const = 0;
    virtual void AddPet(const Ref<NNPetAI>& pet) = 0;
    virtual void RemovePet(const Ref<NNPetAI>& pet) = 0;
    virtual const std::vector<Ref<NNPetAI>>& GetPets() const = 0;
    /// Starts every pet of the list at the bowl; whether any started.
    virtual bool AllStartMeal() = 0;
    /// Ends every pet's meal; `force` when one pet takes the bowl from the others, who are cross.
    virtual void AllEndMeal(bool force) = 0;
    /// Lets it be carried without falling.
    virtual void ReleaseRigidbody() = 0;

    bool isInter = false;  ///< one pet brought it to another
    bool isTake = false;   ///< a pet carries it

protected:
    ~PetBowl() = default;
};

/// A handle to a bowl, which reads as null once the bowl is gone.
class BowlRef {
public:
    BowlRef() = default;
    BowlRef(std::nullptr_t) {}
    template <class T>
    requires std::derived_from<T, PetItem> && std::derived_from<T, PetBowl> BowlRef(T* bowl) : item(bowl), bowl(bowl) {}
    template <class T>
    BowlRef(const Ref<T>& bowl) : BowlRef(bowl.Get()) {}
    /// The bowl on a node, if it has one.
    static BowlRef On(const Node& node) {
        const Ref<PetItem> found = node.GetComponent<PetItem>();
        return BowlRef(found, dynamic_cast<PetBowl*>(found.Get()));
    }

    explicit operator bool() const { return static_cast<bool>(item); }
    PetBowl* operator->() const {
        item.operator->();  // throws once the bowl is gone
        return bowl;
    }
    /// The item that the bowl is.
    const Ref<PetItem>& Item() const { return item; }
    friend bool operator==(const BowlRef& a, const BowlRef& b) { return a.item == b.item; }

private:
    BowlRef(Ref<PetItem> found, PetBowl* bowl) : item(bowl ? found : nullptr), bowl(bowl) {}

    Ref<PetItem> item;
    PetBowl* bowl = nullptr;
};

/// A placed piece of furniture or a yard toy as the dogs see it: one pet at a time lies on it or plays with it.
class PetFurniture : public ItemBaseFG {
public:
    /// Rocks it, as a pet that jumps onto it does.
    virtual void ShakeItem() = 0;
    /// A pet has stopped playing with the yard toy.
    virtual void PlayToyAIReset() = 0;

    Ref<NNPetAI> tarPet;  ///< the pet on it
};

}  // namespace tamsel
