/*
 * Checks how a world's file is opened, refused, copied and set aside, using real files in a
 * scratch folder. World() makes a world and closes it, Bytes() and Write() read and change the
 * file behind the database's back, and the tests then open it again and look at the outcome.
 * Opening reports trouble by throwing, so the refusals are read in catch blocks. The full disk is
 * a static switch on Database, shared by the whole process, so the fixture turns it off after each
 * test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "sandbox/core/Database.h"
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void Write(const fs::path& file, const std::string& bytes) {
    // The stream is a temporary, so it is flushed and closed by the end of this statement, before
    // anyone opens the file again.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

/// A world with a document in it, closed again.
fs::path World(const fs::path& folder, const std::string& json = R"({"gold": 5})") {
    Database database(folder);
    database.Save({1, {7, "wallet", ""}, json});
    return WorldFiles::Live(folder);
}

class WorldFile : public testing::Test {
protected:
    // Runs even when a failed assertion or an exception leaves the test early, so a full disk
    // cannot leak into the next test.
    void TearDown() override { Database::SetDiskFull(false); }

    ScratchFolder temp;
};

TEST_F(WorldFile, AFileThatCannotBeReadAsItIsIsRefusedUntouched) {
    struct Case {
        const char* name;
        std::string (*spoil)(std::string);
        WorldTrouble trouble;
    };
    // The version case puts the bytes 0, 0, 0, 0x63 at offset 60. Its string needs the explicit
    // length 4, or the leading zero would end it at once.
    const Case cases[] = {
        {"overwritten", [](std::string b) { return b.replace(b.size() / 3, b.size() / 3, b.size() / 3, '\x5a'); },
         WorldTrouble::Damaged},
        {"cut short", [](std::string b) { return b.substr(0, b.size() / 2); }, WorldTrouble::Damaged},
        {"zeros", [](std::string b) { return std::string(b.size(), '\0'); }, WorldTrouble::Damaged},
        {"later version", [](std::string b) { return b.replace(60, 4, std::string("\0\0\0\x63", 4)); },
         WorldTrouble::Newer},
    };
    for (const Case& c : cases) {
        const fs::path folder = temp.path / c.name;
        const fs::path file = World(folder);
        const std::string spoilt = c.spoil(Bytes(file));
        Write(file, spoilt);
        try {
            Database database(folder);
            ADD_FAILURE() << c.name << " was opened";
        } catch (const WorldUnreadable& trouble) {
            EXPECT_EQ(trouble.Trouble(), c.trouble) << c.name << ": " << trouble.what();
            EXPECT_EQ(trouble.File(), file);
        }
        // Stands after the catch, so it also runs when the open wrongly succeeds.
        EXPECT_EQ(Bytes(file), spoilt) << c.name << " was written to";
    }
}

TEST_F(WorldFile, AHeldFileIsInUseAndOpensOnceLetGo) {
    // An optional lets the first database be closed halfway through the test by reset().
    std::optional<Database> other(std::in_place, temp.path);
    try {
        Database database(temp.path);
        ADD_FAILURE() << "opened beside another";
    } catch (const WorldUnreadable& trouble) {
        EXPECT_EQ(trouble.Trouble(), WorldTrouble::InUse);
    }
    other.reset();
    EXPECT_NO_THROW(Database{temp.path});
}

TEST_F(WorldFile, EachCleanStartKeepsACopyAndTheNewestComesBackInPlaceOfAFileSetAside) {
    const fs::path folder = temp.path;
    for (const char* gold : {"1", "2", "3", "4"}) World(folder, fmt::format(R"({{"gold": {}}})", gold));
    EXPECT_EQ(WorldFiles::Copies(folder).size(), static_cast<size_t>(Database::CopiesKept)) << "a few at most";

    const fs::path aside = WorldFiles::SetAside(folder);
    EXPECT_FALSE(fs::exists(WorldFiles::Live(folder)));
    EXPECT_EQ(aside.parent_path(), folder / "damaged");
    EXPECT_TRUE(fs::exists(aside));
    ASSERT_TRUE(WorldFiles::RestoreNewestCopy(folder));
    // The copy was taken at the fourth start, before it saved "4".
    EXPECT_EQ(Database(folder).Load({7, "wallet", ""})->json, R"({"gold": 3})");
    EXPECT_FALSE(WorldFiles::RestoreNewestCopy(folder)) << "never over a world in place";

    const fs::path again = WorldFiles::SetAside(folder);
    EXPECT_NE(again, aside) << "nothing set aside is overwritten";
    EXPECT_TRUE(fs::exists(aside));
}

TEST_F(WorldFile, AFullDiskKeepsNothingOfTheWriteAndAllThatWasSavedBefore) {
    Database database(temp.path);
    database.Save({1, {7, "wallet", ""}, R"({"gold": 5})"});
    Database::SetDiskFull(true);
    database.Begin();
    // 1998 notes of 4000 characters make about 8 MB. The error may come from a Save or from the
    // Commit; either will do.
    EXPECT_THROW(
        {
            for (int n = 2; n < 2000; ++n) database.Save({n, {7, "note", std::to_string(n)}, std::string(4000, 'x')});
            database.Commit();
        },
        DiskFullError);
    // Ends the transaction that the exception left open, while the disk still counts as full.
    database.Rollback();
    Database::SetDiskFull(false);
    EXPECT_EQ(database.Load({7, "wallet", ""})->json, R"({"gold": 5})");
    EXPECT_FALSE(database.Load({7, "note", "2"}));
    database.Save({2, {7, "note", "2"}, "{}"});
    EXPECT_TRUE(database.Load({7, "note", "2"})) << "room again, it writes again";
}

}  // namespace
}  // namespace sandbox
