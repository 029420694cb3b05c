/*
 * Keeps one transaction's documents in memory between the database and the modules. DocOf loads a
 * document at its first use and hands out a reference into docs; the other lookups build on it or
 * on Open, and Commit writes back what differs from the stored text. FindUser brings a player up
 * to date before anyone gets the handle. Rooms live in the Realm instead, outside all this.
 */
#include "sandbox/core/World.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

namespace sandbox {

void RefuseBecause(int retType, const std::string& why) {
    Refuse(retType, {{"err_msg", why}});
}

World::World(Realm& realm, Time clock, int callerId)
    : callerId(callerId), realm(realm), lastSerial(realm.database.LastSerial()) {
    now = clock + Long(Doc("clock"), "skipped");
    realm.database.Begin();
}

World::~World() {
    // Runs after a Commit too; without one, it discards what was written since Begin.
    realm.database.Rollback();
}

void World::Commit() {
    for (const auto& [key, doc] : docs) {
        // Empty text stands for no document on both sides: one that was looked up but never filled
        // is skipped, while one that was stored and then cleared is erased.
        const std::string json = doc.value.empty() ? "" : Dump(doc.value);
        if (json == doc.stored) continue;
        if (json.empty())
            realm.database.Erase(key);
        else
            realm.database.Save({doc.serial, key, json});
    }
    realm.database.Commit();
}

World::OpenDoc& World::Open(StoredDoc stored) {
    Json value = stored.json.empty() ? Json::object() : Json::parse(stored.json);
    // Replaces an entry that is already open, with its changes, so callers look in docs first. A
    // map keeps references valid as others are added.
    return docs[stored.key] = {stored.serial, std::move(stored.json), std::move(value)};
}

Json& World::DocOf(int owner, const std::string& kind, const Key& key) {
    const DocKey whole{owner, kind, key};
    if (const auto found = docs.find(whole); found != docs.end()) return found->second.value;
    auto stored = realm.database.Load(whole);
    return Open(stored ? std::move(*stored) : StoredDoc{.serial = ++lastSerial, .key = whole}).value;
}

Json* World::FindDocOf(int owner, const std::string& kind, const Key& key) {
    Json& doc = DocOf(owner, kind, key);
    return doc.empty() ? nullptr : &doc;
}

Json& World::GetDocOf(int owner, const std::string& kind, const Key& key) {
    Json* doc = FindDocOf(owner, kind, key);
    if (!doc) RefuseBecause(NoRecord, fmt::format("no {} {}", kind, std::string_view(key)));
    return *doc;
}

std::vector<KeyedDoc> World::DocsOf(int owner, const std::string& kind) {
    // Those already open are left alone, as they hold this request's changes.
    for (StoredDoc& stored : realm.database.LoadAll(owner, kind))
        if (!docs.contains(stored.key)) Open(std::move(stored));

    // docs is sorted by key, so this map sorts by serial, which DocOf hands out in rising order.
    std::map<std::int64_t, KeyedDoc> bySerial;
    for (auto& [key, doc] : docs)
        if (key.owner == owner && key.kind == kind && !doc.value.empty())
            bySerial.emplace(doc.serial, KeyedDoc{key.key, doc.value});
    std::vector<KeyedDoc> ordered;
    for (const auto& [serial, doc] : bySerial) ordered.push_back(doc);
    return ordered;
}

int World::NextId(const std::string& counter, int first) {
    Json& counters = Doc("counters");
    const int id = std::max(Int(counters, counter) + 1, first);
    counters[counter] = id;
    return id;
}

void World::ReserveIds(const std::string& counter, int last) {
    Json& counters = Doc("counters");
    counters[counter] = std::max(Int(counters, counter), last);
}

std::optional<User> World::FindUser(int userId) {
    if (userId <= 0 || !FindDocOf(userId, "user", {})) return std::nullopt;
    User user(*this, userId);
    // Marked before CatchUp runs, so that a new-day hook that looks up the same player does not
    // start it again.
    if (caughtUp.insert(userId).second) user.CatchUp();
    return user;
}

User World::GetUser(int userId) {
    const auto user = FindUser(userId);
    if (!user) Refuse(NoSuchUser);
    return *user;
}

User World::AddUser(Json record) {
    const int userId = Int(record, "user_id");
    DocOf(userId, "user", {}) = std::move(record);
    // Through GetUser, so that CatchUp starts the new player's day and power stamp.
    return GetUser(userId);
}

std::vector<User> World::Users() {
    std::vector<User> users;
    for (const auto& [key, account] : Docs("account")) users.push_back(GetUser(Int(account, "user_id")));
    return users;
}

const Row& World::Table(const std::string& path) {
    const Row* table = FindTable(path);
    if (!table) throw std::runtime_error(fmt::format("the table {} has not been baked", path));
    return *table;
}

void World::SkipTime(Time seconds) {
    Json& clock = Doc("clock");
    clock["skipped"] = Long(clock, "skipped") + seconds;
}

int World::Random(int low, int high) {
    return std::uniform_int_distribution(low, std::max(low, high))(realm.chance);
}

bool World::Chance(double probability) {
    return std::uniform_real_distribution()(realm.chance) < probability;
}

std::size_t World::Weighted(const std::vector<int>& weights) {
    // Summed from 0.0, as a double, so that large weights do not overflow an int. The distribution
    // needs a positive sum; weights of 1 and 3 then give index 1 three times in four.
    Require(std::accumulate(weights.begin(), weights.end(), 0.0) > 0, NoRecord);
    return std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(realm.chance);
}

std::optional<std::string> World::LoadFile(const std::string& path) {
    // Checked before the path is joined to a folder, as ".." steps would lead out of it.
    if (!IsPlainPath(path)) return std::nullopt;
    const auto saved = realm.database.LoadFile(path);
    return saved ? saved : realm.tables.ReadFile("download/" + path);
}

// Rooms

std::vector<int> World::MembersOf(const std::string& room) const {
    const auto found = realm.rooms.find(room);
    return found == realm.rooms.end() ? std::vector<int>() : found->second;
}

std::string World::RoomOf(int userId) const {
    for (const auto& [room, members] : realm.rooms)
        if (std::ranges::find(members, userId) != members.end()) return room;
    return {};
}

void World::EnterRoom(const std::string& room, int userId) {
    // Leaving first keeps a user in one room at a time; entering the same room again moves him to
    // the end. The name is a copy because LeaveRoom may erase the room that holds it.
    if (const std::string earlier = RoomOf(userId); !earlier.empty()) LeaveRoom(earlier, userId);
    realm.rooms[room].push_back(userId);
}

void World::LeaveRoom(const std::string& room, int userId) {
    const auto found = realm.rooms.find(room);
    if (found == realm.rooms.end()) return;
    std::erase(found->second, userId);
    if (found->second.empty()) realm.rooms.erase(found);
}

}  // namespace sandbox
