/*
 * Runs the race window from the choice of a race through the racer slots, the bet, the countdown
 * and the live readouts to the results. Button presses reach two handlers, which ask the race
 * manager for a verdict before they move on, and the chosen race kind is kept in the manager's
 * model. The slots are the field: `PrepareRace` reads them and hands them to the scene. The model
 * reports back through the events subscribed to in `Awake`, which redraw labels, start the bet
 * race's countdown and bring up the results. Between races `Init` hides the panels, and the choice
 * returns once the server's reply reaches `ShowCounts`.
 */
#include "race/ui/RaceUI.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "engine/input/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/Hud.h"
#include "game/StateManager.h"
#include "race/RaceMgr.h"
#include "race/scene/RaceScene.h"
#include "race/ui/RacerItem.h"
#include "street/Street.h"
#include "ui/TSTweenTool.h"
#include "ui/TsUIWrapContent.h"
#include "ui/WindowKit.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

namespace Keys = LocalLang::RACE;

// Tint of a promotion stage that is still closed. Colour parts run from 0 to 1, so 150 of 255
// becomes about 0.59.
constexpr Color ForbidColor{150 / 255.0f, 150 / 255.0f, 150 / 255.0f, 1};
/// The bet's digits, most significant first, as their buttons stand.
constexpr int Steps[] = {10000, 1000, 100, 10, 1};

// Can be null, so a caller that reads the purse or the power checks it first, as `Init` and
// `SetMoneyState` do.
Ptr<UserData> Me() {
    return UserMgr::i().MyUserData();
}

void Play(std::string_view sound) {
    AudioFactory::i()->PlaySound(sound);
}

/// What the player is told of a race manager's refusal.
std::string WhyNot(RaceVerdict verdict) {
    // There is no default case, so the compiler can warn when a new verdict is added without its
    // words. `Go` falls out of the switch to the empty text, which `Refused` never shows.
    switch (verdict) {
        case RaceVerdict::Go: break;
        case RaceVerdict::Tired: return Keys::RACE_TIPS_1;
        case RaceVerdict::NoPower: return Keys::RACE_NOT_ENOUGH_POWER;
        case RaceVerdict::ChallengesDone: return Keys::RACE_TIPS_6;
        case RaceVerdict::PromotionsDone: return Keys::RACE_TIPS_7;
        case RaceVerdict::HurdlesDone: return Keys::RACE_TIPS_3;
        case RaceVerdict::NoBones: return Keys::RACE_NOT_ENOUGH_BONE;
        case RaceVerdict::NoAmount: return Keys::RACE_TIPS_4;
        case RaceVerdict::NoSlot: return Keys::RACE_TIPS_5;
        case RaceVerdict::FewRacers: return Keys::RACE_NEED_MORE_RACERS;
    }
    return {};
}

/// Says why, unless the verdict is `Go`.
bool Refused(RaceVerdict verdict) {
    if (verdict == RaceVerdict::Go) return false;
    TipMgr::i().Alert(WhyNot(verdict));
    return true;
}

}  // namespace

REGISTER_COMPONENT(RaceUI);

// Hides the HUD's bars and menu, which `CloseUI` shows again, so the two have to be called in
// pairs.
void RaceUI::OpenUI() {
    AddUI();
    Hud::ShowBars(false);
    Hud::ShowMenu(false);
    StreetMgr::ClosePanel();
}

void RaceUI::CloseUI() {
    StreetMgr::ClosePanel();
    RemoveUI();
    Hud::ShowBars(true);
    Hud::ShowMenu(true);
}

void RaceUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, btnBack, options, opt1, opt2, opt3, opt4, promotionDes, lblPromotionDes, btnStage1, btnStage2,
                btnStage3, btnStage4, tips, btnLeft, btnRight, btnCloseTips, racersPanel, lblRaceType, racers,
                btnRacersOK, btnRacersClose, betPanel, btnBetOK, btnMax, btnMin, btnBones, btnCoin, btnAdd, btnMinus,
                betAmount, sprFlagBone, sprFlagCoin, sprTabBoneBg, sprTabGoldBg, btnReady, readyHint, sprCount, sprGo,
                topState, record, moneyData, energyData, lblTopState, lblRecord, lblCoinNum, lblBoneNum, lblEnergyNum,
                resultPanel, sprCup, sprFail, expFlag, lblRank, lblReusltDes, lblGoldAward, lblExpAward, awardList,
                objGoldAward, objExpAward, btnResultOK, btnAllRank, btnAgain, objFrdRank, frdWrapContent, frdRankEmpty,
                allWrapContent, panelAllRank, btnRankClose, btnRankJump, jumpDes);
    // `OnBtnBet` serves the bet panel's buttons and `OnBtnClick` the rest. Each is given the
    // pressed node and finds out which button it was by comparing nodes.
    BIND_HANDLERS(bind, OnBtnClick, OnBtnBet);
}

void RaceUI::Awake() {
    // Slots count from 1 while the array counts from 0. The bet names its racer by this number, so
    // `ChoosePlayer` and `DoBetRaceEnd` index with slot − 1.
    for (std::size_t i = 0; i < racers.size(); ++i) racers[i]->slot = static_cast<int>(i) + 1;
    // The window does not poll the model for results or money: each event leads to the method that
    // redraws its part. A new readout belongs here, with its event, rather than in `Update`.
    RaceModel& race = RaceMgr::i().race;
    race.MoneyChanged.Add(this, [this] { SetMoneyState(); });
    race.ClockChanged.Add(this, [this](float seconds) { UpdateRaceTime(seconds); });
    race.LengthChanged.Add(this, [this](float metres) { UpdateRaceLength(metres); });
    race.FieldRaceEnded.Add(this, [this](int place, int count) { DoRaceEnd(place, count); });
    race.HurdleRaceEnded.Add(this, [this] { DoHurdleRaceEnd(); });
    race.BetRaceEnded.Add(this, [this] { DoBetRaceEnd(); });
    race.BetChanged.Add(this, [this] { ShowBet(); });
    race.BetRacePlanned.Add(this, [this](bool planned) { ShowBetRacePlanned(planned); });
}

void RaceUI::Start() {
    // `Init` leaves the options hidden, and the reply to the request sent last shows them, so no
    // race can be chosen before the server has answered.
    Init();
    FreshLanguage();
    SendRaceInitMsg();
}

void RaceUI::Init() {
    const Ptr<UserData> me = Me();
    ShowReady(false);
    for (Node* part : {&sprCount->GetNode(), options.Get(), tips.Get(), &sprGo->GetNode(), resultPanel.Get(),
                       &btnAllRank->GetNode(), topState.Get(), record.Get(), racersPanel.Get(), betPanel.Get(),
                       &btnAgain->GetNode(), moneyData.Get(), energyData.Get(), objFrdRank.Get(), panelAllRank.Get()})
        part->SetActive(false);
    // The new bet is given the player's present purse, or 0 of both currencies while there is no
    // user data.
    RaceMgr::i().race.NewBet(me ? me->moneyData->TotalBone() : 0, me ? me->moneyData->Gold() : 0);
    lblTopState->SetText("00");
    SetMoneyState();
    ClearSlots();
    // The endless race's result moves the rank label to x 0, so it has to be put back beside the
    // cup for the next race.
    PlaceRank(rankBesideCupX);
}

RaceType RaceUI::SelectedType() {
    return RaceMgr::i().race.SelectedType();
}

void RaceUI::PlaceRank(float x) {
    Node& rank = lblRank->GetNode();
    rank.SetLocalPosition({x, rank.LocalPosition().y, 0});
}

void RaceUI::FreshLanguage() {
    btnRacersOK->SetText(Keys::RACE_BTN_OK);
}

// Choosing a race

bool RaceUI::IsClicked(const Ref<Button>& button, const Node& control) const {
    // A button that is not bound matches nothing, so a missing reference only leaves its branch
    // untaken.
    return button && &button->GetNode() == &control;
}

void RaceUI::OnBtnClick(Node& control) {
    AudioFactory::i()->PlayBtnClickOk();
    const auto is = [&](const Ref<Button>& button) { return IsClicked(button, control); };
    if (is(opt1)) return OnChallenge();
    if (is(opt2)) return OnPromotion();
    if (is(opt3)) return OnHurdles();
    if (is(opt4)) return InitBetPanel();
    if (is(btnStage1)) return InitRacersPanel(RaceType::PROMOTIONPRIMARYRACE);
    if (is(btnStage2)) return InitRacersPanel(RaceType::PROMOTIONINTERMEDIATERACE);
    if (is(btnStage3)) return InitRacersPanel(RaceType::PROMOTIONADVANCEDRACE);
    if (is(btnStage4)) return InitRacersPanel(RaceType::PROMOTIONPROFESSIONRACE);
    // Closing the endless race's tips and pressing their right button do the same: back to the
    // choice, with the race kind reset.
    if (is(btnCloseTips) || is(btnRight)) {
        tips->SetActive(false);
        return ShowOptions();
    }
    if (is(btnLeft)) {
        // The left button of the tips accepts the endless race. The course is laid out at once,
        // but the run waits for the ready button, with the friends' ranking shown meanwhile.
        PrepareRace();
        tips->SetActive(false);
        ShowReady(true);
        if (SelectedType() == RaceType::HURDlERACE) ShowFrdRankList(true);
        return;
    }
    if (is(btnRacersOK)) return OnRacersOK();
    if (is(btnRacersClose)) return OnRacersClose();
    if (is(btnReady)) {
        // The countdown and the ranking's slide run side by side as separate routines, so the
        // slide does not hold up the count.
        StartRoutine(DoReady());
        if (SelectedType() == RaceType::HURDlERACE) StartRoutine(HideFrdRank());
        return;
    }
    if (is(btnAgain) || is(btnResultOK)) return RaceAgain();
    if (is(btnAllRank)) return SendGetRankMsg(RaceConst::RACE_RANK_ALL);
    if (is(btnRankClose)) return panelAllRank->SetActive(false);
    if (is(btnRankJump)) return OnRankJump();
    if (is(btnBack)) {
        // This closes the window too, so the lines after it use only other managers and none of
        // the window's own fields.
        RaceScene::CloseScene();
        StreetMgr::i().StartAtOwnHouse();
        if (const auto states = StateManager::GetInstance()) states->SetState(StateManager::SceneState::Street);
    }
}

void RaceUI::OnChallenge() {
    // The verdict is asked for before anything is opened, so a refusal leaves the options as they
    // were.
    if (Refused(RaceMgr::i().CanRace(RaceType::CHALLENGERACE))) return;
    OpenFrdUI();
    InitRacersPanel(RaceType::CHALLENGERACE);
}

void RaceUI::OnPromotion() {
    // The primary stage is asked about on behalf of all four. The stage itself becomes the race
    // kind only when its button is pressed, in `InitRacersPanel`.
    if (Refused(RaceMgr::i().CanRace(RaceType::PROMOTIONPRIMARYRACE))) return;
    RefrashPromotionDes();
    ShowPromotionDes();
}

void RaceUI::OnHurdles() {
    if (Refused(RaceMgr::i().CanRace(RaceType::HURDlERACE))) return;
    SetRaceType(RaceType::HURDlERACE);
}

void RaceUI::OnRacersOK() {
    const auto filled = std::ranges::count_if(racers, [](const Ref<RacerItem>& slot) { return !slot->IsEmpty(); });
    // Power is spent here, on confirming the field, and not when the race kind is chosen. The
    // manager is told how many slots are filled, the player's own included. A refusal leaves the
    // panel open, so the field can still be changed.
    if (Refused(RaceMgr::i().SpendRacePower(SelectedType(), static_cast<int>(filled)))) return;
    if (SelectedType() == RaceType::CHALLENGERACE) CloseFrdUI();
    // The energy label counts the player's power, which has just been spent.
    SetMoneyState();
    racersPanel->SetActive(false);
    PrepareRace();
    ShowReady(true);
}

void RaceUI::OnRacersClose() {
    if (SelectedType() == RaceType::BETRACE) {
        racersPanel->SetActive(false);
        // Leaving the bet clears the stake, so that no amount from a bet given up is carried into
        // the next one.
        RaceMgr::i().race.SetBetAmount(0);
        betPanel->SetActive(false);
        return ShowOptions();
    }
    if (!IsFieldRace(SelectedType())) return;
    // The kind has to be read before `ShowOptions`, which resets it to `NONE`; after that the
    // friends' window would stay open.
    if (SelectedType() == RaceType::CHALLENGERACE) CloseFrdUI();
    racersPanel->SetActive(false);
    ShowOptions();
}

void RaceUI::OnRankJump() {
    btnRankJump->SetInteractable(false);
    const int rank = CommonUtils::ParseInt(jumpDes->Text());
    if (rank > 0) {
        DebugTool::Log("Jump Wait Start !");
        // The jump scrolls to the row once it has loaded, and the button serves again.
        const auto& list = RaceMgr::i().wholeRankList;
        // Rank 1 is passed on as 0. A rank beyond the end of the list scrolls nothing, and the
        // typed number stays in the field.
        if (rank <= static_cast<int>(list.size())) allWrapContent->MoveRelative(rank - 1);
        btnRankJump->SetInteractable(true);
        return;
    }
    DebugTool::Log("not a rank");
    jumpDes->SetText("");
    btnRankJump->SetInteractable(true);
}

void RaceUI::ShowOptions() {
    // Without a kind, `OnRacersClose` does nothing, and no later step takes the window to be
    // inside a race that was given up.
    RaceMgr::i().race.ChooseType(RaceType::NONE);
    options->SetActive(true);
}

void RaceUI::ClearSlots() {
    for (const Ref<RacerItem>& slot : racers) {
        slot->ClearData();
        slot->SetSelectFlag(false);
    }
}

std::vector<RandomRacerData> RaceUI::SlotRacers() const {
    // Empty slots are skipped, so the list closes up: with slots 1, 2 and 4 filled, the racer of
    // slot 4 is third in the list. The scene hands out lanes by this order, not by slot number.
    std::vector<RandomRacerData> list;
    for (const Ref<RacerItem>& slot : racers)
        if (!slot->IsEmpty()) list.push_back({slot->mUserData(), slot->mPetData()});
    return list;
}

void RaceUI::PrepareRace() {
    if (const Ref<RaceScene> scene = RaceScene::i()) scene->PrepareRace(SlotRacers());
}

void RaceUI::ShowReady(bool shown) {
    btnReady->GetNode().SetActive(shown);
    // The endless race has had its own words before it.
    readyHint->SetActive(shown && IsFieldRace(SelectedType()));
}

// The promotion stages

void RaceUI::SetStageBtn(const Ref<Button>& button, bool open) {
    // `OnBtnClick` opens a stage without looking at the points again, so a closed stage is held
    // back here by making its button not interactable. The colour and the grey only show it.
    button->SetInteractable(open);
    button->SetColor(open ? Color::White : ForbidColor);
    button->SetGrey(!open);
}

void RaceUI::RefrashPromotionDes() {
    const int p = RaceMgr::i().championPoints;
    SetStageBtn(btnStage1, true);
    // The stages open at exactly their points (`>=`), and the text below uses `<` on the same
    // limits. At a limit the stage is therefore open and the text already names the next one.
    SetStageBtn(btnStage2, p >= RaceConst::RACE_PROMOTIONINTERMEDIATE_POINT);
    SetStageBtn(btnStage3, p >= RaceConst::RACE_PROMOTIONADVANCED_POINT);
    SetStageBtn(btnStage4, p >= RaceConst::RACE_PROMOTIONPROFESSION_POINT);
    if (p < RaceConst::RACE_PROMOTIONINTERMEDIATE_POINT)
        return lblPromotionDes->SetText(
            Keys::RACE_PROMOTION_DES_1(p, Keys::RACE_INTERMEDIATE(), RaceConst::RACE_PROMOTIONINTERMEDIATE_POINT));
    if (p < RaceConst::RACE_PROMOTIONADVANCED_POINT)
        return lblPromotionDes->SetText(
            Keys::RACE_PROMOTION_DES_1(p, Keys::RACE_ADVANCED(), RaceConst::RACE_PROMOTIONADVANCED_POINT));
    if (p < RaceConst::RACE_PROMOTIONPROFESSION_POINT)
        return lblPromotionDes->SetText(
            Keys::RACE_PROMOTION_DES_1(p, Keys::RACE_PROFESSION(), RaceConst::RACE_PROMOTIONPROFESSION_POINT));
    lblPromotionDes->SetText(Keys::RACE_PROMOTION_DES_2(p));
}

void RaceUI::ShowPromotionDes() {
    promotionDes->SetActive(true);
    TSTweenTool::SetTweenPosition(*promotionDes, 1, promotionHidden, promotionShown);
}

// Each race kind passes through here once it is accepted, whether or not the promotion panel was
// open. The panel is put back at its hidden place at once, without a slide.
void RaceUI::PutPromotionBack() {
    promotionDes->SetLocalPosition(promotionHidden);
    promotionDes->SetActive(false);
}

// The field

void RaceUI::InitRacersPanel(RaceType kind) {
    PutPromotionBack();
    // The slots are shared by all race kinds, so racers left from an earlier choice have to go
    // before the new field is filled in.
    ClearSlots();
    RaceMgr::i().race.ChooseType(kind);
    options->SetActive(false);
    racersPanel->SetActive(true);
    RaceMgr& races = RaceMgr::i();
    if (IsPromotion(kind)) {
        btnRacersOK->GetNode().SetActive(true);
        lblRaceType->SetText(Keys::RACE_PROMOTION);
        for (const Ref<RacerItem>& slot : racers) slot->SetColliderOn(false);
        // The player takes the first place before the others are drawn, and so stands in slot 1.
        // With 2, 3 or 4 others asked for by stage, a full field has 3, 4 or 5 racers.
        std::vector<RandomRacerData> list(1);
        list[0].userData = Me();
        list[0].petData = races.currentPet;
        races.GetRandomRacerData(list, kind == RaceType::PROMOTIONPRIMARYRACE        ? 2
                                       : kind == RaceType::PROMOTIONINTERMEDIATERACE ? 3
                                                                                     : 4);
        for (std::size_t i = 0; i < list.size() && i < racers.size(); ++i) racers[i]->SetRaceData(list[i]);
        return ShowFilledSlots();
    }
    if (kind == RaceType::CHALLENGERACE) {
        // The challenge returns without `ShowFilledSlots`, because its empty slots must stay
        // visible for friends to be added through `TakeFriendRacer`.
        btnRacersOK->GetNode().SetActive(true);
        lblRaceType->SetText(Keys::RACE_CHALLENGE);
        // A promotion or bet before it left the slots untouchable; a friend must be taken out again.
        for (const Ref<RacerItem>& slot : racers) {
            slot->SetColliderOn(true);
            slot->GetNode().SetActive(true);
        }
        racers[0]->SetMyData(races.currentPet);
        return;
    }
    // The bet is confirmed with the bet panel's own button, which checks the stake, so the field's
    // OK button is hidden.
    btnRacersOK->GetNode().SetActive(false);
    lblRaceType->SetText(Keys::RACE_BET);
    std::vector<RandomRacerData> list;
    // A street of fewer than three other houses cannot field a bet race.
    if (races.GetRandomRacerData(list, 3) < 3) {
        racersPanel->SetActive(false);
        betPanel->SetActive(false);
        // The kind was set to the bet at the top of this method, and `ShowOptions` takes it back.
        // The slots are still empty, as they are filled only below.
        ShowOptions();
        return TipMgr::i().Alert(Keys::RACE_NEED_MORE_RACERS);
    }
    for (std::size_t i = 0; i < racers.size(); ++i) {
        if (i < list.size()) racers[i]->SetRaceData(list[i]);
        // Only a slot with a racer in it can be touched, since touching one picks the racer to bet
        // on. The data must be set first, or every slot would count as empty.
        racers[i]->SetColliderOn(!racers[i]->IsEmpty());
    }
    ShowFilledSlots();
}

// Only the challenge has room for more; elsewhere the field is what was drawn.
void RaceUI::ShowFilledSlots() {
    for (const Ref<RacerItem>& slot : racers) slot->GetNode().SetActive(!slot->IsEmpty());
}

// Adds a racer to the first empty slot. Someone already in the field is ignored, so a friend
// picked twice runs once, and with all slots taken the racer is dropped without a word.
// `data.userData` must not be null.
void RaceUI::SetRacerData(const RandomRacerData& data) {
    for (const Ref<RacerItem>& slot : racers)
        if (slot->mUserData() && slot->mUserData()->userId == data.userData->userId) return;
    for (const Ref<RacerItem>& slot : racers)
        if (slot->IsEmpty()) return slot->SetRaceData(data);
}

// Looks up the open window itself, so the caller needs none. Nothing happens if the window is
// closed or the friend's dog is not in the manager's table.
void RaceUI::TakeFriendRacer(const Ptr<UserData>& user) {
    RaceMgr& races = RaceMgr::i();
    const Ref<RaceUI> window = i();
    if (!window || !user) return;
    if (const auto found = races.frdPetDataDic.find(user->userId); found != races.frdPetDataDic.end() && found->second)
        window->SetRacerData({user, found->second});
}

void RaceUI::ChoosePlayer(int slot) {
    // The range is checked before the slot is used as an index: 0 or a number past the last slot
    // is ignored, and so is an empty slot.
    if (slot < 1 || slot > static_cast<int>(racers.size()) || racers[slot - 1]->IsEmpty()) return;
    RaceMgr::i().race.ChooseBetSlot(slot);
    // Setting the flag on all slots also takes the mark off the racer chosen before.
    for (const Ref<RacerItem>& item : racers) item->SetSelectFlag(item->slot == slot);
}

void RaceUI::SetRaceType(RaceType kind) {
    RaceMgr::i().race.ChooseType(kind);
    options->SetActive(false);
    tips->SetActive(true);
    PutPromotionBack();
    ClearSlots();
    racers[0]->SetMyData(RaceMgr::i().currentPet);
    // The friends' ranking is asked for while the tips are being read. Its rows are filled by
    // `ShowRanking`, though the list is shown only when the left button is pressed.
    SendGetRankMsg(RaceConst::RACE_RANK_FRIEND);
}

// The bet

void RaceUI::InitBetPanel() {
    PutPromotionBack();
    options->SetActive(false);
    // The bet panel is opened before the field is drawn, because `InitRacersPanel` closes it again
    // when there are too few racers. In the reverse order it would stay open over the options.
    betPanel->SetActive(true);
    InitRacersPanel(RaceType::BETRACE);
}

void RaceUI::ShowBet() {
    const RaceBet& bet = RaceMgr::i().race.bet;
    const bool bones = bet.inBones;
    if (const Ref<Node> bg = btnBones->GetNode().Find("bg"))
        if (const Ref<Sprite> tab = bg->GetComponent<Sprite>()) tab->SetSprite(bones ? "tab_on" : "tab_off");
    if (const Ref<Node> bg = btnCoin->GetNode().Find("bg"))
        if (const Ref<Sprite> tab = bg->GetComponent<Sprite>()) tab->SetSprite(bones ? "tab_off" : "tab_on");
    sprFlagBone->SetSprite(bones ? "gutou_big" : "gutou");
    sprFlagCoin->SetSprite(bones ? "jinbi" : "jinbi_big");
    // The chosen currency gets the larger square and the higher depth, and the other the smaller
    // ones, so both are set on each change.
    sprTabBoneBg->SetSize(Vec2(bones ? 90 : 70));
    sprTabBoneBg->SetDepth(bones ? 9 : 8);
    sprTabGoldBg->SetSize(Vec2(bones ? 70 : 90));
    sprTabGoldBg->SetDepth(bones ? 8 : 9);
    // Padding to five digits gives each label its digit: 320 becomes 00320, and the first label,
    // the ten thousands, shows 0.
    const std::string digits = fmt::format("{:05d}", bet.amount);
    for (std::size_t i = 0; i < betAmount.size() && i < digits.size(); ++i) betAmount[i]->SetText(digits.substr(i, 1));
}

void RaceUI::OnBtnBet(Node& control) {
    AudioFactory::i()->PlayBtnClickOk();
    const auto is = [&](const Ref<Button>& button) { return IsClicked(button, control); };
    RaceModel& race = RaceMgr::i().race;
    // This is a reference into the model, so later reads see the bet as it stands, not as it was
    // when the button was pressed.
    const RaceBet& bet = race.bet;
    if (is(btnBones) || is(btnCoin)) {
        const bool bones = is(btnBones);
        // Pressing the tab already chosen keeps the amount; only a real change of currency goes on
        // to set it back to 0.
        if (bet.inBones == bones) return;
        if (Refused(RaceMgr::i().CanBetIn(bones))) return;
        race.SetBetInBones(bones);
        return race.SetBetAmount(0);
    }
    for (std::size_t i = 0; i < btnAdd.size() && i < std::size(Steps); ++i) {
        // Button i changes the digit worth `Steps[i]`: from 320, the third plus button gives 420.
        // The sum is passed on unchecked, so the second minus button hands −680 to `SetBetAmount`.
        if (is(btnAdd[i])) return race.SetBetAmount(bet.amount + Steps[i]);
        if (is(btnMinus[i])) return race.SetBetAmount(bet.amount - Steps[i]);
    }
    if (is(btnMax)) return race.SetBetAmount(race.BetLimit());
    // The least bet is 1, unless the limit leaves nothing to bet.
    if (is(btnMin)) return race.SetBetAmount(race.BetLimit() > 0 ? 1 : 0);
    if (!is(btnBetOK)) return;
    if (Refused(RaceMgr::i().CanBet())) return;
    racersPanel->SetActive(false);
    betPanel->SetActive(false);
    // The course and the racers must stand before the bet is sent, because a planned race starts
    // the countdown straight away through `ShowBetRacePlanned`.
    PrepareRace();
    SendBetRaceMsg(bet.slot);
}

void RaceUI::ShowBetRacePlanned(bool planned) {
    // Without a plan the race has been given up: back to the choice, and nothing starts.
    if (!planned) return ShowOptions();
    StartRoutine(DoReady());
}

// The countdown and the race

Routine RaceUI::DoReady() {
    // The ready button goes first, so it cannot be pressed again and start a second countdown
    // during the three seconds.
    ShowReady(false);
    sprCount->GetNode().SetActive(true);
    for (const char* digit : {"3", "2", "1"}) {
        sprCount->SetSprite(digit);
        co_await Seconds(1);
    }
    sprCount->GetNode().SetActive(false);
    sprGo->GetNode().SetActive(true);
    // From here `Update` watches for the player's start tap. The bet race runs by itself, so it
    // waits for no tap and shows no clock.
    if (SelectedType() != RaceType::BETRACE) RaceMgr::i().race.AwaitStartTap();
    topState->SetActive(SelectedType() != RaceType::BETRACE);
    if (SelectedType() == RaceType::HURDlERACE)
        for (const Ref<Node>& part : {record, moneyData, energyData}) part->SetActive(true);
    if (const Ref<RaceScene> scene = RaceScene::i()) scene->DoReady();
    // The race is already running during this second: only the "GO" picture and the music wait for
    // it, and a tap can be taken meanwhile.
    co_await Seconds(1);
    sprGo->GetNode().SetActive(false);
    AudioFactory::i()->PlayMusic("Audio/Sound/race_run");
}

void RaceUI::Update() {
    RaceModel& race = RaceMgr::i().race;
    if (!race.run.AwaitsTap()) return;
    // The frame's time is handed over before the tap is looked for, so the frame in which the
    // player taps has been passed on when `TakeStartTap` judges it.
    race.WaitForStartTap(Time::Delta());
    if (!engine::Input::PointerDown()) return;
    const bool special = race.TakeStartTap();
    if (const Ref<RaceScene> scene = RaceScene::i()) scene->StartRace(special);
}

std::string RaceUI::RaceTimeText(float seconds) {
    // The small addition keeps a time that the float holds slightly too low from losing a
    // hundredth when it is cut to a whole number.
    const int hundredths = static_cast<int>(seconds * 100 + 1e-3f);
    // 6000 hundredths make a minute: 75.5 seconds is 7550, which gives 1 minute, 15 seconds and 50
    // hundredths, written 1:15:50s. Only the hundredths are padded.
    return fmt::format("{}:{}:{:02d}s", hundredths / 6000, hundredths / 100 % 60, hundredths % 100);
}

std::string RaceUI::CutDecimals(float value, int decimals) {
    // The number as it was written, 391.09 and not the 391.0899963 that the float holds, so cutting never loses a
    // digit.
    std::array<char, 64> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
    std::string text(digits.data(), written.ptr);
    const std::size_t dot = text.find('.');
    if (dot == std::string::npos) return text;
    // Cuts and does not round: 12.349 with two decimals gives 12.34. The zeros and the point left
    // at the end then go as well, so 12.301 becomes 12.3. A whole number has returned above, so
    // the zeros of 100 are never touched.
    text.resize(std::min(text.size(), dot + 1 + static_cast<std::size_t>(decimals)));
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string RaceUI::RaceLengthText(float metres) {
    return CutDecimals(metres, 2) + "m";
}

void RaceUI::UpdateRaceTime(float seconds) {
    lblTopState->SetText(RaceTimeText(seconds));
}

void RaceUI::UpdateRaceLength(float metres) {
    // At 0 the label keeps what it showed before, which after `Init` is 00.
    if (metres > 0) lblTopState->SetText(RaceLengthText(metres));
}

void RaceUI::UpdateRecord(float metres) {
    if (metres > 0) lblRecord->SetText(RaceLengthText(metres));
}

void RaceUI::SetMoneyState() {
    const Ptr<UserData> me = Me();
    if (!me) return;
    const RaceMgr& races = RaceMgr::i();
    // What was picked up in this race is added to the purse, so the counters rise during the run.
    // `MoneyChanged` brings each change here.
    lblCoinNum->SetText(CommonUtils::MoneyText(races.race.coinNum + me->moneyData->Gold()));
    lblBoneNum->SetText(CommonUtils::MoneyText(races.race.bindBoneNum + me->moneyData->BindBone()));
    lblEnergyNum->SetText(fmt::format("{}/{}", races.race.energyNum + me->Power(), me->MaxPower()));
}

// The results

void RaceUI::DoRaceEnd(int place, int racerCount) {
    // The result is sent without a reply handler: these results are shown without waiting for the
    // server, unlike those of the endless race.
    SendRaceResultMsg(place);
    if (const auto award = RaceMgr::GetRaceAward(static_cast<int>(SelectedType()), place)) {
        lblGoldAward->SetText(fmt::format("×{}", award->gold));
        lblExpAward->SetText(fmt::format("×{}", award->exp));
        expFlag->SetSprite("exp");
        for (const Ref<Node>& part : {awardList, objGoldAward, objExpAward}) part->SetActive(true);
    } else {
        awardList->SetActive(false);
    }
    sprFail->GetNode().SetActive(false);
    sprCup->GetNode().SetActive(true);
    lblRank->GetNode().SetActive(true);
    const Ptr<PetData> pet = RaceMgr::i().currentPet;
    const std::string name = pet ? pet->m_NickName : "";
    // The finishing time is taken from the clock label as it was last drawn, so the label must not
    // be reset before this point.
    const std::string time = std::string(lblTopState->Text());
    if (place == 1) {
        sprCup->SetSprite("award_1");
        lblReusltDes->SetText(Keys::RACE_RESULT_TIPS_1(name, time));
    } else if (place == 2) {
        sprCup->SetSprite("award_2");
        lblReusltDes->SetText(Keys::RACE_RESULT_TIPS_2(name, time));
    } else if (place >= 3) {
        sprCup->SetSprite("award_3");
        // Third place counts as a success only if someone was beaten: with 5 racers the text names
        // 2 behind, while third of 3 gets the fail picture, like any later place.
        if (place == 3 && racerCount > 3) {
            lblReusltDes->SetText(Keys::RACE_RESULT_TIPS_3(name, time, racerCount - 3));
        } else {
            lblReusltDes->SetText(Keys::RACE_RESULT_TIPS_4(name, time));
            sprFail->GetNode().SetActive(true);
            sprCup->GetNode().SetActive(false);
            lblRank->GetNode().SetActive(false);
        }
    } else {
        lblReusltDes->SetText("");
    }
    lblRank->SetText(fmt::format("NO.{}", place));
    AudioFactory::i()->StopMusic();
    Play("Audio/Sound/race_end");
    StartRoutine(ShowResultPanel(2, place == 1));
}

void RaceUI::DoHurdleRaceEnd() {
    const RaceMgr& races = RaceMgr::i();
    // The best is read before the result is sent, since the reply may bring a new record.
    const float distance = races.race.playerHurdlingDistance, best = races.raceHurdleRecord;
    sprCup->SetSprite("");
    lblRank->SetText("");
    // This result has no cup picture, so the rank label moves from its place beside the cup to x
    // 0.
    PlaceRank(0);
    const Ptr<PetData> pet = races.currentPet;
    const std::string name = pet ? pet->m_NickName : "";
    const std::string metres = CutDecimals(distance, 2);
    bool isWin = false;
    // A near miss is up to 1 short of the best, and equalling it counts as one too: with a best of
    // 200, 199.5 and 200 get this text, 200.5 is a win and 198 falls to the last case.
    if (best - distance >= 0 && best - distance <= 1) {
        lblReusltDes->SetText(Keys::RACE_RESULT_TIPS_5(name, metres));
        sprFail->GetNode().SetActive(true);
    } else if (distance > best) {
        isWin = true;
        lblReusltDes->SetText(Keys::RACE_RESULT_TIPS_6(name, metres));
        sprFail->GetNode().SetActive(false);
        lblRank->SetText("NO.1");
        lblRank->GetNode().SetActive(true);
    } else {
        lblReusltDes->SetText(Keys::RACE_RESULT_TIPS_8(name, metres));
        sprFail->GetNode().SetActive(true);
    }
    for (const Ref<Node>& part : {awardList, objGoldAward, objExpAward}) part->SetActive(false);
    if (races.race.coinNum > 0) {
        awardList->SetActive(true);
        lblGoldAward->SetText(fmt::format("×{}", races.race.coinNum));
        objGoldAward->SetActive(true);
    }
    if (races.race.bindBoneNum > 0) {
        expFlag->SetSprite("suogu");
        lblExpAward->SetText(fmt::format("×{}", races.race.bindBoneNum));
        awardList->SetActive(true);
        objExpAward->SetActive(true);
    }
    btnAllRank->GetNode().SetActive(true);
    AudioFactory::i()->StopMusic();
    Play("Audio/Sound/race_end");
    // The result panel is not opened here but in `ShowHurdleRank`, once the server has replied.
    SendHurdleRaceMsg(isWin);
}

void RaceUI::DoBetRaceEnd() {
    const RaceMgr& races = RaceMgr::i();
    sprFail->GetNode().SetActive(false);
    awardList->SetActive(false);
    const int slot = races.race.bet.slot;
    const Ptr<PetData> pet =
        slot >= 1 && slot <= static_cast<int>(racers.size()) ? racers[slot - 1]->mPetData() : nullptr;
    const std::string name = pet ? pet->m_NickName : "";
    // The server's place decides the text, the sound and the task, whatever the run showed.
    const bool won = races.race.betResult == 1;
    if (won) {
        sprCup->SetSprite("award_1");
        lblRank->SetText("NO.1");
        sprCup->GetNode().SetActive(true);
        lblRank->GetNode().SetActive(true);
        lblReusltDes->SetText(Keys::RACE_RESULT_TIPS_9(
            name, races.race.bet.inBones ? Keys::RACE_BONE() : Keys::RACE_GOLD(), races.race.bet.amount));
    } else {
        sprFail->GetNode().SetActive(true);
        sprCup->SetSprite("");
        lblRank->SetText("");
        lblReusltDes->SetText(Keys::RACE_RESULT_TIPS_10(name));
    }
    AudioFactory::i()->StopMusic();
    Play("Audio/Sound/race_end");
    StartRoutine(ShowResultPanel(2, won));
}

Routine RaceUI::ShowResultPanel(float delay, bool isWin) {
    co_await Seconds(delay);
    Play(isWin ? "Audio/Sound/iwin" : "Audio/Sound/ifail");
    // What has no picture or no words leaves no empty room: a new best stands at the top, a near miss has no gap.
    const bool cup = sprCup->GetNode().ActiveSelf() && !sprCup->GetSprite().empty();
    // A cup counts only if it is active and has a picture. After a new best in the endless race
    // there is neither cup nor fail picture, so the frame is hidden; after a lost bet the fail
    // picture keeps it.
    if (const Ref<Node> frame = sprCup->GetNode().Parent()) frame->SetActive(cup || sprFail->GetNode().ActiveSelf());
    if (lblRank->Text().empty()) lblRank->GetNode().SetActive(false);
    resultPanel->SetActive(true);
}

void RaceUI::ShowFrdRankList(bool show) {
    // `HideFrdRank` leaves the list at its hidden place, so the position is set again before each
    // showing.
    objFrdRank->SetLocalPosition(frdRankVisiblePos);
    objFrdRank->SetActive(show);
}

Routine RaceUI::HideFrdRank() {
    TSTweenTool::SetTweenPosition(*objFrdRank, 1, frdRankVisiblePos, frdRankInvisiblePos);
    // The wait is as long as the slide; a shorter one would make the list vanish on its way.
    co_await Seconds(1);
    objFrdRank->SetActive(false);
}

void RaceUI::RaceAgain() {
    // The manager clears the old race first, because `Init` then draws the money from the model
    // and starts a new bet there.
    RaceMgr::i().RaceAgain();
    Init();
    SendRaceInitMsg();
}

// The requests, which the race manager sends and takes in; the window shows their replies

void RaceUI::SendRaceInitMsg() {
    RaceMgr::i().SendRaceInitMsg(Callback(&RaceUI::ShowCounts));
}

void RaceUI::SendRaceResultMsg(int place) {
    RaceMgr::i().SendRaceResultMsg(SelectedType(), place, {});
}

void RaceUI::SendGetRankMsg(int rankType) {
    RaceMgr::i().SendGetRankMsg(rankType, Callback(&RaceUI::ShowRanking));
}

void RaceUI::SendBetRaceMsg(int slot) {
    // The stake leaves the purse with the bet, and comes back if the server refuses it.
    RaceMgr& races = RaceMgr::i();
    // Called for its message alone: a refusal by the manager is shown to the player, and the
    // returned value is not needed.
    Refused(races.SendBetRaceMsg(slot, races.race.bet.inBones, races.race.bet.amount, Callback(&RaceUI::TakeBetReply)));
}

void RaceUI::SendHurdleRaceMsg(bool isWin) {
    // The win is carried along to the reply and not worked out again there, because by then the
    // manager's record may already include this run.
    RaceMgr::i().SendHurdleRaceMsg(Callback([this, isWin](BaseDto&) { ShowHurdleRank(isWin); }));
}

void RaceUI::ShowHurdleRank(bool isWin) {
    UpdateRecord(RaceMgr::i().raceHurdleRecord);
    if (isWin) {
        // The server's rank replaces the NO.1 that `DoHurdleRaceEnd` put there for the time being.
        lblRank->SetText(RaceMgr::RankText(RaceMgr::i().raceHurdleRank));
        lblRank->GetNode().SetActive(true);
    }
    StartRoutine(ShowResultPanel(0, isWin));
}

void RaceUI::ShowCounts(BaseDto&) {
    options->SetActive(true);
    UpdateRecord(RaceMgr::i().raceHurdleRecord);
    AudioFactory::i()->PlayMusic("Audio/Sound/race_choose");
}

void RaceUI::ShowRanking(BaseDto& reply) {
    const RaceMgr& races = RaceMgr::i();
    // Both rankings come back to this method, so the type that was sent with the request tells
    // which list to fill.
    if (reply.GetSend<int>(RaceConst::RACE_RANK_TYPE) == RaceConst::RACE_RANK_ALL) {
        panelAllRank->SetActive(true);
        return allWrapContent->SetItemList(RaceRankRow::Of(races.wholeRankList));
    }
    frdRankEmpty->SetActive(races.frdRankList.empty());
    frdWrapContent->SetItemList(RaceRankRow::Of(races.frdRankList));
}

void RaceUI::TakeBetReply(BaseDto& reply) {
    // A refused bet, or a place that the race cannot be run to, has given the race up: back to the choice. A bet that
    // stands has set the race up already (`ShowBetRacePlanned`).
    if (!reply.IsSuccess() || !RaceMgr::i().BetStands()) Init(), ShowOptions();
}

}  // namespace tamsel
