// Puts clothes on pets and takes them off, and merges the meshes so that a pet draws in a few calls.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/Engine.h"
#include "engine/scene/Node.h"

namespace engine {
class SkinnedMeshRenderer;
}  // namespace engine

namespace tamsel {

class BagItem;
class StdItem;

/// The items that were asked for, also those that this took off, and all that came off.
using DressCallBackDelegate =
    std::function<void(const std::vector<Ptr<BagItem>>& putOn, const std::vector<Ptr<BagItem>>& takeOff)>;

/// One worn garment.
struct ModelItem {
    std::vector<Ref<SkinnedMeshRenderer>> smr;  ///< One for each of its models; null where that is unknown.
    Ptr<BagItem> dressItem;
    std::string modelPart;  ///< The names of its models, which its other colours share.
    std::vector<Ref<Node>> particles;
};

/// By slot, which is the sub-type of a garment's item id.
using DressSlots = OrderedMap<int, ModelItem>;

/// Each garment's model is read when a pet first wears it. What a pet wears is kept on its model, and goes with it.
class PetDressMgr final : public Component {
public:
    using Items = std::vector<Ptr<BagItem>>;

    /// Made on first use; it outlasts scenes.
    static Ref<PetDressMgr> i();

    /// Puts each item on, in the place of whatever is in its way; one that is worn already comes off. `isCreate` starts
    /// from a bare pet.
    void HandleDressEvent(Node& pet, const Items& items, const DressCallBackDelegate& callBack, bool isCreate);
    /// The same for another player's pet, of whose clothes only the ids are known.
    void HandleDressEvent(Node& pet, const std::vector<std::string>& itemIds);
    void HandleDressEvent(Node& pet, const std::string& itemId, bool isCreate);
    /// For a pet that is only on show: nothing is recorded, and nothing comes off again.
    void HandleDressEvent(Node& pet, int petType, const std::vector<std::string>& itemIds);
    /// The caller combines the meshes afterwards.
    void HandleDressEvent(Node& pet, int petType, const std::string& itemId);

    /// Null for a pet that was never dressed.
    const DressSlots* GetPetDressInfo(const Node& pet) const;
    /// The model part worn in that slot; empty when none is.
    std::string WornPart(const Node& pet, int slot) const;
    /// Leaves the meshes apart.
    void GetOffAllDress(Node& pet);
    void ClearDressParticle(Node& pet);

    /// Shows the bare body, for a bath or after a bomb, and then the clothes again.
    void HidePetAllDress(Node& pet);
    void RecoverPetAllDress(Node& pet);

    /// Merges the body into one mesh and the garments into another. Eyes and fur stay apart.
    void CombineMeshes(Node& obj);
    /// Undoes that, so that parts can be changed.
    void PutOnDress(Node& pet);

private:
    void Awake() override;
    void HandleDressEvent(Node& pet, const Ptr<BagItem>& item, Items& getOff);
    void GetOffDress(Node& pet, int subType, Items& getOff);
    std::vector<Ref<SkinnedMeshRenderer>> BuildParts(Node& pet, const std::vector<std::string>& models) const;
    /// Null, and an error logged, if there is no such model.
    Ref<SkinnedMeshRenderer> BuildPart(Node& pet, const std::string& model) const;

    static inline Ref<PetDressMgr> instance;
};

}  // namespace tamsel
