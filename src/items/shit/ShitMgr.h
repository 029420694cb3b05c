// The droppings of each house that has been loaded in this run, by owner. Replies fill it on their worker thread
// while the scene reads it, so every access holds the lock.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "common/Manager.h"
#include "items/shit/ShitProtocol.h"

namespace tamsel {

class JsonTable;

class ShitMgr final : public Manager<ShitMgr> {
public:
    using ShitTable = std::map<int, Ptr<ShitData>>;

    /// A house shows at most this many droppings from the server.
    static constexpr int MaxLoaded = 15;

    void ParseShit(int userId, const JsonTable& table);
    static Ptr<ShitData> ParseOne(const JsonTable& record);
    void AddShitData(int userId, const Ptr<ShitData>& data);
    Ptr<ShitData> GetShitData(int userId, int id) const;
    /// A copy of the house's table; none while it has not been loaded.
    std::optional<ShitTable> GetShitDict(int userId) const;
    void RemoveShit(int userId, int id);

    /// "(1.5, 0, -30)", and back; anything else reads as zero.
    static std::string FormatPos(Vec3 pos);
    static Vec3 ParsePos(std::string_view text);

private:
    mutable std::mutex lock;
    std::map<int, ShitTable> dict;
};

}  // namespace tamsel
