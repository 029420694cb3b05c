// The park's bookkeeping and tables: states and blocks, the props, the lobby's rooms and counts, the quick way in,
// the facilities' table and step times, the fireworks' rockets, the names of scene items, and what stops a prop.
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "park/Park.h"
#include "park/ParkFacts.h"
#include "park/facility/ParkFacilityAI.h"
#include "park/scene/ParkCamera.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Script.h"
#include "world/Facts.h"
#include "world/user/MoneyData.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

// ParkBook logs Me in as the player. Ann and Bob are other users, whom the manager has no state
// for until a test adds them.
constexpr int Me = 20001, Ann = 20002, Bob = 20003;

// The tests work on the one shared ParkMgr, not on a copy. It is reset before each test and all
// managers are dropped after it, so no state or block passes from one test to the next.
class ParkBook : public testing::Test {
protected:
    ParkBook() {
        UserMgr::i().SetMyUserId(Me);
        ParkMgr::i().Reset();
    }
    ~ParkBook() override { Managers::DropAll(); }

    ParkMgr& park = ParkMgr::i();
};

TEST_F(ParkBook, OnlyThoseInTheRoomAreFreeAndASyncFreesEveryoneItLists) {
    // NONE means present and free, ERR means not listed at all. IsBusy counts an unlisted user as
    // busy, so nobody can start something with a dog that is not there.
    EXPECT_EQ(park.GetParkState(Me), ParkState::NONE);
    EXPECT_EQ(park.GetParkState(Ann), ParkState::ERR);
    EXPECT_TRUE(park.IsBusy(Ann));  // never synchronised
    park.SetParkState(Ann, ParkState::FACILITY);
    EXPECT_EQ(park.GetParkState(Ann), ParkState::ERR);  // nobody is added by a change of state

    park.AddParkState(Ann);
    park.AddParkState(Bob);
    park.SetParkState(Ann, ParkState::INTER);
    park.SetParkState(Bob, ParkState::INTER);
    EXPECT_TRUE(park.IsBusy(Ann));
    // Adding a user who is already listed is no empty step: it puts the state back from INTER to
    // NONE, which is how a sync frees those it lists.
    park.AddParkState(Ann);
    park.AddParkState(Bob);
    EXPECT_FALSE(park.IsBusy(Ann));
    EXPECT_FALSE(park.IsBusy(Bob));

    park.SetParkState(Bob, ParkState::FACILITY);
    park.RemoveBlockData(std::to_string(Bob));  // a leaver keeps a free entry
    EXPECT_EQ(park.GetParkState(Bob), ParkState::NONE);
    // Leaving keeps Bob's entry, but Reset drops it, so he goes from NONE to ERR. The player alone
    // is still known afterwards.
    park.Reset();
    EXPECT_EQ(park.GetParkState(Bob), ParkState::ERR);
    EXPECT_EQ(park.GetParkState(Me), ParkState::NONE);
}

TEST_F(ParkBook, BlocksFromTheRoomCountEachTimeAndTheOwnOnesOnce) {
    // The first id is the one who blocks, the second the one blocked. A pair that does not end in
    // the player is turned down with false and leaves nothing behind.
    EXPECT_FALSE(park.AddBlock(Ann, Bob));  // none of the player's business
    EXPECT_TRUE(park.AddBlock(Ann, Me));
    EXPECT_TRUE(park.AddBlock(Ann, Me));
    EXPECT_TRUE(park.RemoveBlockData(Ann, Me));
    EXPECT_TRUE(park.IsOtherBlock(Ann));  // the second block still stands
    EXPECT_TRUE(park.RemoveBlockData(Ann, Me));
    EXPECT_FALSE(park.IsOtherBlock(Ann));

    // Own blocks form a set rather than a count: two adds are undone by a single remove, where two
    // blocks by Ann above took two.
    park.AddMyBlock(Bob);
    park.AddMyBlock(Bob);
    park.RemoveMyBlock(Bob);
    EXPECT_FALSE(park.IsMyBlock(Bob));
    park.AddMyBlock(Bob);
    EXPECT_TRUE(park.IsBlock(Bob));
    // This overload, with one id as text, is the one for a leaver. It lifts the player's own block
    // as well as freeing the state, while the one with two numbers takes back a single block told
    // by the room.
    park.RemoveBlockData(std::to_string(Bob));
    EXPECT_FALSE(park.IsBlock(Bob));
}

TEST_F(ParkBook, PropsLoadByIdAndASecondLoadAddsToTheList) {
    // The water has no templateName and a position of two numbers, and the last element is not an
    // item. Each of these must be got over without losing the good rows.
    constexpr char Table[] = R"xml(<park><props>
        <item id="2" name="bomb" templateName="Park_Bomb" currencyType="1" cost="10" needFollow="1" localPostion="(0, 30, 0)"/>
        <item id="3" name="water" currencyType="0" cost="5" needFollow="0" localPostion="1,2"/>
        <other id="9"/>
      </props></park>)xml";
    park.SetParkInterXml(Table);
    const Ptr<ParkInterProp> bomb = park.GetParkInterProp(ParkInterProp::ID_BOME);
    ASSERT_TRUE(bomb);
    EXPECT_EQ(bomb->TemplatePath(), "Template/Park/Park_Bomb");
    EXPECT_EQ(bomb->currencyType, CurrencyType::Bone);
    EXPECT_TRUE(bomb->needFollow);
    EXPECT_EQ(bomb->localPostion, Vec3(0, 30, 0));
    EXPECT_EQ(park.GetParkInterProp(ParkInterProp::ID_WATER)->localPostion, Vec3(0));  // two numbers are no point
    EXPECT_FALSE(park.GetParkInterProp(9));
    park.SetParkInterXml(Table);
    // Two items loaded twice make four entries, as the list is neither cleared nor checked for ids
    // it already holds.
    EXPECT_EQ(park.GetParkInterPropList().size(), 4u);
}

TEST(ParkProps, APropThePurseCannotPayIsNeitherSentNorPaid) {
    drive::Driver driver;
    driver.Run("include parts/new-player.drive\nforget");
    const MoneyData& money = *UserMgr::i().MyUserData()->moneyData;
    // The balances are read once, before the cases. Each price is then just one more than the
    // purse holds, so a comparison that is off by one would let the prop through. Cash is refused
    // whatever the price.
    const int gold = money.Gold(), bones = money.TotalBone();
    const struct {
        CurrencyType currency;
        int cost;
        ParkPropVerdict verdict;
    } cases[] = {
        {CurrencyType::Bone, bones + 1, ParkPropVerdict::PoorBones},
        {CurrencyType::Gold, gold + 1, ParkPropVerdict::PoorGold},
        {CurrencyType::Cash, 1, ParkPropVerdict::NotForSale},
    };
    for (const auto& c : cases) {
        ParkInterProp prop;
        prop.id = ParkInterProp::ID_WATER;
        prop.currencyType = c.currency;
        prop.cost = c.cost;
        EXPECT_EQ(ParkMgr::i().UseInterItem(prop, Me), c.verdict) << c.cost;
    }
    // The second of waiting gives a request sent by mistake the time to turn up before the count
    // of none is believed.
    driver.Run("wait 1\nexpect requests 0 park 3");
    EXPECT_EQ(money.Gold(), gold);
    EXPECT_EQ(money.TotalBone(), bones);
}

// A firework is refused for want of bones before a want of VIP level; one that goes takes its bones as it leaves,
// keeps them once the room lets it off, and gets them back on a refusal or a reply that the network failed.
TEST(ParkFireworkRequest, TheBonesGoWithTheFireworkAndComeBackUnlessTheRoomLetsItOff) {
    drive::Driver driver;
    // The script is played line by line because its restart line has to become a Quit of this
    // driver; the other lines are run as they stand.
    for (const drive::Line& line : drive::ReadScript("tests/journeys/parts/park-in.drive"))
        line.words.front() == "restart" ? driver.Quit() : driver.Run(line);
    driver.Run("sandbox set bound-bones 20\nwait 2\nforget");
    ParkMgr& park = ParkMgr::i();
    const MoneyData& money = *UserMgr::i().MyUserData()->moneyData;
    // Kind 4 costs 50 bones, so the table below holds good just while the purse has fewer. With 60
    // the same kind gets past the bones and is refused for the VIP level instead.
    ASSERT_LT(money.TotalBone(), 50);
    const struct {
        int kind;
        FireworkVerdict verdict;
    } checks[] = {{1, FireworkVerdict::Go},
                  {3, FireworkVerdict::Go},
                  {4, FireworkVerdict::PoorBones},  // 50 bones and VIP 1
                  {9, FireworkVerdict::NoKind}};
    for (const auto& [kind, verdict] : checks) EXPECT_EQ(park.CheckFirework(kind), verdict) << kind;
    driver.Run("sandbox set bound-bones 60");
    ASSERT_TRUE(driver.WaitUntil([&] { return money.TotalBone() >= 60; }, 5));
    EXPECT_EQ(park.CheckFirework(4), FireworkVerdict::PoorVip);

    const int cost = FireworksMgr::GetFireWorkItem(1)->cost;
    // The first element alone names std::pair, and the list takes its type from it; the two others
    // could not be deduced by themselves. The flag tells whether the bones stay spent.
    for (const auto& [fault, kept] :
         {std::pair{"calm", true}, {"refuse 1 park 10", false}, {"answer 2 park 10", false}}) {
        SCOPED_TRACE(fault);
        // Calm comes first to lift the fault of the round before, and forget drops its request,
        // which would otherwise satisfy the wait for this round's firework at once.
        driver.Run(fmt::format("sandbox calm\nsandbox {}\nforget", fault));
        const int bones = money.TotalBone();
        park.SendPlayFireWorkMsg(1, Vec3(0, FireworksMgr::Height, 0));
        // No frame is run between the sending and this check, so the bones must be taken within
        // the call itself and not when the reply comes.
        EXPECT_EQ(money.TotalBone(), bones - cost);
        driver.Run("until within 3 request park 10 firework_id=1\nwait 2");
        EXPECT_EQ(money.TotalBone(), kept ? bones - cost : bones);
    }
    // A firework that the purse cannot pay for is not sent.
    const auto fireworks = [&] {
        return std::ranges::count_if(driver.Server().Requests(),
                                     [](const auto& sent) { return sent.module == "park" && sent.command == "10"; });
    };
    const long sent = fireworks();
    // The total is the plain and the bound bones together, so none of the one and cost - 1 of the
    // other leaves the purse a single bone short.
    UserMgr::i().MyUserData()->moneyData->SetBone(0);
    UserMgr::i().MyUserData()->moneyData->SetBindBone(cost - 1);
    EXPECT_EQ(park.SendPlayFireWorkMsg(1, Vec3(0, FireworksMgr::Height, 0)), FireworkVerdict::PoorBones);
    EXPECT_EQ(money.TotalBone(), cost - 1);
    driver.Wait(1);
    EXPECT_EQ(fireworks(), sent);
    driver.CheckFaults();
}

// A pinch zooms as far in the interface's units on every screen; at its widest on a wide screen the camera may come
// no nearer than 855 and the background stands furthest back, at its narrowest 1300 and nearest.
TEST(ParkPinch, ZoomsByTheInterfacesUnitsBetweenItsWidestAndNarrowestView) {
    drive::Driver driver;
    for (const drive::Line& line : drive::ReadScript("tests/journeys/parts/park-in.drive"))
        line.words.front() == "restart" ? driver.Quit() : driver.Run(line);
    const Ref<Park> park = Park::i();
    ASSERT_TRUE(park && park->parkCamera && park->parkCamera->Lens());
    ParkCamera& camera = *park->parkCamera;
    Camera& lens = *camera.Lens();
    // The screen size is shared by the whole process, so it is kept here and put back at the end
    // of the test.
    const Vec2 screen = engine::Screen::Size();
    const struct {
        int width, height;
        float degrees;  // what 128 pixels of pinch take off the view
    } screens[] = {{1024, 768, 2.3f}, {2048, 1536, 1.15f}, {1280, 720, 2.3f / 0.9375f}};
    // The height sets the scale, with 768 as one: 1536 is twice that and halves 2.3 to 1.15, while
    // 720 / 768 = 0.9375 raises it to about 2.45. The view starts from 20 each time so that the
    // steps do not add up.
    for (const auto& [width, height, degrees] : screens) {
        engine::Screen::SetSize(width, height);
        lens.fieldOfView = 20;
        camera.Pinch(128);
        EXPECT_NEAR(lens.fieldOfView, 20 - degrees, 1e-3) << width;
    }
    engine::Screen::SetSize(1280, 720);
    // Spreading by a negative amount widens the view. The distance is far beyond the range, so the
    // view must land exactly on its limit, and the camera's nearest z and the background have to
    // follow it.
    camera.Pinch(-1e5f);
    EXPECT_EQ(lens.fieldOfView, ParkCamera::FOV_MAX);
    EXPECT_EQ(camera.maxZ, ParkCamera::Z_MAX_MIN);
    EXPECT_NEAR(park->goBackGround->LocalPosition().z, -2474, 1e-3);
    camera.Pinch(1e5f);
    EXPECT_EQ(lens.fieldOfView, ParkCamera::FOV_MIN);
    EXPECT_EQ(camera.maxZ, ParkCamera::Z_MAX_MAX);
    EXPECT_NEAR(park->goBackGround->LocalPosition().z, -2000, 1e-3);
    engine::Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
    driver.CheckFaults();
}

// Water washes a dog for the tasks of every player who sees it, whoever threw it; another's bomb counts nobody's task.
TEST(ParkPropsSeen, AWashCountsHereWhoeverThrewTheWaterAndAnothersBombDoesNot) {
    drive::Driver driver;
    for (const drive::Line& line : drive::ReadScript("tests/journeys/parts/park-in.drive"))
        line.words.front() == "restart" ? driver.Quit() : driver.Run(line);
    Tracked heard;
    int washed = 0, bombed = 0;
    Facts::Hear<ParkDogWashed>(heard, [&](const ParkDogWashed&) { ++washed; });
    Facts::Hear<ParkBombThrown>(heard, [&](const ParkBombThrown&) { ++bombed; });
    // Waiting for the sound proves that the bomb was played in this view. Without it a count of
    // none could simply mean that nothing had happened yet.
    driver.Run("sandbox as 10001 park item 2 10004\nuntil within 3 sound park_boon\nwait 2");
    EXPECT_EQ(bombed, 0);
    driver.Run("sandbox as 10001 park item 3 10004\nuntil within 3 sound park_water\nwait 2");
    EXPECT_EQ(washed, 1);
    driver.Run("sandbox as 10001 park item 3 10004\nuntil within 3 sound park_water\nwait 2");
    EXPECT_EQ(washed, 2);  // a clean dog washed again counts again
    driver.CheckFaults();
}

// Another player's dog tapped away from the middle comes to the middle of the view, so that the ring of actions opens
// around it rather than being pushed off it by the buttons down the sides.
TEST(ParkTaps, TheRingOfActionsOpensAroundTheDogTappedInTheMiddleOfTheView) {
    drive::Driver driver;
    for (const drive::Line& line : drive::ReadScript("tests/journeys/parts/park-in.drive"))
        line.words.front() == "restart" ? driver.Quit() : driver.Run(line);
    const Ref<Park> park = Park::i();
    ASSERT_TRUE(park && park->parkCamera && park->parkCamera->Lens());
    const Camera& lens = *park->parkCamera->Lens();
    for (const char* dog : {"Honey", "Scout"}) {
        driver.Run(fmt::format("tap dog:{}\nuntil visible InterUI/btnInteraction\nwait 1", dog));
        const Ref<NNPetAI> tapped = PetAICtrl::i()->CurrPetAI();
        ASSERT_TRUE(tapped) << dog;
        const float x = lens.WorldToScreen(tapped->GetNode().Position()).x;
        EXPECT_NEAR(x, static_cast<float>(engine::Screen::Width()) / 2, 30) << dog;
        // The ring is closed and seen to be gone before the next dog is tapped, or the next wait
        // for it would be met by the old one.
        driver.Run("tap InterUI/btnCloseMenu\nuntil hidden InterUI/btnInteraction");
    }
    driver.CheckFaults();
}

// A plain search for 12 would also find it in 123, so the whole run of digits has to match. The
// empty id is a case of its own, since any text contains the empty string.
TEST(ParkNames, AnItemNamesAUserOnlyByTheWholeId) {
    const struct {
        const char* name;
        const char* id;
        bool names;
    } cases[] = {
        {"Park_Bomb12_5", "12", true},   {"Park_Bomb123_5", "12", false}, {"Park_Bomb5_123", "12", false},
        {"Park_Bomb5_123", "123", true}, {"food_123", "123", true},       {"food", "", false},
    };
    for (const auto& [name, id, names] : cases) EXPECT_EQ(NamesUser(name, id), names) << name << " " << id;
}

// The lobby's rooms

class ParkRooms : public testing::Test {
protected:
    ParkRooms() {
        // Rooms 1 and 2 are open by default; 3 and 4 are not, so they get into a list by being
        // counted. The caps are alike: 20 for ordinary players and 25 for VIP ones.
        ParkLobbyHousePrototypeTable::i().SetXml(R"(<rooms>
            <room room_id="1" room_name="One" max_players="20" max_players_vip="25" is_def_open="1"/>
            <room room_id="2" room_name="Two" max_players="20" max_players_vip="25" is_def_open="1"/>
            <room room_id="3" room_name="Three" max_players="20" max_players_vip="25" is_def_open="0"/>
            <room room_id="4" room_name="Four" max_players="20" max_players_vip="25" is_def_open="0"/>
          </rooms>)");
    }
    ~ParkRooms() override { Managers::DropAll(); }

    static std::vector<int> Ids(const std::vector<Ptr<ParkHouseData>>& rooms) {
        std::vector<int> ids;
        for (const auto& room : rooms) ids.push_back(room->id);
        return ids;
    }
    static std::vector<Ptr<ParkHouseData>> Count(std::initializer_list<JsonTable::Entry> counts) {
        return ParkAction::ParseParkLobbyHouseDataList(JsonTable(counts));
    }
};

TEST_F(ParkRooms, ACountListsItsRoomsAndTheOpenOnesByIdWithTheirLastNumbers) {
    // The result is dropped on purpose: the call leaves 7 as the last number of room 2, which the
    // next count does not mention.
    Count({{"2", "7"}});
    const auto rooms = Count({{"3", "12"}, {"1", "5"}, {"99", "3"}, {"4", "x"}});
    // Room 2 is listed because it is open, 3 and 4 because they were counted, and 99 is left out
    // because the table has no such room. The order is by id, not that of the count.
    EXPECT_EQ(Ids(rooms), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(rooms[0]->curNumber, 5);
    EXPECT_EQ(rooms[1]->curNumber, 7);  // left out, it keeps its number
    EXPECT_EQ(rooms[3]->curNumber, 0);  // not a number
}

TEST_F(ParkRooms, QuickEnterTakesTheLiveliestRoomBelowTheOrdinaryCap) {
    const struct {
        std::vector<int> numbers;
        int chosen;
    } cases[] = {
        {{5, 12, 12, 20}, 2},  // room 4 is at its cap; room 2 is the first of two
        {{5, 12, 12, 19}, 4},
        {{20, 20, 20, 22}, 0},  // full for everybody, VIP players too
        {{0, 0, 0, 0}, 1},
    };
    for (const auto& [numbers, chosen] : cases) {
        // All four rooms are counted in each case, because a room left out would keep its number
        // from the case before.
        const auto rooms = Count({{"1", std::to_string(numbers[0])},
                                  {"2", std::to_string(numbers[1])},
                                  {"3", std::to_string(numbers[2])},
                                  {"4", std::to_string(numbers[3])}});
        EXPECT_EQ(ParkLobbyUI::PickQuickRoom(rooms), chosen) << numbers[3];
    }
    const auto rooms = Count({{"1", "22"}});
    // 22 lies between the two caps: below 25 for a VIP player, but past 20 for an ordinary one.
    EXPECT_FALSE(rooms[0]->IsFull(true));
    EXPECT_TRUE(rooms[0]->IsFull(false));
}

// Facilities and fireworks

TEST(ParkFacilities, KeywordsFindPartsOfNamesAndTheTypeComesFromTheRow) {
    ParkFacilityCfg& table = ParkFacilityCfg::i();
    table.SetXml(R"(<facilities>
        <facility id="1" name="Park_Bridge" emotion="8" facilityAI="ParkFacilityMoveAI"/>
        <facility id="2" name="Park_Hoops" emotion="x" facilityAI="ParkFacilityJumpQuanquanAI"/>
        <facility id="3" name="Park_Bridge_Long" facilityAI="Nothing"/>
      </facilities>)");
    // A keyword is matched against the parts between underscores, so the full name finds nothing.
    // Bridge is a part of both rows 1 and 3, and the first of them is returned.
    EXPECT_FALSE(table.GetFacilityDataByKeyword("Park_Bridge"));
    EXPECT_EQ(table.GetFacilityDataByKeyword("Bridge")->id, 1);
    EXPECT_EQ(table.GetFacilityData(2)->emotion, 0);
    EXPECT_EQ(table.GetType(*table.GetFacilityData(2)), ParkFacilityAIKind::JumpQuanquan);
    EXPECT_EQ(table.GetType(*table.GetFacilityData(3)), ParkFacilityAIKind::None);
    // There is no fixture here to clean up, so the table is dropped by hand before another test
    // can see these rows.
    Managers::DropAll();
}

TEST(ParkFacilities, AWalkingStepIsShortOrTwoToTwoAndAHalfSeconds) {
    ParkFacilityMoveAI walk;
    // The rows agree with a pace of 30 units a second: 66 takes 2.2 seconds, and 90 would take 3
    // but is held at 2.5. At that pace 57 comes to 1.9, under two, and gets the short step of 0.5,
    // as does no distance at all.
    const struct { float distance, seconds; } cases[] = {{57, 0.5f}, {66, 2.2f}, {90, 2.5f}, {0, 0.5f}};
    for (const auto& [distance, seconds] : cases) EXPECT_NEAR(walk.GetMoveTime(distance), seconds, 1e-4) << distance;
}

TEST(ParkFireworks, AKindFiresItsSpecialRocketsAndDrawsTheRestToItsNumber) {
    FireWorkEffectItem kind;
    kind.num = 5;
    kind.special = {6};
    kind.valid = {1, 2};
    // One special rocket of five leaves four to be drawn from 1 and 2. The draw differs from run
    // to run, so the test checks the number, the special one and the membership, not the order.
    std::vector<int> rockets = FireworksMgr::RocketsOf(kind);
    ASSERT_EQ(rockets.size(), 5u);
    EXPECT_EQ(std::ranges::count(rockets, 6), 1);
    EXPECT_TRUE(std::ranges::all_of(rockets, [](int id) { return id == 6 || id == 1 || id == 2; }));

    kind.special = {3, 4, 5, 6, 3, 4};  // already more than its number: none drawn
    rockets = FireworksMgr::RocketsOf(kind);
    std::ranges::sort(rockets);
    EXPECT_EQ(rockets, (std::vector<int>{3, 3, 4, 4, 5, 6}));
    kind.special.clear();
    kind.valid.clear();
    // The number is still 5 here, but with no special rockets and nothing to draw from the answer
    // must be an empty list.
    EXPECT_TRUE(FireworksMgr::RocketsOf(kind).empty());
}

TEST(ParkFireworks, TheTablesKnowTheirKindsAndNoOthers) {
    FireworksMgr::SetFireworkEffectXml(R"(<fireworks>
        <firework id="1" cost="5" vip="0" num="3" valid="1_2_3" special="" name="Little"/>
        <firework id="2" cost="x" vip="1" num="4" valid="" special="6" name="Big"/>
      </fireworks>)");
    // Lists are written with underscores between their numbers. An empty attribute gives an empty
    // list, not one holding a zero, and a cost that is not a number is read as 0.
    EXPECT_EQ(FireworksMgr::GetFireWorkItem(1)->valid, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(FireworksMgr::GetFireWorkItem(1)->special.empty());
    EXPECT_EQ(FireworksMgr::GetFireWorkItem(2)->cost, 0);
    // The kinds asked for lie just outside the table's 1 and 2, with a negative one added; each
    // must give null and not a neighbouring row.
    for (const int kind : {0, -1, 3}) EXPECT_FALSE(FireworksMgr::GetFireWorkItem(kind)) << kind;
}

}  // namespace
}  // namespace tamsel
