// The gifts: what the table offers and at which price, the record of gifts received, when it is asked for again, the
// texts of a gift, its road from the poll to the door, and the "gift" commands against the stand-in server.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "common/Coding.h"
#include "common/JSONObject.h"
#include "engine/device/Device.h"
#include "house/House.h"
#include "lang/LocalLang.h"
#include "race/Race.h"
#include "social/Social.h"
#include "tools/drive/Driver.h"
#include "world/items/BagMgr.h"
#include "world/pet/PetData.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

JsonTable Table(const std::string& json) {
    return JSONObject::Parse(json)->Recd();
}

// Sits in an unnamed namespace, so it stays local to this source and may share its name with a
// helper of another test.
Ptr<BaseDto> Reply(const std::string& json) {
    auto dto = New<BaseDto>();
    dto->resposeJSON = JSONObject::Parse(json);
    return dto;
}

// One member without outer braces, to be joined by commas into a gift table. The name and words
// are Base64 as in a reply, while param goes in as given, so a caller encodes its fields where
// needed.
std::string GiftJson(int id, int state = 1, const std::string& itemId = "42800201", int sender = 10001,
                     const std::string& param = "") {
    return fmt::format(R"("{0}": {{"id": {0}, "state": {1}, "item_id": "{2}", "user_id": {3}, "nick_name": "{4}",
                             "content": "{5}", "param": "{6}", "gmt_create": "2026-06-15 09:00:00"}})",
                       id, state, itemId, sender, CommonUtils::Base64Encode("Maple"),
                       CommonUtils::Base64Encode("For you"), param);
}

// Takes the gift through the same Parse a reply uses: the member is wrapped into an object, read,
// and its inner table picked out by id. The sender is fixed at 10001.
Ptr<GiftData> Gift(int id, int state = 1, const std::string& itemId = "42800201", const std::string& param = "") {
    auto gift = New<GiftData>();
    gift->Parse(Table("{" + GiftJson(id, state, itemId, 10001, param) + "}").Table(std::to_string(id)));
    return gift;
}

// Keeps the order of the list, so that comparing ids also checks the sorting.
std::vector<int> Ids(const std::vector<Ptr<GiftData>>& gifts) {
    std::vector<int> ids;
    for (const Ptr<GiftData>& gift : gifts) ids.push_back(gift->id);
    return ids;
}

class Gifts : public testing::Test {
protected:
    Gifts() { driver.Run("include parts/new-player.drive"); }

    static GiftMgr& Mgr() { return GiftMgr::i(); }
    static std::string Me() { return UserMgr::i().strMyUserId(); }

    drive::Driver driver;
};

TEST_F(Gifts, TheShopsRowSetsPriceCurrencyAndLevel) {
    const Ptr<BagItem> roses = Mgr().GetItem("42800201");
    ASSERT_TRUE(roses);
    EXPECT_EQ(Mgr().GetItem("42800201_0"), roses) << "by key too";
    EXPECT_EQ(roses->giftPrice, 10);
    EXPECT_EQ(roses->giftCurrencyType, CurrencyType::Bone);
    EXPECT_TRUE(roses->giftIsCash);
    EXPECT_EQ(roses->praticle, 2);

    // Counted before the second catalogue comes in, since the check at the end measures the
    // growth.
    const std::size_t flowers = Mgr().GetDataByType(1).size();
    // One row for an item already known and one for a new item. Price 3 and level 9 for the roses
    // must not take effect.
    Mgr().SetXml(R"(<Gifts><Gift item_id="42800201" type="1" price="3" price_type="0" lvl="9"/>
                    <Gift item_id="61100001" type="0" price="4" price_type="1"/></Gifts>)");
    EXPECT_EQ(Mgr().GetItem("42800201")->giftPrice, 10) << "the shop's price wins";
    EXPECT_EQ(Mgr().GetItem("42800201")->giftLvl, 0) << "and the catalogue's level";
    const Ptr<BagItem> envelope = Mgr().GetItem("61100001");
    EXPECT_TRUE(envelope->giftIsCash) << "price_type 1 without a shop row is paid in bones";
    EXPECT_EQ(envelope->giftCurrencyType, CurrencyType::Gold);
    EXPECT_EQ(envelope->giftTops, std::vector<std::string>{"61100001"});
    // The roses' row is of type 1 and is entered again although they are there already; the
    // envelope is of type 0 and does not count here.
    EXPECT_EQ(Mgr().GetDataByType(1).size(), flowers + 1) << "kinds are only appended to";
}

TEST_F(Gifts, TheSendFilterKeepsToLevelAndOccasion) {
    // A fresh manager, so that the offer consists of just the rows set below.
    GiftMgr::Drop();
    Mgr().SetXml(R"(<Gifts><Gift item_id="61100102" type="0" lvl="0"/>
                    <Gift item_id="61100001" type="0" lvl="4"/>
                    <Gift item_id="20c01001" type="0" lvl="0" con="1" con_only="15"/>
                    <Gift item_id="20f01002" type="0" lvl="0" con="2" con_only="16"/>
                    <Gift item_id="42800201" type="1"/></Gifts>)");
    // Level 3 lies just under the 4 that one row asks for and above the 0 of the others.
    UserMgr::i().MyUserData()->SetLv(3);
    const auto ids = [](const BagItems& gifts) {
        std::vector<std::string> found;
        for (const Ptr<BagItem>& gift : gifts) found.push_back(gift->sId);
        return found;
    };
    // The roses are missing as well: their row is of type 1, and this offer is made of type 0
    // rows.
    EXPECT_EQ(ids(Mgr().GetItems(GiftType::HOME)), (std::vector<std::string>{"61100102", "20f01002"}))
        << "level 4 is too high, and con 1 is for relations";
    // State 4 gives the same offer as the home does, while state 1 below swaps the row with
    // con_only 16 for the one with 15.
    EXPECT_EQ(ids(Mgr().GetItems(GiftType::FROM_INTER, GiftMgr::RelationCode(4, 0))),
              (std::vector<std::string>{"61100102", "20f01002"}));
    EXPECT_EQ(ids(Mgr().GetItems(GiftType::FROM_INTER, GiftMgr::RelationCode(1, 0))),
              (std::vector<std::string>{"61100102", "20c01001"}));
    // Either number can lead to a code: state 2 or index 5 gives 15, state 5 or index 6 gives 16,
    // and -1 means there is none. The first tuple sets the element type for the bare braces after
    // it.
    for (auto [state, index, code] : {std::tuple{2, 0, 15}, {5, 0, 16}, {0, 5, 15}, {0, 6, 16}, {0, 1, -1}, {6, 0, -1}})
        EXPECT_EQ(GiftMgr::RelationCode(state, index), code) << state << " " << index;
}

TEST_F(Gifts, TheRecordKeepsTwoHundredNewestFirstOnePerId) {
    std::vector<Ptr<GiftData>> list;
    std::string batch;
    // Fills the record exactly to its limit, so that the next new id has to push one out.
    for (int id = 1; id <= 200; ++id) batch += (id > 1 ? "," : "") + GiftJson(id);
    GiftMgr::ParseDatas(Table("{" + batch + "}"), list);
    // Of these four, 201 is new and 50 is already held with another state. Gift 300 has an unknown
    // item and 301 has sender 0, and neither may enter, though their ids would put them at the
    // front.
    GiftMgr::ParseDatas(Table("{" + GiftJson(201) + "," + GiftJson(50, 6) + "," + GiftJson(300, 1, "7fffffff") + "," +
                              GiftJson(301, 1, "42800201", 0) + "}"),
                        list);
    ASSERT_EQ(list.size(), 200u);
    EXPECT_EQ(list.front()->id, 201);
    EXPECT_EQ(list.back()->id, 2) << "the lowest went";
    // With 201 at the front and no gaps, the id at an index is 201 minus that index, so 50 stands
    // at 151.
    EXPECT_EQ(list[151]->id, 50);
    EXPECT_EQ(list[151]->state, 6) << "replaced in its place";
    EXPECT_TRUE(std::ranges::is_sorted(Ids(list), std::greater<>()));
}

TEST_F(Gifts, AReplyWithoutGiftDataChangesNothing) {
    // The reply does carry an item for the bag, but without gift_data it is left unread, so the
    // bag stays empty too.
    Mgr().ParseData(*Reply(R"({"bag_data": {"x": {"item_id": "42800201", "idx": 1, "num": 1}}})"));
    EXPECT_TRUE(Mgr().GetRecord().datas.empty());
    EXPECT_TRUE(BagMgr::i().GetDataListByItemId("42800201").empty());
    Mgr().ParseData(*Reply("{\"gift_data\": {\"max_id\": 7, \"gift_data_json\": {" + GiftJson(7) + "}}}"));
    EXPECT_EQ(Mgr().GetMaxId(), 7);
    EXPECT_EQ(Ids(Mgr().GetRecord().datas), std::vector<int>{7});
}

TEST_F(Gifts, TheRecordIsAskedForAgainByTheMinutesOfTheTimeSince) {
    // Has to come before the loop, which gives the record a fill time.
    EXPECT_TRUE(Mgr().NeedUpdateUI()) << "never filled";
    // The minutes part of the span decides, not its total: 62 minutes is 1 hour 2 and reads as 2,
    // and 66 reads as 6. The limit therefore lies between 3 and 6.
    for (auto [minutes, again] : {std::pair{3, false}, {7, true}, {62, false}, {66, true}}) {
        Mgr().GetRecord().lastFreshTime = DateTime::Now().AddMinutes(-minutes);
        EXPECT_EQ(Mgr().NeedUpdateUI(), again) << minutes << " minutes";
    }
}

TEST_F(Gifts, ATextSaysWhatTheGiftIsByItsState) {
    EXPECT_EQ(Gift(1)->GetContent(), "Maple sent you “Red Roses”: For you");
    EXPECT_EQ(Gift(1, 5)->GetContent(), "Maple thanks you for “Red Roses”: For you");
    // Fields are split at the bar and numbered from 0. With four of them, the last two are Base64
    // names and are decoded on parsing.
    const std::string asked = "1|2|" + CommonUtils::Base64Encode("Rex") + "|" + CommonUtils::Base64Encode("Bella");
    const Ptr<GiftData> love = Gift(1, 101, "42800201", asked);
    EXPECT_EQ(love->Param(3), "Bella") << "four fields: the last two are names";
    EXPECT_EQ(love->GetContent(), "Maple sent you “Red Roses” and asks whether Bella may be Rex's sweetheart: For you");
    // The number of fields decides about decoding, not the state: with three, the last is handed
    // out as it came.
    EXPECT_EQ(Gift(1, 110, "42800201", "1|2|3")->Param(2), "3") << "three fields stay as they are";
    // The item's name cannot be filled in, so the bare template comes back and not an empty text.
    EXPECT_EQ(Gift(1, 1, "7fffffff")->GetContent(), LocalLang::SHOW_RECEIVE_GIFT_DESC_DEF())
        << "an unknown item leaves the text unfilled";
}

TEST_F(Gifts, AMessengerCarriesWhatTheStateAndItemSay) {
    using enum GiftMgr::Load::Kind;
    const auto load = [](int state, const std::string& item) { return GiftMgr::LoadFor(*Gift(1, state, item)); };
    // State 5 is looked at before the item: a thanks for roses travels as an envelope with an item
    // id of its own.
    EXPECT_EQ(load(5, "42800201").kind, Envelope);
    EXPECT_EQ(load(5, "42800201").itemId, "61100001");
    EXPECT_EQ(load(1, "42800201").kind, Flowers);
    EXPECT_EQ(load(1, "61100101").kind, Letter);
    // Items that are neither flowers nor letters go in a box, and here the state picks the box's
    // picture.
    EXPECT_EQ(load(1, "20c01001").texture, "gift_box");
    EXPECT_EQ(load(110, "20c01001").texture, "gift_box_love2");
    // A relation state does not turn flowers into a box; the item's kind goes first.
    EXPECT_EQ(load(101, "42800201").kind, Flowers);
}

TEST_F(Gifts, TwoGiftsOfOneSenderAskForItsDogOnceAndComeLowestFirst) {
    driver.Run("forget");
    // Gifts 9 and 8 come from the same sender, highest first, and gift 5 has an item the catalogue
    // does not know.
    Mgr().ParseMsgData(*Reply("{\"gift_data\": {\"max_id\": 9, \"gift_data_json\": {" + GiftJson(9) + "," +
                              GiftJson(8) + "," + GiftJson(5, 1, "7fffffff") + "}}}"));
    EXPECT_EQ(Mgr().GetNewMaxId(), 9);
    // A gift becomes ready only once its sender's dog has been fetched, so the reply needs time to
    // come in.
    driver.Wait(3);
    driver.Run("expect requests 1 pets 16 user_id=10001");
    ASSERT_TRUE(Mgr().GetFirstData());
    // The lower id is handed over first, whatever the order in the poll.
    EXPECT_EQ(Mgr().GetFirstData()->id, 8);
    EXPECT_EQ(Mgr().readyGift.size(), 2u) << "an unknown item is dropped";

    // A poll can repeat a gift that still waits at the door; the id is what keeps it from being
    // entered twice.
    Mgr().ParseMsgData(*Reply("{\"gift_data\": {\"max_id\": 9, \"gift_data_json\": {" + GiftJson(9) + "}}}"));
    EXPECT_EQ(Mgr().readyGift.size(), 2u) << "a ready gift is not entered again";
    Mgr().RemoveGift(Mgr().GetFirstData());
    EXPECT_EQ(Mgr().GetFirstData()->id, 9);
    // Goes to the front of the queue, ahead of 9, although it is added last.
    Mgr().AddGiftToFirst(Gift(8));
    EXPECT_EQ(Mgr().GetFirstData()->id, 8) << "put back at the door";
}

TEST_F(Gifts, ASenderWithoutADogSendsAStandIn) {
    Mgr().ParseMsgData(*Reply(fmt::format(R"({{"gift_data": {{"max_id": 4, "gift_data_json": {{{}, {}}}}}}})",
                                          GiftJson(3, 1, "42800201", 999999), GiftJson(4, 1, "42800201", 10002))));
    // The dogs are asked for one after the other, so two senders need a longer wait than one.
    driver.Wait(5);
    driver.Run("expect requests 1 pets 16 user_id=999999\nexpect requests 1 pets 16 user_id=10002");
    ASSERT_TRUE(Mgr().GetGiftPetData(999999));
    // Without a dog of the sender's own, a default one is stored under the sender's id, so that
    // the gift is still delivered and the queue moves on to the next sender.
    EXPECT_EQ(Mgr().GetGiftPetData(999999)->m_PetType(), 1) << "a Shiba";
    EXPECT_EQ(Mgr().readyGift.size(), 2u) << "the next sender was asked for next";
}

TEST_F(Gifts, ADogsReplyGoesOnlyToWhoAskedForItAndOnlyWhenItSucceeds) {
    const auto racer = [](int user) { return RaceMgr::i().frdPetDataDic.contains(user); };
    // The same question succeeds right after this, so the failure is used up by the first ask.
    driver.Run("sandbox fail");
    FrdMgr::i().AskPets(10001, {});
    driver.Wait(3);
    EXPECT_FALSE(racer(10001)) << "a refusal is read by nobody";

    // No gift is waiting for this user, so the dog goes to the race's table and the gifts must not
    // pick it up.
    FrdMgr::i().AskPets(10001, {});
    driver.Wait(3);
    EXPECT_TRUE(racer(10001)) << "a race's challenger";
    EXPECT_FALSE(Mgr().GetGiftPetData(10001));

    // Here a gift causes the request, and the reply has to land with the gifts alone. A different
    // sender is used, as 10001 is already in the race's table.
    Mgr().ParseMsgData(
        *Reply(R"({"gift_data": {"max_id": 3, "gift_data_json": {)" + GiftJson(3, 1, "42800201", 10002) + "}}}"));
    driver.Wait(3);
    driver.Run("expect requests 1 pets 16 user_id=10002");
    EXPECT_TRUE(Mgr().GetGiftPetData(10002)) << "a messenger";
    EXPECT_FALSE(racer(10002));
}

TEST_F(Gifts, AGiftHandedOverInTheHouseIsOpenedByItsStateAndOneOfAnUnknownItemNotAtAll) {
    // State 1 is opened on the server, state 5 is a thanks and is acknowledged by another request,
    // and state 101 sends neither while its window still opens. An unknown item gets no window at
    // all.
    const struct {
        int state;
        const char* itemId;
        int opens, thanks;
    } cases[] = {{1, "42800201", 1, 0}, {5, "42800201", 0, 1}, {101, "42800201", 0, 0}, {1, "7fffffff", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("state {} of {}", c.state, c.itemId));
        // Clears the requests of the case before, since each round counts from zero.
        driver.Run("forget");
        House::GiftHandedOver(Gift(7, c.state, c.itemId));
        driver.Wait(2);
        driver.Run(fmt::format("expect requests {} gift 4\nexpect requests {} gift 7", c.opens, c.thanks));
        // The id is a char pointer, so it is made a string first; comparing it directly would
        // compare addresses.
        EXPECT_EQ(static_cast<bool>(GiftReceiveUI::i()), std::string(c.itemId) != "7fffffff");
        // The window is reached through a static accessor, so one left open would make the next
        // case's check pass or fail for the wrong reason.
        GiftReceiveUI::RemoveUI();
        driver.Wait(0.1);
    }
}

// Against the stand-in server

TEST_F(Gifts, FlowersSentAreChargedCountedAndToldToTheWorld) {
    // The wait stands before forget, so that the requests made during that minute are not counted
    // below.
    driver.Run("sandbox set bones 20\nsandbox set bound-bones 4\nwait 61\nforget");
    auto dto = GetDto<GiftDto>();
    dto->tUserId = 10001;
    dto->itemId = "42800201";
    dto->sendWord = "Hi";
    GetLogic<GiftLogic>().SendGift(dto);
    driver.Wait(3);
    // The words go out in Base64: "Hi" becomes SGk=.
    driver.Run(
        "expect requests 1 gift 2 t_user_id=10001 item_id=42800201 content=SGk= first_use_bind_bones=0\n"
        "expect request ping_pong");
    const MoneyData& money = *UserMgr::i().MyUserData()->moneyData;
    // The roses cost 10: the 4 bound bones go and 6 of the other 20, which leaves 14 and 0.
    EXPECT_EQ(money.Bone(), 14);
    EXPECT_EQ(money.BindBone(), 0);
    // The flowers count with their price, here 10, and a first sending raises the total and the
    // week's value alike.
    EXPECT_EQ(UserMgr::i().wGiftFlowerData->allSendVal, 10);
    EXPECT_EQ(UserMgr::i().wGiftFlowerData->weekSendVal, 10);
}

TEST_F(Gifts, TheServerRefusesStrangersOfAGuardedHouseAndDirtyWords) {
    driver.Run("sandbox set bones 50\nwait 61");
    const auto send = [&](int to, const std::string& words) {
        auto dto = GetDto<GiftDto>();
        dto->tUserId = to;
        dto->itemId = "42800201";
        dto->sendWord = words;
        // Stays at -1 when no reply arrives, which differs from every code expected below.
        int retType = -1;
        // The callback writes to a local of this lambda, so the reply has to come within the wait,
        // before the variable goes out of scope.
        dto->uiCallback = [&retType](BaseDto& reply) { retType = reply.IsSuccess() ? 0 : reply.retType; };
        GetLogic<GiftLogic>().SendGift(dto);
        driver.Wait(2);
        return retType;
    };
    // The robot's kind alone changes between the two sendings, so the refusal comes from the robot
    // and not from the player's relation to the house.
    driver.Run("sandbox as 10002 guard robot 5");
    EXPECT_EQ(send(10002, "hi"), 2) << "a stranger";
    driver.Run("sandbox as 10002 guard robot 2");
    EXPECT_EQ(send(10002, "hi"), 0) << "a robot that only cares";
    // The words are refused even though the same house has just accepted a gift, and the code also
    // brings up a tip.
    EXPECT_EQ(send(10002, "you idiot"), 10007);
    driver.Run("until visible TipUI\nexpect text TipUI @DIRTY_WORD");
}

TEST_F(Gifts, AnExchangeNeedsTheCreditAndComesOnce) {
    driver.Run("sandbox set bones 30\nwait 61");
    // Shared by all the exchanges and not reset between them. The codes expected in turn, 4, 0 and
    // 3, all differ, so a value left over from an earlier call would not pass.
    int retType = -1;
    const auto exchange = [&](const std::string& itemId) {
        auto dto = GetDto<GiftDto>();
        dto->itemId = itemId;
        dto->uiCallback = [&retType](BaseDto& reply) { retType = reply.IsSuccess() ? 0 : reply.retType; };
        GetLogic<GiftLogic>().Exchange(dto);
        driver.Wait(2);
        return retType;
    };
    EXPECT_EQ(exchange("42800301"), 4) << "no credit yet";
    // Sending flowers is what earns the credit the first try lacked.
    auto dto = GetDto<GiftDto>();
    dto->tUserId = 10001;
    dto->itemId = "42800201";
    GetLogic<GiftLogic>().SendGift(dto);
    driver.Wait(2);
    EXPECT_EQ(exchange("42800301"), 0);
    EXPECT_FALSE(BagMgr::i().GetDataListByItemId("42800301").empty());
    EXPECT_TRUE(UserMgr::i().wGiftFlowerData->HasReced("42800301"));
    // A shortened id must not match, so the received ids are compared whole and not searched as
    // text.
    EXPECT_FALSE(UserMgr::i().wGiftFlowerData->HasReced("4280030"));
    EXPECT_EQ(exchange("42800301"), 3) << "once only";
}

}  // namespace
}  // namespace tamsel

namespace tamsel {
namespace {

// The windows

class GiftWindows : public Gifts {
protected:
    // The robot's end is counted from the server's clock, so a negative number of hours gives a
    // robot that has already run out.
    static Ptr<UserData> Stranger(GuardRobotType robot, int hoursLeft) {
        auto user = New<UserData>();
        user->userId = 10005;
        user->m_NickName = "Ivy";
        user->guardRobotType = robot;
        user->guardRobotEndTime = BaseData::nowServerDateTime.AddHours(hoursLeft);
        return user;
    }
};

TEST_F(GiftWindows, AGuardRobotThatForbidsMessagesKeepsTheWindowShutToStrangers) {
    GiftUI::Open(GiftType::HOME, Stranger(GuardRobotType::Forbit_LevMsg, 2));
    // The tip is closed before the second try, so that it cannot cover the window.
    driver.Run("until visible TipUI\nexpect text TipUI @TIPS_FOR_CANNOT_LEAVE_MSG\ntap TipUI/btnOK");
    EXPECT_FALSE(GiftUI::i());
    // The same robot kind, but its time ended two hours ago, so it no longer holds the window
    // shut.
    GiftUI::Open(GiftType::HOME, Stranger(GuardRobotType::Forbit_LevMsg, -2));
    driver.Run("until visible GiftUI");
    EXPECT_EQ(GiftUI::tUserData->userId, 10005) << "a robot that has run down";
}

TEST_F(GiftWindows, TheRowsKindNotTheTabDecidesBetweenExchangeAndSend) {
    driver.Run("wait 61\nforget");
    GiftUI::Open(GiftType::HOME, Stranger(GuardRobotType::None, 0));
    // The row is picked under the exchange tab, and then only the tab changes. No new row is
    // chosen, so the send button still acts on the exchange row.
    driver.Run(
        "until visible GiftUI\ntap GiftUI/tabExchange\ntap GiftUI/GiftItem\ntap GiftUI/tabGift\ntap GiftUI/btnSend");
    // The missing credit is noticed in the client, before any request goes out; the counts at the
    // end show that.
    driver.Run("until visible TipUI\nexpect text TipUI @JIFEN_NOT_RECEIVED\ntap TipUI/btnOK");
    EXPECT_TRUE(GiftUI::i()->IsSending()) << "a refusal here keeps the window sending";
    // The sending flag is still set, so a second tap is stopped by it and does not reach the
    // credit check again.
    driver.Run("tap GiftUI/btnSend\nuntil visible TipUI\nexpect text TipUI @IS_SENDING\ntap TipUI/btnOK");
    // Choosing a row clears the flag, even when it is the same kind of row as before.
    driver.Run("tap GiftUI/GiftItem\nexpect requests 0 gift 2\nexpect requests 0 gift 8");
    EXPECT_FALSE(GiftUI::i()->IsSending()) << "until another row is chosen";
}

TEST_F(GiftWindows, TheCheckBoxKeepsItsChoiceAndSwallowsItsFirstChange) {
    // With nothing stored the box starts ticked, so a value from an earlier run has to go first.
    engine::Device::Prefs().Remove(GiftUI::USE_BIND_BONES_FIRST);
    GiftUI::Open(GiftType::HOME, Stranger(GuardRobotType::None, 0));
    driver.Run("until visible GiftUI\nexpect value GiftUI/toggleBindBones 1\ntap GiftUI/toggleBindBones");
    // The stored number runs opposite to the box: after it is unticked, 1 is kept, and the window
    // opened next shows it empty.
    EXPECT_EQ(engine::Device::Prefs().GetInt(GiftUI::USE_BIND_BONES_FIRST), 1);
    EXPECT_FALSE(GiftMgr::isUsedBindBonesFirst);
    driver.Run("tap GiftUI/btnClose");
    GiftUI::Open(GiftType::HOME, Stranger(GuardRobotType::None, 0));
    driver.Run("until visible GiftUI\nexpect value GiftUI/toggleBindBones 0");
    // The flag is static and the preference is stored on the device, so both outlive the window
    // and are put back here.
    GiftMgr::isUsedBindBonesFirst = true;
    engine::Device::Prefs().Remove(GiftUI::USE_BIND_BONES_FIRST);
}

TEST_F(GiftWindows, ARefusedThanksCanBeTriedAgain) {
    // The test holds the gift itself, so it can read the state that the window works on.
    const Ptr<GiftData> gift = Gift(3);
    GiftReceiveUI::OpenUI(gift);
    // The refusal is set up before the thanks is sent, as it has to meet that request.
    driver.Run("until visible GiftReceiveUI\nsandbox refuse 10004\ntap GiftReceiveUI/btnThksBack");
    driver.Run("fill GiftReceiveUI/input Thanks\ntap \"GiftReceiveUI/thksBackedDialog/=Thanks\"\nwait 2");
    // A refusal leaves the gift as it was received, not marked as thanked, and so the button stays
    // for another try.
    EXPECT_EQ(gift->state, GiftConst::STATE_SEND);
    driver.Run("expect visible GiftReceiveUI/btnThksBack");
}

}  // namespace
}  // namespace tamsel
