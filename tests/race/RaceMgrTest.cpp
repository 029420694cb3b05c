// The races' manager: its two tables, the server's replies and rankings, the award lookup, the course's lengths, and
// the drawing of opponents from the street's houses.
#include <gtest/gtest.h>

#include <set>

#include "client/BaseDto.h"
#include "common/JSONObject.h"
#include "engine/core/Random.h"
#include "race/Race.h"
#include "street/Street.h"
#include "world/pet/PetData.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

/// A reply as its Action hands it over: what was sent, and what came back.
Ptr<BaseDto> Reply(const char* cmd, std::string_view sent, std::string_view received) {
    const auto reply = New<BaseDto>();
    reply->msg = RaceConst::MSG_VAL;
    reply->cmd = cmd;
    reply->resposeJSON = JSONObject::ParseSend(sent, true);
    // The received part is parsed as an object of its own and copied in entry by entry, so that
    // one object holds both sides. A parser may need both: the rankings take race_rank_type from
    // what was sent.
    for (const auto& [key, value] : JSONObject::Parse(received)->Recd().Entries())
        reply->resposeJSON->AddRecv(key, value);
    return reply;
}

class Races : public testing::Test {
protected:
    // The manager and the user data are singletons, so both are dropped after each test; otherwise
    // counts, lists or a race would carry over into the next one.
    ~Races() override {
        RaceMgr::Drop();
        UserMgr::Drop();
    }
    RaceMgr& races = RaceMgr::i();
};

TEST(RaceTables, ReadTheLevelsAndWeightsOfGroupsOneAndTwoOnly) {
    // Group 3 and the group without an id carry rows too, 9 and 8. Neither may reach the tables,
    // which leaves the two levels of group 1 and the one distribution of group 2.
    RaceMgr::SetXml(R"(<R><G id="1"><A id="1" avoid="30" added="5"/><A id="2" avoid="60"/></G>
        <G id="2"><K id="2" ai="50_30_20"/></G><G id="3"><A id="9" avoid="1"/></G><G><A id="8"/></G></R>)");
    ASSERT_EQ(RaceMgr::aiIntelligenceDic.size(), 2u);
    EXPECT_EQ(RaceMgr::aiIntelligenceDic.at(1).addedProbality, 5);
    EXPECT_EQ(RaceMgr::aiIntelligenceDic.at(2).avoidProbality, 60);
    EXPECT_EQ(RaceMgr::aiIntelligenceDic.at(2).addedProbality, 0);
    EXPECT_EQ(RaceMgr::aiDistributionDic.at(2).ai, "50_30_20");

    // A second load forgets every row of the first.
    RaceMgr::SetXml(R"(<R><G id="1"><A id="5" avoid="1"/></G></R>)");
    EXPECT_FALSE(RaceMgr::aiIntelligenceDic.contains(1));
    EXPECT_TRUE(RaceMgr::aiDistributionDic.empty());

    // A value that is no number and an id given twice within a group both throw. The award table
    // treats a repeated place differently: there the later row wins.
    EXPECT_THROW(RaceMgr::SetXml(R"(<R><G id="1"><A id="1" avoid="many"/></G></R>)"), std::exception);
    EXPECT_THROW(RaceMgr::SetXml(R"(<R><G id="1"><A id="1"/><A id="1"/></G></R>)"), std::exception);
}

TEST(RaceTables, AwardGroupsMergeAndAGroupWithoutIdIsTheChallenge) {
    RaceMgr::SetXmlAward(R"(<R><G><P id="1" gold="10" exp="1"/></G>
        <G id="2"><P id="1" gold="5"/><P id="2" gold="3"/></G><G id="2"><P id="1" gold="7" exp="2"/></G></R>)");
    EXPECT_EQ(RaceMgr::GetRaceAward(1, 1)->gold, 10);
    EXPECT_EQ(RaceMgr::GetRaceAward(2, 1)->gold, 7);  // the later row of a place wins
    // Place 2 stands only in the first of the two groups with id 2, so finding it shows that the
    // second group is merged in and does not replace the first.
    EXPECT_EQ(RaceMgr::GetRaceAward(2, 2)->gold, 3);
    // An unknown place or an unknown group gives null, which a caller must check before reading
    // the award.
    EXPECT_FALSE(RaceMgr::GetRaceAward(2, 3));
    EXPECT_FALSE(RaceMgr::GetRaceAward(6, 1));
}

TEST(RaceCourse, LengthsFollowTheKind) {
    // The gate lies on the negative side of x and is not simply the product of the other two: 6
    // items at 350 make 2100 where the gate stands at 2655, and 12 at 300 make 3600 against 4215.
    // Whoever changes a count or a spacing has to look at the gate as well.
    const struct {
        RaceType type;
        int items, spacing;
        float gate;
    } cases[] = {
        {RaceType::NONE, 6, 350, -2655},
        {RaceType::CHALLENGERACE, 6, 350, -2655},
        {RaceType::PROMOTIONPRIMARYRACE, 6, 350, -2655},
        {RaceType::PROMOTIONINTERMEDIATERACE, 12, 300, -4215},
        {RaceType::PROMOTIONADVANCEDRACE, 20, 300, -6555},
        {RaceType::PROMOTIONPROFESSIONRACE, 30, 300, -9675},
        {RaceType::HURDlERACE, 6, 350, -2655},
        {RaceType::BETRACE, 6, 350, -2655},
    };
    for (const auto& [type, items, spacing, gate] : cases) {
        EXPECT_EQ(RaceMgr::GetItemCount(type), items) << static_cast<int>(type);
        EXPECT_EQ(RaceMgr::GetItemInterval(type), spacing) << static_cast<int>(type);
        EXPECT_EQ(RaceMgr::GetTerminalPositionX(type), gate) << static_cast<int>(type);
    }
}

TEST_F(Races, TheInitReplyKeepsCountsThatItLacksButNotTheRecord) {
    // Both are set beforehand so that the reply's silence about them shows: the challenge count of
    // 4 stays, while the record of 50 falls to 0.
    races.raceChallengeNum = 4;
    races.raceHurdleRecord = 50;
    races.ParseRaceInitMsg(*Reply("1", R"({"msg":"race"})",
                                  R"({"race_data":{"race_data_json":{"race_hurdle_last_num":1,
                                      "race_promotion_last_num":2,"race_promotion_point":119}}})"));
    EXPECT_EQ(races.raceHurdleRecord, 0);
    EXPECT_EQ(races.raceChallengeNum, 4);
    EXPECT_EQ(races.raceHurdleNum, 1);
    EXPECT_EQ(races.racePromotionNum, 2);
    EXPECT_EQ(races.championPoints, 119);
}

TEST_F(Races, RankingsSortBestFirstWithTheLaterOfEqualRecordsAhead) {
    // The list to fill follows from the type in the request. The distance of 7.25 puts user 12
    // first; 11 and 13 tie at 5, and 13, which comes later in the reply, goes ahead, so 11 ends at
    // rank 3.
    races.ParseRaceRankMsg(*Reply("3", R"({"race_rank_type":1})", R"({"race_data":{
        "a":{"user_id":11,"nick_name":"QW5u","race_hurdle_best_distance":5},
        "b":{"user_id":12,"race_hurdle_best_distance":7.25,"plate":10020},
        "c":{"user_id":13,"race_hurdle_best_distance":5}}})"));
    ASSERT_EQ(races.frdRankList.size(), 3u);
    EXPECT_EQ(races.frdRankList[0]->userData->userId, 12);
    EXPECT_EQ(races.frdRankList[1]->userData->userId, 13);
    EXPECT_EQ(races.frdRankList[2]->userData->userId, 11);
    EXPECT_EQ(races.frdRankList[2]->userData->m_NickName, "Ann");
    EXPECT_EQ(races.frdRankList[2]->rank, 3);
    EXPECT_TRUE(races.wholeRankList.empty());

    // A reply without entries keeps the earlier ones.
    races.ParseRaceRankMsg(*Reply("3", R"({"race_rank_type":1})", "{}"));
    EXPECT_EQ(races.frdRankList.size(), 3u);
}

TEST_F(Races, BetAndHurdleRepliesGiveThePlaceAndTheRank) {
    races.ParseRaceBetMsg(*Reply("4", "{}", "{}"));
    EXPECT_EQ(races.race.betResult, 3);  // a reply without a place is a loss
    races.ParseRaceBetMsg(*Reply("4", "{}", R"({"race_place":1})"));
    EXPECT_EQ(races.race.betResult, 1);
    races.ParseRaceHurdleMsg(*Reply("5", "{}", R"({"rank":4})"));
    EXPECT_EQ(races.raceHurdleRank, 4);

    // The rank counts from 0 and the text adds 1, so the rank of 4 above would read "NO.5". Rank
    // 100, the 101st place, is no longer spelled out.
    EXPECT_EQ(RaceMgr::RankText(0), "NO.1");
    EXPECT_EQ(RaceMgr::RankText(99), "NO.100");
    EXPECT_EQ(RaceMgr::RankText(100), "NO.>100");
}

TEST_F(Races, AFriendsDogIsKeptUnderItsOwnerFromTheFirstEntry) {
    EXPECT_FALSE(races.ParseFrdPetsData(JSONObject::Parse("{}")->Recd()));
    EXPECT_TRUE(races.ParseFrdPetsData(JSONObject::Parse(R"({"pets_data":{
        "20001":{"pets_id":7,"pets_type":3,"nick_name":"UmV4"},"20002":{"pets_id":8,"pets_type":4}}})")
                                           ->Recd()));
    // The reply's key "20001" becomes the number under which dog 7 is kept; the dog of 20002 is
    // left out.
    ASSERT_EQ(races.frdPetDataDic.size(), 1u);
    EXPECT_EQ(races.frdPetDataDic.at(20001)->m_nPetId, 7);
}

class Opponents : public Races {
protected:
    /// A house of the pool: its owner, with a main dog unless `dogless`.
    void AddHouse(int userId, bool dogless = false, int petType = 3) {
        const auto owner = New<UserData>();
        owner->userId = userId;
        owner->m_NickName = fmt::format("Owner{}", userId);
        if (!dogless) {
            const auto pet = New<PetData>();
            pet->m_nPetId = userId * 10;
            pet->SetPetType(petType);
            owner->AddPetData(pet);
            owner->m_nMainPetId = pet->m_nPetId;
        }
        // Houses are filed under the owner's id rounded down to a multiple of 20: 10001 / 20 gives
        // 500, so 10001 to 10006 all go under 10000.
        cache[userId / 20 * 20][userId] = New<HomeInfoData>(owner);
    }

    // The player stands first in the list, with an id but with no dog set. The draw has to leave
    // his own house out by that id.
    std::vector<RandomRacerData> WithMe() {
        RandomRacerData me;
        me.userData->userId = 10001;
        return {me};
    }

    RaceMgr::StreetCache cache;
};

TEST_F(Opponents, AreDrawnFromOtherOwnersWithTheirOwnDogs) {
    engine::Random::Seed(5);
    for (int id : {10001, 10002, 10003, 10004}) AddHouse(id);
    // This owner's dog has breed 0 and the next owner has no dog at all, yet both must come out of
    // the draw with a dog that has a breed.
    AddHouse(10005, false, 0);
    AddHouse(10006, true);
    RaceLogic::InitHomeDataList(cache);
    ASSERT_EQ(races.homeDataList.size(), 6u);

    std::vector<RandomRacerData> list = WithMe();
    // Six houses less the player's own leave exactly the five asked for, so each other owner must
    // be drawn once; a repeat would leave fewer than six ids in the set.
    EXPECT_EQ(races.GetRandomRacerData(list, 5), 5);
    std::set<int> owners;
    for (const RandomRacerData& racer : list) owners.insert(racer.userData->userId);
    for (std::size_t i = 1; i < list.size(); ++i) {
        EXPECT_EQ(list[i].petData->m_UserId(), list[i].userData->strUserId());
        EXPECT_NE(list[i].petData->m_PetType(), 0);
    }
    EXPECT_EQ(owners.size(), 6u);
    // The owner's own record is the one that races, and a breed drawn for it stays there.
    const Ptr<UserData> owner5 = races.homeDataList[4]->m_userdata;
    EXPECT_NE(owner5->m_MainPetData()->m_PetType(), 0);
}

TEST_F(Opponents, AreFewerWhenThePoolHasTooFewOtherOwners) {
    AddHouse(10001);
    AddHouse(10002);
    RaceLogic::InitHomeDataList(cache);
    std::vector<RandomRacerData> list = WithMe();
    // The result counts the racers added: four asked for, one found. Running short is no error, so
    // a caller must go by the count.
    EXPECT_EQ(races.GetRandomRacerData(list, 4), 1);
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].userData->userId, 10002);

    std::vector<RandomRacerData> none;
    races.homeDataList.clear();
    EXPECT_EQ(races.GetRandomRacerData(none, 3), 0);
}

TEST_F(Races, TheEndOfARaceIsToldByItsModel) {
    races.race.ChooseType(RaceType::CHALLENGERACE);
    races.race.PrepareRace();
    races.race.SetRacers(2);
    // Starts at a value other than the expected 2, so the check also fails if the event never
    // comes.
    int place = 0;
    races.race.FieldRaceEnded.Add(&races, [&](int p, int) { place = p; });
    races.race.DoRunEnd(4);
    races.race.DoRunEnd(5);
    races.DoRaceEnd();
    EXPECT_EQ(place, 2);
}

TEST_F(Races, ANewRaceKeepsTheDogUntilTheSceneCloses) {
    races.currentPet = New<PetData>();
    races.race.coinNum = 9;
    races.frdPetDataDic[1] = New<PetData>();
    // Resets the race, here its coins, but leaves the dog that the manager holds; GC() below lets
    // go of that dog and of the friends' dogs.
    races.InitRace();
    EXPECT_TRUE(races.currentPet);
    EXPECT_EQ(races.race.coinNum, 0);
    EXPECT_EQ(races.race.betResult, 0);
    races.GC();
    EXPECT_FALSE(races.currentPet);
    EXPECT_TRUE(races.frdPetDataDic.empty());
}

TEST_F(Races, ARaceGivenUpIsForgottenWithItsRacersAndTheSceneIsToldToStartOver) {
    races.race.ChooseType(RaceType::CHALLENGERACE);
    races.race.PrepareRace();
    races.race.DrawAIRacers(RaceType::CHALLENGERACE, {2, 3});
    races.race.StartAIRacers();
    int startedOver = 0;
    races.race.StartedOver.Add(&races, [&] { ++startedOver; });
    races.GiveUpRace();
    EXPECT_EQ(startedOver, 1);
    EXPECT_EQ(races.race.CurrentRaceType(), RaceType::NONE);
    EXPECT_TRUE(races.race.aiRuns.empty());
    EXPECT_FALSE(races.race.aiStarted);
}

// The checks that a race or a bet must pass before the window goes on, in the order that the player hears them.
TEST_F(Races, ARaceNeedsACaredForDogPowerAndADaysRaceLeftAndABetAnAmountAndASlot) {
    UserMgr::i().SetMyUserId(20001);
    const auto me = New<UserData>();
    UserMgr::i().SetMyUserData(me);
    races.currentPet = New<PetData>();
    PetData& dog = *races.currentPet;
    for (BaseCareState* need : std::initializer_list<BaseCareState*>{&dog.m_eat, &dog.m_drink, &dog.m_clean}) {
        need->SetMax(100);
        need->SetValueByStage(BaseCareState::BestStage);
    }
    me->SetMaxPower(100);
    // Exactly the cost is enough to pass; one less, further down, is refused.
    me->SetPower(RaceConst::RACE_POWER_COST);
    EXPECT_EQ(races.CanRace(RaceType::CHALLENGERACE), RaceVerdict::Go);
    // A challenge starts only with three racers; one that cannot start takes no power.
    EXPECT_EQ(races.SpendRacePower(RaceType::CHALLENGERACE, 2), RaceVerdict::FewRacers);
    EXPECT_EQ(me->Power(), RaceConst::RACE_POWER_COST);
    // The number of racers does not hold a promotion back: it may start with 0, where the
    // challenge was refused with 2.
    EXPECT_EQ(races.CanStart(RaceType::PROMOTIONPRIMARYRACE, 0), RaceVerdict::Go);
    EXPECT_EQ(races.CanStart(RaceType::CHALLENGERACE, 3), RaceVerdict::Go);
    races.raceChallengeNum = RaceConst::RACE_CHALLENGE_MAX_NUM;
    races.racePromotionNum = RaceConst::RACE_PROMOTION_MAX_NUM;
    EXPECT_EQ(races.CanRace(RaceType::CHALLENGERACE), RaceVerdict::ChallengesDone);
    EXPECT_EQ(races.CanRace(RaceType::PROMOTIONADVANCEDRACE), RaceVerdict::PromotionsDone);
    // The day's challenges are used up at this point too, so NoPower shows that power is judged
    // before the count.
    me->SetPower(RaceConst::RACE_POWER_COST - 1);
    EXPECT_EQ(races.CanRace(RaceType::CHALLENGERACE), RaceVerdict::NoPower);
    EXPECT_EQ(races.CanRace(RaceType::HURDlERACE), RaceVerdict::Go);  // the endless race costs no power
    races.raceHurdleNum = RaceConst::RACE_HURDlE_MAX_NUM;
    EXPECT_EQ(races.CanRace(RaceType::HURDlERACE), RaceVerdict::HurdlesDone);
    // One need out of three is enough to tire the dog. Each kind of race below would also be
    // refused for its power or its count, so Tired comes ahead of both.
    dog.m_drink.SetValueByStage(2);
    for (const RaceType type : {RaceType::CHALLENGERACE, RaceType::PROMOTIONPRIMARYRACE, RaceType::HURDlERACE})
        EXPECT_EQ(races.CanRace(type), RaceVerdict::Tired) << static_cast<int>(type);

    EXPECT_EQ(races.CanBetIn(true), RaceVerdict::NoBones);
    EXPECT_EQ(races.CanBetIn(false), RaceVerdict::Go);
    races.race.NewBet(0, 100);
    // Neither amount nor slot is set yet, and the amount is asked for first; the missing slot is
    // heard of once an amount stands.
    EXPECT_EQ(races.CanBet(), RaceVerdict::NoAmount);
    races.race.SetBetAmount(10);
    EXPECT_EQ(races.CanBet(), RaceVerdict::NoSlot);
    races.race.ChooseBetSlot(2);
    EXPECT_EQ(races.CanBet(), RaceVerdict::Go);
    EXPECT_EQ(races.CanBet(2, true, 10), RaceVerdict::NoBones);  // the purse holds no bones
}

}  // namespace
}  // namespace tamsel
