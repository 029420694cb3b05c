// The public notices: merged by id, the day's cache file, the world messages at the head of the system's list once
// each, a notice made from a flower sent, the bones of a publish, and the poll's system notice.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "client/BaseData.h"
#include "client/GameBridge.h"
#include "client/resource/EngineTools.h"
#include "common/Coding.h"
#include "common/FileMgr.h"
#include "common/JSONObject.h"
#include "common/TsCfgMgr.h"
#include "lang/LocalLang.h"
#include "social/Social.h"
#include "tools/drive/Driver.h"
#include "ui/TipMgr.h"
#include "world/user/MoneyData.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

// One world message as the server sends it. The content goes in as Base64, so the bars and quotes
// of a notice can't upset the JSON; the doubled braces are how fmt writes a single one.
std::string World(int id, const std::string& content) {
    return fmt::format(R"({{"id": {}, "gmt_create": "2026-01-01 10:00:00", "content": "{}"}})", id,
                       CommonUtils::Base64Encode(content));
}

// The content of a flower notice, not yet encoded as a whole: the kind, two names in Base64, a
// number, then 10001, which is read as the sender, and 20001, which is read as tUserId. A tail
// must begin with its own bar, since it is joined on as it stands.
std::string Flower(const std::string& tail = {}) {
    return "GIFT_SEND_FLOWER|" + CommonUtils::Base64Encode("Maple") + "|" + CommonUtils::Base64Encode("Robin") +
           "|99999999|10001|20001" + tail;
}

// The ids in the order the record holds them, so that comparing them checks the order as well as
// the contents.
std::vector<int> Ids(int type) {
    std::vector<int> ids;
    for (const auto& notice : PublicNoticeMgr::i().GetRecord(type).datas) ids.push_back(notice->id);
    return ids;
}

class Notices : public testing::Test {
protected:
    Notices() { driver.Run("include parts/new-player.drive"); }

    /// A reply of "gg" 1 with these notices and world messages.
    void Take(int type, const std::string& notices, const std::string& world = "[]") {
        // The reply is built by hand and given straight to the manager, so no request is sent. The
        // notices come as the inside of an object, without its braces, while the world messages
        // come as a whole array; an empty string for the notices therefore still gives a valid
        // empty object.
        auto dto = New<PublicNoticeDto>();
        dto->cmd = PublicNoticeConst::CMD_GET;
        dto->type = type;
        dto->resposeJSON = JSONObject::Parse(
            fmt::format(R"({{"gg_data": {{"type": {}, "max_id": 50, "gg_data_json": {{{}}}}}, "world_msg_data": {}}})",
                        type, notices, world));
        PublicNoticeMgr::i().ParseData(*dto);
        driver.Wait(0.5);
    }

    // Sends a notice of type 2 through the logic and returns its dto once the reply is in. The
    // check for zero bones runs before any waiting, so it holds only for a player who owns exactly
    // the price beforehand; a richer player would fail it.
    Ptr<PublicNoticeDto> Publish(const std::string& content) {
        auto dto = GetDto<PublicNoticeDto>();
        dto->type = 2;
        dto->content = content;
        bool answered = false;
        // The callback writes to a local variable, so this method has to wait for the reply before
        // it returns. It is called for a refusal as well, which is why the caller looks at the dto
        // to tell the two apart.
        dto->uiCallback = [&](BaseDto&) { answered = true; };
        GetLogic<PublicNoticeLogic>().PublishPublicNotice(dto);
        EXPECT_EQ(Bones(), 0) << "taken as it leaves";
        driver.WaitUntil([&] { return answered; }, 10);
        driver.Wait(0.5);  // the root object takes in the purse after the window
        return dto;
    }

    // Counts bound and unbound bones together: with 0 bones and 5 bound ones it gives 5.
    static int Bones() { return UserMgr::i().MyUserData()->moneyData->TotalBone(); }

    drive::Driver driver;
};

TEST_F(Notices, NoticesAreMergedByIdNewestFirst) {
    // The ids come as 4, 9, 6, so neither the order of the reply nor its reverse would pass for
    // newest first.
    Take(2, R"("4": {"id": 4, "content": "YQ=="}, "9": {"id": 9}, "6": {"id": 6})");
    // The second reply holds 6 alone. The held 9 and 4 must stay, and 6 must be replaced where it
    // stands: its content Yg== is "b" in Base64.
    Take(2, R"("6": {"id": 6, "content": "Yg=="})");
    EXPECT_EQ(Ids(2), (std::vector<int>{9, 6, 4}));
    EXPECT_EQ(PublicNoticeMgr::i().GetRecord(2).datas[1]->word, "b");
    EXPECT_EQ(PublicNoticeMgr::i().GetMaxId(2), 50);
}

TEST_F(Notices, WorldMessagesHeadTheSystemListOnceEach) {
    // World messages go before the notices whatever their ids: 7 and 8 stand before 30 and 20.
    // Message 8 is of another kind than a flower and is listed all the same.
    Take(1, R"("30": {"id": 30}, "20": {"id": 20})", "[" + World(7, Flower()) + "," + World(8, "OTHER|x") + "]");
    EXPECT_EQ(Ids(1), (std::vector<int>{7, 8, 30, 20}));
    // No notices this time, so only the head of the list can change. Of the two messages 9 is new
    // and goes before 7, while 8 is neither repeated nor moved.
    Take(1, "", "[" + World(8, "OTHER|x") + "," + World(9, "OTHER|y") + "]");
    EXPECT_EQ(Ids(1), (std::vector<int>{9, 7, 8, 30, 20})) << "8 was held already";
}

TEST_F(Notices, AFlowerSentMakesANoticeByItsSender) {
    // The two names count the fields after the kind: five in a plain Flower(), eight with the tail
    // that adds the head image, its version and the gender.
    PublicNoticeData five;
    five.ParseContent(Flower());
    ASSERT_TRUE(five.userData);
    EXPECT_EQ(five.userData->m_NickName, "Maple");
    EXPECT_EQ(five.userData->m_strHeadImg, "");
    EXPECT_EQ(five.VisitedUserId(), 0) << "not from the world: the author's id, which it lacks";
    // The same notice answers with another id once it is marked as coming from the world: before,
    // the author's id, which the content doesn't set; now the sender's 10001 out of the content.
    five.fromWorld = true;
    EXPECT_EQ(five.VisitedUserId(), 10001);
    EXPECT_EQ(five.tUserId, 20001);

    PublicNoticeData eight;
    // The image's path is URL-encoded within its field, so %2F has to come out as a slash.
    eight.ParseContent(Flower("|head%2Fmaple.png|3|2"));
    EXPECT_EQ(eight.userData->m_strHeadImg, "head/maple.png");
    EXPECT_EQ(eight.userData->m_nHeadImgVer, 3);
    EXPECT_EQ(eight.userData->m_nGender, 2);

    // One notice is of the right kind with too few fields, the other has five fields but an
    // unknown kind. Both must be left without words, so neither the kind nor the number of fields
    // is enough alone.
    PublicNoticeData shortOne, other;
    shortOne.ParseContent("GIFT_SEND_FLOWER|TWFwbGU=|Um9iaW4=");
    other.ParseContent("SOMETHING|a|b|c|d|e");
    for (const PublicNoticeData* notice : {&shortOne, &other}) {
        EXPECT_EQ(notice->word, "");
        EXPECT_EQ(notice->Content(), "") << "no author and no words: nothing";
    }
}

TEST_F(Notices, ACacheFileOfAnotherDayIsCleared) {
    PublicNoticeMgr::i().InitFiles();
    // The record as the cache file holds it, with one notice and the maximum 12. The hour is the
    // same for each day given, so the two cases below differ by their date alone.
    const auto cache = [](const std::string& day) {
        return JSONObject::Parse(fmt::format(R"({{"max_id": 12, "gmt_create": "{} 08:00:00", "type": 2,
                                                 "gg_data_json": {{"12": {{"id": 12}}}}}})",
                                             day))
            ->Recd();
    };
    const std::string key = PublicNoticeMgr::GetFileKey(2);
    FileMgr::i().AddVal(key, PublicNoticeConst::DATA, cache("2020-01-01"));
    // Asking for the record is what reads the file, finds the day to be another and clears the
    // entry. The 12 of the file must not survive as the maximum either.
    PublicNoticeRecord& stale = PublicNoticeMgr::i().GetRecord(2);
    EXPECT_TRUE(stale.datas.empty());
    EXPECT_EQ(stale.maxId, 0);
    EXPECT_FALSE(FileMgr::i().GetVal<JsonTable>(key, PublicNoticeConst::DATA)) << "cleared";

    // Lets go of the record that was loaded above, so that the next GetRecord reads the file
    // again. The reference to the stale record is not used after this.
    PublicNoticeMgr::GC();
    FileMgr::i().AddVal(key, PublicNoticeConst::DATA, cache(DateTime::Now().ToString("yyyy-MM-dd")));
    EXPECT_EQ(Ids(2), std::vector<int>{12});
    EXPECT_EQ(PublicNoticeMgr::i().GetMaxId(2), 12);
    EXPECT_TRUE(PublicNoticeMgr::i().GetRecord(1).datas.empty()) << "the system's are never read from a file";
}

TEST_F(Notices, APublishTakesFiveBonesAndARefusalGivesThemBack) {
    // The whole price is put into bound bones, so the publish below can go through only if these
    // are accepted as payment.
    driver.Run("sandbox set bones 0");
    driver.Run("sandbox set bound-bones 5");
    // The sandbox changes the purse on the server's side; the wait gives the client time to learn
    // of it, and the assertion after it makes sure that it has.
    driver.Wait(70);
    ASSERT_EQ(Bones(), 5);
    // The refusal is used up by the first publish: the same words are accepted the second time.
    // Its code is the one the player is told of with the tip DIRTY_WORD.
    driver.Run("sandbox refuse 10007");
    Ptr<PublicNoticeDto> refused = Publish("Lost ball");
    EXPECT_TRUE(refused->IsFail());
    // The purse went from 5 to 0 as the request left, which Publish checks, and is back at 5 after
    // the refusal.
    EXPECT_EQ(Bones(), 5);
    ASSERT_NE(TipMgr::i().Current(), nullptr);
    EXPECT_EQ(TipMgr::i().Current()->m_strText, LocalLang::DIRTY_WORD());

    Ptr<PublicNoticeDto> published = Publish("Lost ball");
    ASSERT_TRUE(published->IsSuccess());
    EXPECT_EQ(Bones(), 0);
    // Both publishes are counted, the refused one too. The content is "Lost ball" in Base64.
    driver.Run("expect requests 2 gg 2 type=2 content=TG9zdCBiYWxs");
    const auto& notices = PublicNoticeMgr::i().GetRecord(2).datas;
    ASSERT_FALSE(notices.empty());
    // The text that is shown puts the author's name before the words, and the new notice stands at
    // the front of the list.
    EXPECT_EQ(notices.front()->Content(), "Robin: Lost ball");
}

TEST_F(Notices, OnlyTheOfficialAccountAnnouncesAndTakesNoticesDown) {
    // The same command goes out twice, first from the player with "Hi", then from account 10000
    // with "Park day", both in Base64. Only the sender decides which one is kept.
    driver.Run("sandbox send gg 2 type=1 content=SGk=");
    driver.Run("sandbox as 10000 send gg 2 type=1 content=UGFyayBkYXk=");
    auto dto = GetDto<PublicNoticeDto>();
    dto->type = 1;
    bool answered = false;
    dto->uiCallback = [&](BaseDto&) { answered = true; };
    GetLogic<PublicNoticeLogic>().GetPublicNoticeData(dto);
    driver.WaitUntil([&] { return answered; }, 10);
    driver.Wait(0.5);
    // The words are copied out, so that their number can be compared with the list after the
    // attempt to delete.
    std::vector<std::string> words;
    for (const auto& notice : PublicNoticeMgr::i().GetRecord(1).datas) words.push_back(notice->word);
    EXPECT_NE(std::ranges::find(words, "Park day"), words.end());
    EXPECT_EQ(std::ranges::find(words, "Hi"), words.end()) << "a player's announcement was refused";

    auto del = GetDto<PublicNoticeDto>();
    del->type = 1;
    // Takes the notice at the front, which was fetched just above, so the id exists and the
    // refusal can't be for an unknown one.
    del->id = PublicNoticeMgr::i().GetRecord(1).datas.front()->id;
    bool deleted = false;
    del->uiCallback = [&](BaseDto&) { deleted = true; };
    GetLogic<PublicNoticeLogic>().DelMessage(del);
    driver.WaitUntil([&] { return deleted; }, 10);
    EXPECT_TRUE(del->IsFail()) << "a player takes no notice down";
    // The list must be as long as it was before: a notice the server keeps is not lost on the
    // client.
    EXPECT_EQ(PublicNoticeMgr::i().GetRecord(1).datas.size(), words.size());
}

TEST_F(Notices, ThePollBringsTheSystemsNewNotice) {
    driver.Wait(70);
    // A reference to the held list, not a copy, so the check after the second wait sees what the
    // next poll did to it.
    const auto& system = PublicNoticeMgr::i().GetRecord(1).datas;
    ASSERT_EQ(system.size(), 1u);
    EXPECT_EQ(system.front()->userData->userId, 10000);
    EXPECT_FALSE(system.front()->word.empty());
    driver.Wait(70);
    EXPECT_EQ(system.size(), 1u) << "brought once";
}

/// The pay page of a channel that runs the promotion has an advert in place of the bound bones, which shows the
/// promotion even to a player who asked to see it no more.
TEST_F(Notices, TheShopsAdvertShowsThePromotionThatWasTurnedAway) {
    BaseData::showAD = 1;
    BaseData::adIMGURL = "ads/street-fair.png";
    UserMgr::i().continueLoginDays = 3;
    // The mark holds the running version, and OpenUI(false) keeps to it. The tap on the advert at
    // the end has to show the promotion although the mark is still set.
    EngineTools::SetPrefsStr(ADUI::PREFS_AD_VER, TsCfgMgr::i().tsCfgData.strVer);  // "don't show again"
    ADUI::OpenUI(false);
    driver.Run("expect no visible ADUI");

    driver.Run("shop 4 0");
    driver.Run("expect hidden ShopUI/spMycard");  // not on this channel
    TsCfgMgr::i().tsCfgData.strPlatCode = "502";
    // The page was last shown under the former channel code. Going to another view and back has it
    // laid out again for the new one.
    driver.Run("shop 4 1");
    driver.Run("shop 4 0");
    driver.Run("expect visible ShopUI/spMycard");
    driver.Run("expect hidden ShopUI/goBindBone");
    driver.Run("tap ShopUI/spMycard");
    driver.Run("until within 30s visible ADUI");
}

}  // namespace
}  // namespace tamsel
