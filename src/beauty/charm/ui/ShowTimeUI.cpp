/*
 * Runs the window over the stage: its buttons, the ranking with its rows, and the result panel.
 * Taps go through OnBtnClick to the show, the stage or the bag, and the outcome comes back by two
 * ways: the show's ResultDue event fills the result panel, and ShowTimeUICallBack redraws the
 * ranking after a reply. SetUI and SetBottomUI hide the controls while a play, the details or the
 * ranking need the room. A row's buttons appear for the one row held in selectedMoreItem.
 */
#include "beauty/charm/ui/ShowTimeUI.h"

#include <charconv>

#include "bag/ui/BagUI.h"
#include "beauty/BeautyFacts.h"
#include "beauty/charm/stage/ShowTimeScene.h"
#include "client/GameBridge.h"
#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "common/audio/AudioFactory.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextInput.h"
#include "game/FlashEffect.h"
#include "game/GlobalParameters.h"
#include "game/Hud.h"
#include "game/StateManager.h"
#include "house/House.h"
#include "lang/LocalLang.h"
#include "pet/Pet.h"
#include "street/Street.h"
#include "ui/TipMgr.h"
#include "ui/UIParent.h"
#include "ui/WindowKit.h"
#include "world/Facts.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

using namespace LocalLang::ShowTime;

/// A typed whole number, or 0 for anything else.
int TypedRank(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    int rank = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), rank);
    // The number must reach the end of the text: " 12 " gives 12, "12a" gives 0, and so does a
    // number too large for int. "-3" comes through as -3, which DoJump turns away.
    return error == std::errc() && end == text.data() + text.size() ? rank : 0;
}

void Click() {
    if (const Ref<AudioFactory> audio = AudioFactory::i()) audio->PlayBtnClickOk();
}

}  // namespace

REGISTER_COMPONENT(CharmWrapItem);
REGISTER_COMPONENT(ShowTimeUI);

// A row

void CharmWrapItem::Bind(Binder& bind) {
    TsWrapItemAttr::Bind(bind);
    // These labels may be absent from a row's layout, so code that writes to them tests each one
    // first.
    BIND_OPTIONAL_FIELDS(bind, id, userName, userPoints, plateNO, lblCheck, lblVisit);
    BIND_FIELDS(bind, btnCheck, btnVisit, btns);
    BIND_HANDLERS(bind, OnBtnClick);
}

void CharmWrapItem::Awake() {
    for (const Ref<Label>& label : {id, userName, userPoints, plateNO})
        if (label) label->SetColor(labelColor);
    SetBtnState(false);
}

void CharmWrapItem::SetData(const Ptr<TsWrapItemData>& data, int index) {
    // Data of another type turns into null in the cast, and the row then keeps its old texts.
    SetData(std::dynamic_pointer_cast<CharmWrapItemData>(data), index, index);
    // The list can hand a row new data, so the buttons' state is set again each time: out on the
    // selected row, hidden on the others.
    if (const Ref<ShowTimeUI> window = ShowTimeUI::i())
        SetBtnState(window->selectedMoreItem.Get() == this && itemData == window->selectedMoreItem->itemData);
}

void CharmWrapItem::SetData(const Ptr<CharmWrapItemData>& data, int index, [[maybe_unused]] int nIndex) {
    realIdx = index;
    // Stored even when null, so that a row without data does not act on the entry it had before.
    itemData = data;
    if (!data) return;
    if (id) id->SetText(std::to_string(data->id));
    if (userName) userName->SetText(data->userData->m_NickName);
    if (userPoints) userPoints->SetText(std::to_string(data->points));
    if (plateNO) plateNO->SetText(std::to_string(data->userData->nPlate));
}

void CharmWrapItem::SetBtnState(bool isShow) {
    if (btns) btns->SetActive(isShow);
}

void CharmWrapItem::OnBtnClick(Node& control) {
    Click();
    // One handler serves the row and its two buttons, told apart by the address of the control;
    // anything that is not a button selects the row.
    if (&control == &btnCheck->GetNode()) {
        DebugTool::Log("check!");
        // The guest goes through the show, whose GuestShown event makes the stage build the dog.
        PetPrimpMgr::i().show.ShowGuest(itemData);
    } else if (&control == &btnVisit->GetNode()) {
        DebugTool::Log("visit!");
        DoVisit();
    } else if (const Ref<ShowTimeUI> window = ShowTimeUI::i()) {
        window->SelectMoreItem(*this);
    }
}

void CharmWrapItem::DoVisit() {
    if (!itemData) return;
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    // The player's own plate leads home instead of to a visit: to the lobby if already in the
    // house, otherwise by opening the house scene.
    if (me && itemData->userData->nPlate == me->nPlate) {
        if (const Ref<House> house = House::i(); house && House::IsInHouse()) return house->EnterFloor1Lobby();
        return House::OpenScene();
    }
    UserMgr::i().VisitByUserId(itemData->userData->userId);
}

// Opening and closing

void ShowTimeUI::OpenShowTimeUI() {
    AddUI();
}

void ShowTimeUI::CloseShowTimeUI() {
    // Undoes what ShowTimeScene::OpenScene hid. The stage's OnDestroy calls this, so the menu and
    // bars return however the stage goes.
    Hud::ShowMenu(true);
    Hud::ShowBars(true);
    RemoveUI();
}

void ShowTimeUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, topic, infoTopic, infoRank, infoId, infoUserName, points, myRank, myRanking, jumpTo, myPoint,
                myPointNum, getMore, lblTopTen, getScore, topTheme, lblBtnResultOK, lblTotalPoints, lblRankInfo,
                lblRankNew, infoTheme, jumpDes, wrapContent, rankList, rankInfo, panelResult, btnTopTen, btnGetScore,
                btnGetMoreInfo, btnSwitchPet, btnExit, btnOpenBag, btnCloseInfo, btnJump, btnResultOK, sprArrow,
                sprStage, flash, topTenItem);
    BIND_HANDLERS(bind, OnBtnClick);
}

void ShowTimeUI::Awake() {
    // The panel is filled before the flash, so the flash plays over a finished result.
    PetPrimpMgr::i().show.ResultDue.Add(this, [this](const CharmResult& result) {
        SetResultPanel(result);
        if (flash) flash->SimulateSpark(ResultFlashes);
    });
    // Reaching the end of the list is what asks for more of the ranking.
    wrapContent->gotoEndFreshDelegate = [this] { ToEndUpdateCallBack(); };
    wrapContent->updLastSeconds = 0;
    FreshLanguage();
}

void ShowTimeUI::Start() {
    rankInfo->SetActive(false);
    panelResult->SetActive(false);
    rankList->SetLocalPosition(rankListHideStartPos);
    sprArrow->SetSprite(ArrowIn);
    // Shows whatever ranking the manager already holds, before a new reply arrives.
    UpdateList(PetPrimpMgr::i().lst);
    SetSwitchBtnState();
}

void ShowTimeUI::OnDestroy() {
    // The listener captures this window, so it must go before the window does. The manager itself
    // may be gone already, hence the test.
    if (PetPrimpMgr::Exists()) PetPrimpMgr::i().show.ResultDue.Remove(this);
    TsWindow::OnDestroy();
}

// The player's points and place get stand-by texts here, which ShowTimeUICallBack replaces when a
// reply comes.
void ShowTimeUI::FreshLanguage() {
    const std::pair<Ref<Label>, std::string> texts[] = {{topTheme, MLXC_THEME()},
                                                        {infoTopic, MLXC_THEME()},
                                                        {infoRank, MLXC_RANK()},
                                                        {infoId, MLXC_PLATE()},
                                                        {infoUserName, MLXC_USER_NAME()},
                                                        {points, MLXC_POINTS()},
                                                        {myRank, MLXC_MY_RANK()},
                                                        {myRanking, MLXC_FARAWAY()},
                                                        {jumpTo, MLXC_JUMP_TO()},
                                                        {myPoint, MLXC_MY_POINTS()},
                                                        {myPointNum, "0"},
                                                        {getMore, MLXC_GET_MORE()},
                                                        {getScore, MLXC_GET_SCORE()},
                                                        {lblTopTen, MLXC_TOP_TEN()},
                                                        {lblBtnResultOK, MLXC_BTN_OK()},
                                                        {lblTotalPoints, MLXC_TOTAL_POINT(0)},
                                                        {lblRankInfo, MLXC_RANK_INFO()}};
    for (const auto& [label, text] : texts)
        if (label) label->SetText(text);
}

// The buttons

void ShowTimeUI::OnBtnClick(Node& control) {
    Click();
    // A button that is not bound matches nothing, instead of being dereferenced.
    const auto is = [&](const Ref<Button>& button) { return button && &control == &button->GetNode(); };
    if (is(btnTopTen)) {
        // The arrow flips by its own picture and MoveRankList by isRankingVisible, so the two must
        // change together, here.
        sprArrow->SetSprite(sprArrow->GetSprite() == ArrowOut ? ArrowIn : ArrowOut);
        return MoveRankList();
    }
    if (is(btnGetMoreInfo)) {
        rankInfo->SetActive(true);
        PetPrimpMgr::i().RankingOpened();
        return SetUI(false);
    }
    if (is(btnCloseInfo)) {
        rankInfo->SetActive(false);
        SetUI(true);
        // SetUI has just brought everything back; with the ranking still out, the bottom controls
        // have to go again.
        return SetBottomUI(!isRankingVisible);
    }
    if (is(btnGetScore)) return ConfirmScore();
    if (is(btnJump)) return DoJump();
    if (is(btnSwitchPet)) return DoSwitchPet();
    if (is(btnResultOK)) {
        SetUI(true);
        // Ending the show fires Ended, on which the stage resets its curtains, judges and wheels.
        PetPrimpMgr::i().show.End();
        return panelResult->SetActive(false);
    }
    if (is(btnExit)) {
        // Closing the stage also takes this window down, through the stage's OnDestroy; the street
        // is prepared before the state switches to it.
        ShowTimeScene::CloseScene();
        StreetMgr::i().StartAtOwnHouse();
        if (const auto states = StateManager::GetInstance()) states->SetState(StateManager::SceneState::Street);
        return;
    }
    if (is(btnOpenBag)) {
        // The same button closes a bag that is open.
        if (BagUI::IsOpen()) return BagUI::i()->OnClickClose();
        BagUI::OpenUI(BagUITypeDef::DRESS, 0);
    }
}

void ShowTimeUI::SetBagUI(bool visible) {
    // A bag that was closed stays closed when the controls come back.
    const Ref<BagUI> bag = BagUI::i();
    if (!bag) return;
    // Hiding notes whether the bag was out. Showing uses that note up, so a second call to show
    // finds it false and leaves the bag alone.
    if (!visible) bagHidden = bag->GetNode().IsActive();
    if (visible && !std::exchange(bagHidden, false)) return;
    bag->GetNode().SetActive(visible);
}

void ShowTimeUI::SetUI(bool visible) {
    SetBottomUI(visible);
    rankList->SetActive(visible);
}

void ShowTimeUI::SetBottomUI(bool visible) {
    SetBagUI(visible);
    for (const Ref<Button>& button : {btnOpenBag, btnGetScore, btnSwitchPet}) button->GetNode().SetActive(visible);
    // Must follow the loop, which shows the switch button even to a player with a single pet.
    if (visible) SetSwitchBtnState();
}

void ShowTimeUI::SetSwitchBtnState() {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    // Hidden for exactly one pet, and when there is no user data.
    btnSwitchPet->GetNode().SetActive(me && me->GetPetCnt() != 1);
}

void ShowTimeUI::MoveRankList() {
    if (isRankingVisible) {
        TweenPosition::Begin(*rankList, 1, rankListVisiblePos, rankListHideStartPos);
        PetPrimpMgr::i().RecoverMyPet();
        // The controls wait for the one-second slide to end, so they do not appear under the list;
        // on the way out they hide at once.
        Invoke(1, [this] { SetBottomUI(true); });
    } else {
        TweenPosition::Begin(*rankList, 1, rankListHideStartPos, rankListVisiblePos);
        SetBottomUI(false);
    }
    isRankingVisible = !isRankingVisible;
    // The flag is flipped first, so the stage is told the new state and not the old one.
    if (const Ref<ShowTimeScene> stage = ShowTimeScene::i()) stage->MakeRoomForTheRanking(isRankingVisible);
}

void ShowTimeUI::DoSwitchPet() {
    PetPrimpMgr::i().show.NextDog();
}

// Scoring

void ShowTimeUI::ConfirmScore() {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    // The question names the price in bones, unless the player still has a free turn.
    const std::string text = me && me->IsHaveFreeMLXC() ? std::string(THIS_SCORE_IS_FREE())
                                                        : CONFIRM_USE_BONE_SCORE(PetPrimpMgr::i().needBone);
    // The answer may come after the window has closed, so the callback holds a Ref and tests it.
    TipMgr::i().Confirm(text, [self = Ref<ShowTimeUI>(this)] {
        if (self) self->StartGetScore();
    });
}

void ShowTimeUI::StartGetScore() {
    const Ref<ShowTimeScene> stage = ShowTimeScene::i();
    // A missing stage is passed on as an undressed dog.
    switch (PetPrimpMgr::i().CheckPlay(stage && stage->IsDressed())) {
        case PetPrimpMgr::PlayVerdict::NoBone: return TipMgr::i().Alert(MLXC_NEED_BONE());
        case PetPrimpMgr::PlayVerdict::NotDressed: return TipMgr::i().Alert(MLXC_NEED_DRESS());
        case PetPrimpMgr::PlayVerdict::Go: break;
    }
    stage->GetCharmScore();
    // The controls hide only if a play did start, because the result's OK button is what brings
    // them back.
    if (PetPrimpMgr::i().show.IsShowing()) SetUI(false);
}

const char* ShowTimeUI::GradeSprite(int score) {
    // Each limit belongs to the lower grade: 5000 is still C and 5001 is B; from 20001 on it is
    // SS.
    if (score <= 5000) return "CharmGrades/show_word_C";
    if (score <= 10000) return "CharmGrades/show_word_B";
    if (score <= 15000) return "CharmGrades/show_word_A";
    if (score <= 20000) return "CharmGrades/show_word_S";
    return "CharmGrades/show_word_SS";
}

Color ShowTimeUI::NewRankColor(int oldRank, int newRank) {
    // Tested first, so a fall out of the shown ranks is brown and not red.
    if (newRank > ShownRanks || newRank < 1) return RankBrown;
    // A smaller number is a better rank: 8 to 12 is red and 12 to 8 green, if both are shown. An
    // old rank of 0 skips this test, so a first place in the ranking is green.
    if (oldRank != 0 && oldRank < newRank) return Color(1, 0, 0, 1);
    if (oldRank == newRank) return RankBrown;
    return Color(0, 1, 0, 1);
}

void ShowTimeUI::SetResultPanel(const CharmResult& result) {
    lblTotalPoints->SetText(MLXC_TOTAL_POINT(result.score));
    lblRankNew->SetText(std::to_string(result.newRank));
    lblRankNew->SetColor(NewRankColor(result.oldRank, result.newRank));
    sprStage->SetSprite(GradeSprite(result.score));
    // Shown last, when the texts and the grade are those of this result.
    panelResult->SetActive(true);
}

// The ranking

void ShowTimeUI::SendRefrashMsg(int rank) {
    PetPrimpMgr::i().GetRefrashData(rank, Callback(&ShowTimeUI::ShowTimeUICallBack));
}

void ShowTimeUI::SendGetScoreMsg(int score, const std::string& cloth, const Ptr<PetData>& currentPet) {
    PetPrimpMgr::i().SendGetScoreData(score, cloth, currentPet, Callback(&ShowTimeUI::ShowTimeUICallBack));
}

void ShowTimeUI::ShowMyRanking(int rank) {
    // A rank of 0 or less, or one past ShownRanks, reads as the text for far away.
    myRanking->SetText(rank >= 1 && rank <= ShownRanks ? std::to_string(rank) : std::string(MLXC_FARAWAY()));
}

void ShowTimeUI::ShowTimeUICallBack(BaseDto& dto) {
    // The reply is used only for its command. The figures are read from the manager, which must
    // have taken them in before this runs.
    PetPrimpMgr& primp = PetPrimpMgr::i();
    myPointNum->SetText(std::to_string(primp.myMaxScore));
    if (dto.cmd == CharmConst::CMD_REFRESH) {
        UpdateList(primp.lst);
        ShowMyRanking(primp.myRank);
        topic->SetText(primp.mainTheme);
        infoTheme->SetText(primp.mainTheme);
    } else if (dto.cmd == CharmConst::CMD_SEND_SCORE) {
        ShowMyRanking(primp.myNewRank);
        // A reply to a score redraws the list only when the manager says there is one to take;
        // otherwise the rows stay.
        if (primp.TakeRefrashList()) UpdateList(primp.lst);
    }
}

void ShowTimeUI::ToEndUpdateCallBack() {
    if (!PetPrimpMgr::i().isNeedUpdate) return;
    DebugTool::Log("向下刷新回调！");
    // The number of rows already held is sent as the starting point: with 50 loaded, it asks from
    // 50.
    SendRefrashMsg(static_cast<int>(PetPrimpMgr::i().lst.size()));
}

void ShowTimeUI::UpdateList(const PetPrimpMgr::RankList& list) {
    // Read before the new items go in, while it still tells where the player had scrolled to.
    const int first = wrapContent->NowIdx();
    wrapContent->SetItemList(list);
    // A list at the top stays there, and one at row 20 moves to 21; with 8 rows or fewer nothing
    // moves.
    if (list.size() > 8) wrapContent->MoveRelative(first == 0 ? 0 : first + 1);
    for (std::size_t k = 0; k < topTenItem.size(); ++k) {
        // Top rows beyond the end of a short ranking are hidden, and list[k] is not read for them.
        const bool shown = k < list.size();
        topTenItem[k]->GetNode().SetActive(shown);
        if (shown) topTenItem[k]->SetData(list[k], static_cast<int>(k), static_cast<int>(k) + 1);
    }
}

void ShowTimeUI::JumpToRank(int rank) {
    // Ranks count from 1 and rows from 0, so rank 1 moves to row 0.
    wrapContent->MoveRelative(rank - 1);
}

void ShowTimeUI::DoJump() {
    btnJump->SetInteractable(false);
    const int rank = TypedRank(jumpDes->Text());
    // Catches both a real 0 or negative number and text that is no number, which TypedRank gives
    // as 0.
    if (rank < 1) {
        DebugTool::Log("输入不合法!");
        jumpDes->SetText("");
    } else if (!CharmLogic::JumpToRank(rank)) {
        // The list stays where it is; the player hears why.
        const int places = PetPrimpMgr::i().maxId;
        // With 100 places in all, 150 is told to be beyond them, while a refused 60 gets the
        // message for a rank not loaded.
        NoticeUI::INote(rank > places ? MLXC_JUMP_BEYOND(places) : MLXC_JUMP_NOT_LOADED(rank));
    }
    // No branch above returns early, so the button always comes back.
    btnJump->SetInteractable(true);
}

void ShowTimeUI::SelectMoreItem(CharmWrapItem& row) {
    // A second tap on the selected row changes nothing: its buttons stay out.
    if (selectedMoreItem.Get() == &row) return;
    // The row before is closed first, because this call also empties selectedMoreItem.
    HideSelectItem();
    row.SetBtnState(true);
    selectedMoreItem = &row;
}

void ShowTimeUI::HideSelectItem() {
    if (selectedMoreItem) selectedMoreItem->SetBtnState(false);
    selectedMoreItem = nullptr;
}

}  // namespace tamsel
