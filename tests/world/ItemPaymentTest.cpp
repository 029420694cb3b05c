#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "bag/BagLogic.h"
#include "client/AwaitedOutcomes.h"
#include "client/BaseConst.h"
#include "client/ReplyInHand.h"
#include "tools/drive/Driver.h"
#include "world/items/BagMgr.h"
#include "world/items/ItemPayment.h"
#include "world/pet/PetData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

constexpr char Medicine[] = "20401001", Battery[] = "21101001";

class ItemPaymentTest : public testing::Test {
protected:
    ItemPaymentTest() { driver.Run("include parts/new-player.drive"); }
    ~ItemPaymentTest() override { EXPECT_NO_THROW(driver.CheckFaults()); }

    static BagMgr& Bag() { return BagMgr::i(); }
    static int Count(const std::string& id) { return Bag().GetItemNumByItemId(id); }
    /// How many of the record the bag holds.
    static int InBag(const Ptr<BagItem>& record) {
        return Bag().GetItemByKey(record->key) == record ? record->Num() : 0;
    }

    /// Puts `count` of them into the server's bag and reads the bag again; gives the record.
    Ptr<BagItem> Give(const std::string& id, int count) {
        driver.Run(fmt::format("sandbox give {} {}", id, count));
        const auto dto = GetDto<BagDto>();
        dto->tUserId = UserMgr::i().strMyUserId();
        GetLogic<BagLogic>().GetUserBagData(dto);
        driver.Wait(3);
        return Bag().GetDataListByItemId(id).back();
    }

    drive::Driver driver;
};

/// A reply of the given result, as the Action receives it.
Ptr<DftDto> Reply(const char* result) {
    const auto dto = New<DftDto>();
    dto->resposeJSON = New<JSONObject>();
    dto->resposeJSON->AddRecv("ret_val", result);
    return dto;
}

TEST_F(ItemPaymentTest, EachWayOfTakingPutsTheRecordBackAsItWasUnlessTheReplyKeepsIt) {
    using enum ItemPayment::IfUnanswered;
    const Ptr<BagItem> stack = Give(Medicine, 3);
    ASSERT_EQ(stack->Num(), 3);
    const struct {
        const char* name;
        std::function<Ptr<ItemPayment>()> take;
        int left;  ///< In the bag until the reply; 0 when the record has left it.
        std::set<std::string> keptBy;
    } cases[] = {
        {"units of a stack", [&] { return ItemPayment::Units({stack}, 2); }, 1, {"0"}},
        {"the last units", [&] { return ItemPayment::Units({stack}, 3); }, 0, {"0"}},
        {"the record whole", [&] { return ItemPayment::Whole({stack}); }, 0, {"0"}},
        {"a record that left before",
         [&] {
             Bag().DeleteItem(stack);
             return ItemPayment::Left({stack});
         },
         0,
         {"0"}},
        {"one that an unanswered reply keeps",
         [&] {
             Bag().DeleteItem(stack);
             return ItemPayment::Left({stack}, Keep);
         },
         0,
         {"0", "2", "5"}},
    };
    for (const auto& c : cases) {
        for (const char* result : {"0", "1", "2", "5"}) {  // success, a refusal, no network, neither
            SCOPED_TRACE(testing::Message() << c.name << ", result " << result);
            stack->SetNum(3);
            Bag().AddItem(stack);
            const Ptr<DftDto> reply = Reply(result);
            reply->Prepay(c.take());
            EXPECT_EQ(InBag(stack), c.left);
            reply->SettlePrepaid();
            reply->SettlePrepaid();
            const bool kept = c.keptBy.contains(result);
            EXPECT_EQ(InBag(stack), kept ? c.left : 3);
        }
    }
}

/// A reply that states the record's count, to a request that left with those fields, from a server that lists the
/// spends it had charged in "spent" (or, with no list, one that does not say).
Ptr<DftDto> Statement(const BagItem& record, int num, RequestFields sent, std::optional<JsonList> spent) {
    const Ptr<DftDto> reply = Reply("0");
    for (const auto& [key, value] : sent) reply->resposeJSON->Add(key, value);
    if (spent) reply->resposeJSON->AddRecv(BaseConst::SPENT, *spent);
    reply->resposeJSON->AddRecv("entry", JsonTable{{"item_id", record.sId}, {"idx", record.idx}, {"num", num}});
    return reply;
}

TEST_F(ItemPaymentTest, ACountThatAReplyStatesDoesNotUndoATakeThatTheServerHadNotCharged) {
    const Ptr<BagItem> stack = Give(Medicine, 3);
    const Ptr<DftDto> use = Reply("0");
    use->Prepay(ItemPayment::Units({stack}, 1));
    const std::int64_t stamp = use->RequestId();
    const auto state = [&](const Ptr<DftDto>& reply) {
        const ReplyInHand inHand(*reply);
        Bag().AddItem(reply->Recd().Table("entry"), UserMgr::i().strMyUserId());
        return InBag(stack);
    };
    const JsonList none = JsonList::Of({}), charged = JsonList::Of({stamp});
    const struct {
        const char* name;
        RequestFields sent;
        std::optional<JsonList> spent;
        int stated, shown;
    } cases[] = {
        {"sent before the take", {{BaseConst::REQUEST_ID, stamp - 1}}, none, 3, 2},
        {"made before the server had it", {{BaseConst::SETTLED_BELOW, stamp}}, none, 3, 2},
        {"made after the server charged it", {{BaseConst::SETTLED_BELOW, stamp}}, charged, 2, 2},
        {"a server that lists nothing, as before", {{BaseConst::SETTLED_BELOW, stamp}}, std::nullopt, 3, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        stack->SetNum(2);
        EXPECT_EQ(state(Statement(*stack, c.stated, c.sent, c.spent)), c.shown);
    }

    // Once its own reply has kept it, a reply made before the server charged it lands later and changes nothing.
    stack->SetNum(2);
    use->SettlePrepaid();
    EXPECT_EQ(state(Statement(*stack, 3, {{BaseConst::SETTLED_BELOW, stamp}}, none)), 2);
    EXPECT_EQ(state(Statement(*stack, 2, {{BaseConst::SETTLED_BELOW, stamp}}, charged)), 2);
    EXPECT_EQ(state(Statement(*stack, 5, {{BaseConst::REQUEST_ID, stamp + 1}}, none)), 5);  // a gift came since

    // A record taken whole stays out of the bag, and a refusal brings it back.
    const Ptr<DftDto> sale = Reply("1");
    sale->Prepay(ItemPayment::Whole({stack}));
    EXPECT_EQ(state(Statement(*stack, 5, {{BaseConst::SETTLED_BELOW, sale->RequestId()}}, none)), 0);
    sale->SettlePrepaid();
    EXPECT_EQ(InBag(stack), 5);
}

TEST_F(ItemPaymentTest, TheBagsRepliesSettleWhatAUseTook) {
    const Ptr<BagItem> medicine = Give(Medicine, 3);
    const Ptr<PetData> dog = UserMgr::i().MyUserData()->GetAllMyPetVisibleDatas().at(0);
    int held = 3;
    for (const auto& [fault, kept] : {std::pair{"fail bag 5", false}, {"answer 2 bag 5", false}, {"calm", true}}) {
        SCOPED_TRACE(fault);
        driver.Run(fmt::format("sandbox calm\nsandbox {}", fault));
        GetLogic<BagLogic>().UseDisposableBagItem(medicine, dog);
        EXPECT_EQ(InBag(medicine), held - 1);
        driver.Wait(3);
        if (kept) --held;
        EXPECT_EQ(InBag(medicine), held);
    }
}

TEST_F(ItemPaymentTest, ABatteryThatIsNeverAnsweredStaysTakenUntilAReplyTellsWhetherTheServerUsedIt) {
    // The server may have carried out a use that got no answer in time: the battery stays out of the bag, after its
    // robot has closed too, until the reply to a later request lists its stamp or, not listing it, shows that it never
    // will.
    const struct {
        const char* fault;
        double unanswered;  ///< Seconds until the game gives the answer up.
        int afterNext;
    } cases[] = {
        {"drop user 14", 35, 1},       // carried out, its reply lost
        {"status 500 user 14", 3, 2},  // not carried out
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        const Ptr<BagItem> battery = Give(Battery, 2 - Count(Battery));
        ASSERT_EQ(Count(Battery), 2);
        driver.Run(fmt::format("sandbox {}", c.fault));
        driver.Run(
            "tap MainUI/mBtnWeiyang\nuntil visible RobotUI\ntap RobotUI/rowNames[0]\ntap "
            "RobotUI/=@PUT_IN_BATTERY\nuntil visible BagUI\ntap BagUI/item:21101001\nuntil no visible BagUI\ntap "
            "RobotUI/=@CONFIRM\nexpect request user 14 item_id=21101001\ntap RobotUI/btnClose\nuntil hidden RobotUI");
        EXPECT_EQ(Count(Battery), 1);
        // Given up, it waits; the next reply tells, the minute poll's too.
        ASSERT_TRUE(driver.WaitUntil([] { return AwaitedOutcomes::Count() == 1; }, c.unanswered + 1));
        EXPECT_EQ(Count(Battery), 1);
        const auto fetch = GetDto<BagDto>();
        fetch->tUserId = UserMgr::i().strMyUserId();
        GetLogic<BagLogic>().GetUserBagData(fetch);
        driver.Wait(3);
        EXPECT_EQ(Count(Battery), c.afterNext);
        EXPECT_EQ(AwaitedOutcomes::Count(), 0u);
    }
}

TEST_F(ItemPaymentTest, ASaleThatIsNeverAnsweredStaysOutOfTheBagUntilAReplyTellsWhetherTheServerMadeIt) {
    // Sold pieces left the bag before the sale was sent. Whether its lost answer means a sale made or not, the next
    // reply tells, and a sale that the server never made puts them back without waiting for the bag to be loaded.
    const struct {
        const char* fault;
        double unanswered;  ///< Seconds until the game gives the answer up.
        bool made;
    } cases[] = {
        {"drop bag 3", 35, true},
        {"status 500 bag 3", 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        const Ptr<BagItem> stack = Give(Medicine, 2);
        const int held = InBag(stack);
        ASSERT_GE(held, 2);
        driver.Run(fmt::format("sandbox {}", c.fault));
        Bag().DeleteItem(stack);
        GetLogic<BagLogic>().DeleteItem({stack}, {});
        ASSERT_TRUE(driver.WaitUntil([] { return AwaitedOutcomes::Count() == 1; }, c.unanswered + 1));
        EXPECT_EQ(InBag(stack), 0);
        driver.Run("sandbox calm");
        const auto fetch = GetDto<BagDto>();
        fetch->tUserId = UserMgr::i().strMyUserId();
        GetLogic<BagLogic>().GetUserBagData(fetch);
        driver.Wait(3);
        EXPECT_EQ(InBag(stack), c.made ? 0 : held);
        EXPECT_EQ(AwaitedOutcomes::Count(), 0u);
    }
}

}  // namespace
}  // namespace tamsel
