// The sandbox's storage: JSON documents and uploaded files in one SQLite database.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;

namespace sandbox {

struct DocKey {
    int owner = 0;  ///< A user id, or 0 for what belongs to nobody.
    std::string kind, key;

    auto operator<=>(const DocKey&) const = default;
};

struct StoredDoc {
    std::int64_t serial = 0;  ///< Orders documents by their creation.
    DocKey key;
    std::string json;
};

/// Why the world's file cannot be opened as it stands.
enum class WorldTrouble {
    Damaged,  ///< it is no database, or a damaged one
    Newer,    ///< a later version of the game wrote it
    InUse,    ///< another game or sandbox holds it
};

/// Thrown where the world's file cannot be opened, before anything is written to it.
class WorldUnreadable final : public std::runtime_error {
public:
    WorldUnreadable(WorldTrouble trouble, std::filesystem::path file, const std::string& why);

    WorldTrouble Trouble() const { return trouble; }
    const std::filesystem::path& File() const { return file; }

private:
    WorldTrouble trouble;
    std::filesystem::path file;
};

/// Thrown where a write finds the disk full; what the request changed is rolled back.
class DiskFullError final : public std::runtime_error {
    using runtime_error::runtime_error;
};

/// The world's file in a data folder, and the copies of it that each clean start keeps.
namespace WorldFiles {

std::filesystem::path Live(const std::filesystem::path& folder);
/// The copies, newest first.
std::vector<std::filesystem::path> Copies(const std::filesystem::path& folder);
/// Moves the world's file, with its journal, into the folder's "damaged" folder, under a name of its own; returns
/// where it went.
std::filesystem::path SetAside(const std::filesystem::path& folder);
/// Puts the newest copy in the place of the world's file, which must have been set aside; a copy that turns out
/// damaged too is not offered again. False if there is none.
bool RestoreNewestCopy(const std::filesystem::path& folder);

}  // namespace WorldFiles

class Database {
public:
    /// The version of the world's file that this game writes; a file of a later one is not opened.
    static constexpr int Version = 1;
    /// How many copies of the world from its last clean starts are kept.
    static constexpr int CopiesKept = 3;

    /// Opens or makes the world's file, and keeps a copy of it once it has been found sound. Throws
    /// WorldUnreadable if it cannot be opened as it stands.
    explicit Database(const std::filesystem::path& folder);

    /// As a full disk would, refuses every write that grows a file of any database, from now until it is undone.
    static void SetDiskFull(bool full);

    void Begin();
    void Commit();
    void Rollback() noexcept;

    std::optional<StoredDoc> Load(const DocKey& key);
    std::vector<StoredDoc> LoadAll(int owner, const std::string& kind);
    std::int64_t LastSerial();
    void Save(const StoredDoc& doc);
    void Erase(const DocKey& key);

    std::optional<std::string> LoadFile(const std::string& path);
    void SaveFile(const std::string& path, const std::string& bytes);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle;
};

}  // namespace sandbox
