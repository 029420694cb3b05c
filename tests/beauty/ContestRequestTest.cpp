// What the contest's and the charm show's requests check and take ahead, and what their replies settle, without a
// window: the window that asked may be gone when the reply comes.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "beauty/Beauty.h"
#include "tools/drive/Driver.h"
#include "world/items/BagMgr.h"
#include "world/pet/PetData.h"
#include "world/user/MoneyData.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

// The item id by which the bag counts vote tickets. The setup script of the ticket test writes the
// same id out by hand, so the two must stay equal.
constexpr char Ticket[] = "60700001";

class ContestRequests : public testing::Test {
protected:
    // Reports faults that no expectation of the test has looked at. The check may throw, and an
    // exception that left a destructor would end the whole run, so it is turned into a failed
    // expectation here.
    ~ContestRequests() override { EXPECT_NO_THROW(driver.CheckFaults()); }

    /// A player of level 20 on a Saturday, when votes are cast, or on another day.
    void Start(const std::string& setup = "", const std::string& date = "2026-06-20") {
        // `setup` is appended after the last line break, so it must consist of whole script lines.
        // The date comes first because the player and the field of 12 entries are made under it.
        driver.Run("date " + date + "\ninclude parts/new-player.drive\nsandbox set level 20\nsandbox bty field 12\n" +
                   setup);
        driver.Quit();  // a start of the game with what the server now holds
        // Only this second entry reads what `setup` changed, so the purse, the bag and the levels
        // that the tests see come from the server.
        driver.Run("include parts/enter.drive");
    }
    static UserData& Me() { return *UserMgr::i().MyUserData(); }
    static int Tickets() { return BagMgr::i().GetItemNumByItemId(Ticket); }
    // Needs a player who has a dog, which Start provides: front() of an empty list is undefined.
    static Ptr<PetData> Dog() { return Me().GetAllMyPetVisibleDatas(false).front(); }
    static int Bones() { return Me().moneyData->Bone(); }
    static int BoundBones() { return Me().moneyData->BindBone(); }

    /// What the server's own purse holds of paid and of bound bones.
    std::pair<int, int> ServerBones() {
        const JsonTable money =
            JSONObject::Parse(driver.Server().Control({"show", "user"}))->Recd().Table("money_data");
        // Paid bones first, then bound ones, the same order as the pairs built from Bones() and
        // BoundBones() below.
        return {money.Int("rmb_money"), money.Int("bind_money")};
    }

    /// A spend that the server refuses, one whose reply never comes and one that it counts: the bones leave as the
    /// request does and come back for the first; the lost one's stay taken, since the server may have counted it,
    /// until a later reply tells; after the one counted the purse is the server's own.
    /// `send` makes one request, which costs `cost` bones, bound ones first if `boundFirst`.
    template <class Send>
    void TakenAheadAndGivenBack(const char* module, const char* command, int cost, bool boundFirst, Send send) {
        enum class After { GivenBack, Taken, ServersOwn };
        const struct {
            const char* name;
            const char* fault;
            After after;
        } cases[] = {{"refused", "fail", After::GivenBack},
                     {"its answer lost", "drop", After::Taken},
                     {"counted", "", After::ServersOwn}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // Read afresh for each case, since the cases build on one another: the bones of the
            // lost request are still missing when the counted one begins.
            const int heldBones = Bones(), heldBound = BoundBones();
            // Bound bones pay as far as they go and paid ones cover the rest. An entry at 20 with
            // 28 bound takes 20 bound and none paid; after the lost one only 8 bound are left, so
            // the next takes 8 bound and 12 paid.
            const int bound = boundFirst ? std::min(cost, heldBound) : 0, bones = cost - bound;
            // The fault is set up before the request it is to hit; the counted case has an empty
            // fault and skips this.
            if (*c.fault) driver.Run(fmt::format("sandbox {} {} {}", c.fault, module, command));
            send();
            // Looked at before the wait gives a reply time to arrive, so the change must come from
            // the sending itself.
            EXPECT_EQ(Bones(), heldBones - bones) << "taken as the request leaves";
            EXPECT_EQ(BoundBones(), heldBound - bound);
            // The lost case needs a long wait: bones are also missing while the client still hopes
            // for an answer, so a short one would prove nothing about what happens afterwards.
            driver.Wait(40);
            if (c.after == After::ServersOwn) {
                // Compared with the server's purse and not with a sum worked out here, because the
                // server may also have counted the request whose answer was lost.
                EXPECT_EQ(std::pair(Bones(), BoundBones()), ServerBones());
            } else if (c.after == After::Taken) {
                EXPECT_EQ(std::pair(Bones(), BoundBones()), std::pair(heldBones - bones, heldBound - bound));
            } else {
                EXPECT_EQ(Bones(), heldBones) << "given back once";
                EXPECT_EQ(BoundBones(), heldBound);
            }
        }
    }

    drive::Driver driver;
};

// Of three tickets the refused vote takes one and returns it, the vote whose answer is lost keeps
// one, and the counted vote takes another, so the cases start with 3, 3 and 2.
TEST_F(ContestRequests, ATicketLeavesWithTheVoteAndComesBackUnlessTheServerCountsIt) {
    Start("sandbox give 60700001 3\n");
    ASSERT_EQ(Tickets(), 3);
    const struct {
        const char* name;
        const char* fault;
        bool counted;
    } cases[] = {{"refused", "sandbox fail bty 3", false},
                 {"counted, its answer lost", "sandbox drop bty 3", true},
                 {"counted", "", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int held = Tickets();
        if (*c.fault) driver.Run(c.fault);
        // Go says only that the vote has left, not that it counts. The third argument chooses how
        // it is paid: true for a ticket, false for bones.
        EXPECT_EQ(BeautyMgr::i().SendBeautyVoteMsg(1, 10000, true, {}), BeautyMgr::VoteVerdict::Go);
        EXPECT_EQ(Tickets(), held - 1) << "taken as the vote leaves";
        driver.Wait(40);
        EXPECT_EQ(Tickets(), c.counted ? held - 1 : held);
    }
}

TEST_F(ContestRequests, APaidVoteTakesItsPaidBonesAhead) {
    Start("sandbox set bones 10\nsandbox set bound-bones 5\n");
    // The price rises with the votes already cast. Starting from none keeps it at 2 for all three
    // requests.
    ASSERT_EQ(Me().btyCnt, 0);
    // Bound bones do not pay for votes, hence false: the 5 bound ones must come through all three
    // cases untouched by the sending.
    TakenAheadAndGivenBack("bty", "3", 2, false, [] {
        EXPECT_EQ(BeautyMgr::i().SendBeautyVoteMsg(1, 10000, false, {}), BeautyMgr::VoteVerdict::Go);
    });
}

TEST_F(ContestRequests, AnEntryTakesItsBonesAheadBoundOnesFirst) {
    // A Thursday, because entries are not taken on the default Saturday. The dog is set to level
    // 20, the lowest that may enter.
    Start("sandbox set bones 30\nsandbox set bound-bones 28\nsandbox pet set level 20\n", "2026-06-18");
    // Asked beforehand so that a wrong day or setup shows up here and not as a wrong number of
    // bones later.
    ASSERT_EQ(BeautyMgr::i().CheckRegister(), BeautyMgr::SignUpVerdict::Go);
    TakenAheadAndGivenBack("bty", "2", 20, true, [] {
        EXPECT_EQ(BeautyMgr::i().SendBeautyApplyMsg(Dog(), {}), BeautyMgr::SignUpVerdict::Go);
    });
}

TEST_F(ContestRequests, APaidPlayTakesItsBonesAhead) {
    // With 3 bound bones and a price of 2, the lost play leaves 1 bound, so the counted one has to
    // take 1 bound and 1 paid.
    Start("sandbox set bones 10\nsandbox set bound-bones 3\nsandbox charm theme 1\n");
    // A free play would take no bones at all, and the checks on the purse would then fail for the
    // wrong reason.
    ASSERT_FALSE(Me().IsHaveFreeMLXC());
    TakenAheadAndGivenBack("charm", "2", 2, true,
                           [] { PetPrimpMgr::i().SendGetScoreData(7925, "10900002", Dog(), {}); });
}

TEST_F(ContestRequests, AVoteOrAnEntryThatMayNotBeMadeSendsNothing) {
    Start("sandbox set bones 1\n");
    using Vote = BeautyMgr::VoteVerdict;
    using SignUp = BeautyMgr::SignUpVerdict;
    // Counts in the server's own log, so it sees what has truly arrived and not what the client
    // believes it sent.
    const auto sent = [this](const char* command) {
        return std::ranges::count_if(driver.Server().Requests(),
                                     [command](const auto& r) { return r.module == "bty" && r.command == command; });
    };
    EXPECT_EQ(BeautyMgr::i().SendBeautyVoteMsg(1, 10000, false, {}), Vote::NoBone) << "a vote costs 2 paid bones";
    EXPECT_EQ(BeautyMgr::i().SendBeautyVoteMsg(1, 10000, true, {}), Vote::NoBone) << "and the bag holds no ticket";
    EXPECT_EQ(PetPrimpMgr::i().CheckPlay(true), PetPrimpMgr::PlayVerdict::NoBone) << "a play costs 2 bones";
    Me().SetLv(14);
    // The bag still holds no ticket, yet the verdict is about the level: the level is looked at
    // before the means to pay.
    EXPECT_EQ(BeautyMgr::CheckVote(true), Vote::LowLevel);

    EXPECT_EQ(BeautyMgr::i().CheckRegister(), SignUp::NotSignUpTime) << "entries are made on Thursday and Friday";
    // The day is still Saturday, but this verdict and the next two concern the dog and the purse.
    // Sending does not test the day ahead of these; CheckRegister is what reports it.
    EXPECT_EQ(BeautyMgr::i().SendBeautyApplyMsg(nullptr, {}), SignUp::NoPet);
    Dog()->SetLevel(19);
    EXPECT_EQ(BeautyMgr::i().SendBeautyApplyMsg(Dog(), {}), SignUp::LowLevel);
    // Back to the lowest level that may enter, so that the single bone in the purse is the only
    // thing left to refuse.
    Dog()->SetLevel(20);
    EXPECT_EQ(BeautyMgr::i().SendBeautyApplyMsg(Dog(), {}), SignUp::NoBone) << "an entry costs 20 bones";
    // Gives a request that was sent by mistake the time to reach the server's log before it is
    // counted.
    driver.Wait(1);
    EXPECT_EQ(sent("3"), 0);
    EXPECT_EQ(sent("2"), 0);
}

TEST_F(ContestRequests, AFreePlayIsSpentOnlyByAScoreThatCounts) {
    Start(
        "sandbox set bones 10\nsandbox set user vip 500\nsandbox set user extreme_card_expire \"2027-01-01 "
        "00:00:00\"\nsandbox charm theme 1\n");
    ASSERT_TRUE(Me().IsHaveFreeMLXC());
    const struct {
        const char* name;
        const char* fault;
        bool spent;
    } cases[] = {{"refused", "sandbox fail charm 2", false},
                 {"never answered", "sandbox drop charm 2", false},
                 {"counted", "", true}};
    // Unlike bones, the free play is not taken ahead: its counter stays at 0 after the refused and
    // the unanswered request and moves to 1 only with the counted one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (*c.fault) driver.Run(c.fault);
        PetPrimpMgr::i().SendGetScoreData(7925, "10900002", Dog(), {});
        EXPECT_EQ(Me().moneyData->TotalBone(), 10) << "a free play takes no bones";
        driver.Wait(40);
        EXPECT_EQ(Me().vipDailyMLXC, c.spent ? 1 : 0);
    }
    // Read again because the counted play's reply may have changed the purse.
    const int bones = Me().moneyData->TotalBone();
    // The free play is used up now, so the same call has to charge the usual 2 bones.
    PetPrimpMgr::i().SendGetScoreData(7925, "10900002", Dog(), {});
    driver.Wait(1);
    EXPECT_EQ(Me().vipDailyMLXC, 1) << "a paid play spends no free one";
    EXPECT_EQ(Me().moneyData->TotalBone(), bones - 2);
}

}  // namespace
}  // namespace tamsel
