// The bag of a new player, against the sandbox.
#include <gtest/gtest.h>

#include "bag/BagLogic.h"
#include "bag/PetEngines.h"
#include "pet/look/PetDressMgr.h"
#include "petai/NNPetAI.h"
#include "sandbox/Sandbox.h"
#include "shop/ShopMgr.h"
#include "shop/ShopProtocol.h"
#include "tools/drive/Driver.h"
#include "ui/TipMgr.h"
#include "world/items/ItemMgr.h"
#include "world/pet/PetData.h"
#include "world/pet/PetDataMgr.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

constexpr char Kibble[] = "20100101", Medicine[] = "20401001", Collar[] = "10200001", Balloon[] = "20f01001";
constexpr char Chest[] = "60d00002", Key[] = "61400002", BagCard[] = "60500001";

// Each test gets its own Driver, which the constructor takes through the new-player script, so
// every test starts from the same player, dog and starting goods. Tests act through the client's
// managers and logic classes and use driver commands to steer the sandbox that answers them.
class Bag : public testing::Test {
protected:
    Bag() { driver.Run("include parts/new-player.drive"); }
    // This body runs before the driver member is destroyed, so the managers are dropped while the
    // driver still exists. Without the drops, the next test could see this one's bag, pets and
    // user.
    ~Bag() override {
        TipMgr::Drop();
        BagMgr::Drop();
        PetDataMgr::Drop();
        UserMgr::Drop();
    }

    static BagMgr& Mine() { return BagMgr::i(); }
    static BagLogic& Logic() { return GetLogic<BagLogic>(); }
    static UserData& Player() { return *UserMgr::i().MyUserData(); }
    // The first pet in the player's dictionary. It dereferences begin() unchecked, so it needs a
    // player who owns at least one pet.
    static Ptr<PetData> Dog() { return Player().m_petDict.begin()->second; }
    static int Count(const std::string& id) { return Mine().GetItemNumByItemId(id); }

    // Gives requests time to be answered. Whatever a test checks between a request and this wait
    // is the client's state before the reply.
    void Settle() { driver.Wait(3); }

    // Adds the goods on the sandbox's side, then has the client ask for its bag again, so tests
    // also use it as a plain refresh. It returns the last entry with that id, which may be one
    // that was there before, and back() needs at least one.
    Ptr<BagItem> Give(const std::string& id, int count = 1) {
        driver.Run(fmt::format("sandbox give {} {}", id, count));
        const auto dto = GetDto<BagDto>();
        dto->tUserId = UserMgr::i().strMyUserId();
        Logic().GetUserBagData(dto);
        Settle();
        return Mine().GetDataListByItemId(id).back();
    }

    // Sends the purchase straight to the shop logic, without the ShopMgr::BuyItem check, so the
    // test has to see to gold and room itself.
    void Buy(const std::string& id, int count) {
        const auto dto = GetDto<ShopDto>();
        dto->itemId = id;
        dto->count = count;
        GetLogic<ShopLogic>().DoBuyShopItem(dto);
        Settle();
    }

    // Waits for the button to become touchable first, since a tap on a tip that is still opening
    // would be lost.
    void Agree() { driver.Run("until touchable TipUI/btnOK\ntap TipUI/btnOK"); }

    drive::Driver driver;
};

TEST_F(Bag, EveryShopRowCanBeFoundAndKept) {
    for (const auto& [id, item] : ItemMgr::i().Items()) {
        const auto goods = ShopMgr::i().GetData(id);
        // Goods that can wear out need a shop row even when they are not on sale. Rows without
        // one, or not for sale, skip the remaining checks.
        const bool wearsOut = item->expire > 0 || item->PaintMaxTtlMoney() > 0;
        EXPECT_TRUE(goods || !wearsOut) << id << " cannot be repaired";
        if (!goods || !goods->isSale) continue;
        EXPECT_TRUE(ShopMgr::i().IsCurrentPlatShopItem(id)) << id;
        EXPECT_TRUE(item->shopTypeSub || item->Is(ItemTypes::Consumables, ConsumablesSubs::TrainCookies)) << id;
        const bool isMoney = item->Type() == ItemTypes::Bone || item->Is(ItemTypes::Other, OtherSubs::BoneToCoin);
        const bool isBreed = item->Is(ItemTypes::Other, OtherSubs::Dog);  // it comes to the door, not into the bag
        // The equality works both ways: money and breeds must have no bag tab, and everything else
        // on sale must have one.
        EXPECT_EQ(item->bagTypeSub.empty(), isMoney || isBreed) << id;
    }
}

TEST_F(Bag, BuyingChecksThenFillsTheTab) {
    const auto goods = ShopMgr::i().GetData(Kibble);
    // Sets the gold in the client's own data and only asks for the verdict; nothing is bought
    // here.
    const auto check = [&](int gold, int count) {
        Player().moneyData->SetGold(gold);
        return ShopMgr::i().BuyItem(goods, 0, 0, count);
    };
    // Three cost 120, so 119 is one short and 120 is just enough.
    EXPECT_EQ(check(119, 3), BuyShopItemRetType::PoorGold);
    EXPECT_EQ(check(120, 3), BuyShopItemRetType::Sucess);

    const int before = Count(Kibble);
    driver.Run("sandbox set gold 120");
    Buy(Kibble, 3);
    driver.Run("expect requests 1 shop 2 count=3\nexpect text NoticeUI Kibble");
    EXPECT_EQ(Count(Kibble), before + 3);
    EXPECT_EQ(Player().moneyData->Gold(), 0);
    // With 9999 gold the price is no obstacle, so the refusal can only come from the lack of room.
    EXPECT_EQ(check(9999, 15), BuyShopItemRetType::BagIsFull);

    Player().SetVIPBoneNum(4800);
    goods->price = 25;
    // The price of 25 comes to 22.5 after a tenth is taken off, and rounding that half to the even
    // neighbour gives 22 rather than 23.
    EXPECT_EQ(goods->PriceAfterOff(), 22);  // a half goes to the even neighbour
}

TEST_F(Bag, StackingGoodsFindRoomOnlyInAFreeSlotOrTheirOwnStack) {
    // The starting medicine and thirteen other loose stacks, and one of sweets, fill the care tab.
    for (const char* id : {"20b01001", "20801001", "20901001", "20a01001", "20a01002", "20a01003", "21601001",
                           "21700001", "21700002", "21700000", "21401001", "21500001", "21500000"})
        driver.Run(fmt::format("sandbox give {}", id));
    Give("20501001", 98);
    // One medicine, thirteen loose stacks and the sweets make fifteen. The checks below mean
    // something only if the tab is exactly full, hence the assertion.
    ASSERT_EQ(std::ssize(Mine().GetItemsByBagTypeSub(UserMgr::i().strMyUserId(), 0, 3)), 15);

    const auto sweets = ShopMgr::i().GetData("20501001"), fizz = ShopMgr::i().GetData("20501002");
    EXPECT_EQ(ShopMgr::i().BuyItem(fizz, 0, 0, 1), BuyShopItemRetType::BagIsFull);  // other stacks are no room
    // The stack of 98 has room for one more, so a full tab does not stop this purchase. At 99 the
    // same question is answered with BagIsFull.
    EXPECT_EQ(ShopMgr::i().BuyItem(sweets, 0, 0, 1), BuyShopItemRetType::Sucess);
    driver.Run("sandbox set gold 100");
    Buy("20501001", 1);
    EXPECT_EQ(Count("20501001"), 99);
    EXPECT_EQ(ShopMgr::i().BuyItem(sweets, 0, 0, 1), BuyShopItemRetType::BagIsFull);  // its stack is full now
}

TEST_F(Bag, GoodsBoughtAfterASaleDoNotGoWithIt) {
    // The four sweets are put up for sale before the fifth is bought, and the sale is sent only
    // afterwards. It must cover the four that were offered, not whatever the stack holds by then.
    Mine().TipSaleItemCall(Give("20501001", 4), {});
    Buy("20501001", 1);
    Mine().CommitSale();
    Settle();
    BagMgr::GC();
    // Kibble is given only for the bag request that comes with it, so that the count below follows
    // a fresh answer from the sandbox: 4 + 1 - 4 = 1.
    Give(Kibble);
    EXPECT_EQ(Count("20501001"), 1);
}

TEST_F(Bag, MedicineCuresOnlyWhenTheServerAgrees) {
    const auto last = Mine().GetDataByItemId(Medicine);
    ASSERT_EQ(last->Num(), 1);
    Dog()->SetSick(true);

    // Arms a single refusal: the first use below fails, and the second goes through with no
    // further command.
    driver.Run("sandbox fail bag 5");
    Logic().UseDisposableBagItem(last, Dog());
    // The medicine leaves the bag as soon as it is used, before any answer. After the refusal the
    // very same object must be back under its key, with its count restored and the dog still sick.
    EXPECT_FALSE(Mine().IsHasItem(Medicine));
    Settle();
    EXPECT_TRUE(Dog()->m_IsSick());
    EXPECT_EQ(Mine().GetItemByKey(last->key), last);
    EXPECT_EQ(last->Num(), 1);

    Logic().UseDisposableBagItem(last, Dog());
    Settle();
    EXPECT_FALSE(Dog()->m_IsSick());
    EXPECT_FALSE(Mine().IsHasItem(Medicine));
}

TEST_F(Bag, AChestNeedsItsKeyAndBothComeBackAfterARefusal) {
    const auto chest = Give(Chest, 2);
    Mine().SwitchItem(chest);
    driver.Run("until text NoticeUI @HAVE_NO_CHEST_KEY");
    // Without a key there is only the notice; no tip may open to ask for agreement.
    EXPECT_FALSE(TipMgr::i().Current());

    Give(Key);
    driver.Run("sandbox fail bag 5");
    // The first pass is refused, so two chests and one key remain. The second succeeds and leaves
    // one chest and no key.
    for (const int chestsLeft : {2, 1}) {
        Mine().SwitchItem(chest);
        Agree();
        Settle();
        EXPECT_EQ(Count(Chest), chestsLeft);
        EXPECT_EQ(Count(Key), chestsLeft - 1);
    }
}

TEST_F(Bag, AnExtensionCardIsSpentOnSuccess) {
    const auto cards = Give(BagCard, 2);
    driver.Run("sandbox fail bag 5");
    // The first pass is refused and changes nothing; each of the next two spends one card and adds
    // five slots, from 15 to 20 to 25.
    for (const auto& [left, slots] : {std::pair{2, 15}, {1, 20}, {0, 25}}) {
        Logic().UseDisposableBagItem(cards, nullptr, {0, 2});
        Settle();
        EXPECT_EQ(Count(BagCard), left);
        EXPECT_EQ(Mine().GetBagGrid(0, 2), slots);
    }
    // No cards are left by now, so this covers buying an extension directly, for a different tab.
    Logic().BuyExtendBagCard({1, 0});
    Settle();
    EXPECT_EQ(Mine().GetBagGrid(1, 0), 20);
}

TEST_F(Bag, ClothesAndSalesAreSentTogetherAndKeptByTheServer) {
    const auto collar = Mine().GetDataByItemId(Collar);
    const int gold = Player().moneyData->Gold();
    // The owner is set by hand because this test calls DressCallBack itself instead of going
    // through PetDressMgr.
    collar->SetPetsId(Dog()->m_nPetId);
    Mine().DressCallBack({collar}, {});
    for (const auto& bowl : Mine().GetDataListByItemId(Kibble)) Mine().TipSaleItemCall(bowl, {});
    // Submits twice, as if the window were closed twice. The second round must find nothing left
    // to send, which the request counts below confirm.
    for (int closing = 0; closing < 2; ++closing) {
        Mine().SubmitChangeCloth();
        Mine().CommitSale();
    }
    Settle();
    driver.Run("expect requests 1 bag 4\nexpect requests 1 bag 3");
    BagMgr::GC();
    Give(Medicine);
    EXPECT_EQ(Mine().GetPetClothesString(*Dog()), Collar);
    EXPECT_TRUE(text::Contains(driver.Server().Control({"pet", "show"}), Collar));
    EXPECT_EQ(Count(Kibble), 0);
    EXPECT_EQ(Player().moneyData->Gold(), gold + 20);
}

TEST_F(Bag, ARefusedChangeOfClothesDressesTheDogAsTheServerHoldsIt) {
    const auto collar = Mine().GetDataByItemId(Collar);
    const Ref<NNPetAI> ai = EngineOfPet(Dog()->PetKey());
    ASSERT_TRUE(ai);
    // The same call puts the collar on when it is off and takes it off when it is on.
    // DressCallBack hears of the change, but nothing is sent until SubmitChangeCloth.
    const auto toggle = [&] {
        PetDressMgr::i()->HandleDressEvent(
            ai->GetNode(), BagItems{collar},
            [](const BagItems& on, const BagItems& off) { Mine().DressCallBack(on, off); }, false);
    };
    const auto send = [&](bool refused) {
        if (refused) driver.Run("sandbox fail bag 4");
        Mine().SubmitChangeCloth();
        Settle();
    };
    // Three records have to agree: the garment on the model, the bag's clothes string and the
    // owner stored in the collar. A rollback that misses one of them fails here, whichever state
    // the test expects.
    const auto worn = [&] {
        const DressSlots* slots = PetDressMgr::i()->GetPetDressInfo(ai->GetNode());
        const bool onModel =
            slots && std::ranges::any_of(*slots, [&](const auto& slot) { return slot.second.dressItem == collar; });
        const bool recorded = Mine().GetPetClothesString(*Dog()) == Collar;
        EXPECT_EQ(onModel, recorded);
        EXPECT_EQ(collar->PetsId() != 0, recorded);
        return recorded;
    };

    toggle();
    ASSERT_TRUE(worn());
    send(true);
    EXPECT_FALSE(worn()) << "a refused garment stays on";
    toggle();
    send(false);
    ASSERT_TRUE(worn());
    toggle();
    ASSERT_FALSE(worn());
    // The opposite case: the sandbox still holds the collar as worn, so a refused undressing has
    // to put it back on.
    send(true);
    EXPECT_TRUE(worn()) << "a refused undressing leaves the dog bare";
    EXPECT_TRUE(text::Contains(driver.Server().Control({"pet", "show"}), Collar));
}

TEST_F(Bag, AnExpiredBalloonCanOnlyBeRepaired) {
    const auto balloon = Give(Balloon);
    // A little time may have passed since the balloon was given, hence the tolerance.
    EXPECT_NEAR(balloon->Per(), 1, 0.01);
    driver.Run("sandbox skip 8d");
    Give(Kibble);
    EXPECT_FALSE(Mine().SwitchItem(balloon));

    const int gold = Player().moneyData->Gold();
    // The last argument is the price of the repair, as the gold check below shows.
    Logic().OkToRepareItem(balloon, {}, 48);
    Settle();
    EXPECT_FALSE(balloon->IsExpire());
    EXPECT_EQ(Player().moneyData->Gold(), gold - 48);
}

TEST_F(Bag, ReadsEntriesAndCachesTenOtherBags) {
    // The idx is beyond the range of 32 bits and has to reach the key unshortened.
    const JsonTable entry = {{"item_id", Kibble}, {"idx", "5000000000"}, {"num", 100}};
    const auto bowl = Mine().AddItem(entry, "");
    EXPECT_EQ(bowl->key, "20100101_5000000000");
    EXPECT_EQ(bowl->Per(), 0.25f);
    Mine().UpdateItem({{"item_id", Kibble}, {"idx", "5000000000"}, {"num", 7}}, bowl->uId);
    EXPECT_EQ(bowl->Num(), 7);
    // Adding an entry whose key is already held returns the existing object, so pointers kept
    // elsewhere stay valid.
    EXPECT_EQ(Mine().AddItem(entry, ""), bowl);
    EXPECT_EQ(Mine().GetDataByItemId(Collar)->Per(), 1);  // it never expires
    EXPECT_FALSE(Mine().AddItem({{"item_id", "2fffffff"}}, ""));

    // Visiting 1 again before 11 makes 2 the bag unused for longest, so 2 is the one that gives
    // way. If bags were dropped in order of arrival, 1 would go instead.
    for (const int visited : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 11})
        Mine().ParseDataAndAddItem({{"a", entry}}, std::to_string(visited));
    EXPECT_TRUE(Mine().GetItemByKey("1", bowl->key));
    EXPECT_FALSE(Mine().GetItemByKey("2", bowl->key));
    // All these bags hold an entry with the same key; deleting it from bag 11 must leave the
    // player's own bowl alone.
    Mine().DeleteItem(Mine().GetItemByKey("11", bowl->key));
    EXPECT_EQ(Mine().GetItemByKey(bowl->key), bowl);
}

}  // namespace
}  // namespace tamsel
