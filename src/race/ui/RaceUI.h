// The race window, the player's only interface while the race scene is shown: the four ways to race, the promotion
// stages, the field of racers, the bet, the countdown and the start tap, the clock or the distance with what has been
// collected, the results and awards, and the rankings of endless distances.
#pragma once

#include <array>
#include <vector>

#include "common/Engine.h"
#include "common/Hook.h"
#include "engine/scene/Routine.h"
#include "race/RaceConst.h"
#include "race/RaceData.h"
#include "ui/TsWindow.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class RacerItem;
class TsUIWrapContent;

class RaceUI final : public TsWindow<RaceUI, UILayerDef::BottomLayer> {
public:
    static constexpr Vec3 frdRankVisiblePos{0, 83, 0}, frdRankInvisiblePos{0, -83, 0};
    static constexpr Vec3 promotionHidden{0, -90, 0}, promotionShown{0, -252, 0};
    /// The x of the place beside the cup; the endless race's result centres it.
    static constexpr float rankBesideCupX = 82;

    /// Opens over the race scene and hides the head-up display and the street's panel.
    static void OpenUI();
    static void CloseUI();

    void Bind(Binder& bind) override;
    void FreshLanguage() override;

    /// The kind of race chosen, as the race's model keeps it.
    static RaceType SelectedType();

    /// A friend for the challenge: the first empty slot, unless a slot holds that player already.
    void SetRacerData(const RandomRacerData& data);
    /// A friend's dogs have come after a tap on his row: his dog joins the challenge, if one came.
    static void TakeFriendRacer(const Ptr<UserData>& user);
    /// The street panel's friend list, where the challenge picks its friends, shown and closed again.
    static inline Hook<void()> OpenFrdUI, CloseFrdUI;
    /// The slot to bet on.
    void ChoosePlayer(int slot);
    /// Back to the choice of a race, with fresh counts.
    void RaceAgain();

    /// "1:5:25s" for 65.25 s.
    static std::string RaceTimeText(float seconds);
    /// "12.34m": cut after the second decimal.
    static std::string RaceLengthText(float metres);
    /// The decimal text of `value` cut after so many places, without trailing zeros: 12.3456 to 2 is "12.34".
    static std::string CutDecimals(float value, int decimals);

    // The controls

    Ref<Button> btnBack;
    Ref<Node> options;
    Ref<Button> opt1, opt2, opt3, opt4;
    Ref<Node> promotionDes;
    Ref<Label> lblPromotionDes;
    Ref<Button> btnStage1, btnStage2, btnStage3, btnStage4;
    Ref<Node> tips;
    Ref<Button> btnLeft, btnRight, btnCloseTips;
    Ref<Node> racersPanel;
    Ref<Label> lblRaceType;
    std::vector<Ref<RacerItem>> racers;
    Ref<Button> btnRacersOK, btnRacersClose;
    Ref<Node> betPanel;
    Ref<Button> btnBetOK, btnMax, btnMin, btnBones, btnCoin;
    std::vector<Ref<Button>> btnAdd, btnMinus;
    std::vector<Ref<Label>> betAmount;
    Ref<Sprite> sprFlagBone, sprFlagCoin, sprTabBoneBg, sprTabGoldBg;
    Ref<Button> btnReady;
    /// How a race is run, beside the ready button of a race against others.
    Ref<Node> readyHint;
    Ref<Sprite> sprCount, sprGo;
    Ref<Node> topState, record, moneyData, energyData;
    Ref<Label> lblTopState, lblRecord, lblCoinNum, lblBoneNum, lblEnergyNum;
    Ref<Node> resultPanel;
    Ref<Sprite> sprCup, sprFail, expFlag;
    Ref<Label> lblRank, lblReusltDes, lblGoldAward, lblExpAward;
    Ref<Node> awardList, objGoldAward, objExpAward;
    Ref<Button> btnResultOK, btnAllRank, btnAgain;
    Ref<Node> objFrdRank;
    Ref<TsUIWrapContent> frdWrapContent, allWrapContent;
    /// What the friends' bests show while nobody has one.
    Ref<Node> frdRankEmpty;
    Ref<Node> panelAllRank;
    Ref<Button> btnRankClose, btnRankJump;
    Ref<TextInput> jumpDes;

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void Init();
    void OnBtnClick(Node& control);
    void OnBtnBet(Node& control);
    bool IsClicked(const Ref<Button>& button, const Node& control) const;
    void OnChallenge();
    void OnPromotion();
    void OnHurdles();
    void OnRacersOK();
    void OnRacersClose();
    void OnRankJump();
    void ShowOptions();
    void ClearSlots();
    std::vector<RandomRacerData> SlotRacers() const;
    void PrepareRace();
    void ShowReady(bool shown);
    void PlaceRank(float x);

    void RefrashPromotionDes();
    void SetStageBtn(const Ref<Button>& button, bool open);
    void ShowPromotionDes();
    void PutPromotionBack();
    void InitRacersPanel(RaceType kind);
    void ShowFilledSlots();
    void SetRaceType(RaceType kind);
    void InitBetPanel();
    /// The bet's currency tab and its amount, as the model holds them.
    void ShowBet();

    Routine DoReady();
    /// The bet race's countdown, or back to the choice when the race could not be planned.
    void ShowBetRacePlanned(bool planned);
    void UpdateRaceTime(float seconds);
    void UpdateRaceLength(float metres);
    void UpdateRecord(float metres);
    void SetMoneyState();
    void DoRaceEnd(int place, int racerCount);
    void DoHurdleRaceEnd();
    void DoBetRaceEnd();
    Routine ShowResultPanel(float delay, bool isWin);
    void ShowFrdRankList(bool show);
    Routine HideFrdRank();

    void SendRaceInitMsg();
    void SendRaceResultMsg(int place);
    void SendGetRankMsg(int rankType);
    void SendBetRaceMsg(int slot);
    void SendHurdleRaceMsg(bool isWin);
    /// The day's counts have come: the choice of a race, with the endless race's record.
    void ShowCounts(BaseDto& reply);
    /// A ranking has come: the whole one or the friends'.
    void ShowRanking(BaseDto& reply);
    /// The bet's answer: the race starts, or is given up back to the choice.
    void TakeBetReply(BaseDto& reply);
    /// The endless race's answer: a new best shows its rank, and the result panel comes up.
    void ShowHurdleRank(bool isWin);
};

}  // namespace tamsel
