// One player within a transaction: the record, the wallet, and the documents that modules keep for that player.
#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "sandbox/core/Coding.h"
#include "sandbox/core/Json.h"

namespace sandbox {

class World;

/// Names a document among those of its kind: a text or a whole number.
struct Key : std::string {
    Key() = default;
    Key(const char* text) : std::string(text) {}
    Key(std::string text) : std::string(std::move(text)) {}
    Key(std::integral auto number) : std::string(std::to_string(number)) {}
};

struct KeyedDoc {
    const std::string& key;
    Json& doc;
};

/// A handle, to be passed by value. World::GetUser makes them.
class User {
public:
    World& world;
    const int id;

    /// See World for how documents behave.
    Json& Doc(const std::string& kind, const Key& key = {}) const;
    Json* FindDoc(const std::string& kind, const Key& key = {}) const;
    Json& GetDoc(const std::string& kind, const Key& key = {}) const;
    std::vector<KeyedDoc> Docs(const std::string& kind) const;
    /// A document that is empty again each day, for counters and limits.
    Json& Daily(const std::string& kind) const;

    /// The stored "user_data", in the wire's own keys and encodings, and the "user_data_json" within it.
    Json& Data() const;
    Json& Extras() const;
    /// The whole "user_data" for a reply. Only the caller's own holds the private keys.
    Json Record() const;
    /// The same as that player sees it, whoever the caller: only his own holds the private keys.
    Json RecordFor(int viewerId) const;

    std::string NickName() const;
    int Level() const;
    bool IsResident() const;
    /// When the player last sent a request. Residents are always about.
    Time LastSeen() const;
    bool IsOnline() const;

    /// Also raises the level. Serves no bonus: double experience is the caller's business.
    void AddExp(int amount) const;
    /// Power returns by itself, a point every five minutes, and stays within its maximum.
    int Power() const;
    void AddPower(int amount) const;
    /// Refuses with NoPower.
    void SpendPower(int amount) const;

    /// Any of these, on the caller, puts "money_data" into the reply. A negative amount is refused.
    int Gold() const;
    /// Paid and bound together.
    std::int64_t Bones() const;
    void AddGold(std::int64_t amount) const;
    void AddBoundBones(std::int64_t amount) const;
    void AddPaidBones(std::int64_t amount) const;
    /// Refuses with NoGold.
    void PayGold(std::int64_t amount) const;
    /// Takes bound bones first. Refuses with NoBones.
    void PayBones(std::int64_t amount) const;
    void PayPaidBones(std::int64_t amount) const;
    /// The stored "money_data".
    Json& Wallet() const;

private:
    friend class World;

    User(World& world, int id) : world(world), id(id) {}
    /// Applies what time has done since the user was last looked at.
    void CatchUp() const;
    void RestorePower() const;
};

inline constexpr int MaxLevel = 301;
/// The experience at which a level begins, for players and dogs alike.
int ExpOfLevel(int level);
int LevelOfExp(int exp);

}  // namespace sandbox
