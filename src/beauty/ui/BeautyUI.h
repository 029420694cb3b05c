// The contest's window over the contest street: the sign-up with the choice of a dog, the rules, the rank list, the
// player's vote records, the sliding find panel, and the way back to the street. It holds the card of the entry in
// front of the dog, submits the contest's requests to its manager and shows their replies, and fills the pages in
// front of a number that a find jumped to.
#pragma once

#include <string_view>

#include "beauty/BeautyMgr.h"
#include "common/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "ui/TsWindow.h"
#include "ui/UIState.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class BaseDto;
class BeautyData;
class BeautyInfoAttr;
class BeautyPetWrapItem;
class BeautyWrapItem;
class BeatyVoteWrapItem;
class PetData;
class TsUIWrapContent;

class BeautyUI final : public TsWindow<BeautyUI, UILayerDef::BottomLayer> {
public:
    static constexpr float fDuraFind = 0.2f;
    static constexpr Vec3 vFindStart{-330, -20, 0}, vFindEnd{10, -20, 0};
    /// The width of the design that the card's offsets are measured in, halved.
    static constexpr float HalfDesignWidth = 512;

    /// Opens it over the contest street, with the head-up display down to the player's bar.
    static void OpenUI();
    /// Closes it, if it is open, and gives the head-up display back.
    static void CloseUI();

    void Bind(Binder& bind) override;
    void FreshLanguage() override;

    // The card

    void ShowBeautyInfo(int no, const Ptr<BeautyData>& data, float offsetX);
    void ShowBeautyInfo(int no, const Ptr<BeautyData>& data, Vec3 vec);
    void HideBeautyInfo();
    static float GetScreenPosX(float offsetX) { return offsetX - HalfDesignWidth; }
    void SetScreenPos(float offsetX);

    // Requests

    void SendGetMsg(int id);
    void SendGetRankInfoMsg(int id);
    void SendGetVoteInfoMsg();
    void SendSignUpMsg(const Ptr<PetData>& petData);
    /// Every reply of the contest comes here.
    void BeautyUICallBack(BaseDto& dto);

    // The find panel

    void DoOpenFind(bool bOpen);
    void OnFindTweenFinish();
    void CloseFindBtn();
    void FindFinish();
    void DoFind(std::string_view text);
    void DoRealFind(int no);
    void DoRand();

    // The panels

    void OnBtnClick(Node& obj);
    void OnMouseOver(Node& obj);
    void OnMouseOut();
    void ShowRank(bool bShow);
    void DoRegister();
    void ChoosePet(BeautyPetWrapItem& row);
    void SelectItem(BeautyWrapItem& row);
    void CheckItem(BeautyWrapItem& row);
    void ClickVoteWrapItem(BeatyVoteWrapItem& row);
    void UpdateList();

    Ref<Button> mBtnRegister, mBtnRule, mBtnRank, m_BtnVoteInfo, mBtnReturn;
    Ref<Node> m_gBeautyInfo;
    Ref<BeautyInfoAttr> mBeautyInfoAttr;
    Ref<Node> m_gFind;
    Ref<Button> m_BtnFind, m_BtnCloseFind, m_BtnRand;
    Ref<TextInput> m_InputFind;
    UIState m_FindState = UIState::Close;
    int findId = 0;

    Ref<Node> rankPanel;
    Ref<Button> btnCloseRank;
    Ref<TsUIWrapContent> wrapContent;
    Ref<BeautyWrapItem> selectedItem;
    bool isCanToEndUpdate = true;
    Ref<Label> lblTopicTips, lblRankNO, lblSignUpNO, lblUserName, lblTickets;

    Ref<Node> rulePanel;
    Ref<Button> btnRuleOK;
    Ref<Label> lblRule, lblRuleText;

    Ref<Node> applyPanel;
    Ref<Button> btnApplyClose, btnApplyOK;
    Ref<Label> lblApplyTop, lblApplyMiddle;
    Ref<TsUIWrapContent> petWrapContent;
    Ref<BeautyPetWrapItem> selectedPetItem;

    Ref<Node> voteInfoPanel;
    Ref<Button> voteInfoBtnClose;
    Ref<Button> tabMyVoteInfo, tabOthersVoteInfo;
    Ref<TsUIWrapContent> voteInfoContent;
    /// Says that the tab shown holds no votes.
    Ref<Node> voteInfoEmpty;
    Ref<Label> lblVoteInfoEmpty;
    Ref<BeatyVoteWrapItem> voteWrapItem;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void InitUI();
    void ShowPanel(const Ref<Node>& panel);
    void ClosePanel(const Ref<Node>& panel);
    void SlideFind(Vec3 from, Vec3 to);
    void ApplyOK();
    /// Says why the dog cannot enter; false when it can.
    static bool TellRefusal(BeautyMgr::SignUpVerdict verdict);
    void PreSignUpMsg();
    void ShowVoteTab(bool mine);
    void ToEndUpdateCallBack();
    void Return();
    void AfterVote(BaseDto& dto);
    void AfterGet();
    Routine CheckData(int no);

    Ptr<PetData> chosenPet;
};

}  // namespace tamsel
