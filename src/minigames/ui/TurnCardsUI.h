// Turn cards: six cards dealt face up, up to three set aside at a price, the rest shuffled face down, one picked.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class BaseDto;

/// One card: its back, its face with the item's picture, and the button that sets it aside or takes it back.
class TurnCardsItem final : public TsBaseUI {
public:
    void Bind(Binder& bind) override;

    /// Face up, in play, with the item's picture.
    void Init(const std::string& id);
    void SetItem(const std::string& id);
    /// 1 turns the back over to the face, 2 the face to the back; only a card in play.
    void TurnOverCard(int direction);
    void SetButton(bool shown);
    /// A card in play may be picked.
    void SetPickable(bool on);
    void Move(Vec3 from, Vec3 to, float seconds);
    Routine Shake(Vec3 place);
    Routine PlaySelectAnim();
    void LeavePlay() { isValid = false; }
    bool IsValid() const { return isValid; }
    const std::string& ItemId() const { return itemId; }

    Ref<Sprite> bgForward, bgBack;
    Ref<Picture> item;
    Ref<Node> itemParent, flagAbandon, mLight;
    Ref<Button> btn;

private:
    void OnBtnClick();
    void OnCardSelect();
    void DoAbandon();
    void DoRecover();
    void ShowAside(bool aside);
    Routine Turn(Ref<Node> from, Ref<Node> to);

    bool isValid = true;
    bool isAside = false;
    std::string itemId;
};

class TurnCardsUI final : public TsWindow<TurnCardsUI> {
public:
    /// The card places, left to right, in window units.
    static const std::vector<Vec3> cardsPos;

    static void OpenUI();
    void Bind(Binder& bind) override;
    void CloseUI();

    /// The price of the cards set aside, as it stands.
    void SetCost(int gold, int bone);
    void PlaySelectAnim(TurnCardsItem& card);

    Ref<Label> labelTips, labelSpendGold, labelSpendBones, labelTips2;
    Ref<Button> btnStart;
    Ref<Node> tips;
    std::vector<Ref<TurnCardsItem>> cardItems;

private:
    void Start() override;
    void OnDestroy() override;
    void SendGetItemMsg();
    bool SendTurnCardsMsg();
    void GetItemCallBack(BaseDto& dto);
    void AwardCallBack(BaseDto& dto);
    Routine Deal();
    void OnClickStart();
    void OnClickOK();
    void OnClickCancel();
    void ShowSpendTips();
    void OnStart();
    Routine Shuffle();
    Routine RevealRest();
    void SetCanClose();
    void LetPick();
    void Refused(const BaseDto& dto);

    bool isCanClose = false;
    bool shuffled = false;
    bool awarded = false;
};

}  // namespace tamsel
