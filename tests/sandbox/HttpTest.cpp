/*
 * Runs the sandbox server behind real local sockets and checks what a client gets back, from sound
 * replies to spoilt ones. A probe command adds one gold for each run, so the gold total tells how
 * many requests were carried out, even those whose reply was lost. Requests go through the
 * engine's HttpTransfer, or through a bare socket where a test must decide when bytes are read.
 * Control lines set faults that later matching requests use up, so a fault has to be set before
 * its request starts. Delays and time-outs follow the virtual clock, which Pass moves on.
 */
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/device/Files.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "sandbox/wire/Peer.h"
#include "tests/sandbox/WireTest.h"

namespace sandbox {
namespace {

using engine::HttpRequest;
using engine::HttpTransfer;

// Registers a command with a lasting effect, the gold, and a visible answer, the echo. Together
// they tell a request that never ran from one whose reply went wrong.
void AddEarning(Registry& add) {
    add.Command("probe", 1, [](Request& r) {
        r.Me().AddGold(1);
        r.reply["echo"] = r.TextOr("text");
    });
}

/// A client of bare sockets, which reads only when told to.
class BareClient {
public:
    explicit BareClient(int port) : descriptor(socket(AF_INET, SOCK_STREAM, 0)) {
        const sockaddr_in address{.sin_family = AF_INET,
                                  .sin_port = htons(static_cast<std::uint16_t>(port)),
                                  .sin_addr = {htonl(INADDR_LOOPBACK)}};
        // Throws because GoogleTest's ASSERT macros return from the function and cannot be used in
        // a constructor.
        if (connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("no connection");
    }
    ~BareClient() { close(descriptor); }

    // Ends the connection in both directions but keeps the descriptor valid; the destructor closes
    // it.
    void HangUp() const { shutdown(descriptor, SHUT_RDWR); }

    void Send(std::string_view bytes) const {
        // A short write counts as a failure too, so this suits small requests. A failed ASSERT
        // leaves this function, not the calling test.
        ASSERT_EQ(send(descriptor, bytes.data(), bytes.size(), 0), bytes.size());
    }
    // Waits up to 20 real seconds and reads nothing, so the bytes stay unread in the kernel. A
    // time-out or an error gives false.
    bool AwaitBytes() const {
        pollfd readable{.fd = descriptor, .events = POLLIN};
        return poll(&readable, 1, 20'000) == 1;
    }
    /// All that has arrived so far.
    std::string Take() const {
        int waiting = 0;
        // Asking for the count first keeps recv from blocking when nothing has arrived.
        if (ioctl(descriptor, FIONREAD, &waiting) != 0 || waiting == 0) return "";
        std::string bytes(waiting, '\0');
        // A failed recv returns -1, which is raised to 0 so that the string becomes empty rather
        // than resized to a huge length.
        bytes.resize(std::max<ssize_t>(recv(descriptor, bytes.data(), bytes.size(), 0), 0));
        return bytes;
    }

    const int descriptor;
};

class Http : public WireTest {
protected:
    // Starting from 0 gold makes Gold() equal to the number of probes carried out.
    Http() : WireTest(AddEarning) { Control("set gold 0"); }

    // Builds the request without sending it, so a test can still change its headers, body or
    // time-out.
    HttpRequest Earn(const std::string& text = {}) {
        return Post({{"msg", "probe"}, {"cmd", "1"}, {"text", text}}, me.Cookies());
    }
    int Gold() { return Int(Control("show user")["money_data"], "game_money"); }
    Transfer Get(const std::string& path) { return Fetch({.url = server.Url() + path}); }

    // Sends a multipart form whose reply is parsed as plain JSON, without the Unpack step that the
    // URL-encoded requests need.
    Json Upload(int command, const std::string& path, const std::string& bytes) {
        engine::WebForm form;
        const Fields fields = {
            {"msg", "file"}, {"cmd", std::to_string(command)}, {"user_id", std::to_string(me.id)}, {"file_path", path}};
        for (const auto& [name, value] : fields) form.AddField(name, value);
        form.AddFile("file_key", bytes, "/voice.spx");
        return Json::parse(Fetch(HttpRequest::Post(server.Url(), form))->Bytes());
    }
};

TEST_F(Http, StartUpFindsTheRoomServerAndTheLists) {
    const Json data = Unpack(Fetch(Post({{"msg", "handshake"}, {"cmd", "1"}})))["handshake_data"];
    EXPECT_EQ(Int(data, "park_port"), server.RoomPort());
    // The version from the handshake names the root list, which in turn names the next list. The
    // query after the question mark does not change which file is found.
    const Transfer root = Get("down/root_" + Text(data, "cur_root_ver") + ".xml?v=2024051512");
    EXPECT_NE(root->Bytes().find(R"(native_relative_url="down/upd_res.xml")"), std::string::npos);
    EXPECT_TRUE(Get("down/upd_res.xml?v=1")->Succeeded());
    EXPECT_TRUE(Get("down/dynamic.xml?v=1")->Succeeded());
}

TEST_F(Http, BothFormsCarryAnyText) {
    // Holds the characters with a meaning in one form or the other: plus, ampersand, equals and
    // percent, then a line break with two dashes, which begins like a multipart delimiter.
    const std::string text = "a+b &c=%41\r\n--小狗" + std::string(20000, 'x');
    EXPECT_EQ(Text(Unpack(Fetch(Earn(text))), "echo"), text);

    // The client's own multipart: a quoted boundary, and a line break before the first delimiter.
    std::string body;
    for (const auto& [name, value] : Fields{{"msg", "probe"}, {"cmd", "1"}, {"text", text}})
        body += fmt::format("\r\n-----8d\r\nContent-Disposition: form-data; name=\"{}\"\r\n\r\n{}", name, value);
    const auto jar = engine::New<engine::CookieJar>();
    // The two login cookies come by different ways, the user id from the jar and the login number
    // from the header. The probe runs only if both reach the server.
    jar->Add("127.0.0.1", "cookie_user_id", std::to_string(me.id));
    const Transfer multipart = Fetch({.url = server.Url(),
                                      .body = body + "\r\n-----8d--\r\n",
                                      .headers = {{"Content-Type", "multipart/form-data; boundary=\"---8d\""},
                                                  {"Cookie", fmt::format("cookie_login_rand={};", me.loginRand)}},
                                      .cookies = jar});
    EXPECT_EQ(Text(Json::parse(multipart->Bytes()), "echo"), text);

    const auto log = server.Requests();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].form, WireForm::UrlEncoded);
    EXPECT_EQ(log[1].form, WireForm::Multipart);
    EXPECT_EQ(log[1].module + " " + log[1].command, "probe 1");
}

TEST_F(Http, OnlyTheLatestLoginIsBelieved) {
    const Fields earn = {{"msg", "probe"}, {"cmd", "1"}, {"user_id", std::to_string(me.id)}};
    // The form names the right user in each case, so the cookies alone decide. Flipping the lowest
    // bit with ^ 1 gives a login number that can never equal the real one.
    const std::pair<std::string, int> cases[] = {{"", 98},
                                                 {Player{4, me.loginRand}.Cookies(), 98},
                                                 {Player{me.id, me.loginRand ^ 1}.Cookies(), 97},
                                                 {fmt::format("cookie_user_id={}", me.id), 97},
                                                 {"cookie_user_id=10000;cookie_login_rand=", 97}};
    for (const auto& [cookies, retVal] : cases) {
        const Json reply = Unpack(Fetch(Post(earn, cookies)));
        EXPECT_EQ(Int(reply, "ret_val"), retVal) << cookies;
        EXPECT_FALSE(reply.contains("money_data"));
    }
    // A new login replaces the login number, so the cookies that me still holds are out of date.
    Control("login");
    EXPECT_EQ(Int(Unpack(Fetch(Earn())), "ret_val"), 97);
    // None of the five cases, nor the outdated login, ran the command.
    EXPECT_EQ(Gold(), 0);
}

TEST_F(Http, GarbageAndOversizeChangeNothing) {
    // The length is given because the text starts with a zero byte, at which a plain C string
    // would end.
    EXPECT_EQ(Fetch({.url = server.Url(), .body = std::string("\0\xff%%&&==", 8)})->Status(), 400);
    HttpRequest unfinished = Earn();
    unfinished.headers[0].second = "multipart/form-data; boundary=x";
    // The closing delimiter --x-- is left out, so the form counts as incomplete although its one
    // field can be read.
    unfinished.body = "--x\r\nContent-Disposition: form-data; name=\"msg\"\r\n\r\nprobe";
    EXPECT_EQ(Fetch(unfinished)->Status(), 400);
    EXPECT_EQ(Fetch(Earn(std::string(4 << 20, 'x')))->Status(), 413);
    EXPECT_EQ(Gold(), 0);
}

TEST_F(Http, UploadsStayInTheirUsersFolder) {
    const std::string own = fmt::format("record/{}/", me.id);
    // Zero bytes, line breaks and a text like a delimiter must all survive. The length is 4 + 26 +
    // 1 = 31, given because of the leading zero byte.
    const std::string voice("\0\1\r\n------FormBoundary00000000\xff", 31);
    for (const std::string& path : {own + "record_1", fmt::format("practice/2/{}/sit", me.id)}) {
        EXPECT_EQ(RetType(Upload(1, path, voice)), 0);
        EXPECT_EQ(Get(path + "?v=2")->Bytes(), voice);
    }
    // Covers a step up with two dots, another user's folder, a leading slash, a folder without a
    // file name and a served list. In the fifth path the id has an extra digit, as 121 for user
    // 12, so comparing mere prefixes would let it through.
    for (const std::string& path : {own + "../10000/x", std::string("record/10000/x"), "/" + own + "x", own,
                                    fmt::format("record/{}1/x", me.id), std::string("down/root_1.xml")})
        EXPECT_EQ(RetType(Upload(1, path, voice)), BadRequest) << path;
    // One byte more than 2 MiB, that is 2,097,153 bytes.
    EXPECT_EQ(RetType(Upload(1, own + "big", std::string((2 << 20) + 1, 'x'))), BadRequest);

    // This upload is accepted but never served: asking for it gives 404, just as a file that does
    // not exist does.
    EXPECT_EQ(RetType(Upload(1, "Game.tslog1", "private")), 0);
    for (const char* path : {"Game.tslog1", "record/10000/x", "%2e%2e/%2e%2e/%2e%2e/CMakeLists.txt", "sandbox.db"})
        EXPECT_EQ(Get(path)->Status(), 404) << path;
}

TEST_F(Http, AHeadPictureRaisesItsVersion) {
    const std::string first = fmt::format("img/1/{0}/1/{0}.jpg", me.id);
    EXPECT_EQ(RetType(Upload(2, first, "one")), 0);
    // The same path is refused the second time, so the version stays 1 and the picture keeps its
    // first bytes.
    EXPECT_EQ(RetType(Upload(2, first, "again")), BadRequest);
    const Json record = Control("show user")["user_data"];
    EXPECT_EQ(Int(record, "head_img_ver"), 1);
    // The record holds the path URL-encoded, so it is decoded before it goes into the address.
    EXPECT_EQ(Get("img/" + UrlDecode(Text(record, "head_img")))->Bytes(), "one");
}

TEST_F(Http, OnlyACompleteDownloadTakesTheFilesName) {
    const std::filesystem::path file = folder.path / "cache/down/root.xml";
    const HttpRequest download = {.url = server.Url() + "down/root_1.xml", .saveAs = file};
    // Status 206 is a success code in HTTP but stands for part of a file, so it must fail like the
    // others.
    for (const char* fault : {"cut", "fail", "status 500", "status 206"}) {
        Control(fault);
        EXPECT_FALSE(Fetch(download)->Succeeded()) << fault;
    }
    HttpRequest limited = download;
    limited.maxBytes = 10;
    EXPECT_FALSE(Fetch(limited)->Succeeded());
    EXPECT_FALSE(Fetch({.url = "file:///etc/passwd", .saveAs = file})->Succeeded());
    // Checked after six failed downloads to the same target: four faults, the 10-byte limit and
    // the file address.
    EXPECT_FALSE(exists(file));

    const Transfer whole = Fetch(download);
    EXPECT_TRUE(whole->Succeeded());
    EXPECT_EQ(engine::ReadFile(file), whole->Bytes());
}

TEST_F(Http, FaultsStrikeOnlyTheirRequest) {
    // Four faults wait for the probe and strike in the order they were set. The handshake and the
    // download below go first and must use none of them up.
    Control("refuse 10004 probe 1");
    Control("answer 502 probe");
    Control("garble probe");
    Control("cut probe");
    EXPECT_EQ(RetType(Call("handshake", 1)), 0);
    EXPECT_TRUE(Get("down/root_1.xml")->Succeeded());

    const Json refused = Unpack(Fetch(Earn()));
    EXPECT_EQ(RetType(refused), NoGold);
    EXPECT_TRUE(refused.contains("money_data"));
    EXPECT_EQ(Int(Unpack(Fetch(Earn())), "ret_val"), 502);
    EXPECT_EQ(Gold(), 0);
    EXPECT_FALSE(engine::Gunzip(Fetch(Earn())->Bytes()));
    EXPECT_FALSE(Fetch(Earn())->Succeeded());
    // The gold is 3: the garbled, the cut and this last request ran, while the refused one and the
    // 502 did not.
    EXPECT_EQ(Int(Unpack(Fetch(Earn()))["money_data"], "game_money"), 3);
}

TEST_F(Http, AMangledReplyIsCarriedOutAndKeepsItsRoute) {
    const Json sound = Unpack(Fetch(Earn("woof")));
    for (int round = 0; round < 12; ++round) {
        Control("mangle probe");
        const Json mangled = Unpack(Fetch(Earn("woof")));
        EXPECT_NE(mangled, sound);
        EXPECT_EQ(mangled["ret_val"], sound["ret_val"]);
    }
    // One sound request and twelve mangled ones make 13, so mangling spoils the reply but not the
    // command.
    EXPECT_EQ(Gold(), 13);
    EXPECT_EQ(Unpack(Fetch(Earn("woof")))["echo"], "woof");
}

// A virtual clock that ran on while the client had yet to read the half would see the client's time-out restart.
TEST_F(Http, AStalledReplyCountsAsHeldOnlyOnceTheClientHasReadItsHalf) {
    server.Inject({.kind = Fault::Kind::Stall});
    const BareClient client(server.Port());
    // Nothing has been sent yet, so the answer should be yes. Where it is not, the kernel cannot
    // tell and the test has no ground to stand on.
    if (!IsAllRead(client.descriptor)) GTEST_SKIP() << "the kernel does not say what a peer has read";
    client.Send("GET /nothing.png HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    // The half must have arrived but stay unread, or the loop below would prove nothing.
    ASSERT_TRUE(client.AwaitBytes());
    const auto started = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - started < std::chrono::milliseconds(100)) {
        ASSERT_EQ(server.HeldReplies(), 0);
        std::this_thread::yield();
    }

    // Reading the half is the event the server waits for before it counts the reply as held.
    const std::string half = client.Take();
    EXPECT_TRUE(half.starts_with("HTTP/1.1 404")) << half;
    // The server notices this in real time, so the loop looks every millisecond, at most 20,000
    // times.
    for (int tries = 0; tries < 20'000 && server.HeldReplies() == 0; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(server.HeldReplies(), 1);
    EXPECT_EQ(client.Take(), "");
    // Once the client is gone, the server must let go of the reply it holds.
    client.HangUp();
    for (int tries = 0; tries < 20'000 && server.HeldReplies() > 0; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(server.HeldReplies(), 0);
}

TEST_F(Http, DelaysAndTimeOutsRunOnTheVirtualClock) {
    Control("delay 20");
    const Transfer slow = HttpTransfer::Start(Earn());
    // Moves no virtual time but lets the first request meet the delay before the drop is set for
    // the second.
    Pass(0);
    Control("drop");
    HttpRequest request = Earn();
    request.timeout = 30;
    int calls = 0;
    const Transfer lost = HttpTransfer::Start(request, [&](Transfer) { ++calls; });

    // At 19 seconds both replies are held. At 21 the delay of 20 is over, and at 31 the time-out
    // of 30 has ended the dropped request.
    Pass(19);
    EXPECT_EQ(server.HeldReplies(), 2);
    EXPECT_EQ(slow->Progress(), 0);
    EXPECT_FALSE(slow->IsDone());
    Pass(2);
    EXPECT_TRUE(slow->Succeeded());
    EXPECT_FALSE(lost->IsDone());
    Pass(10);
    EXPECT_EQ(lost->ErrorText(), "timed out");
    EXPECT_EQ(server.HeldReplies(), 0);
    // Gives a second callback the chance to come, so that the count of 1 means exactly once.
    Pass();
    EXPECT_EQ(calls, 1);
}

TEST_F(Http, AnAbortedTransferNeverCallsBack) {
    const Transfer transfer = HttpTransfer::Start(Earn(), [](Transfer) { ADD_FAILURE(); });
    // Aborted straight after the start. The transfer must end as done but failed, without running
    // its callback even when the clock moves on.
    transfer->Abort();
    Pass();
    EXPECT_TRUE(transfer->IsDone());
    EXPECT_FALSE(transfer->Succeeded());
}

TEST_F(Http, AStoppedServerHangsUpAndComesBack) {
    Control("drop");
    const Transfer waiting = HttpTransfer::Start(Earn());
    Pass();
    server.Stop();
    // Status 0 means that no HTTP reply came at all.
    EXPECT_EQ(Fetch(Earn())->Status(), 0);
    EXPECT_TRUE(waiting->IsDone());
    server.Start();
    // Gold 2 comes from the dropped request, which ran without an answer, and this one; the
    // request to the stopped server never ran.
    EXPECT_EQ(Int(Unpack(Fetch(Earn()))["money_data"], "game_money"), 2);
}

TEST_F(Http, ABurstOnAFlakyLineAlwaysEnds) {
    Control("flaky 0.5");
    HttpRequest request = Earn();
    request.timeout = 30;
    int ended = 0, failed = 0;
    for (int i = 0; i < 40; ++i)
        HttpTransfer::Start(request, [&](Transfer transfer) {
            // The callback counts in local variables by reference, so all transfers must end
            // before the test returns.
            ++ended;
            failed += !transfer->Succeeded();
        });
    // 32 steps of one second go past the time-out of 30, so even a request that never gets an
    // answer has ended.
    for (int second = 0; second < 32; ++second) Pass(1);
    EXPECT_EQ(ended, 40);
    EXPECT_GT(failed, 0);
    EXPECT_LT(failed, 30);
    // Calming says how many replies were spoilt, delays among them, and counts afresh.
    EXPECT_GE(Control("calm")["spoilt"].get<int>(), failed);
    EXPECT_EQ(Control("calm")["spoilt"], 0);
}

TEST_F(Http, AProxyCarriesRequestsForOtherHosts) {
    // Names under .invalid never resolve, so the request can reach the server only by way of the
    // proxy. The log then holds the full address, not just a path.
    Fetch({.url = "http://game.invalid/a.png", .proxy = server.Url()});
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].command, "http://game.invalid/a.png");
}

struct Fetcher : engine::Component {
    // Takes the address by value: the routine outlives the call, and a reference to the caller's
    // temporary string would dangle after the first wait.
    engine::Routine Fetch(std::string url) {
        // This pointer lives in the routine, so the transfer is still there when its status is
        // read after the wait.
        const engine::Ptr<HttpTransfer> transfer = HttpTransfer::Start({.url = url});
        co_await transfer;
        status = transfer->Status();
    }
    int status = 0;
};

TEST_F(Http, ARoutineCanAwaitATransfer) {
    const auto fetcher = engine::Node::Create("Fetcher")->AddComponent<Fetcher>();
    fetcher->StartRoutine(fetcher->Fetch(server.Url() + "down/root_1.xml"));
    // Starting the routine runs it only up to co_await; the status is set when Pass lets the
    // transfer finish.
    EXPECT_EQ(fetcher->status, 0);
    Pass();
    EXPECT_EQ(fetcher->status, 200);
}

}  // namespace
}  // namespace sandbox
