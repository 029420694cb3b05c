// The sandbox's storage: JSON documents and uploaded files in one SQLite database.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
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

class Database {
public:
    /// Throws if another sandbox is using the folder.
    explicit Database(const std::filesystem::path& folder);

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
