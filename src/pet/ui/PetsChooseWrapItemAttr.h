// The carousel of the first-pet choice: one breed at a time as a live dog, its name on a hanging board.
#pragma once

#include <functional>
#include <vector>

#include "ui/TsBaseUI.h"
#include "ui/TsUIWrapContent.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class NNPetAI;

/// The breed that the player chose.
class PetsChooseItemData final : public TsWrapItemData {
public:
    int type = 0;
};

/// The place in the scene under which the chosen dog stands.
class PetsChooseItem final : public TsBaseUI {
public:
    void Bind(Binder& bind) override;

    Ref<Node> petsParent;
};

class PetsChooseWrapItemAttr final : public TsBaseUI {
public:
    using AdoptCallback = std::function<void(const Ptr<PetsChooseItemData>&)>;

    void Bind(Binder& bind) override;

    /// Shows the breed at `curSel` as a dog, with its name and description.
    void Fresh();
    /// The texts only.
    void FreshDes();
    void OnClickLeftArrow();
    void OnClickRightArrow();
    /// Lets the board swing in again for the same breed.
    void AddEffectToTheNameBoard();
    void OnClickAdopt();
    void OnSelected();
    void CheckArrow();
    void FreshLanguage() override;

    /// The dog on show, or null.
    Ref<Node> RotatePet() const { return rotatePet; }
    Ref<NNPetAI> Ai() const { return ai; }
    int CurSel() const { return curSel; }
    const std::vector<int>& PetsIdArr() const { return petsIdArr; }

    Ptr<PetsChooseItemData> data;
    /// Hears the choice. Set by the window.
    AdoptCallback call;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void Step(int by);
    Routine FreshAtEndOfFrame();
    void MoveBoard(float y);
    bool MoveLeg(float y, float target, bool rising);

    Ref<Label> labelName, labelAdopt, lbDesc;
    Ref<Node> petsParent, petsItem, leftArrow, rightArrow, rotatePet, topSpriteObj;
    Ref<Sprite> spriteLeftRope, spriteRightRope;
    Ref<NNPetAI> ai;

    int curSel = 0;
    std::vector<int> petsIdArr{1, 2, 3, 4, 10, 11, 17};
    float initPosY = 100, firstPointY = -140, secondPointY = -40, lastPointY = -63;
    bool bStartMove = false;
    int step = 1;
};

}  // namespace tamsel
