#include <gtest/gtest.h>

#include "client/AwaitedOutcomes.h"
#include "client/BaseConst.h"
#include "client/GameBridge.h"
#include "client/Prepaid.h"
#include "client/ReplyInHand.h"
#include "client/TsClient.h"
#include "park/ParkMgr.h"
#include "park/ParkProtocol.h"
#include "pet/PetProtocol.h"
#include "shop/ShopProtocol.h"
#include "tools/drive/Driver.h"
#include "world/pet/PetData.h"
#include "world/user/MoneyPayment.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

class MoneyPaymentTest : public testing::Test {
protected:
    MoneyPaymentTest() { driver.Run("include parts/new-player.drive"); }
    ~MoneyPaymentTest() override { EXPECT_NO_THROW(driver.CheckFaults()); }

    static MoneyData& Money() { return *UserMgr::i().MyUserData()->moneyData; }
    static MoneyShare Purse() { return {Money().Gold(), Money().Bone(), Money().BindBone()}; }
    static void Fill(const MoneyShare& purse) {
        Money().SetGold(purse.gold);
        Money().SetBone(purse.bone);
        Money().SetBindBone(purse.bindBone);
    }

    drive::Driver driver;
};

/// A reply of the given result, as the Action receives it.
Ptr<DftDto> Reply(const char* result, bool statesBalance = false) {
    const auto dto = New<DftDto>();
    dto->resposeJSON = New<JSONObject>();
    dto->resposeJSON->AddRecv("ret_val", result);
    if (statesBalance) dto->resposeJSON->AddRecv("money_data", JsonTable{{"rmb_money", 1}});
    return dto;
}

TEST_F(MoneyPaymentTest, EachCurrencyTakesFromItsOwnPurseAndGivesBackExactlyThat) {
    const struct {
        const char* name;
        MoneyShare before;
        CurrencyType currency;
        int price;
        MoneyShare after;
    } cases[] = {
        {"bound bones first", {50, 20, 5}, CurrencyType::Bone, 3, {50, 20, 2}},
        {"the rest from the bones", {50, 20, 5}, CurrencyType::Bone, 8, {50, 17, 0}},
        {"bones may drop below zero", {50, 2, 0}, CurrencyType::Bone, 8, {50, -6, 0}},
        {"bones only", {50, 20, 5}, CurrencyType::BoneNotBind, 8, {50, 12, 5}},
        {"gold", {50, 20, 5}, CurrencyType::Gold, 30, {20, 20, 5}},
        {"no more gold than there is", {10, 20, 5}, CurrencyType::Gold, 30, {0, 20, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fill(c.before);
        const Ptr<MoneyPayment> paid = MoneyPayment::Price(c.currency, c.price);
        EXPECT_EQ(Purse(), c.after);
        paid->GiveBack(*Reply("1"));
        EXPECT_EQ(Purse(), c.before);
    }
    EXPECT_FALSE(MoneyPayment::Price(CurrencyType::Cash, 5));
}

TEST_F(MoneyPaymentTest, TheReplyKeepsItOnSuccessAndGivesItBackOtherwiseOnce) {
    const struct {
        const char* result;
        bool statesBalance, kept;
    } cases[] = {
        {"0", false, true},   // success
        {"1", false, false},  // a refusal
        {"2", false, false},  // no network
        {"5", false, false},  // an answer that is none of these
        {"1", true, false},   // a refusal with the balance: the balance, when it lands, counts nothing of it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.result << (c.statesBalance ? " with the balance" : ""));
        Fill({50, 20, 5});
        const Ptr<DftDto> reply = Reply(c.result, c.statesBalance);
        reply->Prepay(MoneyPayment::Bones(8));
        reply->SettlePrepaid();
        reply->SettlePrepaid();
        EXPECT_EQ(Purse(), (c.kept ? MoneyShare{50, 17, 0} : MoneyShare{50, 20, 5}));
    }
}

/// A game that quits with a purchase on its way drops the client first and the request after it: what the
/// request took goes back to the purse, and nobody hearing the purse may ask the gone client for anything.
TEST_F(MoneyPaymentTest, APaymentDroppedAfterTheClientIsGoneGivesItBackAndAsksForNothing) {
    Fill({50, 20, 5});
    Ptr<MoneyPayment> paid = MoneyPayment::Price(CurrencyType::Gold, 30);
    const Ref<TsClient> client = std::exchange(GameBridge::tsClient, nullptr);
    paid = nullptr;
    GameBridge::tsClient = client;
    EXPECT_EQ(Purse(), (MoneyShare{50, 20, 5}));
}

TEST_F(MoneyPaymentTest, ThePetsRepliesSettleWhatTheRequestTook) {
    const int dog = UserMgr::i().MyUserData()->GetAllMyPetVisibleDatas().at(0)->m_nPetId;
    for (const auto& [fault, kept] : {std::pair{"calm", true}, {"fail pets 20", false}, {"answer 2 pets 20", false}}) {
        SCOPED_TRACE(fault);
        driver.Run(fmt::format("sandbox calm\nsandbox {}", fault));
        const int bones = Money().TotalBone();
        const auto clean = GetDto<PetDto>();
        clean->petId = dog;
        clean->Prepay(MoneyPayment::Bones(3));
        GetLogic<PetLogic>().OneKeyClean(clean);
        EXPECT_EQ(Money().TotalBone(), bones - 3);
        driver.Wait(2);
        EXPECT_EQ(Money().TotalBone(), kept ? bones - 3 : bones);
    }
}

/// Buys one of the shop's goods as its window does, the price taken at once.
void Buy(const char* itemId, int price) {
    const auto dto = GetDto<ShopDto>();
    dto->Prepay(MoneyPayment::Gold(price));
    dto->itemId = itemId;
    dto->count = 1;
    GetLogic<ShopLogic>().DoBuyShopItem(dto);
}

TEST_F(MoneyPaymentTest, APurchaseThatIsNeverAnsweredStaysTakenUntilABalanceTellsWhetherTheServerCharged) {
    // The server may have carried out a purchase that got no answer in time: it stays taken, and the balance of the
    // next purchase says whether it was charged.
    const struct {
        const char* fault;
        double unanswered;  ///< Seconds until the game gives the answer up.
        int afterNext;
    } cases[] = {
        {"drop shop 2", 35, 40},       // carried out, its reply lost
        {"status 500 shop 2", 3, 80},  // not carried out
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        driver.Run(fmt::format("sandbox calm\nsandbox set gold 120\nsandbox {}", c.fault));
        Money().SetGold(120);
        driver.Run(
            "shop 0 1\ntap \"ShopUI/=Crunchy Kibble\"\nuntil visible ItemDetailUI\ntap ItemDetailUI/btnConfirm\nexpect "
            "request shop 2 count=1\nexpect text ShopUI/gold is 80\ntap ShopUI/btnClose\nuntil hidden ShopUI");
        driver.Wait(c.unanswered);
        EXPECT_EQ(Money().Gold(), 80);
        Buy("20100101", 40);
        driver.Wait(3);
        EXPECT_EQ(Money().Gold(), c.afterNext);
        EXPECT_EQ(Money().OnItsWay(), MoneyShare{});
        EXPECT_EQ(
            JSONObject::Parse(driver.Server().Control({"show", "user"}))->Recd().Table("money_data").Int("game_money"),
            c.afterNext);
    }
}

TEST_F(MoneyPaymentTest, APurchaseThatTheServerNeverChargedIsGivenBackByTheMinutePollAlone) {
    // Its answer is given up and the player asks nothing more: each minute's poll is a request of its own, which
    // left after the answer was given up, so its reply, not listing the purchase, gives it back.
    driver.Run("sandbox calm\nsandbox set gold 120\nsandbox status 500 shop 2");
    Money().SetGold(120);
    driver.Wait(70);  // a poll has gone before the purchase
    Buy("20100101", 40);
    driver.Wait(5);
    ASSERT_EQ(AwaitedOutcomes::Count(), 1u);
    EXPECT_EQ(Money().Gold(), 80);
    const std::size_t before = driver.Server().Requests().size();
    driver.Wait(65);
    const std::vector<sandbox::LoggedRequest> sent = driver.Server().Requests();
    ASSERT_GT(sent.size(), before);
    for (auto each = sent.begin() + static_cast<std::ptrdiff_t>(before); each != sent.end(); ++each)
        ASSERT_EQ(each->module, "ping_pong") << "only the poll asks meanwhile";
    EXPECT_EQ(AwaitedOutcomes::Count(), 0u);
    EXPECT_EQ(Money().Gold(), 120);
    EXPECT_EQ(Money().OnItsWay(), MoneyShare{});
    EXPECT_FALSE(OpenStamp::Lowest()) << "no stamp is left open";
}

TEST_F(MoneyPaymentTest, TheHoldingsAreNotedOnlyOnceTheLastBalanceHasLanded) {
    // Two purchases at once. The first reply's balance, made before the second purchase reached the server, lands
    // first; the second reply's waits behind calls queued meanwhile, as a flood of room messages leaves them, and
    // brings the purse back to what the server holds.
    constexpr const char* Kibble = "20100101";
    constexpr int Price = 40;
    const auto purchases = [&] {
        return std::ranges::count_if(driver.Server().Requests(),
                                     [](const auto& sent) { return sent.module == "shop" && sent.command == "2"; });
    };
    driver.setup.shots = driver.setup.launch.data / "notes";
    driver.Run("sandbox set gold 200");
    Money().SetGold(200);
    Buy(Kibble, Price);
    Buy(Kibble, Price);
    TsClient& client = *GameBridge::tsClient;
    ASSERT_TRUE(driver.WaitUntil([&] { return purchases() == 1 && client.eventManager.HasQueuedEvents(); }, 2));
    for (int call = 0; call < 100; ++call) client.eventManager.DispatchToMainThread([] {});
    driver.Run("holdings note");
    ASSERT_TRUE(driver.WaitUntil([&] { return !client.IsBusy(); }, 30));
    EXPECT_EQ(purchases(), 2);
    EXPECT_EQ(Money().Gold(), 200 - 2 * Price);
    EXPECT_NO_THROW(driver.Run("holdings same strictly"));
}

/// A player in a park room, who buys twice in the shop and throws hearts at a resident's dog while a flood of calls
/// holds the balances of the replies back.
class PurseTest : public testing::Test {
protected:
    static constexpr const char* Kibble = "20100101";
    static constexpr int Price = 40, Hearts = 1, Resident = 10004;

    PurseTest() {
        for (const drive::Line& line : drive::ReadScript("tests/journeys/parts/park-in.drive"))
            line.words.front() == "restart" ? driver.Quit() : driver.Run(line);
        driver.setup.shots = driver.setup.launch.data / "notes";
        driver.Run("sandbox set gold 1000");
        Money().SetGold(1000);
        heartsCost = ParkMgr::i().GetParkInterProp(Hearts)->cost;
    }
    ~PurseTest() override { EXPECT_NO_THROW(driver.CheckFaults()); }

    static MoneyData& Money() { return *UserMgr::i().MyUserData()->moneyData; }
    Ptr<JSONObject> ServerMoney() { return JSONObject::Parse(driver.Server().Control({"show", "user"})); }
    int ServerGold() { return ServerMoney()->Recd().Table("money_data").Int("game_money"); }
    long Received(const char* module, const char* command) {
        return std::ranges::count_if(driver.Server().Requests(), [&](const auto& sent) {
            return sent.module == module && sent.command == command;
        });
    }
    /// What the server holds, less what has been taken ahead and not charged yet: its balance lists the stamps of
    /// the spends that it has charged.
    int Expected() {
        const JsonTable money = ServerMoney()->Recd().Table("money_data");
        const JsonList charged = money.List("spent");
        int gold = money.Int("game_money");
        for (const auto& [dto, price] : spent)
            if (std::ranges::none_of(charged,
                                     [&](const Value& stamp) { return stamp.As<std::int64_t>() == dto->RequestId(); }))
                gold -= price;
        return gold;
    }
    void Throw() {
        const auto dto = GetDto<ParkDto>();
        dto->userId = UserMgr::i().MyUserId();
        dto->tUserId = Resident;
        dto->itemId = Hearts;
        dto->Prepay(MoneyPayment::Gold(heartsCost));
        GetLogic<ParkLogic>().UseInterItem(dto);
        spent.emplace_back(dto, heartsCost);
    }
    void BuyKibble() {
        const auto dto = GetDto<ShopDto>();
        dto->Prepay(MoneyPayment::Gold(Price));
        dto->itemId = Kibble;
        dto->count = 1;
        GetLogic<ShopLogic>().DoBuyShopItem(dto);
        spent.emplace_back(dto, Price);
    }
    void Flood() {
        for (int call = 0; call < 500; ++call) GameBridge::tsClient->eventManager.DispatchToMainThread([] {});
    }
    /// Plays until everything has landed, comparing the purse with the server's at every frame.
    void FollowToTheEnd() {
        int frames = 0, wrong = 0;
        std::string first;
        TsClient& client = *GameBridge::tsClient;
        ASSERT_TRUE(driver.WaitUntil(
            [&] {
                ++frames;
                if (const int expected = Expected(); Money().Gold() != expected && wrong++ == 0)
                    first = fmt::format("frame {}: the purse shows {}, the server holds {} ({} bought, {} thrown)",
                                        frames, Money().Gold(), expected, Received("shop", "2"),
                                        Received("park", ParkConst::CMD_USE_ITEM));

                return !client.IsBusy();
            },
            120));
        EXPECT_EQ(wrong, 0) << first;
        EXPECT_EQ(Received("shop", "2"), 2);
        EXPECT_EQ(Received("park", ParkConst::CMD_USE_ITEM), 1);
        EXPECT_EQ(Money().Gold(), 1000 - 2 * Price - heartsCost);
        EXPECT_EQ(ServerGold(), Money().Gold());
    }

    drive::Driver driver;
    int heartsCost = 0;
    std::vector<std::pair<Ptr<BaseDto>, int>> spent;  ///< The requests that spent, and what each took.
};

TEST_F(PurseTest, IsTheServersBalanceLessWhatIsOnItsWayWhileAFloodHoldsTheBalancesBack) {
    Flood();
    BuyKibble();
    BuyKibble();
    Throw();
    FollowToTheEnd();
}

TEST_F(PurseTest, IsTheServersBalanceLessWhatIsOnItsWayWhenTheRepliesLandInReverse) {
    // The first purchase's reply is held longest and the prop's, made last, lands first; each within the time that
    // the game waits for an answer, which is 30 seconds.
    Flood();
    driver.Run("sandbox delay 20 shop 2");
    BuyKibble();
    ASSERT_TRUE(driver.WaitUntil([&] { return Received("shop", "2") == 1; }, 5));
    driver.Run("sandbox delay 10 shop 2");
    BuyKibble();
    ASSERT_TRUE(driver.WaitUntil([&] { return Received("shop", "2") == 2; }, 5));
    Throw();
    FollowToTheEnd();
}

TEST_F(PurseTest, IsTheServersBalanceLessWhatIsOnItsWayWhenAReplyIsHeldPastTheTimeout) {
    // The first purchase is charged but its reply comes only after the game has given up on it; the balances of the
    // later replies list it.
    Flood();
    driver.Run("sandbox delay 40 shop 2");
    BuyKibble();
    BuyKibble();
    Throw();
    FollowToTheEnd();
    EXPECT_EQ(Money().OnItsWay(), MoneyShare{});
}

TEST_F(PurseTest, IsTheServersBalanceLessWhatIsOnItsWayWhenTheLastReplyIsHeldPastTheTimeout) {
    // The balances that land before the last purchase's were made before the server charged it; the next purchase's
    // balance settles it.
    Flood();
    BuyKibble();
    Throw();
    driver.Run("sandbox delay 40 shop 2");
    BuyKibble();
    FollowToTheEnd();
    BuyKibble();
    ASSERT_TRUE(driver.WaitUntil([&] { return !GameBridge::tsClient->IsBusy(); }, 30));
    EXPECT_EQ(Money().Gold(), 1000 - 3 * Price - heartsCost);
    EXPECT_EQ(ServerGold(), Money().Gold());
    EXPECT_EQ(Money().OnItsWay(), MoneyShare{});
}

TEST_F(PurseTest, APurchaseThatAGatewayAnsweredIsChargedOnceAndGivenBackOnlyIfTheServerSaysItWasNotCharged) {
    // A gateway's 502 or 504 says nothing of whether the server carried the purchase out, nor does a lost answer
    // to a purchase that went out again on one. Sent again after the server charged it, it gets the first answer.
    const struct {
        const char* name;
        std::vector<const char*> faults;
        int tries;
        bool carriedOut;
    } cases[] = {
        {"a gateway's answer after the server charged it", {"gateway 504"}, 1, true},
        {"a gateway's answer after the server charged it, sent again", {"gateway 504"}, 2, true},
        {"a gateway's answer before the server saw it", {"answer 502"}, 1, false},
        {"never reached the server, though sent twice", {"answer 504", "answer 504"}, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        driver.Run("sandbox calm\nsandbox set gold 1000");
        Money().SetGold(1000);
        for (const char* fault : c.faults) driver.Run(fmt::format("sandbox {} shop 2", fault));
        bool answered = false;
        const auto dto = GetDto<ShopDto>();
        dto->Prepay(MoneyPayment::Gold(Price));
        dto->itemId = Kibble;
        dto->count = 1;
        dto->uiCallback = [&](BaseDto&) { answered = true; };
        GetLogic<ShopLogic>().DoBuyShopItem(dto);
        dto->resposeJSON->JustAdd(BaseConst::TRY_TOTAL_CNT, c.tries);  // as pay and login are
        ASSERT_TRUE(driver.WaitUntil([&] { return answered; }, 10));
        EXPECT_EQ(Money().Gold(), 1000 - Price) << "as it was answered";
        EXPECT_EQ(ServerGold(), c.carriedOut ? 1000 - Price : 1000);

        GetLogic<BagIdxLogic>().ReqGet();  // a later request's reply says whether the server has charged it
        ASSERT_TRUE(driver.WaitUntil([&] { return !GameBridge::tsClient->IsBusy(); }, 30));
        EXPECT_EQ(AwaitedOutcomes::Count(), 0u);
        EXPECT_EQ(Money().Gold(), ServerGold());
        EXPECT_EQ(ServerGold(), c.carriedOut ? 1000 - Price : 1000);
    }
}

TEST_F(PurseTest, APurchaseWhoseStampTheServerForgotBeforeAnyReplyListedItStaysTaken) {
    // The purchase is charged and its reply lost. Before the game gives it up, 64 spends of the player's made
    // elsewhere push its stamp out of the server's short list, and the next reply states no balance.
    constexpr std::int64_t Elsewhere = 1'000'000'000;
    driver.Run("sandbox drop shop 2");
    BuyKibble();
    ASSERT_TRUE(driver.WaitUntil([&] { return ServerGold() == 1000 - Price; }, 5));
    for (std::int64_t other = 1; other <= 64; ++other)
        driver.Server().Control({"send", "ping_pong", "2", fmt::format("spend_id={}", Elsewhere + other)});
    ASSERT_TRUE(driver.WaitUntil([&] { return AwaitedOutcomes::Count() == 1; }, 40));
    EXPECT_EQ(Money().Gold(), 1000 - Price);
    GetLogic<BagIdxLogic>().ReqGet();
    ASSERT_TRUE(driver.WaitUntil([&] { return !GameBridge::tsClient->IsBusy(); }, 30));
    EXPECT_EQ(AwaitedOutcomes::Count(), 0u);
    EXPECT_EQ(Money().Gold(), 1000 - Price) << "given back";
    BuyKibble();
    ASSERT_TRUE(driver.WaitUntil([&] { return !GameBridge::tsClient->IsBusy(); }, 30));
    EXPECT_EQ(Money().Gold(), 1000 - 2 * Price);
    EXPECT_EQ(ServerGold(), Money().Gold());
    EXPECT_EQ(Money().OnItsWay(), MoneyShare{});
}

/// A balance as the server writes it: its version, the stamps that it lists as charged, and the gold.
JsonTable Balance(std::int64_t version, std::int64_t firstStamp, std::int64_t lastStamp, int gold) {
    std::string stamps;
    for (std::int64_t stamp = firstStamp; stamp <= lastStamp; ++stamp)
        stamps += fmt::format("{}{}", stamps.empty() ? "" : ",", stamp);
    return JSONObject::Parse(
               fmt::format(R"({{"m": {{"money_ver": {}, "spent": [{}], "game_money": {}}}}})", version, stamps, gold))
        ->Recd()
        .Table("m");
}

TEST(Purse, ASpendWhoseStampDroppedOutOfTheListsBehindManyOthersIsCountedOnceItsReplyLands) {
    // The server lists the newest 64 charged stamps. The first spend's reply is held back while 64 more are charged
    // and their balance lands: that balance no longer lists the first, though it has charged it.
    constexpr int Spends = 65, Price = 10;
    MoneyData money;
    money.TakeBalance(Balance(1, 0, -1, 1000));
    std::vector<int> spends;
    for (int stamp = 1; stamp <= Spends; ++stamp) {
        spends.push_back(money.Spend({.gold = Price}));
        money.StampSpend(spends.back(), stamp);
    }
    EXPECT_EQ(money.Gold(), 1000 - Spends * Price);
    const int charged = 1000 - Spends * Price;
    for (int stamp = 2; stamp <= Spends; ++stamp) money.KeepSpend(spends[stamp - 1], stamp + 1);
    money.TakeBalance(Balance(Spends + 1, 2, Spends, charged));
    EXPECT_EQ(money.Gold(), charged - Price) << "the first spend is still on its way";
    money.KeepSpend(spends[0], 2);
    money.TakeBalance(Balance(2, 1, 1, 1000 - Price));  // its own balance, older than the one shown
    EXPECT_EQ(money.Gold(), charged);
    EXPECT_EQ(money.OnItsWay(), MoneyShare{});
    money.TakeBalance(Balance(Spends + 2, 0, -1, charged));
    EXPECT_EQ(money.Gold(), charged);
}

TEST(Purse, ASpendKeptWithoutABalanceIsCountedByALaterRequestsBalanceThoughNoListHasItsStamp) {
    // Its reply stated no balance, and 64 spends charged after it push its stamp out of the server's lists.
    constexpr int Spends = 65, Price = 10;
    MoneyData money;
    money.TakeBalance(Balance(1, 0, -1, 1000));
    const auto takeFrom = [&](std::int64_t asked, const JsonTable& balance) {
        const auto reply = New<DftDto>();
        reply->resposeJSON = New<JSONObject>();
        reply->resposeJSON->Add(BaseConst::REQUEST_ID, asked);
        const ReplyInHand inHand(*reply);
        money.TakeBalance(balance);
    };
    std::vector<int> spends;
    for (int stamp = 1; stamp <= Spends; ++stamp) {
        spends.push_back(money.Spend({.gold = Price}));
        money.StampSpend(spends.back(), stamp);
    }
    const std::int64_t askedBefore = NextRequestId() - 1;
    money.KeepSpend(spends[0]);
    for (int stamp = 2; stamp <= Spends; ++stamp) money.KeepSpend(spends[stamp - 1], stamp + 1);
    const int charged = 1000 - Spends * Price;
    takeFrom(askedBefore, Balance(Spends + 1, 2, Spends, charged));
    EXPECT_EQ(money.Gold(), charged - Price)
        << "made for a request that left before the reply: it may not have seen it";
    takeFrom(NextRequestId(), Balance(Spends + 2, 2, Spends, charged));
    EXPECT_EQ(money.Gold(), charged);
    EXPECT_EQ(money.OnItsWay(), MoneyShare{});
    takeFrom(askedBefore, Balance(Spends + 1, 2, Spends, charged));  // late, and older: nothing changes
    EXPECT_EQ(money.Gold(), charged);
}

}  // namespace
}  // namespace tamsel
