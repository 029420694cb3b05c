/*
 * Checks how files reach the client: through the download queue, from its own folder, from the
 * game's resources, and by way of the lists read at the start. The test serves a file on the
 * sandbox, may spoil the next replies with a fault, asks for the file and runs frames until the
 * call-back has left a note in `heard`. What came is told by the note, how often it was fetched by
 * the server's log, and what was kept by the client's folder.
 */
#include "client/http/FileDto.h"
#include "client/http/HTTPClientManager.h"
#include "client/resource/DownloadQueue.h"
#include "client/resource/EngineTools.h"
#include "client/resource/RootMgr.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "engine/net/Bundle.h"
#include "engine/render/Texture.h"
#include "tests/client/ClientTest.h"

namespace tamsel {
namespace {

using enum TsEventType;
using sandbox::Fault;

// The width serves as the picture's name: a test serves different widths and knows by the one it
// gets back which version arrived.
std::string Png(int width) {
    return Image(width, 1).EncodePng();
}

class FilesTest : public ClientTest {
protected:
    /// Notes the width of the picture, or that there is none.
    DownLoadCallBack NoteWidth() {
        // Also checks that the data's own word on success agrees with there being a picture, for
        // each answer that passes through here.
        return [this](const Ptr<DownLoadData>& data) {
            const Ptr<Texture> texture = data->Obj<Texture>();
            EXPECT_EQ(data->IsDownLoaded(), texture != nullptr);
            heard.push_back(texture ? std::to_string(texture->Width()) : "none");
        };
    }
    Lines Fetch(const std::string& path, int ver = 0, bool absolute = false, double limit = 10) {
        // Downloads() thus counts only what this one call causes. `heard` must be empty at this
        // point, or the run below would end at once with an old note.
        server->ClearRequests();
        EngineTools::GetWWW<Texture>(path, ver, NoteWidth(), absolute);
        RunUntil([&] { return !heard.empty(); }, limit);
        return TakeHeard();
    }
    // Counts requests and not files, so each further try after a failure adds one.
    size_t Downloads() const { return Requests("download").size(); }
    std::optional<std::string> Stored(const std::string& path) { return ReadFile(Host().rwPath + path); }
};

/// Runs on both ways of sending.
class TransferTest : public FilesTest, public testing::WithParamInterface<NetSettings> {
protected:
    // The setting is shared by the process and not a client's own; it is set after the base has
    // made the client and before the test sends anything.
    TransferTest() { HTTPBase::netSettings = GetParam(); }
};
INSTANTIATE_TEST_SUITE_P(Ways, TransferTest, testing::Values(NetSettings::WIFI, NetSettings::GPRS));

TEST_P(TransferTest, ADownloadIsKeptByItsVersionAndSharedByAllWhoWait) {
    Serve("img/a.png", Png(3));
    // Both ask before a frame has run. One transfer has to serve them, and each call-back must
    // still be called.
    EngineTools::GetWWW<Texture>("img/a.png", 7, NoteWidth());
    EngineTools::GetWWW<Texture>("img/a.png", 7, NoteWidth());
    Run(2);
    EXPECT_EQ(TakeHeard(), (Lines{"3", "3"}));
    EXPECT_EQ(Downloads(), 1u);
    EXPECT_EQ(Stored("img/a.png_7"), Png(3));

    // The server's file changes while the version stays 7, so the old picture of width 3 must come
    // from the folder without a request. Only version 8 fetches the new one.
    Serve("img/a.png", Png(4));
    EXPECT_EQ(Fetch("img/a.png", 7), Lines{"3"});
    EXPECT_EQ(Downloads(), 0u);
    EXPECT_EQ(Fetch("img/a.png", 8), Lines{"4"});
}

TEST_P(TransferTest, ADownloadThatCannotBeKeptIsUsedAllTheSame) {
    Serve("img/a.png", Png(3));
    // A folder with something in it stands where the file should go, so the picture cannot be
    // written there.
    std::filesystem::create_directories(Host().rwPath + "img/a.png_7/in-the-way");
    EXPECT_EQ(Fetch("img/a.png", 7), Lines{"3"});
    EXPECT_EQ(Fetch("img/a.png", 7), Lines{"3"});
    // The log was cleared by the second Fetch, so this one download is the second call's own: with
    // nothing kept, the picture is fetched again.
    EXPECT_EQ(Downloads(), 1u);
}

TEST_P(TransferTest, OnlyAWholeSoundFileIsKept) {
    using enum Fault::Kind;
    Serve("a.png", Png(3));
    // `times` is the number of replies spoiled in a row. A file gets three tries: after two cut
    // replies the third brings it, after three there is none. A garbled reply is not asked for
    // again.
    const struct {
        Fault fault;
        size_t downloads;
        const char* result;
        double limit = 10;
    } cases[] = {
        {{.kind = CutOff, .times = 2}, 3, "3"},
        {{.kind = Stall}, 2, "3", 120},  // a reply that stops halfway gives its place in the queue back
        {{.kind = CutOff, .times = 3}, 3, "none"},
        {{.kind = Status, .code = 500, .times = 3}, 3, "none"},
        {{.kind = Status, .code = 204, .times = 3}, 3, "none"},
        {{.kind = Garble}, 1, "none"},
    };
    // Each case takes a version of its own, so that a file kept by an earlier case cannot answer
    // for it.
    int ver = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(++ver);
        server->Inject(c.fault);
        EXPECT_EQ(Fetch("a.png", ver, false, c.limit), Lines{c.result});
        EXPECT_EQ(Downloads(), c.downloads);
        EXPECT_EQ(Stored(fmt::format("a.png_{}", ver)).has_value(), c.result != std::string("none"));
    }
    // An error message in place of a file, and a file that does not exist, are both failures: each
    // is tried three times and nothing is kept.
    Serve("gone.png", R"({"ret_val":"404"})");
    for (const char* missing : {"gone.png", "never.png"}) {
        EXPECT_EQ(Fetch(missing), Lines{"none"});
        EXPECT_EQ(Downloads(), 3u);
        EXPECT_FALSE(Stored(missing));
    }
}

TEST_P(TransferTest, AnUploadArrivesWholeAndAFailedOneStillCallsBack) {
    const Account account = NewAccount();
    // Holds what could break the form's format: a zero byte, a line break followed by two dashes,
    // as before a boundary, and a byte that is not valid UTF-8. The length is given because the
    // zero would otherwise end the string at once.
    const std::string voice("\0\r\n--\xff voice", 12), file = Host().rwPath + "voice.spx";
    WriteFileAtomically(file, voice);
    const auto dto = GetDto<FileDto>();
    dto->cmd = FileConst::CMD_UPLOAD;
    dto->userId = account.id;
    dto->file = fmt::format("record/{}/voice.spx", account.id);
    const auto upload = [&](const std::string& path, double limit = 10) {
        // The same request object serves for all the uploads, and its call-back is set anew for
        // each.
        dto->uiCallback = [this](BaseDto& reply) { heard.push_back(reply.IsSuccess() ? "sent" : "failed"); };
        client->httpManager->UploadFile(server->Url(), FileConst::FILE_KEY, path, "application/octet-stream", dto);
        RunUntil([&] { return !heard.empty(); }, limit);
        return TakeHeard();
    };

    EXPECT_EQ(upload(file), Lines{"sent"});
    EXPECT_EQ(Requests("file").at(0).form, sandbox::WireForm::Multipart);
    EXPECT_EQ(Requests("file").at(0).fields,
              (sandbox::Fields{
                  {"msg", "file"}, {"cmd", "1"}, {"user_id", std::to_string(account.id)}, {"file_path", dto->file}}));
    // Fetches the upload back under the path it was sent to, which proves that the bytes survived
    // both ways.
    EngineTools::DownloadFile(
        New<DownLoadData>(dto->file, 0, ResType::RES_DFT, [&](const auto& data) { heard.push_back(data->Content()); }));
    Run(1);
    EXPECT_EQ(TakeHeard(), Lines{voice});

    EXPECT_EQ(upload(file + ".missing"), Lines{"failed"});
    // A stalled upload gives up when nothing has moved for the file's stall time-out; the limit leaves it room.
    server->Inject({.kind = Fault::Kind::Stall, .module = "file"});
    EXPECT_EQ(upload(file, 120), Lines{"failed"});
    // From here on the server cuts its replies to this module, another way to fail than the stall
    // above.
    Control("cut file");
    EXPECT_EQ(upload(file), Lines{"failed"});
    // The good, the stalled and the cut upload make three. The one whose file is missing fails on
    // the client and sends no request.
    EXPECT_EQ(Requests("file").size(), 3u);
}

TEST_F(FilesTest, PathsFromOutsideStayInTheFolderAndAddressesAreWebLinks) {
    // Lies one level above the client's own folder, so that a path with two dots would reach it.
    const std::string secret = (Device::DataFolder() / "secret.png").string();
    WriteFileAtomically(secret, Png(9));
    std::filesystem::create_directories(Host().rwPath);
    EXPECT_EQ(Fetch("../secret.png"), Lines{"none"});
    EXPECT_EQ(Fetch("file://" + secret, 0, true), Lines{"none"});
    EXPECT_EQ(Downloads(), 0u);

    Serve("head.png", Png(5));
    EXPECT_EQ(Fetch(server->Url() + "head.png", 1, true), Lines{"5"});
    EXPECT_EQ(Fetch(server->Url() + "head.png", 1, true), Lines{"5"});
    EXPECT_EQ(Downloads(), 0u);

    // The same file can be read through this overload, which takes a path on the device and a name
    // to hand back, and not a path inside the client's folder.
    EngineTools::GetWWW<Texture>(secret, "picked", [&](const auto&, const auto& name, const Ptr<Texture>& texture) {
        heard.push_back(fmt::format("{} {}", name, texture->Width()));
    });
    Run(0.1);
    EXPECT_EQ(heard, Lines{"picked 9"});
}

TEST_F(FilesTest, TenTransfersRunAtOnceInTheOrderOfTheirPaths) {
    server->Inject({.kind = Fault::Kind::Delay, .seconds = 5, .times = 10});
    // Asks for eleven files from k down to a, so the order of asking is the reverse of the order
    // of the paths.
    for (char name = 'k'; name >= 'a'; --name) {
        Serve({name}, Png(1));
        EngineTools::GetWWW<Texture>({name}, 0, NoteWidth());
    }
    // Still short of the delay of 5 seconds: ten transfers hold all the places, and k, though
    // asked for first, waits because its path comes last.
    Run(3);
    std::string started;
    for (const auto& request : Requests("download")) started += request.command;
    EXPECT_EQ(started, "abcdefghij");
    // After 8 seconds in all the ten delayed replies have come. The delay was for ten only, so k
    // follows without one.
    Run(5);
    EXPECT_EQ(heard, Lines(11, "1"));
}

TEST_F(FilesTest, AFullQueueAnswersAtOnceWithAnError) {
    server->Inject({.kind = Fault::Kind::Delay, .seconds = 5, .times = 10});
    // Fills the queue to its limit with call-backs that note nothing, so the single note expected
    // below can only be that of the file that did not fit.
    for (size_t n = 0; n < DownloadQueue::MaxFiles; ++n)
        EngineTools::GetWWW<Texture>(fmt::format("f{}", n), 0, [](const auto&) {});
    EngineTools::GetWWW<Texture>("one-too-many", 0, NoteWidth());
    // Far shorter than the delay, so the error cannot have waited for a place to come free.
    Run(0.1);
    EXPECT_EQ(heard, Lines{"none"});
}

TEST_F(FilesTest, ResourcesComeFromTheCacheTheGameOrTheServer) {
    Resources::MountFiles({{"xml/t.xml", "<t/>"}, {"Template/Ball.xml", R"(<Node name="Ball"/>)"}});
    const auto note = [&](const std::string& path, const std::string& name, const std::string& text) {
        heard.push_back(fmt::format("{}|{}|{}", path, name, text));
    };
    // Resources are named without their ending. One that the game holds itself answers within the
    // call, so no frame has to run before the note is taken.
    EngineTools::GetRes<std::string>("xml/t", "table", note);
    EXPECT_EQ(TakeHeard(), Lines{"xml/t|table|<t/>"});
    // Each call makes a node of its own, so changing one leaves the next untouched.
    EXPECT_NE(EngineTools::GetResources<Node>("Template/Ball"), EngineTools::GetResources<Node>("Template/Ball"));
    EXPECT_EQ(EngineTools::GetResources<std::string>("news", "no news"), "no news");

    Serve("news", "walkies");
    EngineTools::GetRes<std::string>("news", "today", note);
    Run(1);
    EngineTools::GetRes<std::string>("news", "today", note);
    // The first answer comes from the server and names the stored file, without the caller's name;
    // the second comes from the cache and gives back the path and name that were asked for.
    EXPECT_EQ(TakeHeard(), (Lines{Host().rwPath + "news||walkies", "news|today|walkies"}));
    // Empties the cache, after which the text that had been downloaded is no longer found without
    // asking for it again.
    EngineTools::GC();
    EXPECT_EQ(EngineTools::GetResources<std::string>("news"), "");

    // Game objects travel as bundles under res/, then the host's asset prefix, which is "win" for
    // the test host, then the resource's path.
    Serve("res/win/Template/Bone", Bundle::Pack({{"Template/Bone.xml", R"(<Node name="Bone"/>)"}}));
    EngineTools::GetRes<Node>("Template/Bone",
                              [&](const auto& data) { heard.push_back(data->template Obj<Node>()->Name()); });
    Run(1);
    EXPECT_EQ(heard, Lines{"Bone"});
}

TEST_F(FilesTest, AskingAgainAtAnyMomentOfADownloadGetsThePicture) {
    Serve("a", Png(2));
    // Asks once in each of 30 frames, so some requests come before the transfer, some during it
    // and some after its end. Each must be answered, and from the one download.
    for (int frame = 0; frame < 30; ++frame) {
        EngineTools::GetRes<Texture>("a", NoteWidth());
        Run(Time::Step);
    }
    EXPECT_EQ(heard, Lines(30, "2"));
    EXPECT_EQ(Downloads(), 1u);
}

class RootListTest : public FilesTest {
protected:
    // Each entry has version 2, so its file is stored under a name ending in _2. With platform 0
    // it is meant for any platform; the test host is 505.
    static std::string Entry(const std::string& path, int level, const std::string& plat = "0") {
        return fmt::format(R"(<res name="{0}" native_relative_url="{0}" ver="2" type="1" load_lvl="{1}" plat="{2}"/>)",
                           path, level, plat);
    }
    void ServeList(const std::string& path, const std::string& entries) { Serve(path, "<r>" + entries + "</r>"); }

    /// As after the start of the game: a new client that has read the lists.
    Lines Start() {
        // The old client has to be gone before the new one opens the same folder. The folder
        // itself stays, so files and versions from earlier starts are still there, as after a real
        // restart.
        clients.clear();
        client = AddClient();
        client->rootMgr->serverUpdResVer = 4;
        // The request that the start is waiting for; the event at the end must hand back this very
        // object so that the login can go on.
        const Ptr<BaseDto> step = Echo();
        client->AddEventListener<LOADED_ROOT_ONE_RES>([this](const auto& data) { heard.push_back(data->name); });
        client->AddEventListener<LOADED_ROOT_ALL>([this, step](const auto& data) {
            heard.push_back(data->param == step ? "all" : "all, without the request");
        });
        client->AddEventListener<LOADED_UPD_RES>(
            [this](const UpdResProgress& now) { heard.push_back(fmt::format("{}/{}", now.handled, now.total)); });
        client->rootMgr->DownLoadRoot(RootMgr::RootNativePath(), RootMgr::RootNetPath(), step,
                                      [this] { heard.push_back("failed"); });
        // Runs for a fixed time and not until a note comes, so that an event raised too often
        // would show as well.
        Run(3);
        return TakeHeard();
    }
    Lines Update() {
        client->rootMgr->DownUpdRes(Echo());
        client->rootMgr->StartDownDynamic();
        Run(3);
        return TakeHeard();
    }
};

TEST_F(RootListTest, TheSandboxsOwnListsAreEmpty) {
    EXPECT_EQ(Start(), Lines{"all"});
    EXPECT_EQ(Update(), Lines{"0/0"});
}

TEST_F(RootListTest, EntriesOfThisPlatformAreLoadedAndBadOnesDoNotStopTheStart) {
    Serve("mine", "text");
    // The entry that leads out of the folder is noted as handled, but must not hold up the start.
    // The one for platform 200 is left out without a note.
    ServeList(RootMgr::RootNativePath(), Entry("../evil", 0) + Entry("mine", 0, "505") + Entry("other", 0, "200"));
    EXPECT_EQ(Start(), (Lines{"../evil", "mine", "all"}));
    EXPECT_EQ(Stored("mine_2"), "text");
    // The list and `mine`: the bad path was never requested.
    EXPECT_EQ(Downloads(), 2u);

    // A list with nothing for this platform and one that cannot be parsed both end the start with
    // the failure call-back, and the event for a finished start does not come.
    for (const std::string& useless : {"<r>" + Entry("other", 0, "200") + "</r>", std::string("<r><broken")}) {
        Serve(RootMgr::RootNativePath(), useless);
        EXPECT_EQ(Start(), Lines{"failed"});
    }
}

TEST_F(RootListTest, VersionsAreStoredOnlyOnceEveryFileHasCome) {
    // The root names two further lists, `updates` at level 2 and `dynamic` at level 3, and each of
    // them names files of its own.
    ServeList(RootMgr::RootNativePath(), Entry("updates", 2) + Entry("dynamic", 3));
    ServeList("updates", Entry("u1", 0) + Entry("u2", 1) + Entry("u3", 1));
    ServeList("dynamic", Entry("d1", 1) + Entry("d2", 1));
    // u3 and d2 are left out, so each of the two lists lacks one file.
    for (const char* path : {"u1", "u2", "d1"}) Serve(path, path);
    const auto versions = [] {
        return std::pair(EngineTools::GetPrefsInt("res_upd_ver"), EngineTools::GetPrefsInt("dynamic_ver"));
    };
    Start();
    // Progress counts the files that are done with, failed ones too, so it reaches 3/3 although u3
    // never came.
    EXPECT_EQ(Update(), (Lines{"1/3", "2/3", "3/3"}));
    // No version is stored yet. If one were, the next start would take the list as complete and
    // not ask for the missing file.
    EXPECT_EQ(versions(), std::pair(0, 0));
    EXPECT_EQ(EngineTools::GetResources<std::string>("u1"), "u1");
    // u2 has level 1 and is only stored in the folder, while u1 with level 0 is also loaded and
    // can be had at once.
    EXPECT_EQ(EngineTools::GetResources<std::string>("u2"), "");

    for (const char* path : {"u3", "d2"}) Serve(path, path);
    Start();
    // Cleared after Start, so that the lists themselves do not count among the downloads below.
    server->ClearRequests();
    EXPECT_EQ(Update(), (Lines{"1/3", "2/3", "3/3"}));
    // 4 is the server's version that Start sets on the client, and 2 is the version that Entry
    // writes for the dynamic list.
    EXPECT_EQ(versions(), std::pair(4, 2));
    // Only u3 and d2: the files of the first attempt were kept and are not fetched again.
    EXPECT_EQ(Downloads(), 2u);

    Start();
    // With the versions stored, the whole list is reported as done in a single step and not file
    // by file.
    EXPECT_EQ(Update(), Lines{"3/3"});
}

}  // namespace
}  // namespace tamsel
