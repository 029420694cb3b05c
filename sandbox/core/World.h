// The state of the game as one transaction sees it: documents, users, tables, the date and chance.
#pragma once

#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "sandbox/core/Coding.h"
#include "sandbox/core/Database.h"
#include "sandbox/core/Refusal.h"
#include "sandbox/core/Tables.h"
#include "sandbox/core/User.h"

namespace sandbox {

class Registry;

/// What outlasts a transaction.
struct Realm {
    const Registry& registry;
    Database database;
    Tables tables;
    std::mt19937_64 chance;
    std::map<std::string, std::vector<int>> rooms;  ///< The users in each occupied room, in order of arrival.
    int roomPort = 0;
    std::string edition;
};

/// Documents are JSON objects, changed in place and written back when the request succeeds. One that was never
/// written reads as an empty object, and one that is left empty is erased. References to them last for the request.
class World {
public:
    /// `callerId` is 0 when nobody is logged in.
    World(Realm& realm, Time clock, int callerId);
    World(const World&) = delete;
    /// Rolls back unless Commit ran.
    ~World();
    void Commit();

    /// Documents that belong to nobody. User has the same four for a player's own.
    Json& Doc(const std::string& kind, const Key& key = {}) { return DocOf(0, kind, key); }
    Json* FindDoc(const std::string& kind, const Key& key = {}) { return FindDocOf(0, kind, key); }
    /// Refuses with NoRecord if there is none.
    Json& GetDoc(const std::string& kind, const Key& key = {}) { return GetDocOf(0, kind, key); }
    /// All of a kind, oldest first: `for (auto [key, doc] : Docs("family"))`.
    std::vector<KeyedDoc> Docs(const std::string& kind) { return DocsOf(0, kind); }
    /// Counts up from `first`; no number is given twice.
    int NextId(const std::string& counter, int first = 1);
    /// Keeps NextId from giving any number up to `last`.
    void ReserveIds(const std::string& counter, int last);

    int CallerId() const { return callerId; }
    std::optional<User> FindUser(int userId);
    /// Refuses with NoSuchUser if there is none.
    User GetUser(int userId);
    /// Stores the record of a new user. Modules call CreateAccount instead.
    User AddUser(Json record);
    /// Everybody, residents first.
    std::vector<User> Users();
    /// Whether this request has looked at or changed the user's money.
    bool UsedWallet(int userId) const { return wallets.contains(userId); }

    /// A baked table, such as "xml/cfg_shop" or "xml/lan/cn/cfg". A missing one is a fault.
    const Row& Table(const std::string& path);
    const Row* FindTable(const std::string& path) { return realm.tables.Find(path); }
    /// The wording for the edition being served, for the few texts that the server writes itself.
    std::string Worded(const char* english, const char* chinese) const {
        return realm.edition == "zh" ? chinese : english;
    }

    /// Stands still during a request.
    Time Now() const { return now; }
    /// The date that many seconds from now, as the wire writes it.
    std::string Date(Time fromNow = 0) const { return FormatDate(now + fromNow); }
    int Today() const { return DayNumber(now); }
    /// Moves the date for all later requests.
    void SkipTime(Time seconds);

    /// From `low` to `high`, both included.
    int Random(int low, int high);
    bool Chance(double probability);
    /// An index, drawn in proportion to the weights.
    std::size_t Weighted(const std::vector<int>& weights);
    /// One of the elements; refuses with NoRecord if there are none.
    template <class T>
    T Pick(const std::vector<T>& choices) {
        Require(!choices.empty(), NoRecord);
        return choices[Random(0, static_cast<int>(choices.size()) - 1)];
    }

    /// Offers a file for download under that path.
    void SaveFile(const std::string& path, const std::string& bytes) { realm.database.SaveFile(path, bytes); }
    /// A saved file, or a baked one from the resources' download/ folder.
    std::optional<std::string> LoadFile(const std::string& path);

    const std::map<std::string, std::vector<int>>& Rooms() const { return realm.rooms; }
    /// Who is in a room now, in order of arrival.
    std::vector<int> MembersOf(const std::string& room) const;
    /// The room that a user is in, or empty.
    std::string RoomOf(int userId) const;
    /// Puts a user into a room or takes him out, as the residents come and go without a connection. Unlike the
    /// documents, rooms are not rolled back by a refusal.
    void EnterRoom(const std::string& room, int userId);
    void LeaveRoom(const std::string& room, int userId);
    int RoomPort() const { return realm.roomPort; }
    const Registry& Hooks() const { return realm.registry; }

protected:
    int callerId;

private:
    friend class User;

    struct OpenDoc {
        std::int64_t serial = 0;
        std::string stored;  ///< Empty if it is not in the database.
        Json value;
    };

    Json& DocOf(int owner, const std::string& kind, const Key& key);
    Json* FindDocOf(int owner, const std::string& kind, const Key& key);
    Json& GetDocOf(int owner, const std::string& kind, const Key& key);
    std::vector<KeyedDoc> DocsOf(int owner, const std::string& kind);
    OpenDoc& Open(StoredDoc stored);

    Realm& realm;
    std::map<DocKey, OpenDoc> docs;
    std::int64_t lastSerial;
    Time now;
    std::set<int> caughtUp, wallets;
};

}  // namespace sandbox
