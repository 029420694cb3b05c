#include "sandbox/core/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace sandbox {
namespace {

// The exclusive lock is held until the database closes, which keeps a second sandbox out.
constexpr const char* Setup = R"(
    PRAGMA locking_mode = EXCLUSIVE;
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    BEGIN EXCLUSIVE;
    CREATE TABLE IF NOT EXISTS docs (
        serial INTEGER PRIMARY KEY, owner INTEGER NOT NULL, kind TEXT NOT NULL, key TEXT NOT NULL, json TEXT NOT NULL,
        UNIQUE (owner, kind, key));
    CREATE TABLE IF NOT EXISTS files (path TEXT PRIMARY KEY, bytes BLOB NOT NULL);
    COMMIT;)";

struct Blob {
    const std::string& bytes;
};

class Statement {
public:
    template <class... Values>
    Statement(sqlite3* database, const char* sql, const Values&... values) : database(database) {
        sqlite3_stmt* prepared = nullptr;
        Check(sqlite3_prepare_v2(database, sql, -1, &prepared, nullptr));
        statement.reset(prepared);
        (Check(Bind(values)), ...);
    }

    /// Whether it yielded a row.
    bool Step() { return Check(sqlite3_step(statement.get())) == SQLITE_ROW; }

    std::int64_t Long(int column) const { return sqlite3_column_int64(statement.get(), column); }
    std::string Text(int column) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement.get(), column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(statement.get(), column)) : std::string();
    }

private:
    int Bind(std::int64_t number) { return sqlite3_bind_int64(statement.get(), ++bound, number); }
    int Bind(const std::string& text) {
        return sqlite3_bind_text64(statement.get(), ++bound, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    int Bind(Blob blob) {
        return sqlite3_bind_blob64(statement.get(), ++bound, blob.bytes.data(), blob.bytes.size(), SQLITE_TRANSIENT);
    }

    int Check(int result) const {
        if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
        throw std::runtime_error(fmt::format("database: {}", sqlite3_errmsg(database)));
    }

    sqlite3* database;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement{nullptr, sqlite3_finalize};
    int bound = 0;
};

}  // namespace

Database::Database(const std::filesystem::path& folder) : handle(nullptr, sqlite3_close) {
    std::filesystem::create_directories(folder);
    const std::string path = folder / "sandbox.db";
    sqlite3* opened = nullptr;
    int result = sqlite3_open(path.c_str(), &opened);
    handle.reset(opened);
    if (result == SQLITE_OK) result = sqlite3_exec(opened, Setup, nullptr, nullptr, nullptr);
    if (result == SQLITE_BUSY)
        throw std::runtime_error(
            fmt::format("{} is in use by another game or sandbox: close that, or use another data folder", path));
    if (result != SQLITE_OK) throw std::runtime_error(fmt::format("{}: {}", path, sqlite3_errmsg(opened)));
}

void Database::Begin() {
    Statement(handle.get(), "BEGIN").Step();
}

void Database::Commit() {
    Statement(handle.get(), "COMMIT").Step();
}

void Database::Rollback() noexcept {
    if (!sqlite3_get_autocommit(handle.get())) sqlite3_exec(handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

std::optional<StoredDoc> Database::Load(const DocKey& key) {
    Statement row(handle.get(), "SELECT serial, json FROM docs WHERE owner = ? AND kind = ? AND key = ?", key.owner,
                  key.kind, key.key);
    if (!row.Step()) return std::nullopt;
    return StoredDoc{row.Long(0), key, row.Text(1)};
}

std::vector<StoredDoc> Database::LoadAll(int owner, const std::string& kind) {
    Statement row(handle.get(), "SELECT serial, key, json FROM docs WHERE owner = ? AND kind = ?", owner, kind);
    std::vector<StoredDoc> docs;
    while (row.Step()) docs.push_back({row.Long(0), {owner, kind, row.Text(1)}, row.Text(2)});
    return docs;
}

std::int64_t Database::LastSerial() {
    Statement row(handle.get(), "SELECT MAX(serial) FROM docs");
    return row.Step() ? row.Long(0) : 0;
}

void Database::Save(const StoredDoc& doc) {
    Statement(handle.get(), "REPLACE INTO docs VALUES (?, ?, ?, ?, ?)", doc.serial, doc.key.owner, doc.key.kind,
              doc.key.key, doc.json)
        .Step();
}

void Database::Erase(const DocKey& key) {
    Statement(handle.get(), "DELETE FROM docs WHERE owner = ? AND kind = ? AND key = ?", key.owner, key.kind, key.key)
        .Step();
}

std::optional<std::string> Database::LoadFile(const std::string& path) {
    Statement row(handle.get(), "SELECT bytes FROM files WHERE path = ?", path);
    return row.Step() ? std::optional(row.Text(0)) : std::nullopt;
}

void Database::SaveFile(const std::string& path, const std::string& bytes) {
    Statement(handle.get(), "REPLACE INTO files VALUES (?, ?)", path, Blob{bytes}).Step();
}

}  // namespace sandbox
