/*
 * Asks the AI factory which AI serves a location or key, how long it pauses and what it picks at
 * random, then tries the action, state and AI tables on small XML texts. The random checks draw
 * many times and judge the extremes or the tally, since a single draw proves little. The table
 * tests hand their XML to the managers through Load, then read back the rows and the links worked
 * out between them. Those managers are shared, so the fixture drops them after a test.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "petai/scene/AICfgMgr.h"
#include "petai/scene/BaseAI.h"

namespace tamsel {
namespace {

using enum RandomAIBehavType;

// The key must be one that has an AI, since the result is dereferenced at once. The default
// `param` leaves bCanLoop on, so the room can still answer Loop.
RandomAIBehavType Draw(std::string_view key, const RandomBehavParam& param = {}) {
    return AIFactory::i().GetAIByKey(key)->GetRandomAIBehavType(param);
}

TEST(LocationAI, LocationsMapToTheirKeysAndOnlyBaseHasNoAI) {
    const std::pair<AILocation, std::string_view> cases[] = {
        {AILocation::SittingRoom, "room"},
        {AILocation::BathRoom, "room"},
        {AILocation::BedRoom, "room"},
        {AILocation::BackYard, "yard"},
        {AILocation::Pool, "swim"},
        {AILocation::OnFurniture, "on_furn"},
        {AILocation::None, "base"},
        {AILocation::SittingRoom_Second, "base"},
        {static_cast<AILocation>(40), "base"},
    };
    for (const auto& [location, key] : cases) {
        EXPECT_EQ(AIFactory::GetAIKeyByLocation(location), key);
        EXPECT_EQ(AIFactory::i().GetAIbyLocation(location) != nullptr, key != "base") << key;
    }
    // The key an AI reports need not be the one it was looked up by: "bath" reports "room", yet it
    // draws RandomAct where the room, asked the same way, gives Loop.
    EXPECT_EQ(AIFactory::i().GetAIByKey("bath")->mKey(), "room");
    EXPECT_EQ(AIFactory::i().GetAIByKey("off_furn")->mKey(), "");
    EXPECT_EQ(AIFactory::i().GetAIByKey("room"), AIFactory::i().GetAIbyLocation(AILocation::BedRoom));
}

TEST(LocationAI, PausesStayWithinEachKindsBoundsAndNeverReachTheMaximum) {
    const std::tuple<std::string_view, int, int> cases[] = {
        {"room", 3, 6}, {"street", 6, 10}, {"dress", 10, 19}, {"on_furn", 2, 4}, {"training", 8, 15}};
    for (const auto& [key, least, most] : cases) {
        std::set<int> seen;
        // A set is sorted, so its ends are the least and greatest pause drawn. 400 draws are
        // plenty: "dress" has ten values, and at even odds one given end is missed with a chance
        // of 0.9^400, about 5e-19.
        for (int i = 0; i < 400; ++i) seen.insert(AIFactory::i().GetAIByKey(key)->GetRandInterval());
        EXPECT_EQ(*seen.begin(), least) << key;
        EXPECT_EQ(*seen.rbegin(), most) << key;
    }
}

TEST(LocationAI, EmptyKindsAnswerNoneAndASingleEntryIsTakenWithoutADraw) {
    for (const std::string_view key : {"special", "swim", "travel", "off_furn"}) EXPECT_EQ(Draw(key), None) << key;
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Draw("room"), Loop);
    EXPECT_EQ(Draw("room", {.bCanLoop = false}), None);
}

TEST(LocationAI, TheRoomOffersWhatThePetMayDoAndAWeightOfNothingStillWinsSometimes) {
    std::map<RandomAIBehavType, int> wins;
    // bCanLoop is not named and keeps its default, so Loop competes beside the kinds enabled here.
    const RandomBehavParam all{.bCanMove = true,
                               .bCanRand = true,
                               .bCanJump = true,
                               .bCanPet2pet = true,
                               .bCanPet2human = true,
                               .bCanPet2object = true,
                               .bCanPet2StaticObject = true};
    for (int i = 0; i < 3000; ++i) ++wins[Draw("room", all)];
    // Must come before the lookups below: operator[] inserts a zero entry for a missing kind and
    // would hide that it never won.
    EXPECT_EQ(wins.size(), 8u);
    EXPECT_GT(wins[IA_p2p], wins[IA_p2h]);
    EXPECT_GT(wins[IA_p2h], wins[RandomMove]);
    // The random part is added to the weight, so a kind without weight can still come out on top,
    // though less often than Loop.
    EXPECT_GT(wins[Jump], 0);
    EXPECT_LT(wins[Jump], wins[Loop]);

    std::map<RandomAIBehavType, int> fewer;
    for (int i = 0; i < 200; ++i) ++fewer[Draw("room", {.bCanMove = true})];
    EXPECT_EQ(fewer.size(), 2u);
    EXPECT_TRUE(fewer.contains(RandomMove) && fewer.contains(Loop));
}

TEST(LocationAI, OfEqualBestScoresTheKindEarlierInTheListWins) {
    // Weights 1 and 1 give each kind a score of 2 to 5: of the 16 pairs, six let the first win outright and the four
    // ties go to it too.
    engine::Random::Seed(1);
    int firsts = 0;
    for (int i = 0; i < 4000; ++i) firsts += Draw("bath") == RandomAct;
    // The first kind wins 10 of 16 pairs, so 2500 is expected, with a standard deviation of about
    // 31. If ties went to the second kind it would be 1500, and if they were shared 2000, both far
    // outside the margin.
    EXPECT_NEAR(firsts, 4000 * 10 / 16, 150);
}

TEST(LocationAI, KeyRulesSayWhereAPetMayWalkAndPlay) {
    EXPECT_TRUE(AITool::PetCanMove("yard", "stand"));
    EXPECT_TRUE(AITool::PetCanMove("room", "ai"));
    // The state counts as well as the key: the room allows walking in "ai" but not in "humer".
    EXPECT_FALSE(AITool::PetCanMove("room", "humer"));
    EXPECT_FALSE(AITool::PetCanMove("bed", "ai"));
    EXPECT_TRUE(AITool::PetCanIAp2o("bed"));
    EXPECT_TRUE(AITool::PetCanIAp2StaticO("bed"));
    EXPECT_FALSE(AITool::PetCanIAp2p("bed"));
    EXPECT_FALSE(AITool::PetCanIAp2h("park"));
}

class AITables : public testing::Test {
protected:
    // A table that is already loaded ignores a further SetXml, so without these drops the next
    // test would read this one's rows.
    ~AITables() override {
        AIAnimCfgMgr::Drop();
        AIActionCfgMgr::Drop();
        AIStateCfgMgr::Drop();
        NewAICfgMgr::Drop();
    }
    static void Load(std::string_view actions, std::string_view states, std::string_view ais = "<AIs/>") {
        AIActionCfgMgr::i().SetXml(actions);
        AIStateCfgMgr::i().SetXml(states);
        NewAICfgMgr::i().SetXml(ais);
    }
};

TEST_F(AITables, ActionsReadTheirPairsAndTheirPlaceOnTheBody) {
    Load(R"(<A><a id="1" subtype="7" fromto="1_6,,6_1,7"/><a id="2" subtype="10"/><a id="3" subtype="16"/>
               <a id="4"/><a id="5" subtype="7" fromto=","/></A>)",
         "<S/>");
    const AIActionCfgMgr& actions = AIActionCfgMgr::i();
    // Empty pieces and pieces without a partner, such as the 7, are skipped.
    EXPECT_EQ(*actions.GetDataById(1)->mFromToList, (std::vector<FromToData>{{1, 6}, {6, 1}}));
    EXPECT_EQ(actions.GetDataById(2)->mPosition, AIActionPosition::Ear);
    EXPECT_EQ(actions.GetDataById(3)->mPosition, AIActionPosition::None);
    EXPECT_EQ(actions.GetDataById(4)->mPosition, AIActionPosition::None);
    EXPECT_FALSE(actions.GetDataById(4)->mFromToList);
    // An attribute without a usable pair gives an empty list, whereas action 4, which lacks the
    // attribute, has no list at all.
    EXPECT_TRUE(actions.GetDataById(5)->mFromToList && actions.GetDataById(5)->mFromToList->empty());
    // Actions 1 and 5 share subtype 7, but action 5 has no pairs and is not listed.
    EXPECT_EQ(actions.GetTransActionList().size(), 1u);
    EXPECT_EQ(actions.GetDataById(9), nullptr);
}

TEST_F(AITables, AWayWithoutAnActionTakesTheWayBacksButOnlyWhereItIsAllowed) {
    Load(R"(<A><a id="10" subtype="7" fromto="1_2,3_1"/></A>)",
         R"(<S><s id="1" outs="2" idle=""/><s id="2" outs="1,3" idle="4"/><s id="3"/></S>)");
    const AIStateCfgMgr& states = AIStateCfgMgr::i();
    EXPECT_EQ(states.GetDataById(1)->mIdleActionID, AIConstants::INVALID_ACTION_ID);
    // A missing idle attribute reads as 0, not as INVALID_ACTION_ID, so comparing with that
    // constant does not reveal it.
    EXPECT_EQ(states.GetDataById(3)->mIdleActionID, 0);
    // The ways in are gathered from the outs of the other states: state 2 lists 1 and 3.
    EXPECT_EQ(states.GetDataById(1)->mValidIns, std::vector<int>{2});
    EXPECT_EQ(states.GetDataById(3)->mValidIns, std::vector<int>{2});

    const AITransData* there = states.GetTransData(1, 2);
    EXPECT_EQ(there->mTransActionId, 10);
    EXPECT_FALSE(there->mIsConverse);
    const AITransData* back = states.GetTransData(2, 1);
    EXPECT_EQ(back->mTransActionId, 10);
    EXPECT_TRUE(back->mIsConverse);
    EXPECT_FALSE(states.CanTrans(3, 1));
    // Action 10 does have the pair 3_1, but state 3 lists no way out. The record exists all the
    // same, without an action, so a non-null result does not mean that the way is allowed.
    EXPECT_EQ(states.GetTransData(3, 1)->mTransActionId, AIConstants::INVALID_ACTION_ID);
    // State 2 does list 3, but no action has that pair in either direction.
    EXPECT_EQ(states.GetTransData(2, 3)->mTransActionId, AIConstants::INVALID_ACTION_ID);
    EXPECT_TRUE(states.GetTransData(2, 2));
    EXPECT_FALSE(states.CanTrans(1, 9));
    EXPECT_EQ(states.GetTransData(1, 9), nullptr);
}

TEST_F(AITables, AnAIKeepsItsStatesInOrderAndALoadedTableIsNotLoadedAgain) {
    Load("<A/>", R"(<S><s id="1" name="stand"/></S>)",
         R"(<AIs><AI name="room" dftstate="1"><n state="1" randacts="4,5"/><n state="7"/></AI><AI name="x"/></AIs>)");
    const AIProp* room = NewAICfgMgr::i().GetDataByName("room");
    EXPECT_EQ(room->mStates, (std::vector<int>{1, 7}));
    EXPECT_EQ(room->mStateNodes.at(1).mRandomActs, (std::vector<int>{4, 5}));
    EXPECT_EQ(room->mStateNodes.at(1).mProp->mName, "stand");
    // A state that the state table lacks keeps its place in the AI, with a null mProp.
    EXPECT_EQ(room->mStateNodes.at(7).mProp, nullptr);
    EXPECT_EQ(NewAICfgMgr::i().GetDataByName("x")->mDftStateId, AIConstants::INVALID_STATE_ID);

    NewAICfgMgr::i().SetXml(R"(<AIs><AI name="other"/></AIs>)");
    EXPECT_EQ(NewAICfgMgr::i().mTotalAICount(), 2);
    EXPECT_FALSE(NewAICfgMgr::i().HasAI("other"));
}

}  // namespace
}  // namespace tamsel
