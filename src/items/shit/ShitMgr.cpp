/*
 * Keeps a table of droppings for each house owner, keyed by dropping id, and turns positions into
 * text and back. ParseShit fills a house from a server reply, AddShitData puts in one more, and
 * the readers look up without creating anything. An entry in `dict` is what marks a house as
 * loaded, so an empty table and a missing one mean different things.
 */
#include "items/shit/ShitMgr.h"

#include <charconv>

#include "common/Text.h"
#include "common/Value.h"

namespace tamsel {
namespace {

std::optional<float> ReadNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "1.5" passes, while "1.5m" or an empty part gives none.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string ShitMgr::FormatPos(Vec3 pos) {
    return fmt::format("({}, {}, {})", pos.x, pos.y, pos.z);
}

Vec3 ShitMgr::ParsePos(std::string_view text) {
    if (text.starts_with('(')) text.remove_prefix(1);
    if (text.ends_with(')')) text.remove_suffix(1);
    const std::vector<std::string> parts = text::Split(text, ',');
    if (parts.size() != 3) return Vec3(0);
    Vec3 pos{0};
    for (int axis = 0; axis < 3; ++axis) {
        const std::optional<float> value = ReadNumber(parts[static_cast<std::size_t>(axis)]);
        // One unreadable part voids the whole position, so no half-read point comes out.
        if (!value) return Vec3(0);
        pos[axis] = *value;
    }
    return pos;
}

Ptr<ShitData> ShitMgr::ParseOne(const JsonTable& record) {
    auto data = New<ShitData>();
    data->shitId = record.Int(ShitConst::ID);
    data->pos = ParsePos(record.Text(ShitConst::POS));
    return data;
}

void ShitMgr::ParseShit(int userId, const JsonTable& table) {
    const std::scoped_lock held(lock);
    // Made before the checks below, so that a reply without records still leaves an empty, loaded
    // house.
    ShitTable& house = dict[userId];
    const JsonTable records = table.Table(ShitConst::DATA_JSON);
    if (!records || static_cast<int>(house.size()) >= MaxLoaded) return;
    for (const auto& [name, value] : records.Entries()) {
        const JsonTable* record = value.If<JsonTable>();
        if (!record) continue;
        const Ptr<ShitData> data = ParseOne(*record);
        house[data->shitId] = data;
        // The limit counts distinct ids: a repeated id replaces its entry and takes no room.
        if (static_cast<int>(house.size()) >= MaxLoaded) return;
    }
}

void ShitMgr::AddShitData(int userId, const Ptr<ShitData>& data) {
    const std::scoped_lock held(lock);
    dict[userId][data->shitId] = data;
}

Ptr<ShitData> ShitMgr::GetShitData(int userId, int id) const {
    const std::scoped_lock held(lock);
    const auto house = dict.find(userId);
    if (house == dict.end()) return nullptr;
    const auto found = house->second.find(id);
    return found == house->second.end() ? nullptr : found->second;
}

std::optional<ShitMgr::ShitTable> ShitMgr::GetShitDict(int userId) const {
    const std::scoped_lock held(lock);
    const auto house = dict.find(userId);
    if (house == dict.end()) return std::nullopt;
    return house->second;
}

void ShitMgr::RemoveShit(int userId, int id) {
    const std::scoped_lock held(lock);
    // The house keeps its entry even when its last dropping goes, and so still counts as loaded.
    if (const auto house = dict.find(userId); house != dict.end()) house->second.erase(id);
}

}  // namespace tamsel
