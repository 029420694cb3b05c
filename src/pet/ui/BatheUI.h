// The bath: a pet is washed with a shampoo, rinsed with water and brushed, each step once the last is far enough.
#pragma once

#include <utility>
#include <vector>

#include "common/Hook.h"
#include "engine/core/Math.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace engine {
class ParticleSystem;
}

namespace tamsel {

class BagItem;
class BasePetScript;

class BatheUI final : public TsWindow<BatheUI, UILayerDef::FullScreenLayer> {
public:
    /// Puts the selected pet in the bath.
    static void OpenUI();
    /// The model of the pet in the bath.
    static inline Ref<Node> bathPet;

    // The bag, from which the tools are taken, answers these.

    static inline Hook<void()> OpenBag, CloseBag;
    static inline Hook<bool()> IsBagShown;

    void Bind(Binder& bind) override;

    // The three steps, as their buttons choose them.
    void Wash();
    void Water();
    void Brush();
    /// Opens the bag for another shampoo or brush.
    void ChangeFoam();
    void ChangeBrush();
    /// A shampoo or brush from the bag, or one just bought.
    void OnSelectBathItem(const Ptr<BagItem>& item);
    /// An open bath takes a shampoo or a brush that has just been bought.
    static void TakeBought(const Ptr<BagItem>& item);

    // A finger on the pet starts and ends the chosen step; while rinsing, the jet follows it.
    void CallToBathe();
    void StopBathe();
    void UpdateBathWaterPosition(float x, float y);
    /// A finger's effects: the foam grows while washing and thins while rinsing or brushing; brushing sparks.
    void OnRubStart();
    void OnRub(Vec2 screenPoint);
    void OnRubEnd();
    /// A finger rubbing the dog in the bath, `first` as it touches: the chosen step goes on where it rubs, once one is
    /// chosen.
    static void RubInBath(Vec2 finger, bool first);
    /// The finger has left the dog.
    static void EndBathRub();

    // Bars, texts and tool slots. The pet's script calls these when a step is done.
    void UpdateCleanState(BasePetScript& pet);
    void UpdateWaterState(BasePetScript& pet);
    void UpdateBrushState(BasePetScript& pet);
    void ChangeLabel();
    /// The tool in use has run out.
    void BathItemEmpty(const Ptr<BagItem>& item);

    void OnClickOneKeyClean();
    /// Reports the bath and takes the pet out.
    void CloseUI();

    bool IsWashDone() const { return isWashDone; }
    bool IsWaterDone() const { return isWaterDone; }
    bool IsBrushDone() const { return isBrushDone; }
    void SetWashDone();
    void SetWaterDone();
    void SetBrushDone();
    bool IsWash() const { return isWash; }
    bool IsWater() const { return isWater; }
    bool IsBrush() const { return isBrush; }
    bool IsCallingToBath() const { return isCallingToBath; }
    /// 1 to 3, or 0 with no step chosen.
    int Step() const;

    // Whether the window waits for a shampoo or a brush from the bag.
    bool isAddShampoo = false, isAddHairBrush = false;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void GC() override { CloseUI(); }

    void InitBathPet(Ref<Node> pet);
    void CheckBathItem();
    bool CheckStepCondition(int step) const;
    bool Choosing(bool chosen);
    void ChooseStep(int step);
    void OfferShop(const std::string& text);
    void WaitForTool(bool shampoo);
    void Take(const Ptr<BagItem>& item, bool shampoo);
    void OnBtnClick(Node& button);
    void DoSwitchPet();
    void OneKeyClean();
    /// `wasWashing`: whether the wash step was chosen before the bones were spent.
    void OneKeyCleaned(BaseDto& dto, bool wasWashing);
    Routine EndOneKeyClean(int exp);
    void StopFoam();
    void SetStepBar(float progress, const std::string& text, const std::string& flag);
    void ShowTool(const Ref<Picture>& icon, const Ref<Node>& emptyMark, const Ptr<BagItem>& item);
    void DropEffects();
    float Missing() const;
    void RinseFoam();
    void ShowNextStep();
    void ShowOneKey();
    static void ShowHud(bool bathing);

    Ref<BasePetScript> petScript;
    int reducedClean = 0;
    Ptr<BagItem> shampooItem, brushItem, currentItem;
    std::vector<std::pair<std::string, uint64_t>> usedItemList;
    bool isWash = false, isWater = false, isBrush = false;
    bool isWashDone = false, isWaterDone = false, isBrushDone = false;
    bool isCallingToBath = false, hasPlayWash = false;
    float timer = 0;

    Ref<Button> btnSwitchPet, btnChangeFoam, btnChangeBrush, btnExit, btnOneKey;
    Ref<Node> flagWash, flagWater, flagBrush, flagWashEmpty, flagBrushEmpty;
    Ref<Picture> sprShampoo, sprHairBrush;
    Ref<Sprite> sprWater, sprThumb, subSprThumb, sprStepFlag;
    Ref<Node> subThumb, barPanel, toolPanel;
    Ref<Label> lblInfo;

    Ref<Node> partcleParent;
    Ref<ParticleSystem> partcle, partclePao, particleFog, particleWater, particleSpark;
};

}  // namespace tamsel
