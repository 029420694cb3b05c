/*
 * Runs the festival window: a tab picks a page, ShowPage makes its node visible, and
 * RefreshCurrentPanel fills it from CommonActivityMgr. The manager holds the state, such as
 * points, opened boxes and the chosen boat, and the Init methods redraw from it, so they can be
 * run again at any time. Taps go to the manager, which either refuses with a verdict or sends a
 * request. Replies come back through one static call-back, which first frees the rows' send locks
 * and then refreshes whichever page is showing, if the window is still open.
 */
#include "activities/events/ui/SummerActivityUI.h"

#include "activities/events/ActivityConst.h"
#include "activities/events/CommonActivityMgr.h"
#include "activities/events/ui/ActivityRows.h"
#include "client/BaseData.h"
#include "common/CommonUtils.h"
#include "common/TsCfgMgr.h"
#include "engine/widgets/Sprite.h"
#include "shop/Shop.h"
#include "ui/TsTabButton.h"
#include "ui/TsUIWrapContent.h"
#include "ui/UISound.h"
#include "ui/WindowKit.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

// Boxes and boats are numbered from 1, so the loops include the count itself and arrays are read
// at the number minus one.
constexpr int BoxCount = 3;
constexpr int BoatCount = 4;
// The race fills this hour: boats move by the minute from 18:00, and from 19:00 on they are drawn
// as at minute 60.
constexpr int RaceHour = 18;

CommonActivityMgr& Mgr() {
    return CommonActivityMgr::i();
}

DateTime ActivityStart() {
    return CommonUtils::DateParse(BaseData::actStartTime);
}

/// The days of the activity as a player reads them.
std::string ActivityPeriod() {
    const auto day = [](const std::string& written) {
        const DateTime date = CommonUtils::DateParse(written);
        // A text that parses to the least date is shown as it was written, rather than as a
        // meaningless date.
        return date.IsLeast() ? written : date.ToString(CommonUtils::DATE_FORMAT_YYYY_MM_DD);
    };
    return day(BaseData::actStartTime) + "~" + day(BaseData::actEndTime);
}

/// The day of the activity, the first being 1.
int ActivityDay() {
    // Whole days since the start, plus one: two and a half days after the start gives 2 + 1 = 3,
    // the third day.
    return (BaseData::nowServerDateTime - ActivityStart()).Days() + 1;
}

// Claimed is tested first, so a claimed row stays HasReceived whatever the total. Otherwise the
// total must reach the row's val: with 300 bones recharged, a row of 300 can be received and one
// of 500 cannot.
void MarkRecharge(const ActivityRows& rows) {
    for (const Ptr<CommonActivityData>& row : rows)
        row->btnState = Mgr().IsClaimed(row->id)         ? ReceiveBtnState::HasReceived
                        : Mgr().rechargeBones < row->val ? ReceiveBtnState::CannotReceive
                                                         : ReceiveBtnState::CanReceive;
}

TsUIWrapContent::List AsList(const ActivityRows& rows) {
    return {rows.begin(), rows.end()};
}

}  // namespace

REGISTER_COMPONENT(SummerActivityUI);
REGISTER_COMPONENT(CommonActivityDragonBoatItem);

void SummerActivityUI::OpenUI() {
    const DateTime start = ActivityStart();
    if (BaseData::nowServerDateTime < start)
        return NoticeUI::INote(LocalLang::SOME_DAYS_LATER_START((start - BaseData::nowServerDateTime).Days() + 1));
    AddUI();
}

void SummerActivityUI::ForgetRequests() {
    CommonActivityMgr::ForgetRequests();
    // These flags are static and outlive the window, so opening a new one would not reset them.
    // Left at false, they would keep waiting for a reply that is not coming.
    CommonActivityRechargeItem::isCanReceive = true;
    CommonActivityExchangeItem::isCanReceive = true;
}

void SummerActivityUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, tabContent, lblTopic, textTime, textContent, lblBuyGiftTips, textRechargedBone,
                textRechargedBoneDes, lblMyActPoint, lblTripTime, lblTripContent, lblDragonBoatTime, giftArray01,
                giftArray02, giftArray03, objBtnBuyGift, texBg, rechargeContent, exchangeContent, dragonBoatArray);
    BIND_HANDLERS(bind, OnTabClick, OnBtnClick, OnClickRechage, OnClickReceiveTripTicket, ShowDragonBoatTips, GC);
}

void SummerActivityUI::FreshLanguage() {
    lblTopic->SetText(LocalLang::RECHARGE_ACTIVITY);
}

void SummerActivityUI::Start() {
    StartRoutine(Opening());
}

// The texts are set at once and the state is asked for a second later. If the reply comes before
// any page has been shown, currentPageIdx is still -1 and the refresh does nothing.
Routine SummerActivityUI::Opening() {
    FreshLanguage();
    co_await Seconds(1);
    SendInitMsg();
}

void SummerActivityUI::SendInitMsg() {
    Mgr().AskState(&SummerActivityUI::SummerActivityUICallBack);
}

// Pages

void SummerActivityUI::OnTabClick(const TabParam& tab) {
    const int page = CommonUtils::ParseInt(tab.tabParam);
    // A tap on the tab already showing is dropped, so it does not rebuild the page's list.
    if (page == currentPageIdx) return;
    ShowPage(page);
}

void SummerActivityUI::ShowPage(int page) {
    currentPageIdx = page;
    // Nodes are matched by name, not by their place in the array. TripToo has no node of its own
    // and shows "page3", the same as Trip.
    for (const Ref<Node>& content : tabContent)
        content->SetActive(content->Name() == "page" + std::to_string(page == TripToo ? Trip : page));
    const bool titled = page == First || page == Recharge || page == Boxes;
    SetActive(lblTopic, titled);
    SetActive(texBg, titled);
    // Must come after currentPageIdx is set, since the refresh picks its Init method by it.
    RefreshCurrentPanel();
}

void SummerActivityUI::RefreshCurrentPanel() {
    switch (currentPageIdx) {
        case First: return InitFirstPanel();
        case Recharge: return InitThirdPanel();
        case Boxes: return InitSecondPanel();
        case Trip:
        case TripToo: return InitFifthPanel();
        case Exchange: return InitFourthPanel();
        case DragonBoat: return InitSixPage();
        default: return;
    }
}

void SummerActivityUI::InitFirstPanel() {
    lblTopic->SetText(LocalLang::RECHARGE_ACTIVITY);
    textTime->SetText(LocalLang::FIELD_VALUE(LocalLang::ACTIVITY_TIME(), ActivityPeriod()));
    textContent->SetText(LocalLang::ACT_2019_CONTENT_1001);
}

void SummerActivityUI::InitThirdPanel() {
    const int period = Mgr().currentPeriodID;
    lblTopic->SetText(LocalLang::ACT_TITLE_TIPS(period));
    // Periods follow each other without a gap, each actDays long. With 3 days to a period, period
    // 2 starts 3 days after the start and ends 2 days later, covering days 4 to 6. The last day
    // counts as part of the period, hence the minus 1.
    const DateTime first = ActivityStart().AddDays(Mgr().actDays * (period - 1));
    const DateTime last = first.AddDays(Mgr().actDays - 1);
    textRechargedBoneDes->SetText(LocalLang::THIS_ACT_ISSUE_TIME(
        first.ToString(CommonUtils::DATE_FORMAT_YYYYMMDD) + "-" + last.ToString(CommonUtils::DATE_FORMAT_YYYYMMDD)));
    textRechargedBone->SetText(LocalLang::TOTAL_RECHARGE_BONE(Mgr().rechargeBones));
    const ActivityRows rows = Mgr().GetActivityDataListByType(ActivityConst::RECHARGE_ACTIVITY_ID);
    // The states are written into the rows before the list gets them, so that it is not filled
    // with old ones.
    MarkRecharge(rows);
    rechargeContent->SetItemList(AsList(rows));
}

void SummerActivityUI::InitSecondPanel() {
    lblTopic->SetText(LocalLang::RECHARGE_ACTIVITY);
    currentSelectTimeLimitBuyItemIdx = -1;
    lblBuyGiftTips->SetText(LocalLang::ACT_TIPS_2018_PACKAGE);
    // Draws each box from the manager's record, which also undoes a box that OnClickBox showed
    // open too early.
    for (int box = 1; box <= BoxCount; ++box) SetBoxOpened(box, Mgr().IsChrisBoxOpened(box));
}

void SummerActivityUI::InitFourthPanel() {
    const ActivityRows rows = Mgr().GetActivityDataListByType(ActivityConst::EXCHANGE_ACTIVITY_ID);
    // A row is open when the points cover its price: 50 points are enough for a val of 50, not for
    // 80. No row is marked as received here, since an exchange does not use up the offer.
    for (const Ptr<CommonActivityData>& row : rows)
        row->btnState = Mgr().actPoints < row->val ? ReceiveBtnState::CannotReceive : ReceiveBtnState::CanReceive;
    lblMyActPoint->SetText(std::to_string(Mgr().actPoints));
    exchangeContent->SetItemList(AsList(rows));
}

void SummerActivityUI::InitFifthPanel() {
    lblTripTime->SetText(LocalLang::FIELD_VALUE(LocalLang::ACTIVITY_TIME(), ActivityPeriod()));
    lblTripContent->SetText(LocalLang::WORLD_TRIP_DES);
}

// Gift boxes

void SummerActivityUI::SetBoxOpened(int box, bool opened) {
    // The box must be 1 to 3, as it is used unchecked as an index after taking off 1.
    const Ref<Node> gift = std::array{giftArray01, giftArray02, giftArray03}[box - 1];
    if (const Ref<Node> mark = gift->Find("objSelect")) mark->SetActive(false);
    if (const Ref<Node> sprite = gift->Find("spriteBox"))
        sprite->GetComponent<Sprite>()->SetSprite(opened ? "ActivityUI/box_open" : "ActivityUI/box");
}

void SummerActivityUI::OnBtnClick(Node& clicked) {
    const std::array gifts{giftArray01, giftArray02, giftArray03};
    // One handler serves the three boxes and tells them apart by node identity; a click from
    // another node does nothing.
    for (int box = 1; box <= BoxCount; ++box)
        if (gifts[box - 1].Get() == &clicked) return OnClickBox(box);
}

void SummerActivityUI::OnClickBox(int box) {
    using Verdict = CommonActivityMgr::BoxVerdict;
    const Verdict verdict = Mgr().CheckBox(box);
    // While the manager is busy the tap is dropped without a word, and the marks stay as they are.
    if (verdict == Verdict::Busy) return;
    currentSelectTimeLimitBuyItemIdx = box;
    if (verdict == Verdict::Opened) return TipMgr::i().Alert(LocalLang::ACT_PACKAGE_OPENED);
    if (verdict == Verdict::TimesUsed) return TipMgr::i().Alert(LocalLang::ACT_TIMES_USED);

    const std::array gifts{giftArray01, giftArray02, giftArray03};
    // Moves the mark to the tapped box and takes it off the other two.
    for (int other = 1; other <= BoxCount; ++other)
        if (const Ref<Node> mark = gifts[other - 1]->Find("objSelect")) mark->SetActive(other == box);
    // The box is drawn open before the answer is known. The reply refreshes the page, and if
    // another page is showing by then, InitSecondPanel puts the picture right on the next visit.
    gifts[box - 1]->Find("spriteBox")->GetComponent<Sprite>()->SetSprite("ActivityUI/box_open");
    Mgr().OpenBox(box, &SummerActivityUI::SummerActivityUICallBack);
}

// The recharge button and the world trip

void SummerActivityUI::OnClickRechage() {
    UISound::Play(AudioConst::MSG_BTN_CLICK);
    CloseUI();
    ShopUI::OpenUI(0, 4, 0);
}

void SummerActivityUI::OnClickReceiveTripTicket() {
    UISound::Play(AudioConst::MSG_BTN_CLICK);
    // A false result means that no request was made because the ticket has been taken already, so
    // the player hears it at once.
    if (!Mgr().ClaimTripTicket(&SummerActivityUI::SummerActivityUICallBack))
        TipMgr::i().Alert(LocalLang::HAS_RECEIVE_TRIP_TICKET);
}

// Replies

void SummerActivityUI::SummerActivityUICallBack(BaseDto& dto) {
    // The reply may arrive after the window has closed. The reference is then empty and the
    // refresh is skipped, but locks are still freed and notices still shown.
    const Ref<SummerActivityUI> window = i();
    const auto refresh = [&window] {
        if (window) window->RefreshCurrentPanel();
    };
    // Refreshes before the notice, so the page already shows the new state when the text appears.
    // A failed reply does neither.
    const auto noteOnSuccess = [&](const std::string& text) {
        if (!dto.IsSuccess()) return;
        refresh();
        NoticeUI::INote(text);
    };
    const std::string& cmd = dto.cmd;
    // The locks are freed before success is looked at and whether or not a window exists;
    // otherwise one failed request would block the rows from sending again.
    if (cmd == ActivityConst::CMD_ACTPOINT2ITEM) CommonActivityExchangeItem::isCanReceive = true;
    if (cmd == ActivityConst::CMD_PAYPOINT2ITEM || cmd == ActivityConst::CMD_ONLINE_PACKAGE)
        CommonActivityRechargeItem::isCanReceive = true;

    if (cmd == ActivityConst::CMD_GET) {
        if (dto.IsSuccess()) refresh();
    } else if (cmd == ActivityConst::CMD_ACTPOINT2ITEM) {
        noteOnSuccess(LocalLang::SUCCESS_GET_EXCHANGE);
        if (!dto.IsSuccess()) refresh();  // the points that were taken ahead are back
    } else if (cmd == ActivityConst::CMD_PAYPOINT2ITEM || cmd == ActivityConst::CMD_ONLINE_PACKAGE ||
               cmd == ActivityConst::CMD_DAILY_AWARD) {
        noteOnSuccess(LocalLang::SUCCESS_GET_RECHARGE);
    } else if (cmd == ActivityConst::CMD_BUY_ACT_POINT || cmd == ActivityConst::CMD_BUY ||
               cmd == ActivityConst::CMD_BUY_BOX_ONE || cmd == ActivityConst::CMD_BUY_BOX_TEN) {
        noteOnSuccess(LocalLang::BUY_SUCC);
    } else if (cmd == ActivityConst::CMD_REGISTER) {
        noteOnSuccess(LocalLang::SIGN_SUCCESS);
    } else if (cmd == ActivityConst::CMD_ITEM2ITEM) {
        noteOnSuccess(LocalLang::ZHUANHUAN_SUCC);
    } else if (cmd == ActivityConst::CMD_OPEN_BOX) {
        // Whatever came back, a box that did not open shows shut again.
        refresh();
    }
}

// The dragon-boat race

void SummerActivityUI::InitSixPage() {
    const CommonActivityMgr& mgr = Mgr();
    const DateTime now = BaseData::nowServerDateTime;
    const int day = ActivityDay();
    // Guards the index below: a pick of 0, or one above 4, marks no lane.
    const bool pickValid = mgr.myChooseLongZhouId >= 1 && mgr.myChooseLongZhouId <= BoatCount;
    // Every lane is reset first, because the steps below mostly switch things on and would leave
    // marks of an earlier refresh behind.
    for (const Ref<CommonActivityDragonBoatItem>& boat : dragonBoatArray) boat->Init();
    // The mark is for the running issue only; a pick made for an earlier one is not shown as the
    // current choice.
    if (pickValid && mgr.myLongZhouIssue == mgr.actLongZhouIssue)
        dragonBoatArray[mgr.myChooseLongZhouId - 1]->SetSelectState(true);
    // Issues are compared with the day of the activity. A pick from an earlier day is settled; one
    // for today is settled once the hour is past 18, so at 18:59 it is not and at 19:00 it is.
    const bool settled = mgr.myLongZhouIssue < day || (mgr.myLongZhouIssue == day && now.Hour() > RaceHour);
    // The button needs a settled race, a pick that was really made (issue not 0) and an award not
    // yet taken.
    if (settled && mgr.myLongZhouIssue != 0 && mgr.myLongZhouAward == 0 && pickValid)
        dragonBoatArray[mgr.myChooseLongZhouId - 1]->SetBtnAwardState(true);

    const DragonBoatData* race = mgr.GetDragonBoatData(mgr.actLongZhouIssue);
    if (now.Hour() >= RaceHour && race) {
        // At 18:20 this is 20. In later hours the clock's minute would start again from 0 and send
        // the boats back, so 60 is used instead.
        const int minute = now.Hour() == RaceHour ? now.Minute() : 60;
        for (int boat = 1; boat <= BoatCount && boat <= static_cast<int>(dragonBoatArray.size()); ++boat) {
            const auto finish = race->boatTimeDic.find(boat);
            const auto place = race->boatPositionDic.find(boat);
            // A boat without a finish time stays at the left end, where Init put it.
            if (finish == race->boatTimeDic.end()) continue;
            dragonBoatArray[boat - 1]->SetBoatFinishTime(minute, finish->second);
            // The place is held back until the boat has arrived: with a finish at minute 40, it
            // appears at 18:40 and not before.
            if (minute >= finish->second && place != race->boatPositionDic.end())
                dragonBoatArray[boat - 1]->SetPosition(place->second);
        }
    }
    lblDragonBoatTime->SetText(LocalLang::FIELD_VALUE(LocalLang::ACTIVITY_TIME(), ActivityPeriod()));
}

void SummerActivityUI::ShowDragonBoatTips() {
    std::string tips = LocalLang::DRAGON_BOAT_COMMON_TIPS(ActivityPeriod());
    const int issue = Mgr().actLongZhouIssue;
    // The extra text exists per issue, so the key is built from the number, such as
    // "DRAGON_BOAT_TIPS_3". Other languages, and issues outside 1 to 9, get the common tips alone.
    if (TsCfgMgr::i().tsCfgData.lang == Lang::CN && issue >= 1 && issue <= 9)
        tips += "\n" + LangMgr::GetMsgContent("DRAGON_BOAT_TIPS_" + std::to_string(issue));
    TipMgr::i().Alert(tips);
}

void SummerActivityUI::OnClickBoat(CommonActivityDragonBoatItem& boat) {
    using Verdict = CommonActivityMgr::BoatVerdict;
    // Turns the lane into its number from 1; a lane not in the array would be passed on as 0.
    int number = 0;
    for (size_t k = 0; k < dragonBoatArray.size(); ++k)
        if (dragonBoatArray[k].Get() == &boat) number = static_cast<int>(k) + 1;
    switch (Mgr().ChooseBoat(number)) {
        case Verdict::AwardFirst: return TipMgr::i().Alert(LocalLang::GET_AWARD_TO_CHOOSE);
        case Verdict::TooLate: return TipMgr::i().Alert(LocalLang::CANNOT_TO_CHOOSE_BOAT);
        case Verdict::TooSoon: return NoticeUI::INote(LocalLang::LATER_TO_CHOOSE_BOAT(Mgr().MinutesToChooseBoat()));
        case Verdict::Unchanged: return;
        case Verdict::Sent: break;
    }
    // Reached only for Sent, so a refused choice leaves the old mark in place. The mark moves at
    // once, without waiting for a reply.
    for (const Ref<CommonActivityDragonBoatItem>& lane : dragonBoatArray) lane->SetSelectState(false);
    boat.SetSelectState(true);
}

void CommonActivityDragonBoatItem::Bind(Binder& bind) {
    BIND_FIELDS(bind, objSelect, objBoat, objBtnAward, sprPosition);
    BIND_HANDLERS(bind, OnClickBoat, OnClickBtnAward);
}

void CommonActivityDragonBoatItem::Init() {
    MoveTo(boatLeftX);
    SetSelectState(false);
    SetBtnAwardState(false);
    SetActive(sprPosition, false);
}

void CommonActivityDragonBoatItem::MoveTo(float x) {
    // The mark travels with the boat. Only x is changed, so each node keeps its own height in the
    // lane.
    for (const Ref<Node>& node : {objBoat, objSelect}) {
        Vec3 position = node->LocalPosition();
        position.x = x;
        node->SetLocalPosition(position);
    }
}

void CommonActivityDragonBoatItem::SetBoatFinishTime(int currentMinute, int finishMinute) {
    // The share of the course covered, held at 1 so that a boat does not run past the end.
    // Finishing at minute 40, it is at 20 / 40 = 0.5 by minute 20, which gives x = -270 + 0.5 *
    // 540 = 0. A finish of 0 or less counts as arrived and avoids dividing by zero.
    const float fraction =
        finishMinute <= 0 ? 1.0f : std::min(static_cast<float>(currentMinute) / static_cast<float>(finishMinute), 1.0f);
    MoveTo(boatLeftX + fraction * (boatRightX - boatLeftX));
}

void CommonActivityDragonBoatItem::SetPosition(int rank) {
    static constexpr std::array<const char*, 4> sprites{"ActivityUI/1st", "ActivityUI/2nd", "ActivityUI/3rd",
                                                        "ActivityUI/04"};
    // Ranks outside 1 to 4 hide the sign and return before the array is read.
    const bool shown = rank >= 1 && rank <= 4;
    SetActive(sprPosition, shown);
    if (!shown) return;
    sprPosition->SetSprite(sprites[rank - 1]);
    // Comes after SetSprite, since the size is taken from the picture just set.
    sprPosition->SizeToPicture();
}

void CommonActivityDragonBoatItem::OnClickBoat() {
    // The choice concerns all lanes, so it is left to the window, which can clear the other marks;
    // with no window the tap is ignored.
    if (const Ref<SummerActivityUI> window = SummerActivityUI::i()) window->OnClickBoat(*this);
}

void CommonActivityDragonBoatItem::OnClickBtnAward() {
    if (!CommonActivityMgr::i().ClaimBoatAward()) return TipMgr::i().Alert(LocalLang::HAS_GET_BOAT_AWARD);
    // Hidden as soon as the claim is accepted for sending, so it cannot be tapped twice; a refused
    // claim leaves the button as it is.
    SetBtnAwardState(false);
}

}  // namespace tamsel
