/*
 * Stores documents and files in one SQLite database and looks after the copies of it on disk.
 * Opening runs in a fixed order: connect through a file system shim, lock and check the file,
 * create the tables, then keep a copy, so that a damaged or newer file is rejected before the
 * tables are touched or a copy is rotated out. After that, each operation prepares a short-lived
 * statement, whose failures become exceptions. The functions at the end work on the files by path,
 * without a connection, and serve to replace a world that cannot be opened.
 */
#include "sandbox/core/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <atomic>
#include <ctime>
#include <mutex>

namespace sandbox {
namespace {

namespace fs = std::filesystem;

// The exclusive lock is held from the first read until the database closes, which keeps a second sandbox out.
constexpr const char* Lock = "PRAGMA locking_mode = EXCLUSIVE;";
// Run at every opening, so each step must be harmless when repeated. The journal mode comes before
// BEGIN because SQLite cannot switch to or from WAL inside a transaction. The UNIQUE constraint is
// what lets a REPLACE find the earlier row of the same document.
constexpr const char* Setup = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    BEGIN EXCLUSIVE;
    CREATE TABLE IF NOT EXISTS docs (
        serial INTEGER PRIMARY KEY, owner INTEGER NOT NULL, kind TEXT NOT NULL, key TEXT NOT NULL, json TEXT NOT NULL,
        UNIQUE (owner, kind, key));
    CREATE TABLE IF NOT EXISTS files (path TEXT PRIMARY KEY, bytes BLOB NOT NULL);
    COMMIT;)";

// ---- A disk that can be full

// Every database of the sandbox goes through this file system, which is the platform's own except that it can be
// told to refuse, as a full disk does, every write that would make a file longer.
std::atomic<bool> diskFull{false};

// SQLite allocates szOsFile bytes for each file and passes a pointer to their start, so `base`
// must stay the first member for the casts to hold.
struct ShimFile {
    sqlite3_file base;   // first, as SQLite sees it
    sqlite3_file* real;  // the platform's file, which follows this one in the same allocation
};

sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<ShimFile*>(file)->real;
}

// With a file of 8192 bytes, writing 4096 at offset 4096 still passes, as it ends at 8192, but the
// same write at offset 8192 is refused. A file whose size cannot be read counts as full. While the
// switch is off, the size is not asked for.
int WriteUnlessFull(sqlite3_file* file, const void* bytes, int amount, sqlite3_int64 offset) {
    sqlite3_file* real = Real(file);
    if (sqlite3_int64 size = 0;
        diskFull && (real->pMethods->xFileSize(real, &size) != SQLITE_OK || offset + amount > size))
        return SQLITE_FULL;
    return real->pMethods->xWrite(real, bytes, amount, offset);
}

// Each entry must pass on Real(f) and not f, since the platform's methods expect their own file
// structure. Version 3 promises SQLite the shared memory and the fetch methods, so the platform's
// file has to offer them too.
const sqlite3_io_methods ShimMethods = {
    .iVersion = 3,
    .xClose = [](sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); },
    .xRead = [](sqlite3_file* f, void* bytes, int amount,
                sqlite3_int64 offset) { return Real(f)->pMethods->xRead(Real(f), bytes, amount, offset); },
    .xWrite = WriteUnlessFull,
    .xTruncate = [](sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); },
    .xSync = [](sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); },
    .xFileSize = [](sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); },
    .xLock = [](sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); },
    .xUnlock = [](sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); },
    .xCheckReservedLock = [](sqlite3_file* f,
                             int* held) { return Real(f)->pMethods->xCheckReservedLock(Real(f), held); },
    .xFileControl = [](sqlite3_file* f, int op,
                       void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); },
    .xSectorSize = [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); },
    .xDeviceCharacteristics = [](sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); },
    .xShmMap = [](sqlite3_file* f, int region, int size, int extend,
                  void volatile** at) { return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, at); },
    .xShmLock = [](sqlite3_file* f, int offset, int n,
                   int flags) { return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags); },
    .xShmBarrier = [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); },
    .xShmUnmap = [](sqlite3_file* f, int erase) { return Real(f)->pMethods->xShmUnmap(Real(f), erase); },
    .xFetch = [](sqlite3_file* f, sqlite3_int64 offset, int amount,
                 void** at) { return Real(f)->pMethods->xFetch(Real(f), offset, amount, at); },
    .xUnfetch = [](sqlite3_file* f, sqlite3_int64 offset,
                   void* at) { return Real(f)->pMethods->xUnfetch(Real(f), offset, at); },
};

/// The platform's file system, to which the shim hands everything but its files' writes.
sqlite3_vfs* Platform(sqlite3_vfs* shim) {
    return static_cast<sqlite3_vfs*>(shim->pAppData);
}

int OpenThroughShim(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    sqlite3_vfs* platform = Platform(vfs);
    auto* shim = reinterpret_cast<ShimFile*>(file);
    // The platform's file starts right behind the ShimFile, in the room that ShimVfs adds to
    // szOsFile.
    shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
    const int result = platform->xOpen(platform, name, shim->real, flags, outFlags);
    // SQLite closes what it was given methods for, even after a failure.
    file->pMethods = shim->real->pMethods && shim->real->pMethods->iVersion >= 3 ? &ShimMethods : nullptr;
    // A file with methods older than version 3 would leave some forwarding calls without a target.
    // It is closed here, because with null methods SQLite will not close it.
    if (shim->real->pMethods && !file->pMethods) {
        shim->real->pMethods->xClose(shim->real);
        return SQLITE_CANTOPEN;
    }
    return result;
}

// Registers the shim on the first call and returns the name to open it by. The structure is static
// because SQLite keeps the pointer, and call_once lets several threads open databases at the same
// time.
const char* ShimVfs() {
    static sqlite3_vfs vfs;
    static std::once_flag registered;
    std::call_once(registered, [] {
        sqlite3_vfs* platform = sqlite3_vfs_find(nullptr);
        // Starts from a copy of the platform's structure, so functions not replaced below remain
        // the platform's own.
        vfs = *platform;
        vfs.pNext = nullptr;
        vfs.zName = "tamsel-disk";
        vfs.szOsFile = static_cast<int>(sizeof(ShimFile)) + platform->szOsFile;
        // This takes over the platform's own pAppData in the copy, so the replacements hand the
        // platform its original structure, where that field is intact.
        vfs.pAppData = platform;
        vfs.xOpen = OpenThroughShim;
        vfs.xDelete = [](sqlite3_vfs* v, const char* name, int sync) {
            return Platform(v)->xDelete(Platform(v), name, sync);
        };
        vfs.xAccess = [](sqlite3_vfs* v, const char* name, int flags, int* out) {
            return Platform(v)->xAccess(Platform(v), name, flags, out);
        };
        vfs.xFullPathname = [](sqlite3_vfs* v, const char* name, int size, char* out) {
            return Platform(v)->xFullPathname(Platform(v), name, size, out);
        };
        // The 0 keeps the platform's file system as the default: a connection uses the shim only
        // if it names it.
        sqlite3_vfs_register(&vfs, 0);
    });
    return vfs.zName;
}

// ---- Opening

/// Runs SQL that yields one value.
std::string Ask(sqlite3* database, const char* sql, int& result) {
    std::string answer;
    result = sqlite3_exec(
        database, sql,
        [](void* out, int columns, char** values, char**) {
            // Keeps the first value that is not empty and ignores later rows. The answer stays
            // empty if the query fails or yields NULL, so `result` has to be looked at first.
            if (columns > 0 && values[0] && static_cast<std::string*>(out)->empty())
                *static_cast<std::string*>(out) = values[0];
            return 0;
        },
        &answer, nullptr);
    return answer;
}

[[noreturn]] void Fail(int result, const fs::path& path, sqlite3* database) {
    // The message belongs to the connection's latest call, so it is read before anything else is
    // done with it. Without a connection, the general text for the code must do.
    const std::string why = database ? sqlite3_errmsg(database) : sqlite3_errstr(result);
    // The low byte is the primary code; extended codes add detail above it. For example, 266 (a
    // failed read) is 10 + 256 and is treated as SQLITE_IOERR.
    switch (result & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            throw WorldUnreadable(
                WorldTrouble::InUse, path,
                fmt::format("{} is in use by another game or sandbox: close that, or use another data folder",
                            path.string()));
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
        case SQLITE_RANGE:
        case SQLITE_IOERR:
            throw WorldUnreadable(WorldTrouble::Damaged, path, fmt::format("{}: {}", path.string(), why));
        default: throw std::runtime_error(fmt::format("{}: {}", path.string(), why));
    }
}

/// Reads the whole file, which finds it damaged, or written by a later version, before anything is written to it.
/// Returns the version it was written by, 0 for a new one.
int CheckReadable(sqlite3* database, const fs::path& path) {
    // The locking mode must be set before the first read, as the lock is taken by the reads that
    // follow.
    int result = sqlite3_exec(database, Lock, nullptr, nullptr, nullptr);
    const std::string version = result == SQLITE_OK ? Ask(database, "PRAGMA user_version", result) : "";
    if (result != SQLITE_OK) Fail(result, path, database);
    // Compared before the integrity check, so a file from a later version is reported as newer and
    // not as damaged.
    if (std::stoi(version) > Database::Version)
        throw WorldUnreadable(WorldTrouble::Newer, path,
                              fmt::format("{} was written by a later version of the game ({} against {})",
                                          path.string(), version, Database::Version));
    // The argument 1 stops the check at the first problem, which becomes the message. An intact
    // file answers "ok".
    const std::string check = Ask(database, "PRAGMA quick_check(1)", result);
    if (result != SQLITE_OK) Fail(result, path, database);
    if (check != "ok")
        throw WorldUnreadable(WorldTrouble::Damaged, path, fmt::format("{} is damaged: {}", path.string(), check));
    return std::stoi(version);
}

fs::path CopyPath(const fs::path& folder, int number) {
    return folder / "copies" / fmt::format("sandbox-{}.db", number);
}

/// The oldest copy goes and the others move one place down, so that the newest is number 1. A copy that cannot be
/// made only costs the player a way back.
void KeepCopy(sqlite3* from, const fs::path& folder) {
    std::error_code ignored;
    fs::create_directories(folder / "copies", ignored);
    // Goes from the oldest down, so that each copy moves into a place already vacated. With three
    // kept, 2 becomes 3, replacing it, and then 1 becomes 2.
    for (int number = Database::CopiesKept; number > 1; --number)
        if (fs::exists(CopyPath(folder, number - 1), ignored))
            fs::rename(CopyPath(folder, number - 1), CopyPath(folder, number), ignored);
    const fs::path path = CopyPath(folder, 1);
    fs::remove(path, ignored);
    sqlite3* copy = nullptr;
    int result = sqlite3_open(path.c_str(), &copy);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closing(copy, sqlite3_close);
    // The backup reads through the open connection, so it includes committed pages that are still
    // in the write-ahead log, which a plain copy of the database file would miss.
    sqlite3_backup* backup = result == SQLITE_OK ? sqlite3_backup_init(copy, "main", from, "main") : nullptr;
    if (backup) {
        // -1 copies all pages in one step. The step's result can be dropped because
        // sqlite3_backup_finish returns the error if the step failed.
        sqlite3_backup_step(backup, -1);
        result = sqlite3_backup_finish(backup);
    }
    if (!backup || result != SQLITE_OK) {
        // Backup errors are recorded in the destination connection, hence the message from `copy`.
        // The partial file is then removed so that it is not offered as a copy.
        fmt::print(stderr, "sandbox: no copy of the world was kept: {}\n", sqlite3_errmsg(copy));
        fs::remove(path, ignored);
    }
}

// Marks bytes to be bound as a BLOB, where a plain string would be bound as TEXT. It holds a
// reference, so the string must outlive it.
struct Blob {
    const std::string& bytes;
};

// One prepared statement, with its parameters bound on construction and finalized on destruction.
// Any result other than OK, ROW or DONE is thrown, so callers need no checks of their own.
class Statement {
public:
    // The values are bound from left to right to parameters 1, 2 and so on, so they must be given
    // in the order of the question marks.
    template <class... Values>
    Statement(sqlite3* database, const char* sql, const Values&... values) : database(database) {
        sqlite3_stmt* prepared = nullptr;
        Check(sqlite3_prepare_v2(database, sql, -1, &prepared, nullptr));
        // Owned before the binding starts, because Bind uses it and because a throw from there
        // must still finalize it.
        statement.reset(prepared);
        (Check(Bind(values)), ...);
    }

    /// Whether it yielded a row.
    bool Step() { return Check(sqlite3_step(statement.get())) == SQLITE_ROW; }

    std::int64_t Long(int column) const { return sqlite3_column_int64(statement.get(), column); }
    std::string Text(int column) const {
        // A null pointer stands for NULL as well as for an empty blob, and both become an empty
        // string. The length comes from SQLite, so zero bytes within the value are kept.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement.get(), column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(statement.get(), column)) : std::string();
    }

private:
    int Bind(std::int64_t number) { return sqlite3_bind_int64(statement.get(), ++bound, number); }
    int Bind(const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite take its own copy, since a statement can outlive the
        // temporary it was given.
        return sqlite3_bind_text64(statement.get(), ++bound, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    int Bind(Blob blob) {
        return sqlite3_bind_blob64(statement.get(), ++bound, blob.bytes.data(), blob.bytes.size(), SQLITE_TRANSIENT);
    }

    int Check(int result) const {
        if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
        // A full disk gets its own exception type, so that callers can tell it from other
        // failures. The mask also catches extended codes.
        if ((result & 0xff) == SQLITE_FULL) throw DiskFullError(fmt::format("database: {}", sqlite3_errmsg(database)));
        throw std::runtime_error(fmt::format("database: {}", sqlite3_errmsg(database)));
    }

    sqlite3* database;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement{nullptr, sqlite3_finalize};
    int bound = 0;
};

}  // namespace

WorldUnreadable::WorldUnreadable(WorldTrouble trouble, std::filesystem::path file, const std::string& why)
    : std::runtime_error(why), trouble(trouble), file(std::move(file)) {}

Database::Database(const std::filesystem::path& folder) : handle(nullptr, sqlite3_close) {
    fs::create_directories(folder);
    const fs::path path = WorldFiles::Live(folder);
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, ShimVfs());
    // SQLite usually hands out a connection even when opening fails. Owning it before the check
    // closes it when Fail throws, and keeps it open while Fail reads its message.
    handle.reset(opened);
    if (result != SQLITE_OK) Fail(result, path, opened);
    const int version = CheckReadable(opened, path);
    int set = sqlite3_exec(opened, Setup, nullptr, nullptr, nullptr);
    if (set == SQLITE_OK && version < Version)
        set = sqlite3_exec(opened, fmt::format("PRAGMA user_version = {}", Version).c_str(), nullptr, nullptr, nullptr);
    if (set != SQLITE_OK) {
        // A failure after BEGIN EXCLUSIVE leaves the transaction open, so it is ended here.
        Rollback();
        if ((set & 0xff) == SQLITE_FULL)
            throw DiskFullError(fmt::format("{}: {}", path.string(), sqlite3_errmsg(opened)));
        Fail(set, path, opened);
    }
    // Comes last, so the copy is of a file that passed the check and has its tables, as it was
    // before this session's changes.
    KeepCopy(opened, folder);
}

// The switch is shared by the whole process: it affects every connection opened through the shim,
// from its next write on.
void Database::SetDiskFull(bool full) {
    diskFull = full;
}

void Database::Begin() {
    Statement(handle.get(), "BEGIN").Step();
}

void Database::Commit() {
    Statement(handle.get(), "COMMIT").Step();
}

void Database::Rollback() noexcept {
    // SQLite ends the transaction by itself after some errors, such as a full disk. Autocommit is
    // then on again and there is nothing to roll back, so this can be called after any failure.
    if (!sqlite3_get_autocommit(handle.get())) sqlite3_exec(handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

std::optional<StoredDoc> Database::Load(const DocKey& key) {
    Statement row(handle.get(), "SELECT serial, json FROM docs WHERE owner = ? AND kind = ? AND key = ?", key.owner,
                  key.kind, key.key);
    // The UNIQUE constraint allows at most one row, so a single step is enough.
    if (!row.Step()) return std::nullopt;
    return StoredDoc{row.Long(0), key, row.Text(1)};
}

// The query sets no order, so callers that need one must sort, for example by serial.
std::vector<StoredDoc> Database::LoadAll(int owner, const std::string& kind) {
    Statement row(handle.get(), "SELECT serial, key, json FROM docs WHERE owner = ? AND kind = ?", owner, kind);
    std::vector<StoredDoc> docs;
    while (row.Step()) docs.push_back({row.Long(0), {owner, kind, row.Text(1)}, row.Text(2)});
    return docs;
}

std::int64_t Database::LastSerial() {
    Statement row(handle.get(), "SELECT MAX(serial) FROM docs");
    // MAX over an empty table still yields a row, holding NULL, which reads as 0.
    return row.Step() ? row.Long(0) : 0;
}

void Database::Save(const StoredDoc& doc) {
    // Removes any row with the same serial or the same owner, kind and key before inserting.
    // Saving a document under a new serial therefore replaces its old row. The values follow the
    // order of the columns in Setup.
    Statement(handle.get(), "REPLACE INTO docs VALUES (?, ?, ?, ?, ?)", doc.serial, doc.key.owner, doc.key.kind,
              doc.key.key, doc.json)
        .Step();
}

void Database::Erase(const DocKey& key) {
    // Erasing a document that is not there changes nothing and is no error.
    Statement(handle.get(), "DELETE FROM docs WHERE owner = ? AND kind = ? AND key = ?", key.owner, key.kind, key.key)
        .Step();
}

std::optional<std::string> Database::LoadFile(const std::string& path) {
    Statement row(handle.get(), "SELECT bytes FROM files WHERE path = ?", path);
    // A missing file gives nothing, whereas a stored empty file gives an empty string.
    return row.Step() ? std::optional(row.Text(0)) : std::nullopt;
}

void Database::SaveFile(const std::string& path, const std::string& bytes) {
    Statement(handle.get(), "REPLACE INTO files VALUES (?, ?)", path, Blob{bytes}).Step();
}

// ---- The world's files

namespace WorldFiles {

fs::path Live(const fs::path& folder) {
    return folder / "sandbox.db";
}

// Newest first. Missing numbers are skipped, and only existence is checked, not whether a copy can
// be read.
std::vector<fs::path> Copies(const fs::path& folder) {
    std::vector<fs::path> copies;
    std::error_code ignored;
    for (int number = 1; number <= Database::CopiesKept; ++number)
        if (fs::exists(CopyPath(folder, number), ignored)) copies.push_back(CopyPath(folder, number));
    return copies;
}

fs::path SetAside(const fs::path& folder) {
    const fs::path live = Live(folder), damaged = folder / "damaged";
    fs::create_directories(damaged);
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    const std::string stamp = fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", utc.tm_year + 1900, utc.tm_mon + 1,
                                          utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
    fs::path aside = damaged / fmt::format("sandbox-{}.db", stamp);
    // A second file set aside within the same second gets the suffix -2, the next -3, so no
    // earlier one is overwritten.
    for (int n = 2; fs::exists(aside); ++n) aside = damaged / fmt::format("sandbox-{}-{}.db", stamp, n);
    if (fs::exists(live)) fs::rename(live, aside);
    // SQLite finds these files by the database's name, so they must move along under the new one.
    // A log left behind could otherwise be taken for that of the next database at the old path.
    for (const char* journal : {"-wal", "-shm", "-journal"})
        if (fs::exists(live.string() + journal)) fs::rename(live.string() + journal, aside.string() + journal);
    return aside;
}

bool RestoreNewestCopy(const fs::path& folder) {
    const std::vector<fs::path> copies = Copies(folder);
    // An existing world is never replaced, so SetAside has to come first.
    if (copies.empty() || fs::exists(Live(folder))) return false;
    fs::rename(copies.front(), Live(folder));  // moved, not copied: should it be damaged too, the next is offered
    return true;
}

}  // namespace WorldFiles

}  // namespace sandbox
