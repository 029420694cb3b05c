/*
 * Plays login and payment on one sales channel after another, checking both halves of each
 * exchange: what the game asks of the native layer and what it then sends to the server. A login
 * test starts the game on a channel, waits for the native call, posts an answer in the kit's place
 * and looks for the resulting request. The payment tests share one game that is already entered
 * and switch the channel underneath it before buying. Sandbox answers and refusals are set up
 * before the step that triggers the request, because the request may go out at once. The recorded
 * native calls and the driver's request log are the state that the expectations read.
 */
#include <fstream>

#include "account/pay/PayProtocol.h"
#include "account/platform/PlatformMgr.h"
#include "common/FileMgr.h"
#include "common/JSONObject.h"
#include "game/GlobalParameters.h"
#include "game/start/Global.h"
#include "tests/start/GameTest.h"
#include "world/platform/IPlatform.h"
#include "world/platform/NativeDto.h"

namespace tamsel {
namespace {

// One channel's login: the native method it calls, whether the player must tap the login button
// first, and the user name and password expected in the server request.
struct LoginCase {
    const char* channel;
    const char* method;
    bool needsTap;
    const char *userName, *pwd;

    // GoogleTest finds this by argument-dependent lookup, so a failing case is reported by its
    // channel.
    friend void PrintTo(const LoginCase& login, std::ostream* out) { *out << login.channel; }
};

class ChannelLogin : public GameTest, public testing::WithParamInterface<LoginCase> {};

TEST_P(ChannelLogin, TurnsTheAnswerIntoAnAccount) {
    const LoginCase& expected = GetParam();
    StartOn(expected.channel);
    if (expected.needsTap) driver.Run("until touchable btnPlatLogin\ntap btnPlatLogin");
    ASSERT_TRUE(WaitForCall(expected.method));
    // The kit has been called but has not answered, so nothing may have gone to the server yet.
    driver.Run("expect no request login");

    // Each value is different, so the request shows which fields a channel picks. Channel 2000,
    // for instance, must send O as the name and "K F" as the password, built from openid, openkey
    // and pf.
    Answer(expected.method, {{"token", "T"},
                             {"plat_id", "P"},
                             {"user_name", "Bo"},
                             {"sign", "S"},
                             {"openid", "O"},
                             {"openkey", "K"},
                             {"pf", "F"},
                             {"api_key", "A"},
                             {"cm_flag", "n"},
                             {"openCM", "1"}});
    // The quotes hold the pwd pair together when the password contains a space, as in "K F".
    driver.Run(fmt::format("expect request login 1 user_name={} \"pwd={}\"", expected.userName, expected.pwd));
    driver.Run("expect hidden btnPlatLogin");
    EXPECT_FALSE(GlobalParameters::cmFlag);
}

INSTANTIATE_TEST_SUITE_P(
    All, ChannelLogin,
    testing::Values(LoginCase{"700", "login", true, "T", "T"}, LoginCase{"800", "login", true, "P", "T"},
                    LoginCase{"900", "login", false, "P", "Qm8=_T_S"}, LoginCase{"1600", "login", true, "P", "T"},
                    LoginCase{"2100", "login", false, "P", "T"}, LoginCase{"2300", "login", true, "T", "T"},
                    LoginCase{"2000", "getToken", false, "O", "K F"},
                    LoginCase{"2301", "getToken", false, "A,,,n,,S", "A,,,n,,S"}));

// An answer without a token must lead to a second native login call and not to a login request.
// The escape key goes to the kit's own exit, so the game shows no tip of its own.
TEST_F(GameTest, OppoAsksAgainWithoutATokenAndHasItsOwnExit) {
    StartOn("2100");
    ASSERT_TRUE(WaitForCall("login"));
    Answer("login");
    EXPECT_EQ(native->CallsOf("login").size(), 2u);
    driver.Run("key escape\nexpect no request login\nexpect hidden TipUI");
    EXPECT_EQ(native->CallsOf("platExit").size(), 1u);
}

TEST_F(GameTest, ASwitchInsideTheKitRestartsWithTheNewToken) {
    StartOn("700");
    // What was recorded up to here is dropped, so the login and handshake expected below belong to
    // the restart.
    driver.Run("until touchable btnPlatLogin\nforget");
    Answer("switchAccount", {{"token", "other"}});
    driver.Run("until request login 1 user_name=other pwd=other\nexpect request handshake");
    EXPECT_EQ(native->CallsOf("logout").size(), 1u);
}

// Answer lets 0.1 seconds pass, so the first look comes after 4.6 seconds, before the five are up,
// and the second after 5.6.
TEST_F(GameTest, TheGameCentreOpensOnceFiveSecondsAfterTheKitsLogin) {
    for (const char* channel : {"900", "2300"}) {
        StartOn(channel);
        if (std::string_view(channel) == "2300") driver.Run("until touchable btnPlatLogin\ntap btnPlatLogin");
        ASSERT_TRUE(WaitForCall("login"));
        Answer("login", {{"token", "T"}, {"plat_id", "P"}});
        driver.Wait(4.5);
        EXPECT_TRUE(native->CallsOf("showGameCenter").empty()) << channel;
        driver.Wait(1);
        EXPECT_EQ(native->CallsOf("showGameCenter").size(), 1u) << channel;
        driver.Quit();
        // Both rounds share one native layer. With the first round's calls left in, WaitForCall
        // would succeed at once on the old login and showGameCenter would be counted twice.
        native->calls.clear();
    }
}

TEST_F(GameTest, AChannelWithoutAnAdapterIsRefusedAtStart) {
    const drive::ScratchFolder overlay;
    std::filesystem::create_directories(overlay.path / "xml/lan/cn");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before Start reads it. The folders must exist already, as a stream creates none.
    std::ofstream(overlay.path / "xml/lan/cn/cfg.xml") << "<Config><plat_code val='501'/></Config>";
    driver.setup.launch.overlays = {overlay.path};
    EXPECT_THROW(driver.Start(), Error);
}

// Two calls of getPhoto are open when the first answer comes. It reaches the second callback
// alone, which adds "second" and "!", and the later "?" finds no callback left.
TEST_F(GameTest, OnlyTheLatestCallOfAMethodIsAnswered) {
    StartOn("505");
    driver.Wait(1);
    std::string heard;
    for (const char* path : {"first", "second"}) {
        const auto dto = New<NativeDto>();
        dto->filePath = path;
        dto->uiCallback = [&](BaseDto& answer) {
            heard += answer.Sent().Text("file_path") + answer.Recd().Text("param");
        };
        TsPlat::CallNativeJSON("getPhoto", dto);
    }
    Answer("getPhoto", {{"param", "!"}});
    Answer("getPhoto", {{"param", "?"}});
    EXPECT_EQ(heard, "second!");

    TsPlat::CallNativeJSON("submitInfo");
    EXPECT_FALSE(native->calls.back().Has("level"));  // there is no player yet
}

/// A player who is in the game already, and then buys on another channel.
class Purchase : public GameTest {
protected:
    // The game is entered on the first purchase and kept for later ones, so a test can buy on
    // several channels in a row. The channel is written straight into the loaded configuration,
    // which spares a restart.
    void Buy(const char* channel, float price = 5.2f) {
        if (!driver.HasStarted()) EnterGame();
        NativeToolkit::Init(native);
        TsCfgMgr::i().tsCfgData.strPlatCode = channel;
        TsPlat::GetCurrentPlatform().DoPay({.productId = "a_b_c_d_tel_0",
                                            .itemId = "i",
                                            .itemPrice = price,
                                            .userid = "7",
                                            .count = 1,
                                            .isCash = true});
    }
    // At least one native call must have been recorded, since back() on an empty vector is
    // undefined.
    JsonTable LastCall() const { return native->calls.back(); }
};

TEST_F(Purchase, GooglePlayLeavesTheVerdictToTheServer) {
    Buy("505");
    EXPECT_EQ(LastCall().Text("pay_type"), "8");
    // The server's answer is set before the kit's answer arrives, because that answer is what
    // sends pay 4. The client shows no tip of its own.
    driver.Run("sandbox answer 1 pay 4");
    Answer("pay", {{"signature", "sig"}, {"signed_data", "order"}});
    driver.Run("expect request pay 4 signature=sig signed_data=order\nexpect hidden TipUI");
}

TEST_F(Purchase, SuccessIsShownOnlyIfNoFailureIsReported) {
    for (const char* paid : {"false", "true"}) {
        Buy("400");
        Answer("payChoose", {{"choose", 0}});
        EXPECT_EQ(LastCall().Text("pay_type"), "1");
        // In the second round this also proves that the "false" answered in the first one raised
        // no success tip.
        driver.Run("expect hidden TipUI");
        Answer("pay", {{"pay_success", paid}});
    }
    driver.Run("expect text TipUI @PAY_SUCCESS\nsandbox answer 0 pay 1\ntap TipUI/btnOK\nexpect requests 1 pay 1");
    driver.Run("expect hidden TipUI");
}

// The product id splits at its underscores into a, b, c, d, tel and 0. Choice 5 is refused with a
// tip, while choice 4 sends tel as the product.
TEST_F(Purchase, ATextMessageNeedsItsCarriersCode) {
    Buy("400");
    Answer("payChoose", {{"choose", 5}});
    driver.Run("expect text TipUI @NOT_ALLLOW_SMS_UNICOM\ntap TipUI/btnOK\nsandbox answer 0 pay 1");
    Buy("400");
    Answer("payChoose", {{"choose", 4}});
    EXPECT_EQ(LastCall().Text("product_id"), "tel");
    Answer("pay");
    // The server is told with a delay: more than three seconds after the kit's answer there is
    // still no pay 1, and then it comes.
    driver.Run("wait 3\nexpect no request pay 1\nexpect request pay 1");
}

// The same kind of price is written three ways: 5.2 becomes "6" on 2100, rounded up; 2.5 becomes
// 25 on 2000, in tenths between the item and the count; 6 becomes 600 on 2300, in hundredths.
TEST_F(Purchase, PricesTakeEachChannelsForm) {
    Buy("2100");
    EXPECT_EQ(LastCall().Text("price"), "6");
    driver.Run("sandbox answer 1 pay 8\nsandbox answer 1 pay 16");
    Buy("2000", 2.5f);
    driver.Run("expect request pay 8 req_type=5 payitem=i*25*1");
    Buy("2300", 6);
    driver.Run("expect request pay 16 total_price=600 ext_info=7_i\nwait 1");
    // Thirty-six characters is the length of a UUID written with its hyphens.
    EXPECT_EQ(LastCall().Text("order_id").size(), 36u);
}

/// A reply of the server, as its Action hands it to the adapter.
BaseDto Reply(const char* msg, const char* cmd, std::string_view sent, std::string_view received) {
    BaseDto reply;
    reply.msg = msg;
    reply.cmd = cmd;
    reply.resposeJSON = JSONObject::ParseSend(sent, true);
    for (const auto& [key, value] : JSONObject::Parse(received)->Recd().Entries())
        reply.resposeJSON->AddRecv(key, value);
    return reply;
}

// Both replies carry cmd 1 and differ in msg and data. The id M from the login must survive the
// credit, which has no login_data, and appear in the purchase made afterwards.
TEST_F(Purchase, QihooLearnsItsIdFromTheLoginReplyAndNotFromACredit) {
    Buy("505");
    IPlatform& qihoo = PlatformMgr::GetInstance().Get<IPlatform>("700");
    BaseDto login = Reply("login", "1", "{}", R"({"login_data":{"plat_miei":"M"}})");
    qihoo.DoProcessServer(login);
    BaseDto credit = Reply("pay", "1", "{}", R"({"user_data":{}})");
    qihoo.DoProcessServer(credit);
    Buy("700");
    EXPECT_EQ(LastCall().Text("plat_id"), "M");
}

TEST_F(Purchase, WebQQBuysWithTheServersTokenAndConfirmsFiveSecondsLater) {
    // Entered by hand, because the sandbox answer must be set before Buy sends its request.
    EnterGame();
    driver.Run("sandbox answer 1 pay 8");
    Buy("2000");
    BaseDto token = Reply("pay", "8", R"({"req_type":"5"})", R"({"pay_data":{"url_params":"u=1"}})");
    TsPlat::GetCurrentPlatform().DoProcessServer(token);
    EXPECT_EQ(LastCall().Text("method"), "buy");
    EXPECT_EQ(LastCall().Text("pay_type"), "7");
    EXPECT_EQ(LastCall().Text("pay_url"), "u=1");

    driver.Run("wait 1\nforget\nsandbox answer 0 pay 8");
    // The kit's answer brings a delay notice first; the confirming request, with req_type 2,
    // follows later.
    Answer("buy", {{"pay_type", "7"}});
    driver.Run("expect text TipUI @PAY_SUCCESS_DELAY_NOTICE\nexpect no request pay 8");
    driver.Run("until request pay 8 req_type=2");
}

TEST_F(Purchase, ACardTradeIsOpenedPaidAndClosed) {
    EnterGame();
    driver.Run("sandbox answer 0 pay 13\nsandbox answer 0 pay 14\nsandbox answer 0 pay 1");
    Buy("2500");
    ASSERT_TRUE(WaitForCall("MyCardSDK.StartPayment"));
    // The result arrives through Global here and not through Answer, and it sets off the two
    // requests that follow pay 13.
    Global::i()->PayCompleted(R"({"ReturnCode":"1","PayResult":"3"})");
    driver.Run("expect order \"pay 13\" \"pay 14\" \"pay 1\"");
}

TEST_F(Purchase, AReceiptIsKeptUntilTheServerHasJudgedIt) {
    // Reads the stored list afresh at each call, so it can be compared before and after the
    // restart.
    const auto stored = [] { return FileMgr::i().GetVal<JsonTable>("pay_ios", "pay_data").List("pay_data").Count(); };
    Buy("205");
    driver.Run("sandbox refuse 2 pay 2");
    Answer("pay", {{"content", "receipt"}});
    driver.Run("expect request pay 2 content=cmVjZWlwdA==\nwait 1\nforget\nsandbox refuse 1 pay 2");
    EXPECT_EQ(stored(), 1);

    // The restarted game must send the receipt again from storage, and drop it once the server has
    // replied.
    Global::i()->GC();
    driver.Run("include parts/enter.drive\nuntil request pay 2 content=cmVjZWlwdA==\nwait 1");
    EXPECT_EQ(stored(), 0);
}

}  // namespace
}  // namespace tamsel
