/*
 * Follows HTTP requests from SendHTTP to their call-backs, through retries, timeouts, refusals and
 * a logout. A test first tells the server how to behave, then sends, lets the client run, and
 * compares the lines in heard and the requests the server logged. A line such as "ui 0" comes from
 * the call-back of an Echo request and ends in the result: 0 is success, and 2 is what the client
 * reports itself when it got no usable answer. Reachability, BaseData and AwaitedOutcomes are
 * reached through static calls, not through the client.
 */
#include "client/AwaitedOutcomes.h"
#include "client/BaseData.h"
#include "client/http/HTTPClientManager.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "tests/client/ClientTest.h"

namespace tamsel {
namespace {

using enum TsEventType;
using sandbox::Fault;
using sandbox::WireForm;

class RequestTest : public ClientTest {
protected:
    /// Sends a request and waits for its call-back; returns the time that took.
    double Exchange(const Ptr<BaseDto>& dto, double limit = 10) {
        // Both records are emptied first, so that heard and Requests tell of this exchange alone.
        heard.clear();
        server->ClearRequests();
        client->SendHTTP(dto);
        return RunUntil([&] { return !heard.empty(); }, limit);
    }
};

/// Counts how often it is kept and given back. An awaitable one stands for the purse's and the bag's.
struct CountedPrepaid final : Prepaid {
    explicit CountedPrepaid(bool awaits = false) : awaits(awaits) {}
    bool AwaitsOutcome() const override { return awaits; }
    void Kept(const BaseDto&) override { ++kept; }
    void GiveBack(const BaseDto&) override { ++givenBack; }
    bool awaits;
    int kept = 0, givenBack = 0;
};

class RaisingAction final : public AbstractBaseAction {
    void DoSuccess(BaseDto& dto) override {
        // Raised before the parameter below is set. A listener therefore sees the parameter only
        // if the event is held back until the action has ended.
        Client().DispatchEvent<PAY_SUCCESS>(dto.Shared());
        dto.uiCallbackParam = std::string("handled");
    }
};

TEST_F(RequestTest, AnActionEndsBeforeItsEventsAndThoseComeBeforeTheCallBacksOneToAPump) {
    std::vector<std::int64_t> frames;
    // Makes a call-back that records its name and frame and checks that the action has already
    // finished.
    const auto note = [&](std::string name) {
        return [&, name](BaseDto& dto) {
            EXPECT_TRUE(dto.uiCallbackParam.has_value());
            heard.push_back(name);
            frames.push_back(Time::Frame());
        };
    };
    client->actionMgr.AddAction<RaisingAction>("echo");
    client->actionMgr.doProcessEnd = note("end");
    client->AddEventListener<PAY_SUCCESS>([&](const Ptr<BaseDto>& dto) { note("event")(*dto); });
    const auto dto = Echo();
    dto->word = "a&b=c d+狗%";
    dto->netResponseCallback = note("net");
    dto->uiCallback = note("ui");
    client->SendHTTP(dto);
    Run(2);

    ASSERT_EQ(heard, (Lines{"event", "net", "ui", "end"}));
    // Four calls leave three gaps, so 15 frames come to five for a gap. Calls made in the same
    // pump would share a frame.
    EXPECT_EQ(frames.back() - frames.front(), 15);
    EXPECT_EQ(dto->Recd().Text("word"), dto->word);
    EXPECT_EQ(BaseData::nowServerTime, dto->Recd().Text("now_server_time"));

    const sandbox::LoggedRequest sent = Requests("echo").at(0);
    EXPECT_EQ(sent.form, WireForm::UrlEncoded);
    EXPECT_EQ(sent.fields,
              (sandbox::Fields{
                  {"msg", "echo"}, {"cmd", "1"}, {"word", dto->word}, {"req_id", std::to_string(dto->RequestId())}}));
    // No handshake or login went before, so there is nothing to put in a cookie.
    EXPECT_TRUE(sent.cookies.empty());
}

TEST_F(RequestTest, RequestsLeaveInTheOrderOfTheirIdsTwiceASecond) {
    const auto older = Echo(), newer = Echo();
    older->word = "older";
    // The id is drawn at the first call. Asking here gives this request the lower id although it
    // is sent second.
    older->RequestId();
    client->SendHTTP(newer);
    client->SendHTTP(older);
    RunUntil([&] { return Requests("echo").size() == 1; });
    // Half a second lies between two sends; the tolerance allows for the length of a frame.
    EXPECT_NEAR(RunUntil([&] { return Requests("echo").size() == 2; }), 0.5, 0.03);
    EXPECT_EQ(Requests("echo").at(0).Field("word"), "older");
}

TEST_F(RequestTest, WithoutANetworkTheAnswerComesAtOnceAndItsCallBackMayArmItselfAgain) {
    Device::SetNetworkReachability(Reachability::NotReachable);
    HTTPClientManager::CheckNetSettings();
    const auto dto = Echo();
    const ParamDtoDelegate note = dto->uiCallback;
    // The call-back replaces itself while it runs, so the client must not run it from the field,
    // nor clear the field afterwards.
    dto->uiCallback = [&](BaseDto& reply) {
        note(reply);
        reply.uiCallback = note;
    };
    client->SendHTTP(dto);
    // Nothing has run since SendHTTP, so the answer was given inside that call.
    EXPECT_EQ(heard, Lines{"ui 2"});
    EXPECT_TRUE(dto->IsNative());

    Device::SetNetworkReachability(Reachability::ViaLocalNetwork);
    // The same request goes out again, and its line shows that the call-back set during the first
    // answer is still there.
    Exchange(dto);
    EXPECT_EQ(heard, Lines{"ui 0"});
}

TEST_F(RequestTest, SpoiledRepliesAreAnsweredAndSettledExactlyOnce) {
    using enum Fault::Kind;
    const struct {
        const char* name;
        // Outside the game a broken transfer is repeated, up to six sends in all. In the game an
        // echo goes out once, while a payment is still repeated.
        bool inGame;
        const char* module;
        Fault fault;
        // Counts for a 502 answer: with 2, the request is sent twice and succeeds. It does not
        // make a cut-off echo in the game go out again, even with 5.
        int totalTries;
        // Every send counts, the first included: two cut-offs and a success make 3.
        size_t sends;
        const char* result;
        bool awaits = false;  ///< It left and got no answer, so the server may have carried it out.
    } cases[] = {
        {"refused", true, "echo", {.kind = Fail, .code = 7}, 0, 1, "ui 1"},
        {"unknown result", true, "echo", {.kind = Answer, .code = 5}, 0, 1, "ui 5"},
        {"garbled", true, "echo", {.kind = Garble}, 0, 1, "ui "},
        {"slow", true, "echo", {.kind = Delay, .seconds = 25}, 0, 1, "ui 0"},
        {"too slow", true, "echo", {.kind = Delay, .seconds = 34}, 0, 1, "ui 2", true},
        {"cut off in the game", true, "echo", {.kind = CutOff}, 5, 1, "ui 2", true},
        {"cut off at the start", false, "echo", {.kind = CutOff, .times = 2}, 0, 3, "ui 0"},
        {"stalled halfway", true, "echo", {.kind = Stall}, 0, 1, "ui 2", true},
        {"broken at the start", false, "echo", {.kind = Status, .code = 500, .times = 9}, 0, 6, "ui 2", true},
        {"a payment", true, "pay", {.kind = Status, .code = 500, .times = 9}, 10, 6, "ui 2", true},
        {"a login in the game", true, "login", {.kind = Status, .code = 500, .times = 9}, 0, 1, "ui 2", true},
        {"502 with tries left", true, "echo", {.kind = Answer, .code = 502}, 2, 2, "ui 0"},
        {"504 without", true, "echo", {.kind = Answer, .code = 504}, 0, 1, "ui 2", true},
    };
    // The rows share one client and one server, so each must leave nothing open for the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops faults still due from the row before, as when six sends have used up only six of
        // nine.
        Control("calm");
        server->Inject(c.fault);
        client->isEnterGame = c.inGame;
        const auto dto = Echo(c.module);
        dto->totalTries = c.totalTries;
        int ends = 0;
        dto->netResponseCallback = [&](BaseDto&) { ++ends; };
        // The two differ only in whether they wait for an unknown outcome, so each row shows both
        // ways of settling.
        const auto taken = New<CountedPrepaid>(true), other = New<CountedPrepaid>();
        dto->Prepay(taken);
        dto->Prepay(other);
        Exchange(dto, 130);
        // Time for a second call-back or a late reply to show itself. The answer delayed by 34
        // seconds arrives in this span, after the client has given up.
        Run(5);
        EXPECT_EQ(heard, Lines{c.result});
        EXPECT_EQ(ends, 1);
        // Nothing comes back after a success, nor yet while the outcome is open; otherwise it
        // comes back once.
        EXPECT_EQ(taken->givenBack, heard == Lines{"ui 0"} || c.awaits ? 0 : 1);
        EXPECT_EQ(other->givenBack, heard == Lines{"ui 0"} ? 0 : 1) << "what is not money or items comes back at once";
        EXPECT_EQ(Requests(c.module).size(), c.sends);
        // A refusal reaches the call-back as result 1, and the server's own code, here 7, is kept
        // in retType.
        EXPECT_EQ(dto->retType, c.fault.kind == Fail ? 7 : 0);
        // An answered request must be forgotten whatever its result, or a later reply could still
        // find it.
        EXPECT_FALSE(client->eventManager.GetDto(dto->RequestId()));
        EXPECT_EQ(AwaitedOutcomes::Count(), c.awaits ? 1u : 0u);
        if (!c.awaits) continue;
        // The next reply tells; a server that lists no stamps is taken to have carried out what reached it.
        Control("calm");
        Exchange(Echo());
        EXPECT_EQ(AwaitedOutcomes::Count(), 0u);
        // Kept or given back, but never both and never twice.
        EXPECT_EQ(taken->kept + taken->givenBack, 1);
        EXPECT_EQ(taken->kept, 1);
    }
}

TEST_F(RequestTest, ARequestBeyondAFullQueueIsAnsweredAsUnsent) {
    // The client does not run between these calls, so all 500 stay queued.
    for (int queued = 0; queued < 500; ++queued) client->SendHTTP(Echo());
    EXPECT_TRUE(heard.empty());
    const auto dto = Echo();
    client->SendHTTP(dto);
    // The request that finds no room is answered inside SendHTTP, without waiting for the queue to
    // empty.
    EXPECT_EQ(heard, Lines{"ui 2"});
    EXPECT_FALSE(client->eventManager.GetDto(dto->RequestId()));
}

TEST_F(RequestTest, SilenceAndAClosedPortEndAsNoNetwork) {
    EnterGame();
    Run(1);
    Control("drop");
    const double waited = Exchange(Echo(), 40);
    EXPECT_EQ(heard, Lines{"ui 2"});
    // In the game an echo is sent once, so this is the wait of a single try: 30 seconds, with some
    // room for sending and noticing.
    EXPECT_GE(waited, 30);
    EXPECT_LE(waited, 33.5);

    server->Stop();
    // A closed port refuses the connection, so the client need not wait for the timeout.
    EXPECT_LT(Exchange(Echo()), 1);
    EXPECT_EQ(heard, Lines{"ui 2"});
}

TEST_F(RequestTest, SomeResultsRaiseAnEventInsteadOfReachingTheAction) {
    EnterGame();
    Note<STOP_SERVER>("stop");
    Note<LOGIN_ANOTHER>("another");
    Note<USER_EXTENSION>("extension");
    Note<LOGOUT>("logout");
    // The order matters: 98 logs the player out and clears the user cookie, which the loop expects
    // to find before every code.
    for (const auto& [code, event] :
         {std::pair{"10000", "stop"}, {"97", "another"}, {"99", "extension"}, {"404", "extension"}, {"98", "logout"}}) {
        EXPECT_NE(client->httpManager->GetCookieVal(CookieConst::USER_ID), "");
        server->Control({"answer", code});
        client->SendHTTP(Echo());
        Run(2);
        // The event is the only line, so the request's own call-back was not run.
        EXPECT_EQ(TakeHeard(), Lines{event});
    }
    EXPECT_EQ(client->httpManager->GetCookieVal(CookieConst::USER_ID), "");
}

TEST_F(RequestTest, ALostPollOnMobileDataSwitchesToMultipartWithTheLoginAndBack) {
    Device::SetNetworkReachability(Reachability::ViaCarrier);
    HTTPClientManager::CheckNetSettings();
    const Account account = EnterGame();
    // Each lost poll switches the form of later requests: the first to multipart, the second back
    // again. The second is allowed a longer wait.
    const auto losePoll = [&](double limit) {
        Control("drop");
        Exchange(Echo("ping_pong"), limit);
        EXPECT_EQ(heard, Lines{"ui 2"});
    };
    const auto expectEcho = [&](WireForm form) {
        const auto dto = Echo();
        dto->cmd = "2";  // needs the login
        // An ampersand parts fields in the url-encoded form, and the other signs need care too.
        // The word must come back unchanged in both forms.
        dto->word = "狗 & \"cat\"";
        Exchange(dto);
        EXPECT_EQ(dto->Recd().Text("word"), dto->word);
        EXPECT_EQ(Requests("echo").at(0).form, form);
        // The user id has to travel as the first cookie in either form.
        EXPECT_EQ(Requests("echo").at(0).cookies.at(0).second, std::to_string(account.id));
    };
    losePoll(35);
    expectEcho(WireForm::Multipart);
    losePoll(52);
    expectEcho(WireForm::UrlEncoded);
}

TEST_F(RequestTest, ARequestMayNameItsOwnAddressAndMethod) {
    struct WeatherDto final : BaseDto {
        // The two fields tell the client where and how to send, in place of the server's usual
        // address.
        Ptr<JSONObject> GetSendJSONObject() override { return Request({{"http_method", "2"}, {"url", url}}); }
        std::string url;
    };
    Serve("weather.json", R"({"sky":"rain"})");
    const auto dto = GetDto<WeatherDto>();
    dto->msg = "echo";
    dto->url = server->Url() + "weather.json";
    dto->uiCallback = [&](BaseDto& reply) { heard.push_back(reply.Recd().Text("sky")); };
    Exchange(dto);
    EXPECT_EQ(heard, Lines{"rain"});
}

TEST_F(RequestTest, NothingUnderWayOutlivesALogout) {
    EnterGame();
    Control("delay 3");
    client->SendHTTP(Echo());
    Run(1);
    // The reply is due two seconds from now; the five seconds that follow would let it be heard.
    client->GC();
    Run(5);
    EXPECT_EQ(heard, Lines());

    Control("delay 3");
    const auto last = Echo();
    client->SendHTTP(last);
    Run(1);
    // Here the client itself goes while the request is under way, though the test still holds the
    // request.
    clients.clear();
    client = AddClient();
    Run(5);
    EXPECT_EQ(heard, Lines());
    // Request ids go on counting across clients, so a new client does not reuse the number of an
    // old request.
    EXPECT_EQ(Echo()->RequestId(), last->RequestId() + 1);
}

TEST_F(RequestTest, AnActionThatThrowsIsReportedAndLaterDispatchesStillRunAtOnce) {
    struct Broken final : AbstractBaseAction {
        void DoSuccess(BaseDto&) override { throw Error("broken"); }
    };
    client->actionMgr.AddAction<Broken>("echo");
    client->SendHTTP(Echo());
    Run(2);
    EXPECT_EQ(TakeCaughtErrors().size(), 1u);
    // Runs at once only if the throw did not leave the dispatcher believing that it is still busy.
    client->DispatchToMainThread([&] { heard.push_back("now"); });
    EXPECT_EQ(heard, Lines{"now"});
}

TEST_F(RequestTest, TheGamesOwnFilesFailingAReplyAreToldNotCaught) {
    struct Blocked final : AbstractBaseAction {
        void DoSuccess(BaseDto& dto) override {
            // Queued before the action throws but run after it has ended, so its trouble is told
            // second.
            Client().DispatchToMainThread([](BaseDto&) { throw FileError(FileTrouble::Full, "queued", "no room"); },
                                          dto);
            throw FileError(FileTrouble::InTheWay, "reply", "a folder");
        }
    };
    client->actionMgr.AddAction<Blocked>("echo");
    std::vector<std::string> told;
    client->eventManager.onFileTrouble = [&](const FileError& error) { told.push_back(error.File().string()); };
    client->SendHTTP(Echo());
    Run(2);
    EXPECT_EQ(told, (std::vector<std::string>{"reply", "queued"}));
    // Told trouble must not be reported a second time as a caught error.
    EXPECT_EQ(TakeCaughtErrors(), std::vector<std::string>{});

    // Without anybody to tell, they are faults like any other.
    client->eventManager.onFileTrouble = nullptr;
    client->SendHTTP(Echo());
    Run(2);
    // One from the action and one from the queued job.
    EXPECT_EQ(TakeCaughtErrors().size(), 2u);
}

}  // namespace
}  // namespace tamsel
