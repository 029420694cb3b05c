/*
 * Exercises the keyed file stores and the run log against real files in the device's data folder.
 * A key is registered with a path, and each change made through it is written to disk at once, so
 * the tests compare the value in memory with the bytes on disk. The stores and the log are shared
 * by the whole process and are therefore reset after each test. Directories put in the place of
 * files serve to make reading or writing fail.
 */
#include <gtest/gtest.h>

#include "common/Debuger.h"
#include "common/FileMgr.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"

namespace tamsel {
namespace {

class Files : public testing::Test {
protected:
    // The upload offer may hold references to locals of the test body, which are gone by now, so
    // it must be dropped before another log line is written.
    ~Files() override {
        files.LogoutGC();
        SimpleFileMgr::i().LogoutGC();
        Debuger::Exit();
        Debuger::SetUploadOffer(nullptr);
        engine::Device::Close();
    }

    // The marker tells a missing file from one that exists but is empty.
    std::string Read(const std::string& name) { return engine::ReadFile(folder + name).value_or("(absent)"); }
    void Write(const std::string& name, std::string_view content) {
        engine::WriteFileAtomically(folder + name, content);
    }

    const std::string folder = engine::Device::DataFolder().string() + "/";
    FileMgr& files = FileMgr::i();
};

TEST_F(Files, EveryChangeIsSavedAndReadsBack) {
    // Without a third argument, "_1" is appended to the file's name. Passing false keeps the path
    // as given.
    files.AddFile("user", folder + "7/user");
    files.AddVal("user", "n", 12);
    files.AddVal("user", "gone", "x");
    // A null value removes the key instead of storing a null.
    files.AddVal("user", "gone", nullptr);
    EXPECT_EQ(Read("7/user_1"), R"({"n":12})");
    // In memory the value is still an int, which does not read as text. Once closed and read back
    // from JSON, the same number does, as "12".
    EXPECT_EQ(files.GetVal<std::string>("user", "n"), "");

    files.Close("user");
    EXPECT_EQ(files.GetVal<std::string>("user", "n"), "12");
    files.Clear("user");
    EXPECT_EQ(Read("7/user_1"), "{}");
}

TEST_F(Files, DamagedContentStartsEmptyButAnUnreadableFileIsAnError) {
    // A list, a table cut short and a bare number: none of them is a complete table, so the store
    // starts empty and the next save replaces them.
    for (const char* content : {"[1]", "{\"a\":", "5"}) {
        Write("f", content);
        files.AddFile("f", folder + "f", false);
        files.AddVal("f", "k", true);
        EXPECT_EQ(Read("f"), R"({"k":true})");
        files.Remove("f");
    }
    // The path is a folder, so reading fails although something is there. Starting empty here
    // would let a later save overwrite data that merely could not be read.
    files.AddFile("f", folder, false);
    EXPECT_THROW(files.GetVal<int>("f", "k"), engine::FileError);
}

TEST_F(Files, ASaveThatTheDiskRefusesLeavesTheValueInPlay) {
    files.AddFile("f", folder + "f", false);
    files.AddVal("f", "k", 1);
    std::filesystem::remove(folder + "f");
    // A directory that is not empty cannot be replaced by a file, so the save fails. The failure
    // stays inside AddVal and the new value remains in memory.
    std::filesystem::create_directories(folder + "f/in-the-way");
    EXPECT_NO_THROW(files.AddVal("f", "k", 2));
    EXPECT_EQ(files.GetVal<int>("f", "k"), 2);
}

TEST_F(Files, UnknownKeysAndBarePathsDoNothing) {
    // A path without a folder is not registered, so the key then acts like an unknown one.
    files.AddFile("bare", "bare");
    for (const char* key : {"bare", "unknown"}) {
        files.AddVal(key, "k", 1);
        EXPECT_EQ(files.GetVal(key, "k", 7), 7);
    }
    EXPECT_FALSE(std::filesystem::exists("bare_1"));
}

TEST_F(Files, AKeyRegisteredAnewLeavesTheFormerUsersFile) {
    files.AddFile("frd", folder + "1/frd");
    files.AddVal("frd", "best", "amy");
    // The same key now points to another user's file. The former table must not be carried over,
    // or amy would show up in the second file.
    files.AddFile("frd", folder + "2/frd");
    files.AddVal("frd", "worst", "bob");
    EXPECT_EQ(Read("1/frd_1"), R"({"best":"amy"})");
    EXPECT_EQ(Read("2/frd_1"), R"({"worst":"bob"})");
}

TEST_F(Files, RawBytesAreKeptAsTheyAre) {
    SimpleFileMgr& voices = SimpleFileMgr::i();
    voices.AddFile("v", folder + "v", false);
    // Zero, 255 and a line feed would not all survive handling as text.
    voices.SetVal("v", Bytes{0, 255, 10});
    voices.Close("v");
    EXPECT_EQ(voices.GetData("v"), (Bytes{0, 255, 10}));
    voices.Clear("v");
    EXPECT_EQ(Read("v"), "");
}

TEST_F(Files, TheFormerLogIsOfferedOncePerRunAndALargeOneStartsAfresh) {
    int offers = 0;
    Debuger::SetUploadOffer([&](const std::string& path, const std::string& name) {
        EXPECT_EQ(path, folder + name);
        ++offers;
        // The offer writes to the log itself. That must not lead to another offer, or the two
        // would call each other without end.
        Debuger::WriteLog(folder, LogType::Log, "uploading");
    });
    Debuger::WriteLog(folder, LogType::Error, "pwd=abc");
    const std::string firstRun = Read("Game.tslog");
    EXPECT_TRUE(firstRun.ends_with(": [Error]: pwd=***\n")) << firstRun;
    EXPECT_EQ(offers, 0);

    // Exit ends the run, so the next line written counts as the start of a new one and the log
    // left behind is offered.
    Debuger::Exit();
    Debuger::WriteLog(folder, LogType::Log, "second");
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(Read("Game.tslog1"), firstRun);
    EXPECT_TRUE(Read("Game.tslog").starts_with(firstRun) && Read("Game.tslog").ends_with(": second\n"));

    Debuger::Exit();
    // At 1 MiB the log is still copied in full, but the new run begins an empty file instead of
    // appending.
    Write("Game.tslog", std::string(1 << 20, 'x'));
    Debuger::WriteLog(folder, LogType::Log, "third");
    EXPECT_EQ(Read("Game.tslog1").size(), 1u << 20);
    EXPECT_LT(Read("Game.tslog").size(), 100u);
}

TEST_F(Files, ALogThatCannotBeCopiedOrWrittenIsDoneWithout) {
    int offers = 0;
    Debuger::SetUploadOffer([&](const std::string&, const std::string&) { ++offers; });
    Write("Game.tslog", "a former run\n");
    // This blocks the copy. Without a copy there is nothing to offer, but the log itself goes on.
    std::filesystem::create_directories(folder + "Game.tslog1/in-the-way");
    EXPECT_NO_THROW(Debuger::WriteLog(folder, LogType::Log, "copy refused"));
    EXPECT_EQ(offers, 0);
    EXPECT_TRUE(Read("Game.tslog").ends_with(": copy refused\n"));

    Debuger::Exit();
    std::filesystem::remove(folder + "Game.tslog");
    std::filesystem::create_directories(folder + "Game.tslog/in-the-way");
    // Repeated, because a failed first line must not make later ones throw either.
    for (int line = 0; line < 3; ++line) EXPECT_NO_THROW(Debuger::WriteLog(folder, LogType::Log, "nowhere"));
    EXPECT_EQ(offers, 0);
}

}  // namespace
}  // namespace tamsel
