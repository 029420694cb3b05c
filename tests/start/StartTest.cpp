/*
 * Checks what happens around a running game: polling, quitting, the daily clock, play-time limits,
 * logging out, and the windows shown before and during loading. The tests steer the game with
 * driver scripts and move its clock by waits and skips, so most hours and days pass without real
 * time. Where real time matters, as in the quit test, a steady clock measures it. Logging out is
 * done with Global::GC followed by the enter script, which builds the next game in the same
 * process. State that outlives a game, such as the build kind and the static flags, is put back by
 * the fixture's TearDown.
 */
#include <malloc.h>

#include <future>
#include <set>
#include <thread>

#include "client/BaseData.h"
#include "common/DateTime.h"
#include "common/Format.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "engine/render/Image.h"
#include "engine/scene/Engine.h"
#include "game/GlobalParameters.h"
#include "game/Modes.h"
#include "game/start/CallFunctions.h"
#include "game/start/Global.h"
#include "game/start/LoadUI.h"
#include "game/start/SplashScreens.h"
#include "tests/start/GameTest.h"
#include "world/platform/NativeDto.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

// The first reply is due after 5 seconds and the second poll is asked for at 1. At 4 seconds there
// is still one request; at 7 the reply has come and the waiting poll has gone out.
TEST_F(GameTest, APollWaitsForTheOneBeforeIt) {
    EnterGame();
    driver.Run("sandbox delay 5 ping_pong");
    CallFunctions::PingPongData();
    driver.Wait(1);
    CallFunctions::PingPongData();
    driver.Run("wait 3\nexpect requests 1 ping_pong\nwait 3\nexpect requests 2 ping_pong");

    // A reply that never reaches the poll's own handler frees it too.
    driver.Run("wait 1\nforget\nsandbox answer 99 ping_pong");
    CallFunctions::PingPongData();
    CallFunctions::PingPongData();
    driver.Run("wait 2\nexpect requests 2 ping_pong");
}

/// A sale kept back in the open bag goes out as the game quits. The quit waits for its reply, however slow, and ends
/// showing what the server confirmed, having told the player that it saves; a server that never answers keeps the
/// window open no longer than the bound.
TEST_F(GameTest, AQuitWaitsForASlowReplyButNotForEver) {
    using namespace std::chrono_literals;
    using Clock = std::chrono::steady_clock;
    // Sells two items from the open bag, quits at once with the given fault set for the bag
    // request, and returns how long the quit took in real time. The restart at the beginning loads
    // the newly given items and checks the gold left by the previous run.
    const auto quitSelling = [&](int gold, const std::string& fault, const std::function<void()>& meanwhile) {
        driver.Run("sandbox give 20501001 2");
        driver.Quit();
        driver.Run(fmt::format(R"(
            include parts/enter.drive
            if visible CommonTextAreaUI then tap CommonTextAreaUI/btnOk
            expect text gold is {}
            bag 0 3
            tap BagUI/btnRecycle
            tap BagUI/itemNum
            tap TipUI/btnOK
            sandbox {})",
                               CommonUtils::MoneyText(gold), fault));
        // Quit blocks this thread until it is done, so whatever must happen during the wait needs
        // a thread of its own.
        auto aside = std::async(std::launch::async, meanwhile);
        const Clock::time_point began = Clock::now();
        Engine::Current().Quit();
        const Clock::duration took = Clock::now() - began;
        // The helper has to finish before the script goes on, as it may still be moving the game's
        // clock.
        aside.wait();
        driver.Run("expect text NoticeUI @QUIT_SAVING");
        return took;
    };
    driver.Run("include parts/new-player.drive");

    // The server holds the reply back for a minute of the game's clock, which stands still once the game has quit:
    // moved on after two and a half seconds, it makes a reply that takes that long in real time.
    const Clock::duration slow = quitSelling(2000, "delay 60 bag 3", [] {
        std::this_thread::sleep_for(2500ms);
        // 61 seconds takes the clock just past the 60 of the delay, which releases the reply.
        Time::UseVirtualDate(Time::DateMs() + 61'000);
    });
    const auto gold = [] { return UserMgr::i().MyUserData()->moneyData->Gold(); };
    EXPECT_GE(slow, 2500ms);
    // The two sold items bring 10 gold, from 2000 to 2010, and the confirmed sum is what remains
    // after the quit.
    EXPECT_EQ(gold(), 2010);

    const Clock::duration dead = quitSelling(2010, "drop bag 3", [] {});
    // The reply never comes, so the quit must end by its own bound; 12 seconds leaves room above
    // it. The gold stays at 2010 because no sale was confirmed.
    EXPECT_LT(dead, 12s);
    EXPECT_EQ(gold(), 2010);
}

TEST_F(GameTest, PowerRisesEveryFiveMinutesAndANewDayResetsTheCounters) {
    EnterGame();
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    me->SetPower(0);
    me->treasureCaseCnt = 3;
    // 300 seconds is one five-minute step, hence one point of power, and the day has not changed,
    // so the counter stays at 3.
    driver.Wait(300);
    EXPECT_EQ(me->Power(), 1);
    EXPECT_EQ(me->treasureCaseCnt, 3);

    // Without focus the game slows to one frame a second and sends a single poll in ten minutes.
    driver.Run("skip 1d\nwait 60\nforget\nfocus off\nwait 600\nexpect requests 1 ping_pong");
    EXPECT_EQ(Engine::Current().FrameRate(), 1);
    EXPECT_EQ(me->treasureCaseCnt, 0);

    me->treasureCaseCnt = 3;
    // 365 days on, the date usually has the same month and day, so a comparison that ignored the
    // year would miss the new day.
    driver.Run("focus on\nskip 365d\nwait 300");
    EXPECT_EQ(me->treasureCaseCnt, 0);
}

TEST_F(GameTest, MinorsAreWarnedOnceAtEachThreshold) {
    EnterGame();
    // Moves the server's clock and runs one check, as if that many minutes had passed since the
    // last.
    const auto check = [](int minutesLater) {
        BaseData::nowServerDateTime = BaseData::nowServerDateTime.AddMinutes(minutesLater);
        CallFunctions::CmCheck();
        return CallFunctions::OffRate();
    };
    // Play is counted in steps of one minute, because a large jump between two checks is taken as
    // a break.
    const auto playFor = [&](int minutes) {
        for (int minute = 0; minute < minutes; ++minute) check(1);
        return CallFunctions::OffRate();
    };
    GlobalParameters::cmFlag = true;
    BaseData::nowServerDateTime = CommonUtils::DateParse("2026-12-05 08:00:00");
    // Sets the starting point from which the following minutes are counted.
    check(0);
    // After 61 minutes the rate is still full. The next minute brings the first tip, 120 more make
    // 182 and halve the rate, and another 120 make 302 and bring it to zero.
    EXPECT_EQ(playFor(61), 1);
    playFor(1);
    driver.Run("expect text TipUI @ONLINE_MORE_5_HOUR\ntap TipUI/btnOK\nexpect hidden TipUI");
    EXPECT_EQ(playFor(120), 0.5f);
    driver.Run("expect text TipUI @ONLINE_MORE_3_HOUR\ntap TipUI/btnOK");
    EXPECT_EQ(playFor(120), 0);
    driver.Run("expect text TipUI @ONLINE_MORE_1_HOUR");
    // A whole day between two checks is a long rest, so the count begins again at the full rate.
    EXPECT_EQ(check(24 * 60), 1);

    // Time with the game closed is no play: a short break pauses the count, a long rest begins it anew.
    playFor(100);
    // Two hours leave the 100 minutes standing; the six after them clear the count.
    check(120);
    EXPECT_FLOAT_EQ(CallFunctions::GetOnlineTime(), 100);
    check(6 * 60);
    EXPECT_FLOAT_EQ(CallFunctions::GetOnlineTime(), 0);
}

TEST_F(GameTest, LogoutsLeakNeitherNodesNorMemory) {
    const auto restart = [&](int times) {
        for (int time = 0; time < times; ++time) {
            Global::i()->GC();
            driver.Run("include parts/enter.drive\nforget\nhush");
        }
        int nodes = 0;
        Node::SceneRoot().ForEachNode(Search::All, [&](Node&) { ++nodes; });
        // uordblks covers the bytes in use in the heap and hblkhd the blocks mapped separately, so
        // large allocations such as pictures are not missed. mallinfo2 belongs to glibc.
        const auto heap = mallinfo2();
        return std::pair(nodes, static_cast<std::int64_t>(heap.uordblks + heap.hblkhd));
    };
    EnterGame();
    // Two restarts come before the baseline, so what is loaded once and then kept does not count
    // as a leak. The six after it may add less than 1 MiB together.
    const auto [nodesBefore, bytesBefore] = restart(2);
    const auto [nodesAfter, bytesAfter] = restart(6);
    EXPECT_LE(nodesAfter, nodesBefore + 10);  // a bubble or a coin may have appeared
    EXPECT_LT(bytesAfter - bytesBefore, 1 << 20);
}

TEST_F(GameTest, ALogoutInTheMiddleOfDressingStartsTheNextGameInNoMode) {
    EnterGame();
    driver.Run("tap MenuUI/btnMain\ntap MenuUI/btnDress\nuntil visible BagUI");
    // Without this the last check would prove nothing, since a game that never entered the mode
    // would pass it too.
    ASSERT_TRUE(Modes::In(Mode::Dressing));
    Global::i()->GC();
    driver.Run("include parts/enter.drive\nforget\nhush");
    EXPECT_FALSE(Modes::In(Mode::Dressing));
}

TEST_F(GameTest, TheGooglePlayEditionWaitsForItsExpansionFile) {
    StartOn("505");
    // StartOn has run no frame yet, so the build kind and the results are in place before the game
    // first asks for them.
    TsPlat::buildKind = BuildKind::Android;
    native->results = {{"isGoogleMarket", "true"}, {"getExpansionFilePath", "/obb"}};
    ASSERT_TRUE(WaitForCall("fetchOBB"));
    driver.Run("expect no request handshake");
    // The path must be known before the message arrives, because the game goes on to the handshake
    // from there.
    native->results["getMainOBBPath"] = "/obb/main";
    Node::FindInScene("PreLoadUI")->SendMessage("DownLoadCompleted", std::string());
    driver.Run("expect request handshake");
}

TEST_F(GameTest, TheInternationalIPhoneEditionAsksForALanguageFirst) {
    StartOn("205");
    // The Chinese files are mounted a second time under us, so that there are two languages to
    // choose from.
    for (const char* file : {"cfg", "txt"}) {
        const std::string content = *Resources::FindText(std::string("xml/lan/cn/") + file);
        Resources::MountFiles({{fmt::format("xml/lan/us/{}.xml", file), content}});
    }
    TsPlat::buildKind = BuildKind::IPhone;
    driver.Run("expect visible LanguageUI\nexpect no request handshake\ntap LanguageUI/btnRight");
    driver.Run("expect text lblNowLang is 简体中文\nexpect text lblBtnOK is 确定\nshot language.png");
    driver.Run("tap LanguageUI/btnOK\nexpect requests 1 handshake");
    EXPECT_EQ(TsPlat::GetNowLang(), "cn");
}

TEST_F(GameTest, TheHealthNoticeLeadsToTheLoadingWindow) {
    driver.Run("until visible LoadUI");
    LoadUI::RemoveUI();
    LogoUI::AddUI()->GC();
    UIParent::AddUIToLayer<HealthTipUI>(UILayerDef::TopLayer);
    // The notice still stands at 2.5 seconds and has given way to the loading window by 3.5.
    driver.Run("wait 2.5\nexpect hidden LoadUI\nwait 1\nexpect visible LoadUI\nexpect hidden HealthTipUI");
}

TEST_F(GameTest, AStepThatTheDiskStopsSaysWhatToMendThere) {
    driver.Run("until visible LoadUI");
    const std::string file = "/home/robin/.local/share/tamsel/tamsel/us/1/account_1";
    // Starts with the text for no known trouble, so each specific text must differ from the
    // general one as well as from the others.
    std::set<std::string> texts = {LoadUI::FailureText(std::nullopt)};
    for (const auto& [trouble, place] : {std::pair{FileTrouble::Full, Device::DataFolder().string()},
                                         {FileTrouble::Locked, file},
                                         {FileTrouble::InTheWay, file},
                                         {FileTrouble::Broken, file}}) {
        const std::string text = LoadUI::FailureText(FileError(trouble, file, "cannot be written"));
        EXPECT_TRUE(text::Contains(text, place)) << text;
        // insert reports false for a text that is already in the set.
        EXPECT_TRUE(texts.insert(text).second) << text << " is said of another trouble too";
    }
}

TEST_F(GameTest, ThePickerDeliversTheMiddleOfAPictureInTheSizeAskedFor) {
    const drive::ScratchFolder pictures;
    setenv("XDG_PICTURES_DIR", pictures.path.c_str(), 1);
    const Pixel red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    Image wide(300, 100, red);
    // The middle third is blue, so the central 100 by 100 square holds no red. Cut there and
    // scaled to 40 by 40, the picture is blue throughout; a crop off the middle would bring in
    // red.
    wide.Fill({100, 0, 100, 100}, blue);
    WriteFileAtomically(pictures.path / "broken.jpg", "no picture");
    WriteFileAtomically(pictures.path / "wide.png", wide.EncodePng());
    // The newest picture comes first, so an hour's age puts the broken one in cell1 and the wide
    // one in cell0.
    std::filesystem::last_write_time(pictures.path / "broken.jpg",
                                     {std::filesystem::file_time_type::clock::now() - std::chrono::hours(1)});

    EnterGame();
    std::string delivered;
    const auto dto = New<NativeDto>();
    dto->filePath = TsPlat::rwPath + "img/head.png";
    dto->width = dto->height = 40;
    dto->uiCallback = [&](BaseDto& answer) { delivered = answer.Recd().Text("param"); };
    TsPlat::CallNativeJSON("getPhoto", dto);
    driver.Run("expect no touchable PhotoPickerUI/btnOK\ntap cell1\ntap PhotoPickerUI/btnOK");
    driver.Run(
        "expect text TipUI @PHOTO_UNREADABLE\ntap TipUI/btnOK\ntap cell0\nshot picker.png\ntap PhotoPickerUI/btnOK");

    ASSERT_EQ(delivered, dto->filePath);
    EXPECT_EQ(Image::Decode(*ReadFile(delivered), delivered), Image(40, 40, blue));
}

// Runs without the fixture, so it has its own driver and must ask for faults itself at the end.
TEST(DataFolder, TryingAgainOnceTheOtherCopyHasClosedKeepsTheGamesFilesInTheDataFolder) {
    drive::Driver driver;
    driver.Run(
        "another-copy on\nuntil visible LoadUI\nuntil within 10 text TipUI @LOAD_FOLDER_IN_USE\nanother-copy off\n"
        "tap TipUI/@LOAD_TRY_AGAIN\nwait 1");
    const std::string data = Device::DataFolder().string();
    EXPECT_TRUE(TsPlat::rwPath.starts_with(data)) << TsPlat::rwPath << " lies outside " << data;
    driver.CheckFaults();
}

}  // namespace
}  // namespace tamsel
