// Small settings that outlive the process: whole numbers, floats and texts by key.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

/// Every change is on disk when its call returns. Values are kept as text, so a number can also be read as a string.
class Preferences {
public:
    /// Reads `file` if it exists. Damaged lines are skipped.
    explicit Preferences(std::filesystem::path file);

    bool Has(std::string_view key) const;
    int GetInt(std::string_view key, int absent = 0) const;
    float GetFloat(std::string_view key, float absent = 0) const;
    std::string GetString(std::string_view key, std::string_view absent = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void Remove(std::string_view key);
    void Clear();

private:
    void Save() const;

    std::filesystem::path file;
    std::map<std::string, std::string, std::less<>> values;
};

}  // namespace engine
