// How the server's "user_data" becomes a record.
#include <utility>

#include "client/GameBridge.h"
#include "client/http/HTTPClientManager.h"
#include "common/CommonUtils.h"
#include "common/JSONObject.h"
#include "world/Facts.h"
#include "world/items/BagMgr.h"
#include "world/platform/TsPlat.h"
#include "world/user/UserFacts.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

using namespace UserConst;

float Degrees(std::int64_t scaled) {
    // The cast comes before the division, so the fraction of a degree is kept.
    return static_cast<float>(scaled) / POS_MULITY;
}

// Overwrites each of these fields from the reply. It runs on every read, even if the reply carries
// none of the extra data that the other readers need.
void ReadProfile(UserData& user, const JsonTable& table) {
    user.m_NickName = table.Base64Text("nick_name");
    user.SetLv(table.Int(LEVEL));
    user.SetUserExp(table.Int(EXP));
    user.m_nGender = table.Int(GENDER);
    user.nPlate = table.Int(PLATE);
    user.m_nMainPetId = table.Int(MAIN_PETS_ID);
    user.m_nMainPetType = table.Int(MAIN_PETS_TYPE);
    user.m_nPosX = Degrees(table.Long(POS_X));
    user.m_nPosY = Degrees(table.Long(POS_Y));
    user.SetCare(table.Int(CARE));
    user.m_nPopu = table.Int(POPULAR);
    user.SetVIPBoneNum(table.Int(VIP));
    user.vipExtremeCardExpire = table.Text(EXTREME_CARD_EXPIRE);
    user.m_strHeadImg = CommonUtils::URLDecode(table.Text(HEAD_IMG));
    user.m_nHeadImgVer = table.Int(HEAD_IMG_VER);
    user.mIsOnline = table.Int(ONLINE) == 1;
}

void ReadPersonal(UserData& user, const JsonTable& extras) {
    user.mainPetsClotheIds = extras.Text(MAIN_PETS_CLOTHES);
    user.m_nSign = extras.Base64Text(SIGN);
    user.m_nAddress = extras.Base64Text(ADDRESS);
    user.m_Birthday = extras.Base64Text(BIRTHDAY);
    user.SetMaxPower(extras.Int(MAX_POWER));  // first, since it limits the power
    user.SetPower(extras.Int(POWER));
    user.travelExp = extras.Int(TRAVEL_EXP);
    user.changeName = extras.Int("nick_name_chged");
    user.tradePwd = extras.Text(TRADE_PWD);
    user.mChatBubbleType = extras.Int("bubble_type", 1);
    // A reply without a street leaves what was parsed before untouched.
    if (const JsonTable street = extras.Table("street")) user.ParseStreet(street);
}

void ReadFamily(UserData& user, const JsonTable& extras) {
    // Stores the new family and keeps the old id for the comparison at the end.
    const int before = std::exchange(user.m_nFamilyId, extras.Int(FAMILY_ID));
    user.m_strFamilyName = extras.Base64Text(FAMILY_NAME);
    user.m_nFamilyPositionLv = extras.Int(FAMILY_POSITION);
    user.donateMoney = extras.Int("donate_money");
    user.todayFamilyLiveness = extras.Int("liveness");
    user.familyBuy = extras.Table(FAMILY_BUY);
    // Fired last, so that listeners find the new family's name, position and other fields already
    // in the record. The readers after this one have not run yet, so pools, awards and counters
    // may still be old.
    if (user.IsMyRealData() && user.m_nFamilyId != before) UserData::FamilyChanged(user.m_nFamilyId);
}

void ReadPools(UserData& user, const JsonTable& extras) {
    user.userExpPool = extras.Int(USER_EXP_POOL);
    user.petsExpPool = extras.Int(PETS_EXP_POOL);
    user.userCarePool = extras.Int(USER_CARE_POOL);
    user.strokeCoins = extras.Int(STROKE_COINS);
    user.careCoins = extras.Int(CARE_COINS);
    user.settleCoins = extras.Int(SETTLE_COINS);
    user.btyCoins = extras.Int(BTY_COINS);
    user.doubleExpEndTime = extras.Date("db_exp_end_tm");
}

void ReadRobots(UserData& user, const JsonTable& extras) {
    const JsonTable care = extras.Table("feed_robot"), guard = extras.Table("defend_robot");
    user.careRobotEndTime = care.Date("expire");
    // The number is cast without a range check, so the server's types must match the enum's
    // values. The same holds for the guard robot.
    user.careRobotType = static_cast<CareRobotType>(care.Int("type"));
    user.guardRobotEndTime = guard.Date("expire");
    user.guardRobotType = static_cast<GuardRobotType>(guard.Int("type"));
}

// Works out how many pets may be adopted: the server's number plus one for each deferred card that
// has not expired. With a number of 10 and three cards, one of them expired, the lasting and
// initial limits are 10 and the current one is 12.
void ReadRoomForPets(UserData& user, const JsonTable& extras) {
    user.SetMaxAdoptNumber(extras.Int("max_adopt_num"));
    // Read back through the getter, so the plain number must be set first and the cards added only
    // after these two copies are made.
    user.SetMaxAdoptNumberForever(user.maxAdoptNumber());
    user.initAdoptNumber = user.maxAdoptNumber();
    user.maxDepotNumber = extras.Int("max_depot_num");
    // A kept record is refreshed in place, so without this the same cards would be counted again
    // at every reply.
    user.deferredCards.clear();
    for (const auto& [key, entry] : extras.Table("deferred_card").Entries()) {
        const auto card = BagMgr::ParseBagItem(entry.As<JsonTable>(), user.strUserId());
        // ParseBagItem may give no card, hence the test before its expiry is asked.
        if (card && !card->IsExpire()) user.deferredCards.push_back(card);
    }
    user.SetMaxAdoptNumber(user.initAdoptNumber + static_cast<int>(user.deferredCards.size()));
}

void ReadAwards(UserData& user, const JsonTable& extras) {
    user.loginAwardsTimes = extras.Int(LOGIN_REWARD_CNT);
    user.firstPayRewardGet = extras.Int(FIRST_PAY_REWARD_GET);
    user.monthLoginDaysReward = extras.Text(MONTH_LOGIN_DAYS_REWARD);
    user.dailySignDays = extras.Text(DAILY_SIGN_DAYS);
    user.LastLoginAwardsTime = extras.Date(LAST_REWARDS_TIME);
    user.loginAwardsResignTimes = extras.Int(DAILY_RESIGNED_TIMES);
    user.nDaiySignDays = extras.Int(DAILY_SIGN_ALL_TIMES);
    user.strChargeAwardsGotId = extras.Text(FIRST_CHARGE_PACK_IDS);
    user.nIsOpenedVipPackage = extras.Int(VIP_DAILY_PACKAGE);
    user.nIsGotVipEnergy = extras.Int(VIP_DAILY_POWER);
    user.isStar5 = extras.Int("star_five") == 1;
    user.giftPackage = extras.Int(GIFT_PACKAGE);
    user.buyActivityGift = extras.Int(PAY_LIBAO);
    // Told after the sign-in fields are filled. ReadCounters runs later, so a listener cannot
    // count on this reply's counters yet.
    if (user.IsMyRealData()) UserMgr::SignInRead(user);
}

void ReadCounters(UserData& user, const JsonTable& extras) {
    user.btyCnt = extras.Int(BTY_CNT);
    user.cbCnt = extras.Int(CHARTBOOST_CNT);
    user.vipDailyMLXC = extras.Int(VIP_DAILY_MLXC);
    user.vipDailyYGDF = extras.Int(VIP_DAILY_YGDF);
    user.questionMarkCnt = extras.Int(QUESTION_MARK_CNT);
    user.treasureCaseCnt = extras.Int("street_treasure_cnt");
    // These three keep their values when they are not sent.
    user.lastTradeDateTime = extras.Get(LAST_FIRST_TRADE_TIME, user.lastTradeDateTime);
    user.mlycPlayCount = extras.Int("mlyc_play_count", user.mlycPlayCount);
    user.maxBallPlayCount = extras.Int("max_ball_play_count", user.maxBallPlayCount);
}

/// Two channels admit only adults whose identity is known.
bool NeedsRealName(const JsonTable& extras) {
    constexpr int Adult = 2;
    const bool demanded = TsPlat::GetPlat() == "101" || TsPlat::GetPlat() == "201";
    // On these channels both conditions must be met to pass: "underage" must be 2 and "idcard"
    // must not be empty. A 2 without a card still calls for proof.
    return demanded && (extras.Int("underage") != Adult || extras.Text("idcard").empty());
}

}  // namespace

// Turns one table into a record, or gives null for a missing table. The id and the store come
// first, then the profile, then the extra data, and last what is told about the player's own
// record.
Ptr<UserData> UserMgr::ParseUserData(const JsonTable& table, bool add) {
    if (!table) return nullptr;
    const int userId = table.Int("user_id");
    // A kept record is reused, so whoever already holds its pointer sees the new values. Without
    // `add` a fresh record is filled, and the kept one is not touched.
    const auto user = add && HasUserData(userId) ? GetUserData(userId) : New<UserData>();
    // Marked and given its id before the readers run, since they ask the record for IsMyRealData
    // and strUserId.
    user->isRealData = add;
    user->userId = userId;
    // Stored first, so that those who hear of a change find the record.
    if (add) SetUserData(userId, user);

    ReadProfile(*user, table);
    // A reply may bring the profile alone; the fields of the readers below then keep their values.
    if (const JsonTable extras = table.Table(USER_DATA_JSON)) {
        // The order counts, because ReadFamily and ReadAwards notify listeners while the later
        // readers are still to come.
        for (const auto read :
             {ReadPersonal, ReadFamily, ReadPools, ReadRobots, ReadRoomForPets, ReadAwards, ReadCounters})
            read(*user, extras);
        // Compares ids rather than asking IsMyRealData, so it also applies to a record of the
        // player that is not kept. The prompt is handed to the main thread instead of being opened
        // in the middle of parsing.
        if (user->userId == myUserId && NeedsRealName(extras))
            GameBridge::tsClient->DispatchToMainThread([] { OpenAuth(); });
    }
    // Done after the readers, as it passes on the popularity and name just read, and only for the
    // player's own kept record.
    if (user->IsMyRealData()) {
        Facts::Tell(PopularityRead{user->m_nPopu});
        GameBridge::tsClient->httpManager->SetCookieVal(CookieConst::NICK_NAME, user->m_NickName);
    }
    return user;
}

// Gives null when the reply has no such table, so callers that use the result must test it.
Ptr<UserData> UserMgr::ParseUserData(const JSONObject& json) {
    return ParseUserData(json.Recd().Table(DATA), true);
}

}  // namespace tamsel
