// The charm show's window over the stage: the bag to dress the dog, the switch between the player's dogs, the score
// button with its confirmation, the result with its grade, the sliding ranking with the player's best and rank, the
// full ranking with its pages, a jump to a rank and rows from which to look at a dog or visit its house, and the way
// back to the street.
#pragma once

#include <string>
#include <vector>

#include "beauty/charm/CharmData.h"
#include "beauty/charm/CharmProtocol.h"
#include "ui/TsUIWrapContent.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class FlashEffect;
class ShowTimeUI;

/// One row of the ranking: rank, name, points and house plate, with the buttons to look at the dog or visit.
class CharmWrapItem final : public TsWrapItemAttr {
public:
    static constexpr Color labelColor{112 / 255.f, 60 / 255.f, 2 / 255.f, 1};

    void Bind(Binder& bind) override;
    void SetData(const Ptr<TsWrapItemData>& data, int realIdx) override;
    /// The top-ten rows show their place in the list, `nIndex`.
    void SetData(const Ptr<CharmWrapItemData>& data, int realIdx, int nIndex);
    void SetBtnState(bool isShow);

    Ref<Label> id, userName, userPoints, plateNO, lblCheck, lblVisit;
    Ref<Button> btnCheck, btnVisit;
    Ref<Node> btns;
    Ptr<CharmWrapItemData> itemData;

private:
    void Awake() override;
    void OnBtnClick(Node& control);
    void DoVisit();
};

class ShowTimeUI final : public TsWindow<ShowTimeUI, UILayerDef::FullScreenLayer> {
public:
    static constexpr Vec3 rankListVisiblePos{-198, 50, 0}, rankListHideStartPos{202, 50, 0};
    static constexpr Color RankBrown{112 / 255.f, 60 / 255.f, 2 / 255.f, 1};
    /// The ranking tab's arrow: to pull the ranking in, and to push it out again.
    static constexpr char ArrowIn[] = "Charm/arrow", ArrowOut[] = "Charm/arrow_right";
    /// Ranks beyond this show as far away.
    static constexpr int ShownRanks = 1000;
    /// The result comes with this many flashes.
    static constexpr int ResultFlashes = 8;

    /// The stage has opened.
    static void OpenShowTimeUI();
    /// The stage is gone: the menu and the head-up display come back.
    static void CloseShowTimeUI();
    /// The grade of a score.
    static const char* GradeSprite(int score);
    /// The colour of the new rank on the result: worse red, better or first green, else brown.
    static Color NewRankColor(int oldRank, int newRank);

    void Bind(Binder& bind) override;

    void SendRefrashMsg(int rank);
    void SendGetScoreMsg(int score, const std::string& cloth, const Ptr<PetData>& currentPet);
    void JumpToRank(int rank);
    void UpdateList(const PetPrimpMgr::RankList& list);
    void SelectMoreItem(CharmWrapItem& row);
    void HideSelectItem();
    void OnBtnClick(Node& control);
    void FreshLanguage() override;

    Ref<Label> topic, infoTopic, infoRank, infoId, infoUserName, points, myRank, myRanking, jumpTo, myPoint, myPointNum,
        getMore, lblTopTen, getScore, topTheme, lblBtnResultOK, lblTotalPoints, lblRankInfo, lblRankNew;
    /// The theme again, over the full ranking.
    Ref<Label> infoTheme;
    Ref<TextInput> jumpDes;
    Ref<TsUIWrapContent> wrapContent;
    Ref<Node> rankList, rankInfo, panelResult;
    Ref<Button> btnTopTen, btnGetScore, btnGetMoreInfo, btnSwitchPet, btnExit, btnOpenBag, btnCloseInfo, btnJump,
        btnResultOK;
    Ref<Sprite> sprArrow, sprStage;
    Ref<FlashEffect> flash;
    std::vector<Ref<CharmWrapItem>> topTenItem;
    Ref<CharmWrapItem> selectedMoreItem;
    bool isRankingVisible = false;
    /// The controls hid an open bag.
    bool bagHidden = false;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShowTimeUICallBack(BaseDto& dto);
    void ToEndUpdateCallBack();
    void SetUI(bool visible);
    void SetBottomUI(bool visible);
    void SetBagUI(bool visible);
    void SetSwitchBtnState();
    void MoveRankList();
    void DoSwitchPet();
    void ConfirmScore();
    void StartGetScore();
    void SetResultPanel(const CharmResult& result);
    void DoJump();
    void ShowMyRanking(int rank);
};

}  // namespace tamsel
