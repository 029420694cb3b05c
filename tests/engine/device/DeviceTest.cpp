/*
 * Checks what a device folder keeps across restarts and how it reports files it cannot use. The
 * fixture opens the device on a new temporary folder, and Restart closes and reopens it there, so
 * whatever is still known afterwards came from disk. Tests damage, block or lock files in that
 * folder directly and then ask the device again. FileError carries a FileTrouble that says what
 * kind of obstacle was met.
 */
#include "engine/device/Device.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>

#include <cerrno>
#include <optional>

#include "engine/core/Log.h"
#include "engine/device/Descriptor.h"
#include "engine/device/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class DeviceTest : public testing::Test {
protected:
    void SetUp() override { Device::Open(folder); }
    void TearDown() override {
        Device::Close();
        fs::remove_all(folder);
    }
    void Restart() {
        Device::Close();
        Device::Open(folder);
    }

    // The random part keeps test runs at the same time out of each other's folders.
    const fs::path folder = fs::temp_directory_path() / ("device-test-" + SecureRandomHex(6));
};

TEST_F(DeviceTest, PreferencesAndIdSurviveARestart) {
    // Tab, newline, backslash and a letter outside ASCII, used as key and as value, must come back
    // unchanged.
    const std::string id = Device::Id(), awkward = "a\tb\nc\\n\\ 狗";
    Device::Prefs().SetInt("music", -3);
    Device::Prefs().SetFloat("volume", 0.1f);
    Device::Prefs().SetString(awkward, awkward);
    Device::Prefs().SetInt("gone", 1);
    Device::Prefs().Remove("gone");
    Restart();

    EXPECT_EQ(Device::Id(), id);
    EXPECT_EQ(Device::Prefs().GetInt("music"), -3);
    // Compared exactly, so the stored form must keep all the digits a float needs.
    EXPECT_EQ(Device::Prefs().GetFloat("volume"), 0.1f);
    EXPECT_EQ(Device::Prefs().GetString(awkward), awkward);
    // The value under this key is a string, so asking for a number gives the default.
    EXPECT_EQ(Device::Prefs().GetInt(awkward, 7), 7);
    EXPECT_FALSE(Device::Prefs().Has("gone"));
}

// Spoils one of the two files at a time, so the id must come from the other. The spoilt file has
// to be repaired too: by the time the copy is spoilt, only the file damaged earlier is left to
// read.
TEST_F(DeviceTest, TheIdSurvivesOneSpoiltFile) {
    const std::string id = Device::Id();
    for (const char* file : {"device-id", "device-id.copy"})
        for (const std::string& spoilt :
             {std::string(), std::string("\xff\x01 garbage\n"), id.substr(1) + "z", id.substr(16)}) {
            WriteFileAtomically(folder / file, spoilt);
            Restart();
            EXPECT_EQ(Device::Id(), id) << file << " held " << spoilt;
            Restart();
            EXPECT_EQ(Device::Id(), id) << "and after that, " << file << " held " << spoilt;
        }
    // With both files gone nothing remembers the id, and a new one is made.
    fs::remove(folder / "device-id");
    fs::remove(folder / "device-id.copy");
    Restart();
    EXPECT_NE(Device::Id(), id);
    EXPECT_THROW(Device::SetId("../not an id"), Error);
}

TEST_F(DeviceTest, AFailedWriteLeavesNothingBehind) {
    WriteFileAtomically(folder / "a/b/file", "old");
    WriteFileAtomically(folder / "a/b/file", "new");
    // The target is a folder, so the write fails at its last step or before.
    EXPECT_THROW(WriteFileAtomically(folder / "a/b", "a folder is in the way"), Error);

    EXPECT_EQ(ReadFile(folder / "a/b/file"), "new");
    EXPECT_EQ(ReadFile(folder / "a/b"), std::nullopt);
    // Only `b` may be left in `a`; a temporary file from the failed write would make two entries.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "a"), {}), 1);
}

TEST_F(DeviceTest, AFileThatCannotBeKeptOrReadSaysWhatIsInTheWay) {
    WriteFileAtomically(folder / "file", "bytes");
    fs::create_directories(folder / "folder/inside");
    // Turns a call into the trouble it met, or nothing if it went through. Exceptions other than
    // FileError pass on and fail the test.
    const auto troubleOf = [](auto&& call) {
        try {
            call();
        } catch (const FileError& error) {
            return std::optional(error.Trouble());
        }
        return std::optional<FileTrouble>();
    };
    EXPECT_EQ(troubleOf([&] { WriteFileAtomically(folder / "folder", "x"); }), FileTrouble::InTheWay);
    EXPECT_EQ(troubleOf([&] { WriteFileAtomically(folder / "file/below", "x"); }), FileTrouble::InTheWay);
    EXPECT_EQ(troubleOf([&] { CheckReadable(folder / "folder"); }), FileTrouble::InTheWay);
    EXPECT_EQ(troubleOf([&] { CheckReadable(folder / "file"); }), std::nullopt);
    // A file that is simply absent is no trouble, even if its folder is absent too.
    EXPECT_EQ(troubleOf([&] { CheckReadable(folder / "absent"); }), std::nullopt);
    EXPECT_EQ(troubleOf([&] { CheckReadable(folder / "absent/below"); }), std::nullopt);
    // A file where a folder belongs: what would be below it cannot be there, and the file is named.
    EXPECT_EQ(troubleOf([&] { CheckReadable(folder / "file/below"); }), FileTrouble::InTheWay);
    EXPECT_EQ(troubleOf([&] { CheckReadable(folder / "file/absent/below"); }), FileTrouble::InTheWay);
    try {
        CheckReadable(folder / "file/absent/below");
    } catch (const FileError& error) {
        EXPECT_EQ(error.File(), folder / "file");
    }

    // A spent quota counts as a full disk, and a read-only file system as locked, like a missing
    // permission.
    for (const auto& [number, trouble] : {std::pair{ENOSPC, FileTrouble::Full},
                                          {EDQUOT, FileTrouble::Full},
                                          {EROFS, FileTrouble::Locked},
                                          {EACCES, FileTrouble::Locked},
                                          {EIO, FileTrouble::Broken}})
        EXPECT_EQ(TroubleOf(number), trouble) << number;
}

TEST_F(DeviceTest, ANewIdIsKeptWhileEitherOfItsFilesCanBeWritten) {
    for (const char* blocked : {"device-id", "device-id.copy"}) {
        // A folder with something in it cannot be replaced by a file, so one of the two writes
        // must fail.
        fs::create_directories(folder / blocked / "in-the-way");
        const std::string id = Device::Id();
        Restart();
        EXPECT_EQ(Device::Id(), id) << blocked;
        fs::remove_all(folder / blocked);
        // Clears both files, so that the next round has to make a new id. Removing an absent file
        // does nothing.
        fs::remove(folder / "device-id");
        fs::remove(folder / "device-id.copy");
    }
    for (const char* blocked : {"device-id", "device-id.copy"}) fs::create_directories(folder / blocked / "x");
    try {
        // The device has already handed out an id since its last restart, yet it must notice that
        // both files are gone and refuse.
        Device::Id();
        ADD_FAILURE() << "an id that cannot be kept at all was handed out";
    } catch (const FileError& error) {
        EXPECT_EQ(error.Trouble(), FileTrouble::InTheWay);
    }
}

TEST_F(DeviceTest, RefusesAFolderThatIsTakenOrUnwritable) {
    // `lock` is a file in the open device folder, so no folder can be made below it.
    EXPECT_THROW(Device::Open(folder / "lock/below-a-file"), FileError);

    const Descriptor rival(open((folder / "lock").c_str(), O_RDWR));
    // A flock belongs to the open file, so a second descriptor in this process competes just as
    // another process would. It can be had only if the failed Open above has left the folder
    // unlocked. LOCK_NB makes a held lock fail at once instead of hanging the test.
    ASSERT_EQ(flock(rival.Number(), LOCK_EX | LOCK_NB), 0);
    try {
        Device::Open(folder);
        ADD_FAILURE() << "a folder that another copy holds was opened";
    } catch (const FileError& error) {
        EXPECT_EQ(error.Trouble(), FileTrouble::InUse);
    }
}

TEST_F(DeviceTest, SecretsOpenOnlyUnalteredAndUnderTheirOwnKey) {
    const std::string sealed = Device::Keys().Protect("hunter2");
    std::string altered = sealed;
    // Picks a character that surely differs from the last one.
    altered.back() = altered.back() == '0' ? '1' : '0';
    Restart();

    EXPECT_EQ(Device::Keys().Unprotect(sealed), "hunter2");
    // An empty secret comes back as an empty string, which is not the same as a refusal.
    EXPECT_EQ(Device::Keys().Unprotect(Device::Keys().Protect("")), "");
    // One character changed, the end cut off, something added, and text that was never sealed.
    for (const std::string& bad : {altered, sealed.substr(0, 20), sealed + "zz", std::string("hunter2")})
        EXPECT_EQ(Device::Keys().Unprotect(bad), std::nullopt) << bad;
    EXPECT_EQ(KeyStore(folder / "other-key").Unprotect(sealed), std::nullopt);
    EXPECT_EQ(fs::status(folder / "key").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(DeviceTest, OpensWebLinksOnly) {
    std::vector<std::string> opened;
    Device::SetLinkOpener([&](const std::string& link) { return opened.push_back(link), true; });
    // Another scheme, an option for a command, a missing host, an empty host and a space are
    // refused. The scheme may be in capitals, and the link is passed on as written.
    for (const char* link : {"file:///etc/passwd", "--help", "http://", "http:///x", "http://a b", "HTTPS://a.b/?c;d"})
        Device::OpenLink(link);
    EXPECT_EQ(opened, std::vector<std::string>{"HTTPS://a.b/?c;d"});
}

}  // namespace
}  // namespace engine
