// The journey that the manager keeps from the server's replies, the rules that lock a country and their texts, and
// what each travel request sends.
#include <gtest/gtest.h>

#include "client/BaseData.h"
#include "common/CommonUtils.h"
#include "common/JSONObject.h"
#include "lang/LangMgr.h"
#include "travel/Travel.h"
#include "world/pet/PetData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

// Fills in just the message name and the parsed JSON, so a test can hand ParseData a reply
// directly, with no request sent and no server behind it.
Ptr<BaseDto> Reply(std::string_view received) {
    const auto reply = New<BaseDto>();
    reply->msg = TravelConst::MSG_VAL;
    reply->resposeJSON = JSONObject::Parse(received);
    return reply;
}

// The fixture's board has four spaces, of which id 1 with ntype 2 is a turning point and no check.
// The checks are therefore counted 0, 1, 2 for the ids 0, 2 and 3, and a check_index in the
// replies below means that count and not the space's id.
class TravelJourney : public testing::Test {
protected:
    // The player has to be known to UserMgr before any lock is asked for, since levels and
    // partners are read from this user's data. The texts hold {0} where the threshold goes.
    TravelJourney() {
        me->userId = 7;
        UserMgr::i().SetMyUserId(me->userId);
        UserMgr::i().SetMyUserData(me);
        travel.SetXmlMapPositionCfg(R"(<R><Map id="1"><S id="0" ntype="4"/><S id="1" ntype="2"/><S id="2" ntype="1"/>
            <S id="3" ntype="5"/></Map></R>)");
        LangMgr::SetXml(R"(<R><T id="OPEN_SOON" content="Soon"/><T id="NEED_N_LV" content="Level {0}"/>
            <T id="NEED_N_PARTNER" content="{0} partners"/><T id="ACTIVITY_NOT_COME" content="Not yet"/>
            <T id="ACTIVITY_OVER_DUE" content="Over"/></R>)");
    }
    // The managers and the activity's times outlive a test, so they are dropped or emptied here;
    // otherwise a later test would start with this one's journey, player or spring dates.
    ~TravelJourney() override {
        TravelMgr::Drop();
        UserMgr::Drop();
        BaseData::actSpringStartTime = BaseData::actSpringEndTime = "";
    }

    // Loads a table with a single country, on map 1, with the lock attributes given. A test may
    // call it again: the newest rule is the one that counts.
    void Country(std::string_view attributes) {
        travel.SetXmlCountryCfg(fmt::format(R"(<R><C id="1" map_id="1" {}/></R>)", attributes));
    }

    Ptr<UserData> me = New<UserData>();
    TravelMgr& travel = TravelMgr::i();
};

TEST_F(TravelJourney, TheJourneyDataPlacesEventsAndShopsAndForgetsNothing) {
    // Events are listed by check and name their check in check_index. Shops are keyed by shop id,
    // here 4, and inside by the row's index, here 2 and then 1.
    travel.ParseData(*Reply(R"({"travel_data":{"passed_check":0,"is_skip_introduce":1,"travel_data_json":{"map_id":1,
        "is_exit_scene":0,"init_data":{"0":{"check_index":0,"type":0},"1":{"check_index":1,"type":11,"sub_type":3},
        "2":{"check_index":2,"type":9,"num":1}},"shop_data":{"4":{"2":{"item_id":"20501001","price":25,
        "discount":0.5,"currency_type":0},"1":{"item_id":"20c01001","price":3,"currency_type":1}}}}}})"));
    EXPECT_EQ(travel.m_nCurrentMapId, 1);
    EXPECT_EQ(travel.passedCheck, 0);
    EXPECT_EQ(travel.nSkipIntroduce, 1);
    // This refers to the manager's own list, so the same name also shows what the later replies do
    // to the checks.
    const auto& checks = *travel.GetSpaceDataListByType(1);
    ASSERT_TRUE(checks[1]->eventData);
    EXPECT_EQ(checks[1]->eventData->sub_type, 3);
    // The check has no type of its own to compare here: it answers with the type of the event
    // placed on it, 11, which is the colour sign.
    EXPECT_EQ(checks[1]->nEventType(), E_MAP_CHECK_EVENT_TYPE::E_COLOR_SIGN);
    ASSERT_TRUE(travel.m_travelShopDataDict.contains(4));
    const auto& rows = travel.m_travelShopDataDict.at(4)->itemLt;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->itemIdx, 2);  // as the reply lists them
    EXPECT_FLOAT_EQ(rows[0]->fDiscount, 0.5f);
    EXPECT_EQ(rows[1]->currencyType, 1);

    // Without init_data the journey's numbers change, its events and shops do not; without map_id the map stays.
    travel.ParseData(*Reply(R"({"travel_data":{"passed_check":5,"travel_data_json":{"is_exit_scene":1}}})"));
    EXPECT_EQ(travel.passedCheck, 5);
    EXPECT_EQ(travel.isExitSence, 1);
    // A missing is_skip_introduce counts as 0 and so undoes the 1 of the first reply, whereas a
    // missing map_id leaves the map alone.
    EXPECT_EQ(travel.nSkipIntroduce, 0);
    EXPECT_EQ(travel.m_nCurrentMapId, 1);
    EXPECT_TRUE(checks[1]->eventData);

    // An event past the board's checks is kept, but on no space; a check not mentioned keeps its event.
    travel.ParseData(*Reply(R"({"travel_data":{"travel_data_json":{"init_data":{"a":{"check_index":3,"type":14},
        "b":{"check_index":0,"type":8}}}}})"));
    // The third reply has no passed_check, and the 5 of the second one stays.
    EXPECT_EQ(travel.passedCheck, 5);
    // The board's checks end at index 2, so the event for index 3 can be found only in the
    // dictionary of events.
    EXPECT_EQ(travel.m_currentMapEventDataDict.at(3)->type, 14);
    EXPECT_EQ(checks[0]->nEventType(), 8);
    EXPECT_EQ(checks[1]->nEventType(), 11);
}

// The first reply lacks travel_data and the second lacks travel_data_json inside it. Position and
// map keep their starting values of -1 and 0, but the skip flag lies outside the inner object and
// is still taken from the second reply.
TEST_F(TravelJourney, AReplyWithoutItsJourneyChangesNothing) {
    travel.ParseData(*Reply(R"({"ret_val":"0"})"));
    travel.ParseData(*Reply(R"({"travel_data":{"is_skip_introduce":1}})"));
    EXPECT_EQ(travel.passedCheck, -1);
    EXPECT_EQ(travel.m_nCurrentMapId, 0);
    EXPECT_EQ(travel.nSkipIntroduce, 1);
}

// Fills the journey with one entry of each kind, a settled check, a lit colour, a combined card, a
// power purchase and a position, so that a kind which the reset left out would fail its own line
// below.
TEST_F(TravelJourney, SettledChecksAndTheBoardsStateAreForgottenTogether) {
    travel.journey.Settle(4);
    travel.journey.LightColor(3);
    travel.journey.CombineCard(2);
    travel.journey.CountPowerBought();
    travel.journey.Reach(6);
    // Settling closes that one check; its neighbour 5 stays open.
    EXPECT_FALSE(travel.CanDoThisEvent(4));
    EXPECT_TRUE(travel.CanDoThisEvent(5));
    // One call has to clear all of it, as a board begun anew with an old settled check would
    // refuse that check's event.
    travel.ResetBoardState();
    EXPECT_TRUE(travel.CanDoThisEvent(4));
    EXPECT_TRUE(travel.journey.LitColors().empty());
    EXPECT_FALSE(travel.journey.IsCombined(2));
    EXPECT_TRUE(travel.journey.MayBuyPower());
    EXPECT_EQ(travel.journey.Position(), 0);
}

// The threshold itself already opens the country: with special 5, level 4 is locked and level 5 is
// not. The text takes its number from special as well.
TEST_F(TravelJourney, ThresholdsLockUntilReached) {
    Country(R"(unlock_type="2" special="5")");
    me->SetLv(4);
    EXPECT_TRUE(travel.IsTheCountryLocked(1));
    EXPECT_EQ(travel.GetTheCountryLockCondition(1), "Level 5");
    me->SetLv(5);
    EXPECT_FALSE(travel.IsTheCountryLocked(1));

    // Type 0 has no condition, so the 9 in special is ignored even though the player is at level
    // 5, and the text is empty.
    Country(R"(unlock_type="0" special="9")");
    EXPECT_FALSE(travel.IsTheCountryLocked(1));
    EXPECT_EQ(travel.GetTheCountryLockCondition(1), "");

    // A map without a country is locked and coming soon.
    EXPECT_TRUE(travel.IsTheCountryLocked(4));
    EXPECT_EQ(travel.GetTheCountryLockCondition(4), "Soon");
}

// Type 1 compares special with the number of the player's dogs that have a partner.
TEST_F(TravelJourney, PartnersAreCountedOverEveryDogOfThePlayer) {
    Country(R"(unlock_type="1" special="0")");
    // A threshold of 0 is met by a player who has no dogs yet.
    EXPECT_FALSE(travel.IsTheCountryLocked(1));
    Country(R"(unlock_type="1" special="1")");
    EXPECT_TRUE(travel.IsTheCountryLocked(1));
    EXPECT_EQ(travel.GetTheCountryLockCondition(1), "1 partners");
    // Two dogs are added but just the first gets a partner, which tells a count of partners, 1,
    // from a count of dogs, 2.
    for (const int id : {1, 2}) {
        auto pet = New<PetData>();
        pet->m_nPetId = id;
        pet->userId = me->userId;
        me->AddPetData(pet);
    }
    // The partner is set after the dog was added and the country table loaded; the lock sees it
    // because it is worked out when asked for.
    me->GetPetData(1)->partner = New<PetData>();
    me->GetPetData(1)->partner->m_nPetId = 9;
    EXPECT_FALSE(travel.IsTheCountryLocked(1));
    Country(R"(unlock_type="1" special="2")");
    EXPECT_TRUE(travel.IsTheCountryLocked(1));
}

// Type 5 takes a first and a last moment, parted by a comma, and both belong to the open time. The
// second before the first gives one text, the second after the last another, and while the country
// is open the text is empty.
TEST_F(TravelJourney, ACountryOfAWhileIsOpenFromItsFirstToItsLastMoment) {
    Country(R"(unlock_type="5" special="2027-01-01 00:00:00,2027-02-01 00:00:00")");
    // Sets the server's clock first and then asks for lock and text together, so both answers
    // belong to the same moment.
    const auto at = [&](const char* date) {
        BaseData::nowServerDateTime = CommonUtils::DateParse(date);
        return std::pair(travel.IsTheCountryLocked(1), travel.GetTheCountryLockCondition(1));
    };
    EXPECT_EQ(at("2026-12-31 23:59:59"), std::pair(true, std::string("Not yet")));
    EXPECT_EQ(at("2027-01-01 00:00:00"), std::pair(false, std::string()));
    EXPECT_EQ(at("2027-02-01 00:00:00"), std::pair(false, std::string()));
    EXPECT_EQ(at("2027-02-01 00:00:01"), std::pair(true, std::string("Over")));

    // With one moment in place of two there is no period to compare with, and the country counts
    // as open, here in 2030.
    Country(R"(unlock_type="5" special="2027-01-01")");
    EXPECT_FALSE(at("2030-01-01 00:00:00").first);
}

TEST_F(TravelJourney, TheSpringFestivalFollowsTheSpringActivity) {
    // The country of map 2 has dates of its own, long over in 2027. It is open on 1 February all
    // the same, which shows that the activity's start and end are used in their place.
    travel.SetXmlCountryCfg(
        R"(<R><C id="1" map_id="2" unlock_type="5" special="2020-01-01 00:00:00,2020-01-02 00:00:00"/></R>)");
    BaseData::actSpringStartTime = "2027-01-20 00:00:00";
    BaseData::actSpringEndTime = "2027-02-20 00:00:00";
    BaseData::nowServerDateTime = CommonUtils::DateParse("2027-02-01 12:00:00");
    EXPECT_FALSE(travel.IsTheCountryLocked(2));
    // Past the activity's end on 20 February the country locks again.
    BaseData::nowServerDateTime = CommonUtils::DateParse("2027-03-01 12:00:00");
    EXPECT_TRUE(travel.IsTheCountryLocked(2));
}

// Empty clauses drop out without leaving a separator behind. English clauses are joined with a
// full stop and a space, Chinese ones with the full-width comma, and a single clause that is left
// gets neither.
TEST(TravelTexts, ClausesJoinWithCommasAsEachEditionReads) {
    EXPECT_EQ(TravelMgr::JoinClauses({"You haven't enough tickets", "", "Go for 20 bones?"}),
              "You haven't enough tickets. Go for 20 bones?");
    EXPECT_EQ(TravelMgr::JoinClauses({"机票不够", "狗狗体力未满", "要花20根骨头出发吗？"}),
              "机票不够，狗狗体力未满，要花20根骨头出发吗？");
    EXPECT_EQ(TravelMgr::JoinClauses({"", "Go with 2 tickets?"}), "Go with 2 tickets?");
}

/// The keys that a request of that command sends, besides "msg" and "cmd".
std::vector<std::string> SentKeys(const char* cmd) {
    // Nothing but the message and the command is set. The keys are sent even when their fields
    // hold defaults, so the lists below depend on the command alone.
    TravelDto dto;
    dto.msg = TravelConst::MSG_VAL;
    dto.cmd = cmd;
    std::vector<std::string> keys;
    for (const auto& [key, value] : dto.GetSendJSONObject()->Sent().Entries())
        if (key != "msg" && key != "cmd") keys.push_back(key);
    return keys;
}

// The vectors are compared element by element, so the order in which the keys are sent counts too,
// not just their presence.
TEST(TravelRequests, EachCommandSendsItsOwnKeys) {
    using Keys = std::vector<std::string>;
    EXPECT_EQ(SentKeys("1"), (Keys{"user_id", "check_index", "type", "pets_id", "repeat"}));
    EXPECT_EQ(SentKeys("2"), (Keys{"user_id", "map_id", "item_id", "idx", "enter_type", "pets_id"}));
    EXPECT_EQ(SentKeys("3"), (Keys{"id", "bag_item_data", "map_id", "pets_id"}));
    EXPECT_EQ(SentKeys("4"), (Keys{"map_id", "pets_id"}));
    EXPECT_EQ(SentKeys("5"), (Keys{"shop_id", "idx", "pets_id"}));
    for (const char* bare : {"6", "8", "9"}) EXPECT_TRUE(SentKeys(bare).empty()) << bare;
    EXPECT_EQ(SentKeys("7"), (Keys{"map_id", "pets_id"}));
    // This test has no fixture to clean up after it, so it drops the user manager itself.
    UserMgr::Drop();
}

}  // namespace
}  // namespace tamsel
