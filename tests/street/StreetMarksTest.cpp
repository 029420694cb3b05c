// The street's question marks and treasure cases: where they are drawn, how long a question mark shows, how many
// cases open a day, and what a tap on either sends and shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "client/BaseData.h"
#include "common/JSONObject.h"
#include "engine/core/Time.h"
#include "engine/scene/Template.h"
#include "game/GlobalParameters.h"
#include "lang/LocalLang.h"
#include "sandbox/Sandbox.h"
#include "street/Street.h"
#include "street/scene/QuestionMark.h"
#include "street/scene/TreasureCase.h"
#include "tools/drive/Driver.h"
#include "world/items/BagMgr.h"
#include "world/user/MoneyData.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

constexpr int MyPlate = 10025;

/// The device's date at which its clock reads `local`.
std::int64_t Ms(const DateTime& local) {
    // A tick is a tenth of a microsecond, so 10'000 of them make one of the milliseconds that
    // engine::Time::DateMs counts.
    const auto sinceEpoch = [](const DateTime& date) { return (date - DateTime(1970, 1, 1)).ticks / 10'000; };
    // The bracket is how far the device's local clock runs ahead of DateMs. If that is two hours,
    // 7,200,000 ms, then 10:00 local comes out as the date whose plain milliseconds read 08:00.
    // The tests can therefore name local times whatever time zone the device is in.
    return sinceEpoch(local) - (sinceEpoch(DateTime::Now()) - engine::Time::DateMs());
}

/// The street's bookkeeping alone, for a player whose house stands at 10025.
class Marks : public testing::Test {
protected:
    Marks() {
        // The marks and cases are drawn at random. A fixed seed makes each run draw the same
        // plates, so a failure can be repeated.
        Random::Seed(23);
        me->userId = 7;
        me->nPlate = MyPlate;
        me->moneyData = New<MoneyData>();
        UserMgr::i().SetMyUserId(me->userId);
        UserMgr::i().SetMyUserData(me);
    }
    // The managers, the location handler and the virtual date are global and outlive the fixture.
    // Without this, the marks, the player or the stopped clock of one test would still be there in
    // the next.
    ~Marks() override {
        StreetMgr::Destory();
        UserMgr::Drop();
        UserMgr::PlayerLocation.Disconnect();
        engine::Time::Reset();
    }

    static StreetMgr& Mgr() { return StreetMgr::i(); }

    /// The drawn cases, checked to lie one in each span below and above the start.
    static void ExpectCases(int start, int below, int above) {
        const auto& cases = Mgr().treasureCaseAppearDict;
        // The total is checked as well as the spans: with one case in each span and no more
        // entries than spans, no case can lie outside them.
        EXPECT_EQ(std::ssize(cases), below + above) << start;
        const auto within = [&](int low, int high) {
            // An entry counts when its flag is set and its plate lies between the two ends, both
            // included.
            return std::ranges::count_if(
                cases, [&](const auto& entry) { return entry.second && entry.first >= low && entry.first <= high; });
        };
        // The spans are 50 plates wide but 51 apart, so one plate between neighbours belongs to
        // neither. Below 15000 they run 14950 to 14999, then 14899 to 14948, and 14949 is left
        // out.
        for (int i = 0; i < below; ++i)
            EXPECT_EQ(within(start - 50 - 51 * i, start - 1 - 51 * i), 1) << start << " " << i;
        // Above, the first span begins on the start plate itself: from 15000 they run 15000 to
        // 15049, then 15051 to 15100.
        for (int i = 0; i < above; ++i) EXPECT_EQ(within(start + 51 * i, start + 49 + 51 * i), 1) << start << " " << i;
    }

    // The manager for users is given this same object, so a test changes the player's counts here
    // and reads back what the street did to them.
    Ptr<UserData> me = New<UserData>();
};

TEST_F(Marks, QuestionMarksLieInBandsOfThirtyOnEitherSideAndNeverOnTheCentre) {
    std::set<std::pair<int, bool>> seen;
    // Twenty is the most there can be, ten bands on each of two sides, so the first draw replaces
    // it unless every band is filled.
    std::size_t fewest = 20, most = 0;
    for (int draw = 0; draw < 300; ++draw) {
        Mgr().RedrawMarks(20000);
        const auto& plates = Mgr().questionMarkPlateList;
        fewest = std::min(fewest, plates.size());
        most = std::max(most, plates.size());
        std::set<std::pair<int, bool>> bands;
        for (const int plate : plates) {
            const int distance = std::abs(plate - 20000);
            ASSERT_GE(distance, 1);
            ASSERT_LE(distance, 300);
            // Distances 1 to 30 give band 0, 31 to 60 band 1, and 271 to 300 band 9. Taking one
            // off first keeps 30 in band 0 and 300 out of an eleventh band. The insertion fails
            // when the same band on the same side already holds a plate.
            EXPECT_TRUE(bands.insert({(distance - 1) / 30, plate > 20000}).second) << "two in one band: " << plate;
        }
        seen.insert(bands.begin(), bands.end());
    }
    EXPECT_EQ(seen.size(), 20u);  // every band on both sides comes up
    // How many bands are filled differs from draw to draw: some draw has six marks or fewer, and
    // some other has fourteen or more.
    EXPECT_LT(fewest, 7u);
    EXPECT_GT(most, 13u);
}

TEST_F(Marks, QuestionMarksAreDrawnOnlyForAPlayerWhoHasUsedFourOrFewer) {
    for (const auto& [used, drawn] : {std::pair{0, true}, {4, true}, {5, false}, {9, false}}) {
        me->questionMarkCnt = used;
        // A showing time is put in before the redraw, so that finding none afterwards proves the
        // redraw cleared it, also for a player who gets no new marks.
        Mgr().AddQuestionMarkPlateTime(10030);
        Mgr().RedrawMarks(MyPlate);
        EXPECT_EQ(!Mgr().questionMarkPlateList.empty(), drawn) << used;
        EXPECT_TRUE(Mgr().questionMarkValidDic.empty()) << used;
    }
}

TEST_F(Marks, AQuestionMarkShowsForFiveMinutesFromWhenItFirstShowedAndIsGoneOnceTapped) {
    StreetMgr& street = Mgr();
    street.questionMarkPlateList = {10010, 10040};
    engine::Time::UseVirtualDate(Ms(DateTime(2026, 6, 15, 10, 0, 0)));
    // A mark that has not been shown yet has no time against it and counts as valid. Its five
    // minutes begin with the call below.
    EXPECT_TRUE(street.IsQuestionMarkPlateValid(10010));
    street.AddQuestionMarkPlateTime(10010);
    // The end is exclusive: at 10:04:59 the mark still shows, and at 10:05:00 exactly it does not.
    const struct {
        DateTime at;
        bool valid;
    } moments[] = {{DateTime(2026, 6, 15, 10, 4, 59), true},
                   {DateTime(2026, 6, 15, 10, 5, 0), false},
                   {DateTime(2026, 6, 15, 11, 0, 0), false}};
    for (const auto& [at, valid] : moments) {
        engine::Time::UseVirtualDate(Ms(at));
        street.AddQuestionMarkPlateTime(10010);  // a later showing does not start the five minutes again
        EXPECT_EQ(street.IsQuestionMarkPlateValid(10010), valid) << at.ToString();
    }
    // The other mark was never given a showing time, so it is still valid an hour later.
    EXPECT_TRUE(street.IsQuestionMarkPlateValid(10040));

    street.RemoveMarkPlate(10040);
    EXPECT_FALSE(street.IsQuestionMarkPlate(10040));
    EXPECT_TRUE(street.IsQuestionMarkPlate(10010));
}

TEST_F(Marks, TreasureCasesLieOneInEachSpanOfFiftyOnTheSidesWithRoom) {
    // Each row ends in ten cases, all on one side or five on each. The last two rows fix what near
    // means at the low end: 10500 has 500 plates below it and puts all ten there, while 10499 has
    // 499, counts as near both ends and splits them.
    const struct {
        int start, lowest, highest, below, above;
    } cases[] = {
        {10100, 10000, 20000, 0, 10},                                // the low end is near
        {15000, 10000, 20000, 5, 5},  {19800, 10000, 20000, 10, 0},  // the high end is near
        {10300, 10000, 10500, 5, 5},                                 // both are
        {10500, 10000, 0, 10, 0},                                    // before the first block, the highest plate is 0
        {10499, 10000, 0, 5, 5},
    };
    // Where a case lies within its span is random, so every row is drawn twenty times.
    for (int round = 0; round < 20; ++round)
        for (const auto& [start, lowest, highest, below, above] : cases) {
            Mgr()._nStartPlate = start;
            Mgr().m_nMinPlate = lowest;
            Mgr().m_nMaxPlate = highest;
            // Emptied before each draw, so that the total in ExpectCases is that of this row
            // alone.
            Mgr().ClearTreasureCasedDict();
            Mgr().InitTreasureCasesDict();
            ExpectCases(start, below, above);
        }
}

TEST_F(Marks, CasesAreKeptAtEntryOnlyForAStreetThatStartsAtHomeWithAnExtremeCardOrNoOpeningsLeft) {
    // The card's end is measured against the server's clock, which is set here, and not against
    // the device's.
    BaseData::nowServerDateTime = DateTime(2026, 6, 15, 10, 0);
    const struct {
        const char* cardEnds;
        int opened, start;
        bool kept;
    } cases[] = {
        {"", 0, MyPlate, false},                     // no card: new cases at every entry
        {"2026-06-15 09:40:00", 0, MyPlate, true},   // ran out twenty minutes ago
        {"2026-06-15 09:29:00", 0, MyPlate, false},  // thirty-one minutes ago
        {"2026-07-01", 0, MyPlate, true},
        {"2026-07-01", 0, -1, false},  // the start's own field, not the plate it stands for
        {"2026-07-01", 0, 10400, false},
        {"", 3, MyPlate, true},
        {"", 3, 10400, false},
    };
    for (const auto& [cardEnds, opened, start, kept] : cases) {
        me->vipExtremeCardExpire = cardEnds;
        me->treasureCaseCnt = opened;
        Mgr()._nStartPlate = start;
        // Plate 1 stands for a case left from an earlier entry. If the cases are kept it is still
        // there alone, and if not, ten new ones have taken its place.
        Mgr().treasureCaseAppearDict = {{1, true}};
        Mgr().SetEnterStreetTime();
        EXPECT_EQ(Mgr().treasureCaseAppearDict.contains(1), kept) << cardEnds << " " << opened << " " << start;
        EXPECT_EQ(Mgr().treasureCaseAppearDict.size(), kept ? 1u : 10u);
    }
    Mgr().treasureCaseAppearDict.clear();
    Mgr().SetEnterStreetTime();
    EXPECT_EQ(Mgr().treasureCaseAppearDict.size(), 10u);  // nothing to keep
}

TEST_F(Marks, AnOpenedCaseIsThatOfItsOwnPlateAndTheThirdClosesTheRest) {
    StreetMgr& street = Mgr();
    // Four cases, one more than can be opened, so that some are left for the third opening to
    // clear.
    street.treasureCaseAppearDict = {{10100, true}, {10200, true}, {10300, true}, {10400, true}};
    street.m_nCurrPlate = 10300;  // the house in view is not the one whose case was tapped
    street.OnClickOneCase(10100);
    EXPECT_FALSE(street.IsTreasureCasesPlate(10100));
    EXPECT_TRUE(street.IsTreasureCasesPlate(10300));
    EXPECT_EQ(me->treasureCaseCnt, 1);
    street.OnClickOneCase(10999);  // not a case plate: counted all the same
    EXPECT_EQ(me->treasureCaseCnt, 2);
    EXPECT_TRUE(street.IsTreasureCasesPlate(10200));
    // The third opening empties the whole dictionary, with 10300 and 10400, which nobody tapped.
    street.OnClickOneCase(10200);
    EXPECT_EQ(me->treasureCaseCnt, 3);
    EXPECT_TRUE(street.treasureCaseAppearDict.empty());
}

TEST_F(Marks, ACaseThatTheServerDidNotOpenComesBackWhileTheStreetIsShown) {
    StreetMgr& street = Mgr();
    // Both rounds start with two openings used. The tap makes it three and clears the cases, and
    // CaseNotOpened takes the count back to two in either place, but puts the case back only when
    // the player is in the street.
    for (const auto& [here, back] : {std::pair{Location::Street, true}, {Location::Lobby, false}}) {
        // The handler decides what the street takes as the player's location; the second round
        // connects its own in place of the first. The fixture disconnects it at the end.
        UserMgr::PlayerLocation.Connect([here] { return here; });
        street.treasureCaseAppearDict = {{10100, true}, {10200, true}};
        me->treasureCaseCnt = 2;
        street.OnClickOneCase(10100);
        EXPECT_TRUE(street.treasureCaseAppearDict.empty());  // the third
        street.CaseNotOpened(10100);
        EXPECT_EQ(street.IsTreasureCasesPlate(10100), back);
        EXPECT_EQ(me->treasureCaseCnt, 2);
    }
    // With no openings counted there is nothing to take back, and the count must stay at 0 and not
    // fall to -1.
    me->treasureCaseCnt = 0;
    street.CaseNotOpened(10100);
    EXPECT_EQ(me->treasureCaseCnt, 0);
}

TEST_F(Marks, AMiniGameThatTheBonesDoNotPayForGivesWayToTurningTheCards) {
    using namespace LocalLang::MiniGames;
    const auto turnCards = std::pair{1, START_MINIGAMES(JINGXIFANPAI())};
    // Games 1 and 3 cost nothing, game 2 costs two bones and game 4 costs ten. One bone short of
    // the price, the offer turns into game 1 with its own text.
    const struct {
        int drawn, bones;
        std::pair<int, std::string> offer;
    } cases[] = {
        {1, 0, turnCards},
        {2, 1, turnCards},
        {2, 2, {2, SPEND_BONE_START_MINIGAMES(2, FANFANLE())}},
        {3, 0, {3, START_MINIGAMES(XUYUANCHI())}},
        {4, 9, turnCards},
        {4, 10, {4, SPEND_BONE_START_MINIGAMES(10, XINGYUNSHUZI())}},
    };
    for (const auto& [drawn, bones, offer] : cases) {
        // The bones are split between the two purses so that neither pays alone: ten become five
        // and five, and nine become four and five. The offer of game 4 at ten thus shows that the
        // two are added.
        me->moneyData->SetBone(bones / 2);
        me->moneyData->SetBindBone(bones - bones / 2);  // bound bones count too
        EXPECT_EQ(StreetMgr::OfferMiniGame(drawn).game, offer.first) << drawn << " " << bones;
        EXPECT_EQ(QuestionMark::MiniGameOffer(drawn), offer) << "the mark only words the manager's offer";
    }
}

/// A player in the house, with markers put up in front of houses as the street does.
class MarkTaps : public testing::Test {
protected:
    MarkTaps() {
        // The script brings a new player into the house, and `forget` empties the server's log of
        // requests, so that Sent counts what the test itself causes.
        driver.Run("include parts/new-player.drive\nforget");
        // The player really stands in the house. The street is reported instead, because a case
        // that was not opened is put back only there.
        UserMgr::PlayerLocation.Connect([] { return Location::Street; });
        // These two handlers record what a mark would start, so a test can check the choice
        // without a game being opened.
        StreetMgr::OpenMiniGame.Connect([this](int kind) { games.push_back(kind); });
        StreetMgr::StartStoryGame.Connect([this] { ++stories; });
    }
    // The location goes back to its usual source, and the two handlers that hold `this` are taken
    // off before the fixture's members are destroyed.
    ~MarkTaps() override {
        UserMgr::PlayerLocation.Connect(GlobalParameters::CurLocation);
        StreetMgr::OpenMiniGame.Disconnect();
        StreetMgr::StartStoryGame.Disconnect();
        driver.CheckFaults();
    }

    // Builds the marker from its template and gives it the plate a tap will act on. The result is
    // null if the template or its component is not found. The tests later check the same reference
    // to see whether the marker has been removed.
    template <class Marker>
    static Ref<Marker> PutUp(const char* path, int plate) {
        const Ref<Node> marker = Instantiate(path);
        const Ref<Marker> found = marker ? marker->GetComponent<Marker>() : nullptr;
        if (found) found->m_nPlate = plate;
        return found;
    }

    // Counts the requests of the user module with this command since the last `forget`: 15 is sent
    // by a question mark and 16 by a treasure case. It does not wait, so a caller lets time pass
    // first.
    int Sent(int command) {
        return static_cast<int>(std::ranges::count_if(driver.Server().Requests(), [&](const auto& request) {
            return request.module == "user" && request.command == std::to_string(command);
        }));
    }

    static UserData& Me() { return *UserMgr::i().MyUserData(); }

    drive::Driver driver;
    std::vector<int> games;
    int stories = 0;
};

TEST_F(MarkTaps, AQuestionMarkTakesOneTapAndStartsWhatTheServerDrew) {
    // Events 1 and 4 lead to the offer of a mini game, 3 starts a story, and 0 and 5 start
    // neither. The mark is used up by all five.
    const struct {
        int event;
        bool offer;
        int stories;
    } cases[] = {{1, true, 0}, {4, true, 0}, {3, false, 1}, {0, false, 0}, {5, false, 0}};
    for (const auto& [event, offer, story] : cases) {
        stories = 0;
        StreetMgr::i().questionMarkPlateList = {10030};
        const Ref<QuestionMark> mark = PutUp<QuestionMark>("Template/Street/QuestionMark", 10030);
        ASSERT_TRUE(mark);
        driver.Run("sandbox street next question " + std::to_string(event) + "\nforget");
        mark->OnTap();
        // The second tap comes before any reply to the first, and must not send another request.
        mark->OnTap();
        driver.Wait(1);
        EXPECT_EQ(Sent(15), 1) << event;
        EXPECT_FALSE(mark) << event;
        EXPECT_FALSE(StreetMgr::i().IsQuestionMarkPlate(10030)) << event;
        EXPECT_EQ(UserMgr::i().questionMarkId, 0);
        EXPECT_EQ(stories, story) << event;
        // The game opens only once the offer's OK button is tapped, so the dialog has to be waited
        // for.
        if (offer) driver.Run("until visible TipUI\ntap TipUI/btnOK\nwait 0.5");
        EXPECT_EQ(games.size(), offer ? 1u : 0u) << event;
        if (offer) {
            // Which game is offered is not fixed by the event, so any of the four will do.
            EXPECT_TRUE(games[0] >= 1 && games[0] <= 4) << games[0];
        }
        games.clear();
    }
    // Five rounds of two taps count as five questions: the second taps add nothing, and events
    // that start nothing are counted too.
    EXPECT_EQ(Me().questionMarkCnt, 5);
}

TEST_F(MarkTaps, ARefusedQuestionShowsThatNothingHappened) {
    const Ref<QuestionMark> mark = PutUp<QuestionMark>("Template/Street/QuestionMark", 10030);
    driver.Run("sandbox refuse 10000 user 15");
    // The refusal still uses up the mark: it is gone afterwards, and what the player gets is a
    // notice in place of a game.
    mark->OnTap();
    driver.Run("until visible NoticeUI\nexpect text NoticeUI @NOTHING_HAPPENED");
    EXPECT_FALSE(mark);
    EXPECT_TRUE(games.empty());
}

TEST_F(MarkTaps, AQuestionAnsweredAfterItsMarkHasGoneLeavesNoEventBehind) {
    StreetMgr::i().questionMarkPlateList = {10030};
    driver.Run("sandbox street next question 3\nforget");
    // The manager is called directly, with no marker put up. Event 3 would start a story for a
    // mark that is there; here the plate is taken off the list and the event's id is back at 0,
    // but no story starts.
    StreetMgr::i().OpenQuestionMark(10030, {});
    driver.Wait(1);
    EXPECT_EQ(Sent(15), 1);
    EXPECT_FALSE(StreetMgr::i().IsQuestionMarkPlate(10030));
    EXPECT_EQ(UserMgr::i().questionMarkId, 0);
    EXPECT_EQ(stories, 0);
}

TEST_F(MarkTaps, ACaseOpensThreeTimesADayWithRoomInTheBag) {
    StreetMgr& street = StreetMgr::i();
    street.treasureCaseAppearDict = {{10100, true}, {10200, true}, {10300, true}, {10400, true}};
    const int gold = Me().moneyData->Gold();
    driver.Run("sandbox street next case 60a00101 300");
    for (const int plate : {10100, 10200, 10300}) {
        const Ref<TreasureCase> box = PutUp<TreasureCase>("Template/Street/TreasureCase", plate);
        ASSERT_TRUE(box);
        box->OnTap();
        driver.Wait(1);
        EXPECT_FALSE(box) << plate;
    }
    EXPECT_EQ(Sent(16), 3);
    EXPECT_EQ(Me().treasureCaseCnt, 3);
    // Only a lower bound is asked for: the gold must have grown by at least the 300 set for a
    // case, whatever the three openings give in all.
    EXPECT_GE(Me().moneyData->Gold(), gold + 300);
    EXPECT_TRUE(street.treasureCaseAppearDict.empty());

    // One that was put up before the third opened is still there, and only says so.
    const Ref<TreasureCase> left = PutUp<TreasureCase>("Template/Street/TreasureCase", 10400);
    // Clears the three openings from the log, so that the 0 expected below is about this tap.
    driver.Run("forget");
    left->OnTap();
    driver.Run("until visible TipUI\nexpect text TipUI @OPEN_CASE_NUM_HAVE_USE_UP\ntap TipUI/btnOK");
    EXPECT_TRUE(left);
    EXPECT_EQ(Sent(16), 0);
}

TEST_F(MarkTaps, AFullBagKeepsTheCaseShutBeforeTheOpeningsAreCounted) {
    // Both reasons to refuse hold at once, no openings left and no room. The text about the bag is
    // the one expected, so the bag is looked at first.
    Me().treasureCaseCnt = 3;
    BagMgr::i().ParseBagGrid(JSONObject::Parse(R"({"0_4": 0})")->Recd());  // the tab of what a case needs room for
    StreetMgr::i().treasureCaseAppearDict = {{10100, true}};
    const Ref<TreasureCase> box = PutUp<TreasureCase>("Template/Street/TreasureCase", 10100);
    driver.Run("forget");
    box->OnTap();
    driver.Run("until visible TipUI\nexpect text TipUI @BAG_NO_MORE_SPACE");
    EXPECT_TRUE(box);
    EXPECT_EQ(Sent(16), 0);
}

TEST_F(MarkTaps, ACaseThatWasRefusedOrLostIsThereAgainAndNotCounted) {
    StreetMgr& street = StreetMgr::i();
    // Refused, and lost on the way back, which takes half a minute to tell.
    for (const char* fault : {"refuse 10000 user 16", "drop user 16"}) {
        street.treasureCaseAppearDict = {{10100, true}};
        driver.Run(std::string("sandbox ") + fault);
        const Ref<TreasureCase> box = PutUp<TreasureCase>("Template/Street/TreasureCase", 10100);
        box->OnTap();
        // The case is taken off and counted at the tap, before the server has answered. The reply,
        // or the lack of one, undoes that later.
        EXPECT_FALSE(street.IsTreasureCasesPlate(10100));
        EXPECT_EQ(Me().treasureCaseCnt, 1);
        // Longer than the half minute after which a lost reply is given up. The refused request
        // needs less, but shares the wait.
        driver.Wait(35);
        EXPECT_TRUE(street.IsTreasureCasesPlate(10100)) << fault;
        EXPECT_EQ(Me().treasureCaseCnt, 0) << fault;
    }
}

}  // namespace
}  // namespace tamsel
