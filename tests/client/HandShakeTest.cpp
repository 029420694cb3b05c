/*
 * Sends handshakes to a test server and checks what they leave behind in the client, in the static
 * BaseData and in Host(), then tests BaseData's server clock by itself. The fixture turns four
 * events into words, and Shake returns those words together with "ui" in the order they came.
 * Switches set on the server before a Shake decide what its reply holds. BaseData is static, so
 * its values belong to no single client.
 */
#include "client/HandShake.h"

#include "client/BaseData.h"
#include "client/http/HTTPClientManager.h"
#include "client/resource/RootMgr.h"
#include "common/TsCfgMgr.h"
#include "tests/client/ClientTest.h"

namespace tamsel {
namespace {

using enum TsEventType;

class HandShakeTest : public ClientTest {
protected:
    HandShakeTest() {
        Note<HAND_SHAKE>("same");
        Note<VER_UPDATE>("may update");
        Note<VER_UPDATE_MUST>("must update");
        Note<HAND_SHAKE_NATIVE>("no network");
    }

    Lines Shake() {
        const auto dto = GetDto<HandShakeDto>();
        dto->uiCallback = [this](BaseDto&) { heard.push_back("ui"); };
        client->HandShake(dto);
        // The wait ends once "ui" is the newest line, so an event word can only stand before it.
        RunUntil([&] { return !heard.empty() && heard.back() == "ui"; });
        return TakeHeard();
    }
};

TEST_F(HandShakeTest, ItSetsTheCookiesTheSwitchesAndTheFolder) {
    // Read before the handshake, which appends a version folder to rwPath.
    const std::string folder = Host().rwPath;
    Control("set switch weather 2");
    Control("set switch file_folder %2FLibrary%2F");
    EXPECT_EQ(Shake(), (Lines{"same", "ui"}));

    sandbox::Fields sent = Requests("handshake").at(0).fields;
    // The last field is the request's running number, so it is taken off before the comparison.
    sent.pop_back();
    EXPECT_EQ(sent, (sandbox::Fields{{"msg", "handshake"},
                                     {"cmd", "1"},
                                     {"plat", "505"},
                                     {"miei", "my phone, 1"},
                                     {"game_id", "1"},
                                     {"ver", "231"},
                                     {"url", server->Url()}}));
    EXPECT_TRUE(BaseData::IsRaining());
    EXPECT_TRUE(BaseData::isFirstPayDouble);
    EXPECT_EQ(BaseData::iphonePayClose, 2);
    EXPECT_EQ(BaseData::parkPort, server->RoomPort());
    EXPECT_EQ(client->rootMgr->serverUpdResVer, 1);
    EXPECT_EQ(Host().rwPath, folder + "20150403/");
    EXPECT_EQ(Host().fileFolder, "/Library/");
    Shake();  // as when the player asks again while the first was slow
    // A second handshake must not append the folder again, as in 20150403/20150403/.
    EXPECT_EQ(Host().rwPath, folder + "20150403/");

    client->SendHTTP(Echo());
    Run(1);
    const sandbox::Fields cookies = Requests("echo").at(0).cookies;
    // Asserted, because the next check reads index 1.
    ASSERT_EQ(cookies.size(), 3u);
    EXPECT_EQ(cookies[1], (std::pair<std::string, std::string>("cookie_game_id", "1")));
    // The phone sends "my phone, 1" as a field, but a blank, comma or semicolon would break up a
    // cookie header.
    EXPECT_EQ(client->httpManager->GetCookieVal(CookieConst::MIEI).find_first_of(" ,;"), std::string::npos);
}

TEST_F(HandShakeTest, TheVersionsDecideTheEvent) {
    // Against the client's 2.3.1, another first number forces the update, even the lower 1.9. With
    // the same first number any other difference only offers it, so 2 counts like 2.4.
    for (const auto& [version, event] : {std::pair{"2.4", "may update"},
                                         {"2", "may update"},
                                         {"3.0", "must update"},
                                         {"1.9", "must update"},
                                         {"2.3.1", "same"}}) {
        server->Control({"set", "switch", "ver", version});
        EXPECT_EQ(Shake(), (Lines{event, "ui"})) << version;
    }
}

TEST_F(HandShakeTest, NamesFromTheServerCannotLeadOutOfTheFolder) {
    const std::string folder = Host().rwPath;
    for (const char* key : {"client_rw_path_ver", "cur_root_ver", "client_native_ver", "client_native_ver_gg"})
        server->Control({"set", "switch", key, "/../../etc"});
    // The escapes stand for ../etc, so the name has to be judged after decoding.
    Control("set switch file_folder %2E%2E%2Fetc");
    EXPECT_EQ(Shake(), (Lines{"same", "ui"}));
    // A rejected version name leaves the same folder as an ordinary handshake.
    EXPECT_EQ(Host().rwPath, folder + "20150403/");
    EXPECT_EQ(Host().fileFolder, "");
    EXPECT_EQ(RootMgr::RootNativePath(), "down/root_2.3.1.xml");
    EXPECT_EQ(BaseData::clientNativeVer + BaseData::clientNativeGGVer, "11");
}

TEST_F(HandShakeTest, FailuresReachThePlayer) {
    Control("refuse 3");
    // A refusal raises none of the four events; the call-back alone reports it.
    EXPECT_EQ(Shake(), Lines{"ui"});
    EXPECT_EQ(Host().locks, 1);

    Control("answer 0");  // a success without any data
    EXPECT_EQ(Shake(), (Lines{"no network", "ui"}));

    server->Stop();
    EXPECT_EQ(Shake(), (Lines{"no network", "ui"}));
}

TEST(BaseDataTest, TheClockSkipsTheTickAfterAReplyAndOpensTheActivities) {
    BaseData::actStartTime = "2026-02-10 00:00:00";
    BaseData::actEndTime = "2026-02-12 00:00:00";
    BaseData::SetServerTime("2026-02-01 00:00:00");
    EXPECT_FALSE(BaseData::IsShowActTime());

    // One second before the start. The unreadable time that follows leaves this one in place, and
    // the first tick is skipped, so only the second tick reaches 00:00:00, which already counts as
    // activity time.
    BaseData::SetServerTime("2026-02-09 23:59:59");
    BaseData::SetServerTime("nonsense");
    BaseData::TickServerClock();
    EXPECT_TRUE(BaseData::IsShowActTime());
    EXPECT_FALSE(BaseData::IsActTime());
    BaseData::TickServerClock();
    EXPECT_TRUE(BaseData::IsActTime());
    EXPECT_FALSE(BaseData::IsActBn());
}

}  // namespace
}  // namespace tamsel
