/*
 * Runs the contest window: its panels, its searches, the sign-up and the lists. Taps arrive in
 * OnBtnClick, which goes by the tapped node; requests leave through BeautyMgr, and their answers,
 * like those to the card's votes, come back to BeautyUICallBack, which sorts them by command.
 * m_FindState steers the find panel and is moved on by the end of a slide or of a search. List
 * rows report their taps here, so that the window can keep one selected row for each list.
 */
#include "beauty/ui/BeautyUI.h"

#include <algorithm>
#include <charconv>

#include "bag/ui/BagUI.h"
#include "beauty/BeautyMgr.h"
#include "beauty/scene/BeautyScene.h"
#include "beauty/scene/BeautyUnit.h"
#include "beauty/ui/BeautyInfoAttr.h"
#include "beauty/ui/BeautyRows.h"
#include "common/CommonUtils.h"
#include "common/Text.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/Hud.h"
#include "game/Root.h"
#include "game/StateManager.h"
#include "items/Items.h"
#include "street/Street.h"
#include "ui/TSTweenTool.h"
#include "ui/ToolTip.h"
#include "ui/TsUIWrapContent.h"
#include "ui/WaitUI.h"
#include "ui/WindowKit.h"
#include "world/pet/PetConst.h"
#include "world/pet/PetTypeCfgMgr.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

/// The coins of a vote: no 10-coin, two 3-coins and four 1-coins.
constexpr int TenCoins = 0, ThreeCoins = 2, OneCoins = 4;
/// A list that holds more rows than this keeps its place when new rows come.
constexpr int RowsOnAPage = 8;
/// The rules' close button, which does what their OK does.
constexpr char RuleCloseName[] = "btnRuleClose";
/// The pages in front of a found number are asked for one a second.
constexpr float PagePause = 1;

/// A number that the player typed, or nothing if it does not fit.
std::optional<int> ReadNumber(const std::string& digits) {
    // from_chars reports a number too large for int as an error, and the test of the end turns
    // away text with anything left over: "007" gives 7, "12a" and "99999999999" give nothing.
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

}  // namespace

REGISTER_COMPONENT(BeautyUI);

void BeautyUI::OpenUI() {
    // A second call while the window is open changes nothing, and the HUD is touched only once the
    // window has really been added.
    if (i()) return;
    if (!AddUI()) return;
    BagUI::Unact();
    Hud::ShowMenu(false);
    Hud::ShowUserBarOnly(true);
}

void BeautyUI::CloseUI() {
    const Ref<BeautyUI> window = i();
    // Without a window the HUD stays as it is, so a stray call cannot bring the menu back over
    // another screen.
    if (!window) return;
    Hud::ShowUserBarOnly(false);
    Hud::ShowMenu(true);
    RemoveUI();
}

void BeautyUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, mBtnRegister, mBtnRule, mBtnRank, m_BtnVoteInfo, mBtnReturn, m_gBeautyInfo, mBeautyInfoAttr,
                m_gFind, m_BtnFind, m_BtnCloseFind, m_BtnRand, m_InputFind, rankPanel, btnCloseRank, wrapContent,
                lblTopicTips, lblRankNO, lblSignUpNO, lblUserName, lblTickets, rulePanel, btnRuleOK, lblRule,
                lblRuleText, applyPanel, btnApplyClose, btnApplyOK, lblApplyTop, lblApplyMiddle, petWrapContent,
                voteInfoPanel, voteInfoBtnClose, tabMyVoteInfo, tabOthersVoteInfo, voteInfoContent, voteInfoEmpty,
                lblVoteInfoEmpty);
    BIND_HANDLERS(bind, OnBtnClick);
}

void BeautyUI::Awake() {
    // The card waits for the street to say which entry is in front of the dog.
    mBeautyInfoAttr->SetShow(false);
    // A notch at the left edge would cover the way back and the find button; the find panel opens clear of it, too.
    if (const auto notch = static_cast<float>(Root::NotchMargin()); notch != 0)
        for (const Ref<Button>& button : {m_BtnFind, mBtnReturn})
            button->GetNode().SetLocalPosition(button->GetNode().LocalPosition() + Vec3(notch, 0, 0));
    wrapContent->gotoEndFreshDelegate = Callback(&BeautyUI::ToEndUpdateCallBack);
    // The handler looks the window up at each call instead of capturing it, so a request made
    // while there is no window is dropped.
    BeautyMgr::SendGet.Connect([](int start) {
        if (const Ref<BeautyUI> window = i()) window->SendGetMsg(start);
    });
    BeautyMgr::FindFinished.Add(this, &BeautyUI::FindFinish);
    BeautyMgr::FindPanelCloses.Add(this, &BeautyUI::CloseFindBtn);
    // Stops ToEndUpdateCallBack from asking for more rows until ShowRank opens the list again.
    BeautyMgr::RankRowsEnded.Add(this, [this] { isCanToEndUpdate = false; });
    for (const Ref<Button>& button : {mBtnRegister, mBtnRule, mBtnRank, m_BtnVoteInfo, m_BtnFind, m_BtnRand})
        button->onHover.Add(this, [this, button](bool over) {
            if (!button) return;
            if (over) return OnMouseOver(button->GetNode());
            OnMouseOut();
        });
}

void BeautyUI::Start() {
    InitUI();
}

void BeautyUI::OnDestroy() {
    // SendGet was connected without naming an owner, so it is taken off by hand here.
    BeautyMgr::SendGet.Disconnect();
    TsWindow::OnDestroy();
}

void BeautyUI::InitUI() {
    m_gFind->SetLocalPosition(vFindStart);
    SetActive(m_BtnRand, false);
    for (const Ref<Node>& panel : {rankPanel, applyPanel, voteInfoPanel, rulePanel}) panel->SetActive(false);
    // No search is under way; DoRealFind puts the wanted number here.
    findId = 0;
    isCanToEndUpdate = true;
    selectedItem = nullptr;
    selectedPetItem = nullptr;
    FreshLanguage();
}

void BeautyUI::FreshLanguage() {
    m_InputFind->SetHint(LocalLang::BEAUTY_INPUT);
    lblTopicTips->SetText(LocalLang::BEAUTY_RANK_INFO);
    lblRankNO->SetText(LocalLang::BEAUTY_RANK);
    lblSignUpNO->SetText(LocalLang::BEAUTY_SIGN_NO);
    lblUserName->SetText(LocalLang::BEAUTY_USER);
    lblTickets->SetText(LocalLang::BEAUTY_TICKETS);
    lblRule->SetText(LocalLang::BEAUTY_RULE);
    lblRuleText->SetText(LocalLang::BEAUTY_RULE_TEXT);
    lblApplyTop->SetText(LocalLang::BEAUTY_CHOOSE_PET);
    lblApplyMiddle->SetText(LocalLang::BEAUTY_CHOOSE_RULE);
    mBeautyInfoAttr->FreshLanguage();
}

// Clicks and hover texts

void BeautyUI::OnBtnClick(Node& obj) {
    // Compares nodes by address, so it serves buttons and tabs alike, and a control that is not
    // set matches nothing.
    const auto is = [&obj](const auto& control) { return control && &control->GetNode() == &obj; };
    if (is(mBtnRegister)) {
        // Asked before the list of dogs is built; ApplyOK asks again through CheckSignUp, with the
        // chosen dog.
        if (TellRefusal(BeautyMgr::i().CheckRegister())) return;
        return DoRegister();
    }
    if (is(mBtnRule)) return ShowPanel(rulePanel);
    if (is(mBtnRank)) return ShowPanel(rankPanel);
    if (is(m_BtnVoteInfo)) {
        ShowPanel(voteInfoPanel);
        voteInfoEmpty->SetActive(false);  // till the records come
        return SendGetVoteInfoMsg();
    }
    if (is(m_BtnCloseFind)) {
        // Waiting counts as open here, so the player can close the panel before a search is
        // answered. A panel that is closed or closing is left alone.
        if (m_FindState == UIState::Open || m_FindState == UIState::Opening || m_FindState == UIState::Waiting)
            DoOpenFind(false);
        return;
    }
    if (is(m_BtnFind)) {
        // One button does two jobs: it opens a closed panel and searches from an open one. While
        // Waiting it does neither, so a second tap sends no second search.
        if (m_FindState == UIState::Open || m_FindState == UIState::Opening) return DoFind(m_InputFind->Text());
        if (m_FindState == UIState::Closing || m_FindState == UIState::Close) DoOpenFind(true);
        return;
    }
    if (is(m_BtnRand)) return DoRand();
    if (is(btnCloseRank)) return ClosePanel(rankPanel);
    if (is(btnRuleOK) || obj.Name() == RuleCloseName) return ClosePanel(rulePanel);
    if (is(btnApplyClose)) return ClosePanel(applyPanel);
    if (is(btnApplyOK)) return ApplyOK();
    if (is(mBtnReturn)) return Return();
    if (is(voteInfoBtnClose)) return ClosePanel(voteInfoPanel);
    if (is(tabMyVoteInfo)) return ShowVoteTab(true);
    if (is(tabOthersVoteInfo)) return ShowVoteTab(false);
}

void BeautyUI::OnMouseOver(Node& obj) {
    const Ref<ToolTip> tip = ToolTip::i();
    if (!tip) return;
    const auto is = [&obj](const Ref<Button>& button) { return &button->GetNode() == &obj; };
    const Ref<Node> at = &obj;
    if (is(mBtnRegister)) return tip->SetTextL(LocalLang::BEAUTY_USER_PARTICIPATE, at, -ToolTip::RECT_X);
    if (is(mBtnRule)) return tip->SetTextL(LocalLang::BEAUTY_USER_RULE, at, -ToolTip::RECT_X);
    if (is(mBtnRank)) return tip->SetTextL(LocalLang::BEAUTY_USER_RANK, at, -ToolTip::RECT_X);
    if (is(m_BtnVoteInfo)) return tip->SetTextL(LocalLang::BEAUTY_BTN_VOTE_INFO, at, -ToolTip::RECT_X);
    // The find button has a tip for each resting state, placed differently. While the panel slides
    // or waits for a search, neither test holds and no tip appears.
    if (is(m_BtnFind) && m_FindState == UIState::Open)
        return tip->SetTextB(LocalLang::StreetUI::TIP_FIND, at, -ToolTip::RECT_Y);
    if (is(m_BtnFind) && m_FindState == UIState::Close)
        return tip->SetTextR(LocalLang::StreetUI::TIP_FIND, at, ToolTip::RECT_X);
    if (is(m_BtnRand) && m_FindState == UIState::Open)
        tip->SetTextB(LocalLang::StreetUI::TIP_FINDRAND, at, -ToolTip::RECT_Y);
}

void BeautyUI::OnMouseOut() {
    if (const Ref<ToolTip> tip = ToolTip::i()) tip->Hide();
}

/// One of the rules, the rank list and the vote records at a time; the sign-up goes with any of them.
void BeautyUI::ShowPanel(const Ref<Node>& panel) {
    // The card would peek out from under the panel.
    HideBeautyInfo();
    // For rulePanel this gives true here, false for the vote records and ShowRank(false). The rank
    // list goes through ShowRank because opening it may also mean asking for rows.
    rulePanel->SetActive(panel == rulePanel);
    voteInfoPanel->SetActive(panel == voteInfoPanel);
    applyPanel->SetActive(false);
    ShowRank(panel == rankPanel);
}

/// With the last panel closed, the card of the entry in front of the dog comes back.
void BeautyUI::ClosePanel(const Ref<Node>& panel) {
    panel->SetActive(false);
    for (const Ref<Node>& open : {rankPanel, applyPanel, voteInfoPanel, rulePanel})
        if (open->ActiveSelf()) return;
    // Index 1 is read, so the scene must hold at least two units; with fewer, or without a scene,
    // the card stays hidden.
    if (const Ref<BeautyScene> scene = BeautyScene::i(); scene && scene->beautyUnitList.size() > 1)
        scene->beautyUnitList[1]->CheckShowHomeInfo();
}

void BeautyUI::Return() {
    // Clears away the contest scene and BeautyMgr before the street is set up and the state
    // changes.
    BeautyMgr::i().Exit();
    // The street takes the player back to the own house.
    StreetMgr::i().StartAtOwnHouse();
    if (const auto states = StateManager::GetInstance()) states->SetState(StateManager::SceneState::Street);
}

// The card

void BeautyUI::ShowBeautyInfo(int no, const Ptr<BeautyData>& data, float offsetX) {
    ShowBeautyInfo(no, data, Vec3(GetScreenPosX(offsetX), 60, 0));
}

void BeautyUI::ShowBeautyInfo(int no, const Ptr<BeautyData>& data, Vec3 vec) {
    // The number is stored before the test, so BeautyMgr learns of it even when it is below 1 or
    // has no data and the card is hidden.
    BeautyMgr::i().SetM_nCurrNo(no);
    if (no < 1 || !data) return HideBeautyInfo();
    mBeautyInfoAttr->SetShow(true);
    m_gBeautyInfo->SetLocalPosition(vec);
    // Refilling the card would put the default portrait back and ask for the picture again, so the
    // same number only moves the card. The card starts at number 0 and numbers below 1 have
    // returned above, so the first entry is always filled in.
    if (no != mBeautyInfoAttr->GetCurrNo()) mBeautyInfoAttr->SetData(data, no);
}

void BeautyUI::HideBeautyInfo() {
    mBeautyInfoAttr->SetShow(false);
}

void BeautyUI::SetScreenPos(float offsetX) {
    // Uses the same height of 60 as ShowBeautyInfo with an offset, so the card slides sideways
    // without jumping.
    m_gBeautyInfo->SetLocalPosition({GetScreenPosX(offsetX), 60, 0});
}

// Requests

void BeautyUI::SendGetMsg(int id) {
    BeautyMgr::i().SendBeautyGetMsg(id, Callback(&BeautyUI::BeautyUICallBack));
}

void BeautyUI::SendGetRankInfoMsg(int id) {
    BeautyMgr::i().SendGetRankInfoMsg(id, Callback(&BeautyUI::BeautyUICallBack));
}

void BeautyUI::SendGetVoteInfoMsg() {
    BeautyMgr::i().SendGetVoteInfoMsg(Callback(&BeautyUI::BeautyUICallBack));
}

void BeautyUI::SendSignUpMsg(const Ptr<PetData>& petData) {
    // Sending gives a verdict of its own, which is told to the player just like the one ApplyOK
    // got before the question.
    TellRefusal(BeautyMgr::i().SendBeautyApplyMsg(petData, Callback(&BeautyUI::BeautyUICallBack)));
}

bool BeautyUI::TellRefusal(BeautyMgr::SignUpVerdict verdict) {
    using enum BeautyMgr::SignUpVerdict;
    // True tells the caller to stop. A verdict without a case here would also stop it, but without
    // a message.
    switch (verdict) {
        case Go: return false;
        case NotSignUpTime: NoticeUI::INote(LocalLang::BEAUTY_NOT_REGISTER_TIME); break;
        case Entered: TipMgr::i().Alert(LocalLang::BEAUTY_HAS_PARTICIPATE); break;
        case NoPet: TipMgr::i().Alert(LocalLang::BEAUTY_PLEASE_CHOOSE_PET); break;
        case LowLevel: TipMgr::i().Alert(LocalLang::BEAUTY_NO_ENOUGH_LEVEL(BtyConst::BEAUTY_REQUIR_LEVEL)); break;
        case NoBone: TipMgr::i().Alert(LocalLang::BEAUTY_NO_ENOUGH_BONE(BtyConst::BEAUTY_REQUIR_BONE)); break;
    }
    return true;
}

void BeautyUI::BeautyUICallBack(BaseDto& dto) {
    if (dto.cmd == BtyConst::CMD_GET_RANK) return UpdateList();
    if (dto.cmd == BtyConst::CMD_VOTE) return AfterVote(dto);
    if (dto.cmd == BtyConst::CMD_GET) return AfterGet();
    if (dto.cmd == BtyConst::CMD_SIGN_UP) {
        if (dto.IsSuccess() && !BeautyMgr::i().HasParticipateBeauty())
            TipMgr::i().Alert(LocalLang::BEAUTY_SUCCESS_SIGN_UP);
        return;
    }
    // The records open on the votes received. If the request fails, the tab is left as it was.
    if (dto.cmd == BtyConst::CMD_GET_VOTE_RECORD && dto.IsSuccess()) ShowVoteTab(false);
}

void BeautyUI::AfterVote(BaseDto& dto) {
    BeautyMgr& contest = BeautyMgr::i();
    if (dto.IsSuccess()) NoticeUI::INote(LocalLang::BEAUTY_SUCCESS_VOTE);
    // The request to redraw the rank list is used up here, so that one vote redraws it once.
    if (contest.IsNeedUpdateList()) {
        UpdateList();
        contest.SetIsNeedUpdateList(false);
    }
    // The card goes away after a failed vote too; the coins below are for a successful one.
    HideBeautyInfo();
    if (!dto.IsSuccess()) return;
    const Ref<Node> parent = contest.GetCoinParent();
    // Two 3-coins and four 1-coins make 2 * 3 + 4 * 1 = 10 in all, dropped at the player's dog.
    // Without a scene there is no parent, and no coins appear.
    if (const Ref<PropManager> coins = PropManager::i(); coins && parent)
        coins->CreatPickedCoin(TenCoins, ThreeCoins, OneCoins, parent, CoinSource::Beauty);
}

void BeautyUI::AfterGet() {
    BeautyMgr& contest = BeautyMgr::i();
    // The wait window is closed before the result is looked at, so a failed search does not leave
    // it standing behind the alert.
    if (const Ref<WaitUI> wait = WaitUI::i()) wait->SetShow(false);
    const BeautyMgr::FindResult found = contest.FindAnswered(findId);
    if (found == BeautyMgr::FindResult::Failed) TipMgr::i().Alert(LocalLang::BEAUTY_EXCEED_MAX_NO);
    // Once a search has found its number, the pages before it are fetched in the background, up to
    // the highest number known.
    if (found == BeautyMgr::FindResult::Found && contest.isNeedCheckData) StartRoutine(CheckData(contest.m_nMaxNo));
}

Routine BeautyUI::CheckData(int no) {
    BeautyMgr& contest = BeautyMgr::i();
    // The division drops the remainder: with 20 records to a page and no = 45, pages 1 and 2 are
    // looked at. Below one full page the loop does not run at all.
    for (int page = 1; page <= no / BtyConst::RECORD_CNT; ++page) {
        // Looked up afresh on each round, as answers may come in during the pause. A full page is
        // skipped without waiting; one with too few records is asked for again.
        const auto known = contest.Pages().find(page);
        if (known != contest.Pages().end() && static_cast<int>(known->second.size()) >= BtyConst::RECORD_CNT) continue;
        contest.LoadBeautyData(page);
        co_await Seconds(PagePause);
    }
    contest.isNeedCheckData = false;
}

// The find panel

void BeautyUI::DoOpenFind(bool bOpen) {
    // A tip that named the find button as it was would stand over the sliding panel.
    OnMouseOut();
    // The open position is moved by the notch margin, while vFindStart is used as it is. Both
    // directions must use this same point, or closing would begin with a jump.
    const Vec3 open = vFindEnd + Vec3(static_cast<float>(Root::NotchMargin()), 0, 0);
    if (bOpen) {
        m_FindState = UIState::Opening;
        return SlideFind(vFindStart, open);
    }
    // Each start of a walk asks for the panel to be closed; without this test a closed panel would
    // jump to its open place and slide away again.
    if (m_FindState == UIState::Closing || m_FindState == UIState::Close) return;
    m_FindState = UIState::Closing;
    // The random button goes at once when closing begins, but comes back only when opening has
    // finished.
    SetActive(m_BtnRand, false);
    SlideFind(open, vFindStart);
}

void BeautyUI::SlideFind(Vec3 from, Vec3 to) {
    TSTweenTool::SetTweenPosition(*m_gFind, fDuraFind, from, to, Callback(&BeautyUI::OnFindTweenFinish));
}

void BeautyUI::OnFindTweenFinish() {
    // Both slides end here and the state tells them apart, so DoOpenFind has to set it before the
    // slide starts.
    if (m_FindState == UIState::Opening) {
        m_FindState = UIState::Open;
        SetActive(m_BtnRand, true);
    } else if (m_FindState == UIState::Closing) {
        m_FindState = UIState::Close;
    }
}

void BeautyUI::CloseFindBtn() {
    // A panel that is still opening is left to finish.
    if (m_FindState == UIState::Open || m_FindState == UIState::Waiting) DoOpenFind(false);
}

void BeautyUI::FindFinish() {
    // If the player closed the panel during the search, the state is no longer Waiting and must
    // not be set back to Open.
    if (m_FindState == UIState::Waiting) m_FindState = UIState::Open;
}

void BeautyUI::DoFind(std::string_view text) {
    // Spaces around the number are forgiven: " 12 " searches for 12. Empty text, text that is not
    // a number and numbers below 1 each get a message of their own.
    const std::string typed = text::Trim(text);
    if (typed.empty()) return TipMgr::i().Alert(LocalLang::Street::STREET_TIP1);
    if (!CommonUtils::IsNumberOnly(typed)) return TipMgr::i().Alert(LocalLang::Street::STREET_TIP2);
    // Digits beyond the range of a number find nothing, and say nothing.
    const std::optional<int> number = ReadNumber(typed);
    if (!number) return;
    if (*number < 1) return TipMgr::i().Alert(LocalLang::Street::STREET_TIP3(*number));
    findId = 0;
    DoRealFind(*number);
}

void BeautyUI::DoRealFind(int no) {
    // Set before anything is asked, because AfterGet hands this number to FindAnswered.
    findId = no;
    BeautyMgr& contest = BeautyMgr::i();
    // When FindRQ returns false there is no answer to wait for: FindDirect finishes the search,
    // and neither the state nor the wait window changes.
    if (!contest.FindRQ(no)) return contest.FindDirect(no);
    m_FindState = UIState::Waiting;
    if (const Ref<WaitUI> wait = WaitUI::i()) wait->SetShow(true);
}

void BeautyUI::DoRand() {
    const BeautyMgr& contest = BeautyMgr::i();
    // With no range to draw from, the lowest number is taken: a minimum of 1 and a maximum of 0
    // give 1.
    const int drawn = contest.m_nMaxNo <= contest.m_nMinNo
                          ? contest.m_nMinNo
                          : CommonUtils::GetRandomInt(contest.m_nMinNo, contest.m_nMaxNo);
    DoRealFind(drawn);
}

// Signing up

void BeautyUI::DoRegister() {
    HideBeautyInfo();
    rankPanel->SetActive(false);
    rulePanel->SetActive(false);
    // Stays empty if there is no user data, and the panel then opens with an empty list.
    std::vector<Ptr<BeautyData>> rows;
    if (const Ptr<UserData> me = UserMgr::i().MyUserData())
        for (const Ptr<PetData>& pet : me->GetAllMyPetVisibleDatas(false)) {
            auto row = New<BeautyData>();
            row->m_petdata = pet;
            const PetTypeCfgMgr& types = PetTypeCfgMgr::i();
            // A dog whose type is not configured borrows the head picture of the default type.
            if (const auto type =
                    types.GetDataById(types.HasId(pet->m_PetType()) ? pet->m_PetType() : PetTypeCfgMgr::DftTypeId))
                row->m_data->m_strPetHead = type->m_strHeadTex;
            rows.push_back(std::move(row));
        }
    applyPanel->SetActive(true);
    petWrapContent->SetItemList(rows);
    // A choice from an earlier opening is dropped, row and dog both; otherwise OK could sign up a
    // dog that no longer shows a flag.
    if (selectedPetItem) selectedPetItem->SetFlagState(false);
    selectedPetItem = nullptr;
    chosenPet = nullptr;
}

void BeautyUI::ChoosePet(BeautyPetWrapItem& row) {
    if (selectedPetItem) selectedPetItem->SetFlagState(false);
    // A second tap on the flagged row takes the choice back. The flag itself is already off by
    // then, so only the two references are cleared.
    if (selectedPetItem.Get() == &row) {
        selectedPetItem = nullptr;
        chosenPet = nullptr;
        return;
    }
    selectedPetItem = &row;
    chosenPet = row.mData ? row.mData->m_petdata : nullptr;
    row.SetFlagState(true);
}

void BeautyUI::ApplyOK() {
    if (TellRefusal(BeautyMgr::CheckSignUp(chosenPet))) return;
    TipMgr::i().Confirm(LocalLang::BEAUTY_APPLY_TIPS_2(BtyConst::BEAUTY_REQUIR_BONE),
                        Callback(&BeautyUI::PreSignUpMsg));
}

void BeautyUI::PreSignUpMsg() {
    // The dog is read when the player confirms, not when the question is put.
    if (chosenPet) SendSignUpMsg(chosenPet);
    // The panel closes even if sending was refused, and ClosePanel brings the entry's card back if
    // no other panel is open.
    ClosePanel(applyPanel);
}

// The rank list

void BeautyUI::ShowRank(bool bShow) {
    rankPanel->SetActive(bShow);
    if (!bShow) return;
    // Rows already loaded are kept and the list returns to its top; only an empty list asks the
    // server, starting from 0.
    if (!wrapContent->ItemList().empty())
        wrapContent->ResetPostion();
    else
        SendGetRankInfoMsg(0);
    // Turned on again at each opening, since RankRowsEnded may have switched it off the last time.
    isCanToEndUpdate = true;
    if (selectedItem) selectedItem->SetBtnState(false);
    selectedItem = nullptr;
}

void BeautyUI::ToEndUpdateCallBack() {
    // A closed week's ranking comes in pages too, so its lower places are asked for as the list is dragged on.
    if (!isCanToEndUpdate) return;
    // The number of rows held is also the start of the next batch: with 20 rows loaded, the
    // request starts from 20.
    SendGetRankInfoMsg(static_cast<int>(wrapContent->ItemList().size()));
}

void BeautyUI::SelectItem(BeautyWrapItem& row) {
    // Unlike in ChoosePet, a second tap on the same row keeps it selected.
    if (selectedItem.Get() == &row) return;
    if (selectedItem) selectedItem->SetBtnState(false);
    row.SetBtnState(true);
    selectedItem = &row;
}

void BeautyUI::CheckItem(BeautyWrapItem& row) {
    // The panel is hidden directly and not through ClosePanel, which would bring up the card of
    // the entry being left.
    rankPanel->SetActive(false);
    if (!row.itemData) return;
    // A closed contest numbers the street by rank.
    const bool closed = BeautyMgr::i().BeautyIsFinished();
    // An entry ranked 2 that signed up as number 57 is looked for as 2 once the contest is closed,
    // and as 57 before that.
    DoRealFind(closed ? row.itemData->rankId : row.itemData->m_nApplyNO);
}

void BeautyUI::UpdateList() {
    // Must be read before SetItemList, which hands the list new rows and may change its position.
    const int kept = wrapContent->NowIdx();
    const std::vector<Ptr<BeautyData>>& rows = BeautyMgr::i().lst;
    wrapContent->SetItemList(rows);
    // With up to 8 rows the list is not moved. Beyond that, a list at its top stays there, and one
    // at index 5 is moved by 6.
    if (static_cast<int>(rows.size()) > RowsOnAPage) wrapContent->MoveRelative(kept == 0 ? 0 : kept + 1);
}

// The vote records

void BeautyUI::ShowVoteTab(bool mine) {
    tabMyVoteInfo->SetSprite(mine ? "new_12" : "new_11");
    tabOthersVoteInfo->SetSprite(mine ? "new_11" : "new_12");
    // The old selection is cleared before the new rows go in, so no visit button stays open on a
    // row that now shows another record.
    if (voteWrapItem) voteWrapItem->ShowBtnVisit(false);
    voteWrapItem = nullptr;
    const BeautyMgr& contest = BeautyMgr::i();
    const std::vector<Ptr<BeautyData>>& rows = mine ? contest.GetVoteInfoList() : contest.GetBeVotedInfoList();
    voteInfoContent->SetItemList(rows);
    // The note about an empty list depends on the tab's own records, so it can appear on one tab
    // and not on the other.
    voteInfoEmpty->SetActive(rows.empty());
    lblVoteInfoEmpty->SetText(mine ? LocalLang::BEAUTY_NO_MY_VOTES : LocalLang::BEAUTY_NO_VOTES_FOR_ME);
}

void BeautyUI::ClickVoteWrapItem(BeatyVoteWrapItem& row) {
    // Tapping the selected row again leaves its visit button showing.
    if (voteWrapItem.Get() == &row) return;
    if (voteWrapItem) voteWrapItem->ShowBtnVisit(false);
    row.ShowBtnVisit(true);
    voteWrapItem = &row;
}

}  // namespace tamsel
