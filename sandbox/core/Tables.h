// The baked XML tables, which the sandbox reads just as the client does.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sandbox {

/// An element: a table is its root, and the rows of a table are its children. Absent attributes read as 0 or "".
class Row {
public:
    const std::string& Name() const { return name; }
    bool Has(std::string_view attribute) const { return attributes.contains(attribute); }
    const std::string& Text(std::string_view attribute) const;
    int Int(std::string_view attribute, int fallback = 0) const;
    float Float(std::string_view attribute, float fallback = 0) const;
    /// An id written in hexadecimal.
    std::int64_t HexId(std::string_view attribute) const;
    std::vector<int> Ints(std::string_view attribute, char separator = ',') const;

    const std::vector<Row>& Rows() const { return rows; }
    auto begin() const { return rows.begin(); }
    auto end() const { return rows.end(); }

    /// The last child with that value, as in the client's maps; null if there is none.
    const Row* Find(std::string_view attribute, std::string_view value) const;
    const Row* Find(std::string_view attribute, std::int64_t value) const;
    /// The same, but refuses the request with NoRecord if there is none.
    const Row& Get(std::string_view attribute, std::string_view value) const;
    const Row& Get(std::string_view attribute, std::int64_t value) const;

private:
    friend struct RowReader;

    std::string name;
    std::map<std::string, std::string, std::less<>> attributes;
    std::vector<Row> rows;
};

/// Reads baked files, the edition's before the common ones.
class Tables {
public:
    Tables(const std::filesystem::path& resources, const std::string& edition);

    /// By resource path, such as "xml/cfg_shop"; null if there is no such file. Throws if it is malformed.
    const Row* Find(const std::string& path);
    /// Any file by its whole relative path; nothing if it is missing or the path is not plain.
    std::optional<std::string> ReadFile(const std::string& path) const;

private:
    std::vector<std::filesystem::path> folders;
    std::map<std::string, std::optional<Row>> loaded;
};

/// Whether a path from outside is relative, free of "." and ".." steps, and made of letters, digits and "-_.".
bool IsPlainPath(std::string_view path);

}  // namespace sandbox
