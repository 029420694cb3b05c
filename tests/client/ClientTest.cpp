/*
 * Runs one or more clients against a sandbox server in the same process, joined by real sockets
 * but stepped by a virtual clock. The constructor fixes the date, starts the server, points the
 * shared settings at it and only then makes the first client. Run then moves frames and pumps,
 * waiting in real time for transfers to settle, and call-backs leave their notes in `heard` for
 * the test to take. The destructor ends the clients first, then looks for errors on both sides and
 * closes the rest.
 */
#include "tests/client/ClientTest.h"

#include "client/http/HTTPClientManager.h"
#include "common/TsCfgMgr.h"
#include "engine/core/Background.h"
#include "engine/device/Device.h"
#include "engine/resource/Resources.h"
#include "sandbox/Module.h"

namespace tamsel {
namespace {

constexpr int FramesPerPump = 5;
/// The real time that a transfer or a worker may take on a busy machine before the test gives up on it.
constexpr auto Patience = std::chrono::seconds(120);
// In milliseconds. A fixed start makes everything that depends on the date repeat from run to run.
constexpr std::int64_t StartDateMs = 1'780'000'000'000;

// Adds nothing to the base action; it only gives a module an entry in the action manager.
class SilentAction final : public AbstractBaseAction {};

// Adds commands that only the tests need: the echo over both wires, where the room's one also goes
// to the others, and `serve`, which stores bytes as a file for download.
void AddTestCommands(sandbox::Registry& add) {
    const auto echo = [](sandbox::Request& r) { r.reply["word"] = r.Text("word"); };
    add.OpenCommand("echo", 1, echo);
    add.Command("echo", 2, echo);
    add.RoomCommand("echo", 1, [echo](sandbox::Request& r) {
        echo(r);
        r.EchoToOthers();
    });
    add.Control("serve", "path bytes",
                [](sandbox::Request& r) { r.SaveFile(r.Text("path"), *r.Sent().Field("bytes")); });
}

}  // namespace

void TestHost::Init(TsCfgData&) {
    // Ends with a slash because paths are appended to it as they are.
    rwPath = (Device::DataFolder() / "game/").string();
}

Ptr<JSONObject> EchoDto::GetSendJSONObject() {
    const Ptr<JSONObject> json = Request({{"word", word}});
    // With 0, the default, the field is left out of the request altogether.
    if (totalTries > 0) json->JustAdd(BaseConst::TRY_TOTAL_CNT, totalTries);
    return json;
}

ClientTest::ClientTest() {
    // Must come before the server is made, since the server's clock reads this date, turned from
    // milliseconds into seconds.
    Time::UseVirtualDate(StartDateMs);
    server = std::make_unique<sandbox::Sandbox>(sandbox::Options{.data = Device::DataFolder() / "server",
                                                                 .resources = Resources::BuiltFolder(),
                                                                 .seed = 1,
                                                                 .clock = [] { return Time::DateMs() / 1000.0; },
                                                                 .extend = AddTestCommands});
    // The settings are shared by the whole process, so they are reset to their defaults before
    // anything is filled in; values of an earlier test would otherwise stay.
    TsCfgData& cfg = TsCfgMgr::i().tsCfgData = {};
    cfg.handShakeServer = cfg.httpServer = cfg.downServer = server->Url();
    cfg.gameId = 1;
    cfg.strVer = "2.3.1";
    cfg.intVer = 231;
    client = AddClient();
}

ClientTest::~ClientTest() {
    // The clients go while the server still runs, so that errors from their leaving are caught by
    // the two checks below. The server must still exist for the first of these.
    clients.clear();
    EXPECT_EQ(server->TakeErrors(), Lines());
    EXPECT_EQ(TakeCaughtErrors(), Lines());
    server.reset();
    Background::Abandon();
    Resources::Reset();
    Device::Close();
}

TsClient& ClientTest::AddClient() {
    // The clients are held by pointer, so this reference stays good when the list grows, until
    // `clients` is cleared.
    TsClient& added = *clients.emplace_back(std::make_unique<TsClient>(std::make_unique<TestHost>()));
    added.Init(TsCfgMgr::i().tsCfgData);
    for (const char* module : {"echo", "pay", "login", "ping_pong"}) added.actionMgr.AddAction<SilentAction>(module);
    return added;
}

void ClientTest::Run(double seconds) {
    // Rounds to whole frames: a time below half a step runs none at all.
    for (long frames = std::lround(seconds / Time::Step); frames > 0; --frames) {
        // Without this wait the virtual clock would run ahead of the real sockets and requests
        // would time out at random. Replies that the server holds back on purpose do not count as
        // work, or a delay could never pass. On failure the assertion leaves Run early, which
        // RunUntil notices by the fatal failure.
        ASSERT_TRUE(Background::WaitUntilIdle(Patience, [&] { return server->HeldReplies(); }));
        engine.Step();
        if (Time::Frame() % FramesPerPump != 0) continue;
        for (const auto& pumped : clients) pumped->Pump();
    }
}

// The condition is looked at before the first frame and again after each one, so something already
// true costs no time.
double ClientTest::RunUntil(const std::function<bool()>& condition, double limit) {
    const double start = Time::Real();
    while (!condition() && Time::Real() - start < limit && !HasFatalFailure()) Run(Time::Step);
    EXPECT_TRUE(condition()) << "not within " << limit << " s";
    return Time::Real() - start;
}

std::string ClientTest::Control(const std::string& line) {
    return server->Control(text::Split(line, ' '));
}

ClientTest::Account ClientTest::NewAccount() {
    const JsonTable made = JSONObject::Parse(Control("account"))->Recd();
    return {made.Int("user_id"), made.Int("login_rand")};
}

ClientTest::Account ClientTest::EnterGame() {
    const Account account = NewAccount();
    client->httpManager->SetCookieVal(CookieConst::USER_ID, std::to_string(account.id));
    client->httpManager->SetCookieVal(CookieConst::LOGIN_RAND, std::to_string(account.loginRand));
    client->isEnterGame = true;
    return account;
}

void ClientTest::Serve(const std::string& path, const std::string& bytes) {
    // Hands over the parts separately. The Control that takes a line splits it at spaces, which
    // would tear file contents apart.
    server->Control({"serve", path, bytes});
}

std::vector<sandbox::LoggedRequest> ClientTest::Requests(std::string_view module) const {
    std::vector<sandbox::LoggedRequest> requests = server->Requests();
    std::erase_if(requests, [&](const auto& request) { return request.module != module; });
    return requests;
}

Ptr<EchoDto> ClientTest::Echo(const std::string& module) {
    const auto dto = client->GetDto<EchoDto>();
    dto->msg = module;
    dto->cmd = "1";
    // Holds on to the fixture, so the reply must not arrive after the test has ended.
    dto->uiCallback = [this](BaseDto& reply) { heard.push_back("ui " + reply.Recd().Text(BaseConst::RET_VAL)); };
    return dto;
}

}  // namespace tamsel
