// The player's three currencies, as the server keeps them less what is still on its way to it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "client/BaseData.h"
#include "common/Engine.h"

namespace tamsel {

class JSONObject;
class JsonList;
class JsonTable;
class OpenStamp;

namespace MoneyConst {
inline constexpr char DATA[] = "money_data";
inline constexpr char GAME_MONEY[] = "game_money", RMB_MONEY[] = "rmb_money", BIND_MONEY[] = "bind_money";
inline constexpr char EXTEND_MONEY[] = "extend_money";
inline constexpr char ADD_GAME_MONEY[] = "add_game_money", ADD_RMB_MONEY[] = "add_rmb_money";
inline constexpr char ADD_BIND_MONEY[] = "add_bind_money";
/// Counts the balances that the server has written for the player: a lower one was made before.
inline constexpr char VERSION[] = "money_ver";

/// The items that stand for the currencies among prizes.
inline constexpr char GOLD_ITEM_ID[] = "60a00101", BONE_ITEM_ID[] = "60b00101", BIND_BONE_ITEM_ID[] = "60c00101";
}  // namespace MoneyConst

/// What a price takes from each of the three counts.
struct MoneyShare {
    int gold = 0, bone = 0, bindBone = 0;

    /// Bound bones go first: as many as there are, up to `count`; the rest are ordinary bones, which may drop below
    /// zero.
    static MoneyShare Bones(int bindBoneHeld, int count);

    MoneyShare operator-() const { return {-gold, -bone, -bindBone}; }
    MoneyShare& operator+=(const MoneyShare& other);
    bool operator==(const MoneyShare&) const = default;
};

/// The purse shows the server's newest balance less every spend still on its way that the balance had not seen.
/// A balance says which spends it had charged ("spent", by their stamps) and how many balances came before it
/// ("money_ver"), so that one that lands late changes nothing; one without them is taken as it stands.
class MoneyData : public BaseData {
public:
    /// Each carries the new amount. A balance raises all three; a spend, those that it changes.
    static inline Event<int> BoneChanged, GoldChanged, BindBoneChanged;

    /// Bones that were paid for.
    int Bone() const { return shown.bone; }
    int Gold() const { return shown.gold; }
    /// Bones that the game granted. They are spent first.
    int BindBone() const { return shown.bindBone; }
    /// Sets what is shown, as a change that the server made.
    void SetBone(int value);
    void SetGold(int value);
    void SetBindBone(int value);

    int TotalBone() const { return shown.bone + shown.bindBone; }
    bool HasEnoughBone(int count) const { return TotalBone() >= count; }

    /// Takes the reply's "money_data", if it has any.
    void ParseData(const JSONObject& json);
    /// Takes a balance that the server wrote, unless one that it wrote later has come already.
    void TakeBalance(const JsonTable& money);

    /// Takes `share` from the purse for a request on its way, until its outcome is known; returns its number.
    int Spend(const MoneyShare& share);
    void StampSpend(int spend, std::int64_t stamp);
    /// The request went through: what it took stays taken until a balance has seen it. `chargedIn` is the
    /// "money_ver" of the balance that its own reply carried, if any: that balance and every later one have seen it,
    /// whether or not their "spent" still lists it.
    void KeepSpend(int spend, std::optional<std::int64_t> chargedIn = std::nullopt);
    /// The request did not: what it took comes back, unless a balance has counted it already.
    void ReturnSpend(int spend);
    /// What requests still on their way have taken and no balance has counted yet.
    MoneyShare OnItsWay() const;

private:
    /// A spend on its way to the server, until a balance has counted it.
    struct Pending {
        int spend;
        MoneyShare share;
        Ptr<OpenStamp> stamp;
        bool kept = false;  ///< Its reply was a success.
        bool seen = false;  ///< The balance shown has counted it.
        /// The version of the balance that its reply carried: from it on, every balance has counted it. The server
        /// lists only so many charged stamps, so with many spends on their way an older one drops out of later lists.
        std::optional<std::int64_t> chargedIn;
        /// The first request id given once it was kept: the balance that a later request brings was made after the
        /// server charged it, and has counted it.
        std::optional<std::int64_t> settledFrom;

        bool SeenBy(const JsonList& spent, std::optional<std::int64_t> made, std::int64_t asked) const;
    };

    Pending* Find(int spend);
    void Show(bool all);

    MoneyShare balance, shown;
    std::int64_t version = -1;
    std::vector<Pending> pending;
    int nextSpend = 1;
};

}  // namespace tamsel
