// What the social managers check before a request goes, what they take ahead, and what a refusal puts back, with no
// window open.
#include <gtest/gtest.h>

#include "social/Social.h"
#include "tools/drive/Driver.h"
#include "world/pet/PetData.h"
#include "world/user/MoneyData.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

constexpr char Roses[] = "42800201", Vase[] = "42800301";

// Each test plays a new player against the sandbox and calls the managers directly. The destructor
// adds one more check to every test: that the driver has seen no fault by the end.
class SocialRequests : public testing::Test {
protected:
    SocialRequests() { driver.Run("include parts/new-player.drive"); }
    // The check is wrapped because it tells of a fault by throwing, and an exception that left a
    // destructor would end the whole test program. The driver is still alive here, as members go
    // after the body has run.
    ~SocialRequests() override { EXPECT_NO_THROW(driver.CheckFaults()); }

    static UserData& Player() { return *UserMgr::i().MyUserData(); }
    static int Me() { return UserMgr::i().MyUserId(); }
    // Sets all three amounts each time, so that nothing is left over from the case before. Only
    // the client's own purse is changed, which is what the checks before a request read.
    static void Purse(int gold, int bones, int bound) {
        Player().moneyData->SetGold(gold);
        Player().moneyData->SetBone(bones);
        Player().moneyData->SetBindBone(bound);
    }
    // Long enough for a reply to come, or for a request without one to be given up, so that
    // whatever was taken ahead has been confirmed or put back.
    void Settle() { driver.Wait(3); }

    drive::Driver driver;
};

TEST_F(SocialRequests, AGiftIsPaidFromThePurseItsCurrencyAndTheCheckBoxName) {
    const Ptr<BagItem> roses = GiftMgr::i().GetItem(Roses);  // 10 bones
    ASSERT_TRUE(roses && roses->giftIsCash);
    // A copy of the roses that is paid in coins. The price stays 10, so the cases differ only in
    // what may pay it.
    auto coins = New<BagItem>(*roses);
    coins->giftIsCash = false;
    const struct {
        const char* name;
        // A reference to one of the two pointers above, which outlive the array.
        const Ptr<BagItem>& gift;
        bool boundFirst;
        int gold, bones, bound;
        GiftVerdict verdict;
    } cases[] = {
        {"bound bones count", roses, true, 0, 4, 6, GiftVerdict::Go},
        {"bones and bound bones short", roses, true, 99, 4, 5, GiftVerdict::NoBones},
        {"bound bones left aside", roses, false, 0, 9, 99, GiftVerdict::NoBones},
        {"bones alone", roses, false, 0, 10, 0, GiftVerdict::Go},
        {"coins", coins, true, 10, 0, 0, GiftVerdict::Go},
        {"coins short", coins, true, 9, 99, 99, GiftVerdict::NoGold},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case's check box decides whether bound bones count: 4 and 6 make the 10 when they
        // do, while 9 bones fail beside 99 bound ones when they don't. Neither currency stands in
        // for the other: 99 bones don't help a gift that costs coins.
        GiftMgr::isUsedBindBonesFirst = c.boundFirst;
        Purse(c.gold, c.bones, c.bound);
        EXPECT_EQ(GiftMgr::CheckSend(*c.gift), c.verdict);
    }
    // The flag is static, so it must not keep the value of the last case for the Send below and
    // for later tests.
    GiftMgr::isUsedBindBonesFirst = true;

    Purse(0, 0, 0);
    driver.Run("forget");
    EXPECT_EQ(GiftMgr::i().Send(roses, 10001, "hi"), GiftVerdict::NoBones);
    driver.Run("expect requests 0 gift");
}

TEST_F(SocialRequests, AnExchangeIsCheckedHereAndSendsNothingWhenRefused) {
    // The log is emptied after the wait, so requests made during that minute are not counted.
    driver.Run("wait 61\nforget");
    const Ptr<BagItem> vase = GiftMgr::i().GetItem(Vase);
    ASSERT_TRUE(vase);
    // Makes sure that the new player's credit is too small; otherwise the refusal below would
    // prove nothing.
    ASSERT_GT(GiftMgr::CreditOf(*vase), UserMgr::i().wGiftFlowerData->allSendVal);
    EXPECT_EQ(GiftMgr::i().Exchange(vase), GiftVerdict::NoCredit);
    // The credit is raised to exactly what the vase needs and the vase is entered in recArr, so
    // what refuses now is that it was exchanged before, and no longer the credit.
    UserMgr::i().wGiftFlowerData->allSendVal = GiftMgr::CreditOf(*vase);
    UserMgr::i().wGiftFlowerData->recArr.push_back(Vase);
    EXPECT_EQ(GiftMgr::i().Exchange(vase), GiftVerdict::Exchanged);
    driver.Run("expect requests 0 gift 8");
}

// The thanks shows at once; a refusal, or no answer, lets the gift be thanked again.
TEST_F(SocialRequests, ARefusedThanksPutsTheGiftBackAsItWas) {
    auto gift = New<GiftData>();
    gift->id = 3;
    gift->state = GiftConst::STATE_SEND;
    // One character past the limit: refused at once, and the state must not have been touched.
    EXPECT_FALSE(GiftMgr::i().ThankBack(gift, std::string(GiftMgr::ThanksLimit() + 1, 'a')));
    EXPECT_EQ(gift->state, GiftConst::STATE_SEND);

    // Each round has to end in the state it began with, or the second ThankBack would not be
    // accepted. The callback is heard in both, with a refusal and with no answer at all.
    for (const char* mishap : {"refuse 10004", "fail"}) {
        SCOPED_TRACE(mishap);
        driver.Run(fmt::format("sandbox {}", mishap));
        bool heard = false;
        ASSERT_TRUE(GiftMgr::i().ThankBack(gift, "Thanks", [&](BaseDto&) { heard = true; }));
        EXPECT_EQ(gift->state, GiftConst::STATE_BACKED);
        Settle();
        EXPECT_TRUE(heard);
        EXPECT_EQ(gift->state, GiftConst::STATE_SEND);
    }
}

TEST_F(SocialRequests, ADogFromAGiftNeedsAPlaceAndACodeNeedsTyping) {
    // Fills the player's places with copies of a dog he already has until the count reaches the
    // most he may adopt. The ids from 900001 on keep the copies apart.
    for (int extra = 1; Player().GetAllVisablePetCnt(true) < Player().maxAdoptNumber(); ++extra) {
        auto twin = New<PetData>(*Player().GetAllVisablePetDatas().front());
        twin->m_nPetId = 900000 + extra;
        Player().AddPetData(twin);
    }
    auto gift = New<GiftData>();
    gift->id = 4;
    driver.Run("forget");
    EXPECT_FALSE(GiftMgr::i().ReceivePet(gift, "Rex", 1));
    // Neither the dog nor the empty code may reach the server, which the log shows for both at
    // once.
    EXPECT_FALSE(GiftMgr::Redeem(""));
    driver.Run("expect requests 0 pets\nexpect requests 0 user");
}

TEST_F(SocialRequests, AMessageIsCheckedBeforeItGoes) {
    driver.Run("forget");
    EXPECT_EQ(MsgBoradMgr::i().Leave(""), BoardVerdict::Empty);
    // The limit itself is allowed and one more is not: the same text, one letter shorter, goes
    // through below. Plain letters take one byte each, so bytes and characters agree here.
    EXPECT_EQ(MsgBoradMgr::i().Leave(std::string(MsgBoradMgr::WordLimit() + 1, 'a')), BoardVerdict::TooLong);
    driver.Run("expect requests 0 msg_board");
    EXPECT_EQ(MsgBoradMgr::i().Leave(std::string(MsgBoradMgr::WordLimit(), 'a')), BoardVerdict::Go);
    Settle();
    driver.Run("expect requests 1 msg_board 2");
}

// A deleted message leaves the board at once, and comes back where it stood if the server keeps it.
TEST_F(SocialRequests, ARefusedDeleteBringsTheMessageBack) {
    // Another player leaves two messages, "hello" and "hi" in Base64, so that the board still
    // holds one after the newest is deleted and its place in the order can be checked.
    for (const char* word : {"aGVsbG8=", "aGk="})
        driver.Run(fmt::format("sandbox as 10001 send msg_board 2 t_user_id={} content={}", Me(), word));
    MsgBoradMgr::i().Ask(Me(), false, {}, {});
    Settle();
    // Reads the board anew at each call, so the same lambda serves before, during and after a
    // delete.
    const auto ids = [this] {
        std::vector<int> held;
        for (const auto& message : MsgBoradMgr::i().GetRecord(Me()).datas) held.push_back(message->id);
        return held;
    };
    const std::vector<int> before = ids();
    ASSERT_GE(before.size(), 2u);
    // The pointer is kept here, as the same message is deleted three times and is off the board in
    // between.
    const Ptr<MsgBoradData> newest = MsgBoradMgr::i().GetRecord(Me()).datas.front();
    const std::vector<int> after(before.begin() + 1, before.end());

    for (const char* mishap : {"refuse 10004", "fail"}) {
        SCOPED_TRACE(mishap);
        driver.Run(fmt::format("sandbox {}", mishap));
        MsgBoradMgr::i().Delete(newest);
        // Checked before any waiting, so the message must have gone ahead of the reply. After
        // Settle the list has to match in its order too, which an entry put back at the wrong end
        // would not.
        EXPECT_EQ(ids(), after);
        Settle();
        EXPECT_EQ(ids(), before);
    }
    // No mishap this time: the message stays away once the server has agreed.
    MsgBoradMgr::i().Delete(newest);
    Settle();
    EXPECT_EQ(ids(), after);
}

TEST_F(SocialRequests, ANoticeNeedsItsBonesBoundOnesCounted) {
    driver.Run("forget");
    const int price = PublicNoticeConst::BONE_IN_PUBLISH;
    // One bone short, and the 99 coins must not make up for it. Below a single unbound bone closes
    // the gap: 1 and price - 1 make the price.
    Purse(99, 0, price - 1);
    EXPECT_FALSE(PublicNoticeMgr::CanPublish());
    EXPECT_FALSE(PublicNoticeMgr::i().Publish(2, "hello"));
    driver.Run("expect requests 0 gg");
    Purse(0, 1, price - 1);
    EXPECT_TRUE(PublicNoticeMgr::CanPublish());
}

TEST_F(SocialRequests, ABubbleStyleIsThePlayersAtOnceWhenTheVipLevelAllowsIt) {
    CfgBubbleItem plain, grand;
    plain.id = 2;
    grand.id = 3;
    // One level above the player's own, so this style is refused whatever level the new player
    // has.
    grand.vip = Player().VipLevel() + 1;
    driver.Run("forget");
    EXPECT_EQ(BubbleMgr::Choose(grand), BubbleVerdict::NoVip);
    EXPECT_NE(Player().mChatBubbleType, grand.id);
    // The player must not have this style already, or the answer would be Unchanged and not Go.
    ASSERT_NE(Player().mChatBubbleType, plain.id);
    EXPECT_EQ(BubbleMgr::Choose(plain), BubbleVerdict::Go);
    // Read without waiting for a reply: the style is changed as the request leaves. Choosing it
    // again is then answered with Unchanged.
    EXPECT_EQ(Player().mChatBubbleType, plain.id);
    EXPECT_EQ(BubbleMgr::Choose(plain), BubbleVerdict::Unchanged);
}

}  // namespace
}  // namespace tamsel
