// What a food bowl and a water bowl share. Put down on the floor, a bowl calls a pet to it; while pets eat the pet
// care draws its amount down, and the bowl shows what is left by the height of its food or water.
#pragma once

#include <string>
#include <vector>

#include "items/ItemBase.h"

namespace engine {
class Rigidbody;
}

namespace tamsel {

class Bowl : public ItemBase, public PetBowl {
public:
    bool CallOnFingerDown(const FingerEvent&) override;
    bool CallOnFingerUp() override;
    bool CallOnDragStart(const DragGesture& gesture) override;
    bool CallOnDrag(const DragGesture& gesture, Vec3 worldPoint) override;
    void CallGC(bool manual) override;
    void UpdateItemSurplusStage() override;
    /// Lands the bowl, and calls a pet when it has landed on the floor.
    void OnTriggerEnter(Collider& other) override;

    void AddPet(const Ref<NNPetAI>& pet) override;
    void RemovePet(const Ref<NNPetAI>& pet) override;
    const std::vector<Ref<NNPetAI>>& GetPets() const override { return mPets; }

    void ReleaseRigidbody() override;
    void RevertRigidbody();
    /// Falls straight down.
    void OnDrop();

    bool IsTrigger() const;
    void SetIsTrigger(bool on);

    /// The height scale of the contents for `num` units left of a pack of `buyAddNum`.
    static float FillScale(int num, int buyAddNum, float min, float max);

    Ref<Node> pod();
    /// The food or water mesh.
    Ref<Node> contents();

    std::vector<Ref<NNPetAI>> mPets;
    float maxScaleY = 1, minScaleY = 0.6f;

protected:
    void Start() override;

    /// Starts every pet of the list at this bowl; whether any started.
    bool AllStart();
    /// Ends every pet's meal; `force` when one pet takes the bowl from the others, who are cross.
    void AllEnd(bool force);

    virtual const char* LandSound() const = 0;
    virtual const char* ContentsName() const = 0;
    virtual const char* OtherContentsName() const = 0;
    virtual bool LandsInPark(const Node& other) const = 0;
    virtual void CallPet() = 0;
    virtual void StartPet(NNPetAI& pet) = 0;
    virtual void EndPet(NNPetAI& pet) = 0;
    virtual Vec3 ContentsScale(float s) const = 0;
    /// Where it stands once it has landed at the floor's height.
    virtual void SettleAt(Vec3 /*worldPosition*/) {}

private:
    Ref<Rigidbody> Body() const;
    void SetUpright(bool solid);
    void PruneGone();

    Ref<Node> podTf, contentsTf;
};

class FoodPot final : public Bowl {
public:
    std::string GetKey() override { return "food"; }
    bool IsWater() const override { return false; }
    bool AllStartEat();
    void AllEndEat(bool force);
    bool AllStartMeal() override { return AllStartEat(); }
    void AllEndMeal(bool force) override { AllEndEat(force); }
    Ref<Node> food() { return contents(); }

private:
    const char* LandSound() const override { return "Audio/Sound/lay_down_food"; }
    const char* ContentsName() const override { return "food"; }
    const char* OtherContentsName() const override { return "water"; }
    bool LandsInPark(const Node& other) const override;
    void CallPet() override;
    void StartPet(NNPetAI& pet) override;
    void EndPet(NNPetAI& pet) override;
    Vec3 ContentsScale(float s) const override;
    void SettleAt(Vec3 worldPosition) override;
};

class WaterPot final : public Bowl {
public:
    std::string GetKey() override { return "water"; }
    bool CallOnDragStart(const DragGesture& gesture) override;
    bool IsWater() const override { return true; }
    bool AllStartDrink();
    void AllEndDrink(bool force);
    bool AllStartMeal() override { return AllStartDrink(); }
    void AllEndMeal(bool force) override { AllEndDrink(force); }
    Ref<Node> water() { return contents(); }

private:
    const char* LandSound() const override { return "Audio/Sound/lay_down_water"; }
    const char* ContentsName() const override { return "water"; }
    const char* OtherContentsName() const override { return "food"; }
    bool LandsInPark(const Node&) const override { return true; }
    void CallPet() override;
    void StartPet(NNPetAI& pet) override;
    void EndPet(NNPetAI& pet) override;
    Vec3 ContentsScale(float s) const override { return {1, s, 1}; }
};

}  // namespace tamsel
