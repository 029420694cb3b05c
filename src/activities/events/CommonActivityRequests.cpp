// What the player asks of the configured activities: the checks, what is taken ahead, and the sends.
#include <algorithm>
#include <cmath>

#include "activities/events/ActivityProtocol.h"
#include "activities/events/CommonActivityMgr.h"
#include "client/BaseData.h"
#include "client/Prepaid.h"
#include "common/Text.h"
#include "world/items/BagMgr.h"
#include "world/items/ItemPayment.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

constexpr int BoatCount = 4;
// Compared with "greater than", so a choice at 17:59 still passes and one at 18:00 is TooLate.
constexpr int LastHourToChoose = 17;
constexpr int ChooseCoolDownMinutes = 10;

/// The activity points that an exchange spends ahead of its reply, back if the server does not agree.
class ActPointsTaken final : public Prepaid {
public:
    // The points leave the counter when the object is built, which ExchangePoints does just before
    // the send. GiveBack adds the price again instead of restoring a saved total, so other changes
    // made meanwhile are kept: 50 held and 20 spent shows 30, and a refusal makes it 50 again.
    explicit ActPointsTaken(int points) : points(points) { CommonActivityMgr::i().actPoints -= points; }
    void GiveBack(const BaseDto&) override {
        if (CommonActivityMgr::Exists()) CommonActivityMgr::i().actPoints += points;
    }

private:
    int points;
};

/// A claim reads as taken at once, and as it was again if the server does not carry it out.
class ClaimShown final : public Prepaid {
public:
    // The parameter has been moved from by the time the old state is read, hence this->row. That
    // works only while row is declared ahead of before, since members are initialised in
    // declaration order.
    explicit ClaimShown(Ptr<CommonActivityData> row) : row(std::move(row)), before(this->row->btnState) {
        this->row->btnState = ReceiveBtnState::HasReceived;
    }
    void GiveBack(const BaseDto&) override {
        row->btnState = before;
        // Tells the listening windows to redraw. The state is put back first, so a listener that
        // reads the row sees the restored value.
        CommonActivityMgr::ClaimUndone();
    }

private:
    Ptr<CommonActivityData> row;
    ReceiveBtnState before;
};

}  // namespace

void CommonActivityMgr::AskState(ParamDtoDelegate shown) {
    GetLogic<ActivityLogic>().SendCommonActivityMsg(0, NewActivityDto(0, std::move(shown)));
}

// Nothing is shown ahead here: unlike ClaimAward, the row keeps its state while the request is
// under way.
void CommonActivityMgr::Claim(const CommonActivityData& row, ParamDtoDelegate shown) {
    GetLogic<ActivityLogic>().SendCommonActivityMsg(row.type, NewActivityDto(row.id, std::move(shown)));
}

void CommonActivityMgr::ClaimAward(const Ptr<CommonActivityData>& row, ParamDtoDelegate shown) {
    const auto dto = NewActivityDto(row->id, std::move(shown));
    dto->netResponseCallback = [](BaseDto& reply) {
        if (reply.IsSuccess()) PollNow();
    };
    // Building ClaimShown marks the row as received before this method returns;
    // ActivityRechargeItem::OnReceiveAward relies on that when it redraws from btnState right
    // after the call.
    dto->Prepay(New<ClaimShown>(row));
    GetLogic<ActivityLogic>().SendGetRechageItemMsg(dto);
}

bool CommonActivityMgr::ExchangePoints(const CommonActivityData& row, ParamDtoDelegate shown) {
    // The row's buttons check this too, but a confirmation stands between that check and this
    // call, and the points may have changed by then. False means that nothing was taken or sent.
    if (!CanExchange(row)) return false;
    const auto dto = NewActivityDto(row.id, std::move(shown));
    // ActivityUI::ActivityUICallBack reads this back as a std::string to choose between the pet's
    // wording and the plain one, so the type must stay the same on both sides.
    dto->uiCallbackParam = row.itemId;
    // The comparison is made now and captured by value, because row is only a reference and need
    // not live until the reply.
    dto->netResponseCallback = [pet = row.itemId == PET_REWARD](BaseDto& reply) {
        if (pet && reply.IsSuccess()) PollNow();
    };
    dto->Prepay(New<ActPointsTaken>(row.val));
    GetLogic<ActivityLogic>().SendCommonActivityMsg(ActivityConst::EXCHANGE_ACTIVITY_ID, dto);
    return true;
}

bool CommonActivityMgr::CanHandIn(const CommonActivityData& row) const {
    return BagMgr::i().GetItemCntByItemId(UserMgr::i().strMyUserId(), row.itemId) >= row.itemNum;
}

bool CommonActivityMgr::HandIn(const CommonActivityData& row, ParamDtoDelegate shown) {
    if (!CanHandIn(row)) return false;
    const BagItems held = BagMgr::i().GetItemListByItemId(UserMgr::i().strMyUserId(), row.itemId);
    // Takes the first itemNum entries: of 5 held with 3 asked, the first 3. The lower bound of 0
    // keeps a negative number from turning into a huge size_t, and the minimum keeps the end
    // within the list, whose length comes from a different call than the count in CanHandIn.
    const BagItems given(held.begin(), held.begin() + std::min<size_t>(held.size(), std::max(row.itemNum, 0)));
    std::vector<std::string> keys;
    for (const Ptr<BagItem>& item : given) keys.push_back(item->key);
    const auto dto = NewActivityDto(row.id, std::move(shown));
    dto->itemId = text::Join(keys, ",");
    // The entries paid ahead must be the same ones whose keys are sent, so both come from given.
    dto->Prepay(ItemPayment::Whole(given));
    GetLogic<ActivityLogic>().SendExItem2Item(dto);
    return true;
}

// The recharge condition is tested first and names the verdict when both fail. Without user data
// the player counts as holding 0 bones, so only a row with a price of 0 or less can still pass the
// second test.
CommonActivityMgr::BuyVerdict CommonActivityMgr::CheckBuy(const CommonActivityData& row) const {
    if (rechargeBones < row.payPoint) return BuyVerdict::NeedPayPoint;
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    if ((me ? me->moneyData->TotalBone() : 0) < row.val) return BuyVerdict::NeedBones;
    return BuyVerdict::Buy;
}

CommonActivityMgr::BoxVerdict CommonActivityMgr::CheckBox(int box) const {
    if (isSending) return BoxVerdict::Busy;
    if (IsChrisBoxOpened(box)) return BoxVerdict::Opened;
    const size_t opened = chrisBoxArr().size();
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    // The first box is open to everyone, the second needs an ExtremeVIP of at least 1, and there
    // is no third. With one opened, level 0 gives TimesUsed and level 1 gives Open; with two
    // opened, the level no longer matters.
    if (opened >= 1 && (!me || me->ExtremeVIP() < 1 || opened >= 2)) return BoxVerdict::TimesUsed;
    return BoxVerdict::Open;
}

CommonActivityMgr::BoxVerdict CommonActivityMgr::OpenBox(int box, ParamDtoDelegate shown) {
    const BoxVerdict verdict = CheckBox(box);
    if (verdict != BoxVerdict::Open) return verdict;
    // Set before the send, so that another tap during the request gets Busy from CheckBox.
    isSending = true;
    const auto dto = NewActivityDto(box, std::move(shown));
    dto->netResponseCallback = [](BaseDto& reply) {
        if (reply.IsSuccess()) UserMgr::i().ParseGiftPackageData(reply);
    };
    GetLogic<ActivityLogic>().SendOpenBox(dto);
    return verdict;
}

bool CommonActivityMgr::ClaimTripTicket(ParamDtoDelegate shown) {
    // Calendar dates are compared, not 24 hours: after an award at 23:50, the next claim passes at
    // 00:10.
    if (BaseData::nowServerDateTime.Date() == lastDailyAwardDateTime.Date()) return false;
    GetLogic<ActivityLogic>().SendCommonActivityMsg(ActivityConst::DAILY_AWARD, NewActivityDto(0, std::move(shown)));
    return true;
}

CommonActivityMgr::BoatVerdict CommonActivityMgr::ChooseBoat(int number) {
    // A choice from an earlier issue whose award value is still 0 blocks a new one. An issue
    // number of 0 skips this test.
    if (myLongZhouIssue != 0 && myLongZhouIssue != actLongZhouIssue && myLongZhouAward == 0)
        return BoatVerdict::AwardFirst;
    if (BaseData::nowServerDateTime.Hour() > LastHourToChoose) return BoatVerdict::TooLate;
    if (MinutesToChooseBoat() > 0) return BoatVerdict::TooSoon;
    // The cool-down starts before the number is compared, so an Unchanged answer starts it as
    // well.
    lastChooseBoatDateTime = BaseData::nowServerDateTime;
    if (number < 1 || number > BoatCount || (myLongZhouIssue == actLongZhouIssue && myChooseLongZhouId == number))
        return BoatVerdict::Unchanged;
    SendDragonBoatChooseMsg(number);
    return BoatVerdict::Sent;
}

int CommonActivityMgr::MinutesToChooseBoat() const {
    const double minutes = (BaseData::nowServerDateTime - lastChooseBoatDateTime).TotalMinutes();
    // Rounds to the nearest minute, halves to the even one in the default rounding mode: 9.4
    // minutes count as 9 and leave 1 to wait, while 9.6 count as 10 and leave none.
    const int waited = static_cast<int>(std::nearbyint(static_cast<float>(minutes)));
    return waited < ChooseCoolDownMinutes ? ChooseCoolDownMinutes - waited : 0;
}

void CommonActivityMgr::AddActPoint(const std::string& petKey) {
    const auto dto = GetDto<ActivityDto>();
    // Nothing is taken ahead: the entry is popped only once the server has agreed. The key is
    // captured by value because the caller's string may be gone by then.
    dto->netResponseCallback = Callback([this, petKey](BaseDto& reply) {
        if (reply.IsSuccess()) PopActItem(petKey);
    });
    GetLogic<ActivityLogic>().SendAddActPoint(dto);
}

bool CommonActivityMgr::ClaimBoatAward() {
    if (myLongZhouAward == ActivityConst::LONGZHOU_REWARD_YES) return false;
    SendDragonBoatAwardMsg();
    return true;
}

void CommonActivityMgr::SendDragonBoatChooseMsg(int id) {
    const auto dto = GetDto<ActivityDto>();
    dto->id = id;
    GetLogic<ActivityLogic>().SendDragonBoatChoose(dto);
}

void CommonActivityMgr::SendDragonBoatAwardMsg() {
    GetLogic<ActivityLogic>().SendDragonBoatAward(GetDto<ActivityDto>());
}

}  // namespace tamsel
