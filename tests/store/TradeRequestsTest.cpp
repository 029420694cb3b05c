// What the market checks before it sends, and what its replies leave behind, with no market window open.
#include <gtest/gtest.h>

#include "store/TradeMgr.h"
#include "store/TradeProtocol.h"
#include "tools/drive/Driver.h"
#include "world/items/BagMgr.h"
#include "world/pet/PetData.h"
#include "world/user/MoneyData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

constexpr char Sweet[] = "20501001";

class TradeRequests : public testing::Test {
protected:
    // The player comes first and the fee table after it. Row 0 is free, row 1 costs 5 bones (type
    // 2) and row 2 costs 50 coins (type 1); the listing cases below are built on these numbers.
    TradeRequests() {
        driver.Run("include parts/new-player.drive");
        TradeMgr::SetXml(R"(<F><R id="0" time="24" type="1" count="0"/><R id="1" time="24" type="2" count="5"/>)"
                         R"(<R id="2" time="48" type="1" count="50"/></F>)");
    }
    // The fee table is set through the class and not through this fixture, so it is cleared here
    // to keep it from the next test. A destructor may not let an exception out, which would end
    // the whole run, so a fault that CheckFaults throws becomes a plain test failure.
    ~TradeRequests() override {
        TradeMgr::ClearData();
        EXPECT_NO_THROW(driver.CheckFaults());
    }

    static TradeMgr& Market() { return TradeMgr::i(); }
    static UserData& Player() { return *UserMgr::i().MyUserData(); }
    // Sets all three balances at once, so that no case inherits money from the one before.
    static void Purse(int gold, int bones, int bound) {
        Player().moneyData->SetGold(gold);
        Player().moneyData->SetBone(bones);
        Player().moneyData->SetBindBone(bound);
    }
    // Pass null for whichever of item and dog is not offered; both null means nothing was chosen.
    // The fee row travels in timeLimit, which therefore holds a row's id and not hours: feeRow 2
    // stands for 48 hours at 50 coins.
    static Ptr<TradeData> Offer(Ptr<BagItem> item, Ptr<PetData> pet, int price, int priceType, int feeRow = 0) {
        auto trade = New<TradeData>();
        trade->item = std::move(item);
        trade->petData = std::move(pet);
        trade->price = price;
        trade->priceType = priceType;
        trade->timeLimit = feeRow;
        return trade;
    }
    // There must be a visible dog, as front() has no answer for an empty list.
    static Ptr<PetData> Dog() { return Player().GetAllVisablePetDatas().front(); }
    // Lets the replies come in. What a test checks before this call is what the game did on its
    // own as it sent the request.
    void Settle() { driver.Wait(3); }
    /// What the sandbox was told, seen by the game after a new start.
    void Restart(const std::string& sandbox) {
        driver.Run(sandbox);
        driver.Quit();
        driver.Run("include parts/enter.drive");
    }

    drive::Driver driver;
};

TEST_F(TradeRequests, APurchaseNeedsItsOwnCurrencyAndAPlaceForItsDog) {
    using enum TradeVerdict;
    // The last case expects Go for a dog, so a place must be free before the loop further down
    // takes them all.
    const int room = Player().maxAdoptNumber() - static_cast<int>(Player().GetAllVisablePetDatas(true).size());
    ASSERT_GT(room, 0);
    // Having exactly the price is enough, 30 for 30, and 29 is not. The cases that fall short hold
    // 99 of the other currencies, to show that none stands in for another.
    const struct {
        const char* name;
        int gold, bones, bound;
        bool dog;
        int price, priceType;
        TradeVerdict verdict;
    } cases[] = {
        {"coins enough", 30, 0, 0, false, 30, TradeConst::PRICE_TYPE_COIN, Go},
        {"coins short", 29, 99, 99, false, 30, TradeConst::PRICE_TYPE_COIN, NoGold},
        {"bones enough", 0, 30, 0, false, 30, TradeConst::PRICE_TYPE_BONE, Go},
        {"bound bones do not count", 99, 29, 99, false, 30, TradeConst::PRICE_TYPE_BONE, NoBones},
        {"a dog with room for it", 30, 0, 0, true, 30, TradeConst::PRICE_TYPE_COIN, Go},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Purse(c.gold, c.bones, c.bound);
        EXPECT_EQ(Market().CheckBuy(*Offer(nullptr, c.dog ? New<PetData>() : nullptr, c.price, c.priceType)),
                  c.verdict);
    }

    // Every place taken: refused here, and nothing goes out.
    for (int extra = 1; Player().GetAllVisablePetCnt(true) < Player().maxAdoptNumber(); ++extra) {
        // Copies of the player's dog fill the house, with ids 900001, 900002 and so on to keep
        // them apart. The loop counts again after each one and so stops at exactly the limit.
        auto twin = New<PetData>(*Dog());
        twin->m_nPetId = 900000 + extra;
        Player().AddPetData(twin);
    }
    // The last case left 30 coins in the purse, just the price, so the refusal can only be about
    // the place.
    const auto dog = Offer(nullptr, New<PetData>(), 30, TradeConst::PRICE_TYPE_COIN);
    driver.Run("forget");
    EXPECT_EQ(Market().Buy(dog, ""), NoRoomForDog);
    driver.Run("expect requests 0 trade");
}

TEST_F(TradeRequests, AListingNeedsSomethingItsFeeAndTheLeastPrice) {
    using enum TradeVerdict;
    const Ptr<BagItem> piece = New<BagItem>(Sweet);
    // These are the edges: a price of 2 passes and 1 does not, 5 bones pay the fee of row 1 and 4
    // do not, and 49 coins are one short for row 2.
    const struct {
        const char* name;
        bool chosen;
        int bones, gold, feeRow, price;
        TradeVerdict verdict;
    } cases[] = {
        {"nothing chosen", false, 99, 99, 0, 30, NothingChosen},
        {"the free row", true, 0, 0, 0, 2, Go},
        {"below the least price", true, 99, 99, 0, 1, PriceTooLow},
        {"the fee in bones", true, 5, 0, 1, 30, Go},
        {"short of the fee in bones", true, 4, 99, 1, 30, NoBonesForFee},
        {"short of the fee in coins", true, 99, 49, 2, 30, NoGoldForFee},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Bound bones stay at 99 throughout, so the refusal with 4 bones also shows that they do
        // not pay a fee.
        Purse(c.gold, c.bones, 99);
        const auto trade = Offer(c.chosen ? piece : nullptr, nullptr, c.price, TradeConst::PRICE_TYPE_COIN, c.feeRow);
        EXPECT_EQ(Market().CheckListing(*trade), c.verdict);
    }
}

// The dog leaves the house as the listing goes, and comes home if the server does not take it.
TEST_F(TradeRequests, ARefusedDogComesHomeAndAListedOneStaysAway) {
    Restart("sandbox pet add husky Rex");  // the last dog may not be sold
    Purse(100, 100, 0);
    // The refused round must come first: it ends with both dogs at home. Listing first would leave
    // one dog, which may not be sold.
    for (const bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "refused" : "listed");
        const Ptr<PetData> dog = Dog();
        if (refused) driver.Run("sandbox fail trade 3");
        // Stays false if no reply comes and also if the reply has the wrong outcome, so one check
        // covers both.
        bool heard = false;
        const auto verdict = Market().List(Offer(nullptr, dog, 30, TradeConst::PRICE_TYPE_COIN), "",
                                           [&](BaseDto& reply) { heard = reply.IsSuccess() != refused; });
        ASSERT_EQ(verdict, TradeVerdict::Go);
        EXPECT_FALSE(Player().HasPets(dog->m_nPetId));
        Settle();
        EXPECT_TRUE(heard);
        EXPECT_EQ(Player().HasPets(dog->m_nPetId), refused);
    }
}

TEST_F(TradeRequests, APieceOfAStackGoesOnSaleAndARefusalPutsItBack) {
    Restart(fmt::format("sandbox give {} 3", Sweet));
    Purse(100, 100, 0);
    // Asks the bag anew each time, so that the count is what the bag holds now.
    const auto stack = [] { return BagMgr::i().GetDataListByItemId(Sweet).front(); };
    ASSERT_EQ(stack()->Num(), 3);
    driver.Run("sandbox fail trade 3");
    // The whole stack is offered but one piece is taken: 3 becomes 2 at once, and 3 again after
    // the refusal.
    Market().List(Offer(stack(), nullptr, 30, TradeConst::PRICE_TYPE_COIN), "");
    EXPECT_EQ(stack()->Num(), 2);
    Settle();
    EXPECT_EQ(stack()->Num(), 3);
}

// A fetch that did not come may be asked for again at once, and never reads as an empty market.
TEST_F(TradeRequests, ARefusedFetchLeavesItsKindFailedEvenWithNoWindow) {
    ASSERT_TRUE(Market().CanDoTabRefresh(TradeType::PETS));
    driver.Run("sandbox fail trade 1");
    Market().AskNewer(TradeType::PETS);
    Settle();
    EXPECT_EQ(Market().FetchOf(TradeType::PETS), TradeFetch::Failed);
    EXPECT_TRUE(Market().CanDoTabRefresh(TradeType::PETS));

    std::any kind;
    Market().AskNewer(TradeType::PETS, [&](BaseDto& reply) { kind = reply.uiCallbackParam; });
    Settle();
    EXPECT_EQ(Market().FetchOf(TradeType::PETS), TradeFetch::Fetched);
    // The pointer form gives null for an empty or different value, so the test stops here before
    // the cast by value could throw.
    ASSERT_NE(std::any_cast<TradeType>(&kind), nullptr);
    EXPECT_EQ(std::any_cast<TradeType>(kind), TradeType::PETS);
}

TEST_F(TradeRequests, TradePasswordsAreCheckedBeforeTheyGo) {
    using enum TradePwdVerdict;
    // With no password set, the change from "123456" below has nothing to match and is refused.
    Player().tradePwd.clear();
    driver.Run("forget");
    EXPECT_EQ(Market().SetTradePwd(""), NoPwd);
    // Five characters are too few and fifteen too many; the accepted passwords further down have
    // six and fourteen.
    EXPECT_EQ(Market().SetTradePwd("12345"), BadLength);
    EXPECT_EQ(Market().SetTradePwd("123456789012345"), BadLength);
    EXPECT_EQ(Market().ChangeTradePwd("", "123456"), NoOldPwd);
    EXPECT_EQ(Market().ChangeTradePwd("123456", "654321"), WrongOldPwd);  // none is set
    EXPECT_EQ(Market().FindTradePwd(""), NoPwd);
    driver.Run("expect requests 0 user\nexpect requests 0 find");

    EXPECT_EQ(Market().SetTradePwd("密码密码密码"), Go);  // six characters, however many bytes
    Settle();
    // The old password now matches, so this refusal is about the empty new one.
    EXPECT_EQ(Market().ChangeTradePwd("密码密码密码", ""), NoPwd);
    EXPECT_EQ(Market().ChangeTradePwd("密码密码密码", "12345678901234"), Go);
}

TEST_F(TradeRequests, OneRequestForAForgottenPasswordAtATime) {
    EXPECT_EQ(Market().FindTradePwd("123456"), TradePwdVerdict::Go);
    // The first request is still out, so the second is turned away until its reply has come.
    EXPECT_EQ(Market().FindTradePwd("123456"), TradePwdVerdict::Busy);
    Settle();
    EXPECT_EQ(Market().FindTradePwd("123456"), TradePwdVerdict::Go);
}

}  // namespace
}  // namespace tamsel
