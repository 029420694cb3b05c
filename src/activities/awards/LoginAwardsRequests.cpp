// What the player asks of the sign-in and its awards: the checks, what is taken ahead, the sends, and what the
// replies change in the records and the bag.
#include <algorithm>

#include "activities/awards/LoginAwardsMgr.h"
#include "activities/awards/LoginAwardsProtocol.h"
#include "client/BaseData.h"
#include "client/Prepaid.h"
#include "common/CommonUtils.h"
#include "world/items/BagConst.h"
#include "world/items/BagMgr.h"
#include "world/user/MoneyData.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

using C = LoginAwardsConst;

constexpr int DrawIntervalMinutes = 60;

Ptr<UserData> Me() {
    return UserMgr::i().MyUserData();
}

// Sets only the window's callback. The methods below that must change state on a reply put their
// own work in netResponseCallback.
Ptr<LoginAwardsDto> NewDto(ParamDtoDelegate shown) {
    const auto dto = GetDto<LoginAwardsDto>();
    dto->uiCallback = std::move(shown);
    return dto;
}

void TakeBag(const BaseDto& reply) {
    BagMgr::i().ParseDataAndAddItem(reply.Recd().Table(BagConst::DATA), UserMgr::i().strMyUserId());
}

/// The refusals of an invitation that the server names.
bool IsInviteRefusal(const BaseDto& reply) {
    // A reply can succeed and still carry a refusal, so success alone does not mean that the
    // friend was taken.
    const std::string result = reply.GetRecd<std::string>(C::RET_TYPE);
    return result == C::INVITE_RET_TYPE_INVITED || result == C::INVITE_RET_TYPE_OLD_USER ||
           result == C::INVITE_RET_TYPE_USED_MACHINE || result == C::INVITE_RET_TYPE_NOT_EXITS;
}

/// A draw is spent as it is asked for, and given back if the server does not draw.
class DrawTaken final : public Prepaid {
public:
    // Creating the object is what spends the draw, so it must be made only after every check has
    // passed.
    DrawTaken() { --LoginAwardsMgr::i().data.leftRandAwardTimes; }
    void GiveBack(const BaseDto&) override {
        // The manager may have been dropped by GC before the reply arrives, and then there is no
        // count to restore.
        if (LoginAwardsMgr::Exists()) ++LoginAwardsMgr::i().data.leftRandAwardTimes;
    }
};

/// A super gift reads as claimed at once, and as claimable again if the server does not pay it.
class SuperGiftTaken final : public Prepaid {
public:
    // The id is used as a bit: with 3 already claimed, id 4 makes the set 7, and giving it back
    // clears that bit and leaves 3.
    explicit SuperGiftTaken(int id) : id(id) { LoginAwardsMgr::i().data.getSuperInviteAwardsIndex |= id; }
    void GiveBack(const BaseDto&) override {
        if (LoginAwardsMgr::Exists()) LoginAwardsMgr::i().data.getSuperInviteAwardsIndex &= ~id;
    }

private:
    int id;
};

}  // namespace

bool LoginAwardsMgr::Sign(ParamDtoDelegate shown) {
    if (bIsTodaySigned()) return false;
    GetLogic<LoginAwardsLogic>().DailySign(NewDto(std::move(shown)));
    return true;
}

LoginAwardsMgr::ResignVerdict LoginAwardsMgr::Resign(ParamDtoDelegate shown) {
    // The purse is tested before the days, so a player short of bones hears PoorBone even when
    // there is no day to re-sign.
    if (!Me() || Me()->moneyData->TotalBone() < GetResignCostBoneNum()) return ResignVerdict::PoorBone;
    const int day = data.FirstMissedDay();
    // Only days before today can be re-signed. On the 10th, with days 1 to 4 signed, day 5 is
    // sent; with 1 to 9 signed, the first missed day is the 10th itself and the answer is NoDate.
    // A 0 passes this test, since dates start at 1, and is caught by the next.
    if (day >= BaseData::nowServerDateTime.Day()) return ResignVerdict::NoDate;
    if (day == 0) return ResignVerdict::AllSigned;
    const auto dto = NewDto(std::move(shown));
    dto->resignDays = day;
    GetLogic<LoginAwardsLogic>().DailyReSign(dto);
    return ResignVerdict::Sent;
}

LoginAwardsMgr::DrawVerdict LoginAwardsMgr::Draw(ParamDtoDelegate shown) {
    if (data.leftRandAwardTimes < 1 || !Me()) return DrawVerdict::None;
    if (MinutesToNextDraw() > 0) return DrawVerdict::TooSoon;
    const auto dto = NewDto(std::move(shown));
    // Takes the draw now, so a second request made before the reply already sees the lower count.
    dto->Prepay(New<DrawTaken>());
    GetLogic<LoginAwardsLogic>().ReqLoginReward(dto);
    return DrawVerdict::Sent;
}

int LoginAwardsMgr::MinutesToNextDraw() const {
    if (!Me()) return 0;
    const double minutes = (BaseData::nowServerDateTime - Me()->LastLoginAwardsTime).TotalMinutes();
    if (minutes >= DrawIntervalMinutes) return 0;
    // Dropping the fraction of the elapsed time rounds the wait up: 12.7 minutes leave 48, and
    // 59.5 leave 1, so it never reads 0 too early. If the last draw lies ahead of the server's
    // clock, the elapsed time counts as 0 and the wait is the full 60.
    return DrawIntervalMinutes - std::max(0, static_cast<int>(minutes));
}

bool LoginAwardsMgr::ClaimStep(int step, ParamDtoDelegate shown) {
    // This also proves that step is 0 to 3, which the array lookup below relies on.
    if (!data.CanGetContinuousDaysAwards(step)) return false;
    const LoginAwardsItem* row = GetContinueLoginAwardsItem(LoginAwardsData::continuousDaysPrize[step]);
    if (!row) return false;
    const auto dto = NewDto(std::move(shown));
    dto->monthRewarIdx = step;
    dto->nAwardsId = row->id;
    // Nothing is marked ahead here: the flag is set only when the server agrees, so a failed claim
    // can be tried again.
    dto->netResponseCallback = Callback([this, step](BaseDto& reply) {
        if (reply.IsSuccess()) data.isGetMonthLoginDaysAwards[step] = true;
    });
    GetLogic<LoginAwardsLogic>().ReqMonthLoginReward(dto);
    return true;
}

bool LoginAwardsMgr::IsChargeGiftClaimed(int id) const {
    const auto& got = data.haveGotChargeGift;
    // An id outside 0 to 5 has no flag and reads as unclaimed.
    return id >= 0 && id < static_cast<int>(got.size()) && got[id];
}

LoginAwardsMgr::ChargeGiftVerdict LoginAwardsMgr::CanClaimChargeGift(const ChargeAwardsProp& gift) const {
    if (IsChargeGiftClaimed(gift.id)) return ChargeGiftVerdict::Claimed;
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    // Sent means here that the claim is allowed; this method sends nothing itself. Without a
    // player record the answer is ShortOfCredit.
    return me && me->VIPBoneNum() >= gift.nCredit ? ChargeGiftVerdict::Sent : ChargeGiftVerdict::ShortOfCredit;
}

LoginAwardsMgr::ChargeGiftVerdict LoginAwardsMgr::ClaimChargeGift(const ChargeAwardsProp& gift,
                                                                  ParamDtoDelegate shown) {
    if (const ChargeGiftVerdict verdict = CanClaimChargeGift(gift); verdict != ChargeGiftVerdict::Sent) return verdict;
    SendChargeGiftClaim(gift.id, std::move(shown));
    return ChargeGiftVerdict::Sent;
}

void LoginAwardsMgr::SendChargeGiftClaim(int id, ParamDtoDelegate shown) {
    const auto dto = NewDto(std::move(shown));
    dto->monthRewarIdx = id;
    GetLogic<LoginAwardsLogic>().ReqGetChargeGifts(dto);
}

void LoginAwardsMgr::AskInvited(ParamDtoDelegate shown) {
    const auto dto = NewDto(std::move(shown));
    dto->netResponseCallback = Callback([this](BaseDto& reply) {
        // On a failed reply the parser does not run, so the list is emptied but the claimed super
        // gifts stay as they were.
        const std::vector<Ptr<InviteItemData>> friends =
            reply.IsSuccess() ? ParseInviteItemData(*reply.resposeJSON) : std::vector<Ptr<InviteItemData>>{};
        data.invitedFriendsData.clear();
        // Friends are keyed 0, 1, 2 in the order of the reply, not by their own index field.
        for (std::size_t k = 0; k < friends.size(); ++k) data.invitedFriendsData[static_cast<int>(k)] = friends[k];
    });
    GetLogic<LoginAwardsLogic>().ReqFreshInvitedDatas(dto);
}

bool LoginAwardsMgr::Invite(int index, const std::string& account, ParamDtoDelegate shown) {
    if (!CommonUtils::IsAccount(account)) return false;
    const auto dto = NewDto(std::move(shown));
    dto->inviteIndex = index;
    dto->inviteUserAccont = account;
    // Hands the slot back to the window's callback.
    dto->uiCallbackParam = index;
    dto->netResponseCallback = Callback([this, index](BaseDto& reply) {
        if (!reply.IsSuccess() || IsInviteRefusal(reply)) return;
        const Ptr<UserData> record = UserMgr::i().ParseUserData(reply.Recd().Table("user_data"), true);
        if (!record) return;
        auto entry = New<InviteItemData>();
        entry->index = index;
        entry->userData = record;
        entry->userId = record->strUserId();
        // The next key is the present size, which continues the numbering that AskInvited starts:
        // after keys 0 to 2 the new friend gets 3.
        data.invitedFriendsData[static_cast<int>(data.invitedFriendsData.size())] = entry;
    });
    GetLogic<LoginAwardsLogic>().ReqInviteFriend(dto);
    return true;
}

LoginAwardsMgr::GiftVerdict LoginAwardsMgr::ClaimInviteGift(const Ptr<InviteItemData>& entry, ParamDtoDelegate shown) {
    // getAwardIndex counts the awards already claimed, so 0 to 3 leave one to claim and 4 means
    // that all are taken.
    if (!entry || !entry->userData || entry->getAwardIndex > 3) return GiftVerdict::None;
    // Award ids start at 1, so a friend with 2 claimed is due award 3.
    const InviteAwardsProp* award = GetInviteProp(entry->getAwardIndex + 1);
    if (!award) return GiftVerdict::None;
    if (entry->userData->m_nLv() < award->level) return GiftVerdict::TooLow;
    const auto dto = NewDto(std::move(shown));
    dto->awardUserId = entry->userId;
    dto->uiCallbackParam = entry->getAwardIndex + 1;
    // The callback holds its own pointer to the friend, so the entry stays usable even if
    // AskInvited replaces the list before the reply.
    dto->netResponseCallback = Callback([entry](BaseDto& reply) {
        if (!reply.IsSuccess()) return;
        TakeBag(reply);
        ++entry->getAwardIndex;
    });
    GetLogic<LoginAwardsLogic>().ReqGetInviteGift(dto);
    return GiftVerdict::Sent;
}

LoginAwardsMgr::GiftVerdict LoginAwardsMgr::ClaimSuperGift(const SuperInviteAwardsProp& gift, ParamDtoDelegate shown) {
    if (data.IsSuperGiftClaimed(gift.id)) return GiftVerdict::None;
    // Friends without a record are not counted towards the number needed.
    if (data.FriendsAtLevel(gift.level) < gift.minMatchNum) return GiftVerdict::TooLow;
    const auto dto = NewDto(std::move(shown));
    dto->superAwardIndex = gift.id;
    // The callback only takes the bag, because the claimed bit is already set by SuperGiftTaken.
    dto->netResponseCallback = Callback([](BaseDto& reply) {
        if (reply.IsSuccess()) TakeBag(reply);
    });
    // Made after both checks, since creating it marks the gift as claimed and would make the first
    // check refuse.
    dto->Prepay(New<SuperGiftTaken>(gift.id));
    GetLogic<LoginAwardsLogic>().ReqGetSuperInviteGift(dto);
    return GiftVerdict::Sent;
}

}  // namespace tamsel
