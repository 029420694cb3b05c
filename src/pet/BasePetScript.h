// Sits on every pet's model and keeps its care values moving: their slow fall, meals, stroking, baths and soot.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "common/Engine.h"
#include "common/Hook.h"
#include "petai/Petai.h"
#include "world/pet/PetConst.h"

namespace engine {
class Material;
}

namespace tamsel {

class BagItem;
class NNPetAI;
class PetData;

using Materials = std::vector<Ptr<Material>>;

/// The steps of a bath.
namespace BathStep {
enum : int { None, Wash, Rinse, Brush };
}

/// A model that was built from a breed alone has no record, and takes no care.
class BasePetScript final : public PetBody {
public:
    /// The seconds in which food, water and cleanliness fall by one.
    static constexpr int interval = 120;

    /// Picks the pet that may show its needs. The root object advances it ten times a second.
    static inline int showIdx = 0;
    static void AdvanceShowIdx() { showIdx = showIdx < 6000 ? showIdx + 1 : 0; }

    /// The record of a pet's model, or null.
    static Ptr<PetData> RecordOf(const Node& model);

    // What pops out of a pet to be picked up from the floor: coins, experience for it and its owner, care hearts.
    static inline Hook<void(int coins, Ref<Node> from, CoinSource source)> DropCoins;
    static inline Hook<void(int exp, Ref<Node> pet, int petId)> DropExperience;
    static inline Hook<void(int hearts, Ref<Node> from)> DropHearts;
    /// Cheering a pet up during an activity has earned its item; the activities answer.
    static inline Hook<void(const PetData& pet)> ActPointEarned;

    // Care. A start ends whatever was going on before. `food` and `water` are what the pot holds.

    void StartEating(const Ptr<BagItem>& food) override { StartMeal(food, false); }
    void EndEat() override;
    void StartDrinking(const Ptr<BagItem>& water) override { StartMeal(water, true); }
    void EndDrink() override;
    void StartTouch() override;
    void EndTouch() override;
    /// Starts the healing sleep if all needs are met.
    void EndDo();
    /// A pet is no happier than its other needs allow. Tells whether that lowered its mood.
    static bool CheckEmotionState(PetData& pet);
    /// During an activity, cheering a pet up may earn its item.
    void CreateActPoint(const PetData& pet);
    /// Refreshes the head-up display's panel if it shows this pet.
    void UpdateStates();
    void AutoReduceProp();
    void CheckAndShowState();

    // The bath (BasePetScriptBath.cpp).

    /// Undresses the pet and shows its dirt. Gives the cleanliness that is missing.
    int SetReducedClean();
    /// `currentItem` is null for water.
    void StartBathing(int step, const Ptr<BagItem>& currentItem);
    void EndBathing(int step, bool isSendMsg);
    void RecoverClean();
    /// The material whose "_DirtyAlpha" shows the dirt.
    Ptr<Material> CleanMat() const { return mPetMaterials.empty() ? nullptr : mPetMaterials.front(); }

    // The soot that a bomb leaves (BasePetScriptBath.cpp).

    void SetToBomed();
    void RecoverBome();

    Materials mPetMaterials;  ///< Shared by all parts of the body.
    std::vector<Materials> mPetFurMaterials;

private:
    struct SavedLook {
        float blend = 0, mask = 0;
    };

    void Awake() override;
    void Start() override;

    void UpdateProp();
    void CheckHealed();
    void CheckDroppings();
    void EndPee();

    void StartMeal(const Ptr<BagItem>& item, bool isWater);
    void EndMeal();
    /// Counts a meal under way for the tasks, once.
    void CountMeal();
    void StartLoop(Routine loop);
    Routine DoCare(AttributeType behaviour, int addedVal);
    void CheckLoveHeart();
    /// Plays the sound of the second, and tells whether the pet has had enough.
    bool CheckFull(AttributeType behaviour);
    void DropRewards(AttributeType behaviour);
    void RememberValues();
    void DropExp(int exp);
    void ShowCareItem(AttributeType behaviour);

    Routine DoBathe(int step, int addedVal);
    bool IsStepDone(int step) const;
    void FinishStep(int step);
    void ShowDirt();

    Ref<NNPetAI> m_ai;
    RoutineHandle careLoop;
    int m_timer = 0;     ///< The seconds of this action.
    int yieldCount = 0;  ///< The seconds of care since the last stroking began.
    int addedTouchValue = 0;
    bool isDrinking = false;                        ///< The meal is in a water pot, whatever needs it serves.
    bool inMeal = false;                            ///< From the start of a meal to its end.
    int tempEat = 0, tempDrink = 0, tempClean = 0;  ///< The values at the last reward.
    double preChkShitTime = 0;

    int reducedClean = 0;  ///< What was missing when the bath began.
    float startDirty = 0, dirtySetp = 0;
    std::optional<SavedLook> beforeBomb;
};

}  // namespace tamsel
