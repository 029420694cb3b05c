// The travel tables as the manager reads them, and its lookups over them: the boards and their checks, the countries
// and recipes, the goods, the decorations and mark events, and the way along a board.
#include <gtest/gtest.h>

#include "travel/Travel.h"

namespace tamsel {
namespace {

// Each test fills the tables anew, so the manager is dropped afterwards and no board or country of
// one test is found by the next.
class TravelTables : public testing::Test {
protected:
    ~TravelTables() override { TravelMgr::Drop(); }

    TravelMgr& travel = TravelMgr::i();
};

/// Checks at ids 0, 2, 3 and 5, with turning points between them.
constexpr char SmallBoard[] = R"(<R><Map id="1">
    <S id="5" ntype="5" vpos="50,0,0"/><S id="0" ntype="4" vpos="0,0,0"/><S id="1" ntype="2"/>
    <S id="2" ntype="1"/><S id="3" ntype="3"/><S id="4" ntype="2"/></Map></R>)";

// Reduces a stretch of the way to the ids of its spaces, so that a whole walk can be compared in
// one line.
std::vector<int> Ids(const TravelMgr::SpaceQueue& queue) {
    std::vector<int> ids;
    for (const auto& space : queue) ids.push_back(space->item->nId);
    return ids;
}

// Of the four spaces of map 1 just two are checks: id 1 is a turning point and id 2 has no ntype
// at all. Both kinds still stand in the list of all spaces.
TEST_F(TravelTables, BoardsKeepEverySpaceAndCountOnlyTheChecks) {
    travel.SetXmlMapPositionCfg(R"(<R><Map id="1">
        <S id="0" ntype="4" vpos="1,2,3" v_petrotate="-15,65,0" v_petbfrotate=""/>
        <S id="1" ntype="2" vpos="4,5"/><S id="2"/><S id="3" ntype="5"/></Map>
        <Map><S id="0" ntype="1"/></Map></R>)");
    ASSERT_TRUE(travel.GetSpaceDataListByType(1));
    const auto& checks = *travel.GetSpaceDataListByType(1);
    ASSERT_EQ(checks.size(), 2u);
    EXPECT_EQ(checks[1]->item->nId, 3);
    EXPECT_EQ(travel.GetAllSpaces(1)->size(), 4u);
    const TravelSpaceItem& first = *checks[0]->item;
    EXPECT_EQ(first.vPos, Vec3(1, 2, 3));
    EXPECT_EQ(first.fRotateAngle, Vec3(-15, 65, 0));
    // An empty text for a vector reads as zero, as does a position with too few parts.
    EXPECT_EQ(first.fBeforeRotateAngle, Vec3(0));
    EXPECT_EQ((*travel.GetAllSpaces(1))[1]->item->vPos, Vec3(0));  // two parts are no position
    // A map element without an id files its spaces under map 0.
    EXPECT_EQ(travel.GetSpaceDataListByType(0)->size(), 1u);
    EXPECT_TRUE(travel.IsTheCoutryOpen(1));
    EXPECT_FALSE(travel.IsTheCoutryOpen(2));

    travel.m_nCurrentMapId = 1;
    travel.InitStartPosData();
    // The start is the very item of the first check, not a copy of it.
    EXPECT_EQ(travel.m_startPosData, checks[0]->item);
    // For a map that has no board the start must still exist, with a position of zero, so its
    // users need not expect null.
    travel.m_nCurrentMapId = 7;
    travel.InitStartPosData();
    ASSERT_TRUE(travel.m_startPosData);
    EXPECT_EQ(travel.m_startPosData->vPos, Vec3(0));
}

// The numbers count the checks alone, so the ids 0, 2, 3 and 5 get 0, 1, 2 and 3. The table lists
// id 5 first, yet the numbers rise along the list, because it is in path order and not in the
// order of the file.
TEST_F(TravelTables, ChecksAreNumberedInPathOrderOnce) {
    travel.SetXmlMapPositionCfg(SmallBoard);
    travel.InitTravelData();
    std::vector<int> numbers;
    for (const auto& check : *travel.GetSpaceDataListByType(1)) numbers.push_back(check->nIdx);
    EXPECT_EQ(numbers, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(travel.bIsInited);
}

// Steps are counted in checks, but the way returned holds the turning points between them too, and
// it begins with the space the player stands on.
TEST_F(TravelTables, TheWayAlongTheBoardStopsAtEitherEnd) {
    travel.SetXmlMapPositionCfg(SmallBoard);
    travel.m_nCurrentMapId = 1;
    travel.journey.Reach(1);  // id 2
    const auto walk = [&](int step) {
        TravelMgr::SpaceQueue queue;
        travel.GetTravelDataListByStep(step, queue);
        return Ids(queue);
    };
    // Two checks on from check 1 is check 3, which is id 5; the turning point 4 is passed without
    // being counted. Five steps would lead past the end and give the same way.
    EXPECT_EQ(walk(2), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(walk(5), (std::vector<int>{2, 3, 4, 5}));
    // Backwards the way runs through the turning point 1 to the first check, and a longer step
    // stops there as well.
    EXPECT_EQ(walk(-1), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(walk(-3), (std::vector<int>{2, 1, 0}));
    // No step gives an empty way, without even the space the player stands on.
    EXPECT_TRUE(walk(0).empty());

    TravelMgr::SpaceQueue rest;
    travel.GetLastServeralTraveDataList(rest);
    EXPECT_EQ(Ids(rest), (std::vector<int>{2, 3, 4, 5}));

    // The board's four checks have the indexes 0 to 3, so from index 4 there is no space to start
    // from and the way is empty.
    travel.journey.Reach(4);  // past the last check
    EXPECT_TRUE(walk(1).empty());
}

TEST_F(TravelTables, TheNearestColourSignWinsAndATieGoesForward) {
    std::string board = "<R><Map id=\"1\">";
    // All ten spaces are checks, so here the id and the check's index are the same number.
    for (int id = 0; id < 10; ++id) board += fmt::format("<S id=\"{}\" ntype=\"1\"/>", id);
    travel.SetXmlMapPositionCfg(board + "</Map></R>");
    travel.m_nCurrentMapId = 1;
    travel.journey.Reach(4);
    const auto& checks = *travel.GetSpaceDataListByType(1);
    const auto colourAt = [&](std::initializer_list<int> indexes) {
        // The events of the call before are removed first, or an old sign nearer than the new ones
        // would win.
        for (const auto& check : checks) check->eventData = nullptr;
        for (const int index : indexes) {
            checks[index]->eventData = New<TravelEventItemData>();
            checks[index]->eventData->type = E_MAP_CHECK_EVENT_TYPE::E_COLOR_SIGN;
        }
        return travel.GetStepNumToNearestColor();
    };
    // From check 4 both signs are three steps away, at 7 and at 1, and the one ahead wins. In the
    // next case 3 is one step back and 6 two ahead, so the nearer one behind wins with -1.
    EXPECT_EQ(colourAt({7, 1}), 3);
    EXPECT_EQ(colourAt({6, 3}), -1);
    EXPECT_EQ(colourAt({2}), -2);
    // Without a sign the answer is 0, the same as standing still.
    EXPECT_EQ(colourAt({}), 0);
}

TEST_F(TravelTables, CountriesAreSortedAndRecipesJoinThem) {
    travel.SetXmlCountryCfg(R"(<R><C id="2" map_id="3" name="China" ticketid="61300003" ticket_count="2"
        bone_count="30" end_pos_index="33" pos="1,2,3"/><C id="1" map_id="1" name="Egypt" pos=""/></R>)");
    // The first recipe's list has pieces that are no ingredient: an empty one and one without a
    // count. Both are skipped, and the third part of "20501001_1_9" is ignored, which leaves two
    // ingredients.
    travel.SetXmlTravelCombineItemCfg(R"(<R>
        <K id="1" type="1" map_id="1" item_id="61201001_2,,abc,20501001_1_9" finalprop_id="30101011" num="1"/>
        <K id="2" type="2" map_id="1" item_id="1_1,3_1" finalprop_id="60a00101" num="100"/>
        <K id="3" type="1" map_id="9" item_id="" finalprop_id=""/></R>)");
    const auto china = travel.GetCountryDataByMapId(3);
    ASSERT_TRUE(china);
    EXPECT_EQ(china->nNeedBoneNum, 30);
    EXPECT_EQ(china->petPhotoPos, Vec3(1, 2, 3));
    const auto rows = travel.GetCountryWrapDataLt();
    ASSERT_EQ(rows.size(), 3u);  // the bare record of map 9 sorts first, with its sort id 0
    // Egypt comes before China by its id of 1, although the table lists China first.
    EXPECT_EQ(std::dynamic_pointer_cast<TravelCountryData>(rows[1])->strName, "Egypt");

    const auto sets = travel.GetTravelCombineWrapDataDict(1, TravelConst::NORMAL_COMBINE);
    ASSERT_EQ(sets.size(), 1u);
    const auto& ingredients = std::dynamic_pointer_cast<TravelCombineItemData>(sets[0])->itemLt;
    ASSERT_EQ(ingredients.size(), 2u);
    EXPECT_EQ(ingredients[0].strItemId, "61201001");
    EXPECT_EQ(ingredients[0].nNeedCount, 2);
    EXPECT_EQ(ingredients[1].strItemId, "20501001");
    EXPECT_EQ(ingredients[1].nNeedCount, 1);
    EXPECT_EQ(travel.GetTravelCombineWrapDataDict(1, TravelConst::COLOR_COMBINE).size(), 1u);
    // Result ids are compared as text; this one has a letter in it and would not survive being
    // read as a number.
    EXPECT_EQ(travel.GetCombineByResult("60a00101")->nId, 2);

    // A recipe of a map without a country makes a bare record, in the table under its map and in the list.
    const auto bare = travel.GetCountryDataByMapId(9);
    ASSERT_TRUE(bare);
    // The record is filed under 9, the recipe's map, but its own nMapId stays at 0, so the key and
    // the field differ here.
    EXPECT_EQ(bare->nMapId, 0);
    EXPECT_EQ(bare->combineItemDataLt.size(), 1u);
    // The third recipe has an empty result, yet looking for an empty id must not find it.
    EXPECT_FALSE(travel.GetCombineByResult(""));
    EXPECT_TRUE(travel.GetTravelCombineWrapDataDict(4, 1).empty());
}

TEST_F(TravelTables, GoodsDecorationsAndMarkEvents) {
    travel.SetXmlTravelItemCfg(R"(<R><G item_id="a" map_id="1" type="4"/><G item_id="b" map_id="1" type="1"/>
        <G item_id="c" map_id="1" type="3" price="25"/><G item_id="d" map_id="1" type="2"/>
        <G item_id="e" map_id="1" type="1"/><G item_id="f" map_id="2" type="1"/></R>)");
    std::vector<std::string> handbook;
    for (const auto& goods : travel.GetTravelHandBookItemDataLtByType(1)) handbook.push_back(goods->strId());
    // The goods come by type in the order 1, 2, 3, and within a type as the table lists them, so b
    // stands before e. Type 4 is left out, and so is f, which belongs to map 2.
    EXPECT_EQ(handbook, (std::vector<std::string>{"b", "e", "d", "c"}));
    EXPECT_EQ(travel.GetSouvenirDataByMapType(1)->size(), 2u);
    EXPECT_FALSE(travel.GetTravelItemDataLtByTypeSub(3, 1));

    travel.SetXmlScenePaintCfg(R"(<R><P map_id="1" nodeType="root" vScale=""/><P map_id="1" vPos="1,2,-3"/></R>)");
    travel.m_nCurrentMapId = 1;
    const auto& paints = *travel.GetScenePaintCfgData();
    // An empty vScale means full size, whereas a missing one stays at zero.
    EXPECT_EQ(paints[0]->vScale, Vec3(1));
    EXPECT_EQ(paints[1]->vScale, Vec3(0));
    EXPECT_EQ(paints[1]->vPos, Vec3(1, 2, -3));

    travel.SetXmlTravelMarkEventCfg(R"(<R><M map_id="1" event_id="3" notice_type="2" pay_num="30" str_notice="Ride?"/>
        <M map_id="2" event_id="3" pay_num="5"/></R>)");
    ASSERT_TRUE(travel.GetMarkCfgItem(3));
    // Event 3 stands in the table for map 1 and for map 2; the current map decides, so the price
    // is 30 and not 5.
    EXPECT_EQ(travel.GetMarkCfgItem(3)->payNum, 30);
    EXPECT_FALSE(travel.GetMarkCfgItem(4));
    // On a map that neither table mentions both lookups give null, which callers have to expect.
    travel.m_nCurrentMapId = 5;
    EXPECT_FALSE(travel.GetMarkCfgItem(3));
    EXPECT_FALSE(travel.GetScenePaintCfgData());
}

}  // namespace
}  // namespace tamsel
