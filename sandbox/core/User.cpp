/*
 * Applies the rules for a player's experience, power and money to JSON documents. A User holds
 * only an id and its World, so handles for the same id share the documents that the World keeps
 * open, and no change lasts without World::Commit. Payments go through Debit, which checks the
 * balance before it changes a field. World::FindUser runs CatchUp when a request first meets a
 * player, so power and the daily documents are current before the handle is returned.
 */
#include "sandbox/core/User.h"

#include <array>

#include "sandbox/core/Registry.h"
#include "sandbox/core/World.h"

namespace sandbox {
namespace {

constexpr Time PowerPeriod = 5 * Minute;
constexpr Time OnlineSpan = 3 * Minute;
constexpr const char* GoldKey = "game_money";
constexpr const char* PaidKey = "rmb_money";
constexpr const char* BoundKey = "bind_money";

/// The experience that takes a player from `level` to the next.
int ExpSpan(int level) {
    struct Band {
        int lastLevel, span, growth = 0, from = 0;
    };
    // Sorted by lastLevel, because lower_bound takes the first band that ends at or above the
    // level; a level over MaxLevel would find none. Level 25 falls into the band up to 32 and
    // needs 0 + 2000 * (25 - 22) = 6000.
    static constexpr Band Bands[] = {
        {1, 20},      {2, 30},      {3, 50},           {4, 150},      {7, 250},
        {15, 500},    {22, 1000},   {32, 0, 2000, 22}, {45, 22000},   {49, 24000},
        {58, 30000},  {68, 40000},  {78, 60000},       {88, 70000},   {95, 80000, 10000, 89},
        {97, 150000}, {98, 180000}, {99, 200000},      {100, 276000}, {MaxLevel, 0, 100000, 98}};
    const Band& band = *std::ranges::lower_bound(Bands, level, {}, &Band::lastLevel);
    return band.span + band.growth * (level - band.from);
}

void Credit(Json& wallet, const char* currency, std::int64_t amount) {
    Require(amount >= 0);
    Add(wallet, currency, amount);
}

void Debit(Json& wallet, const char* currency, std::int64_t amount, SharedRetType shortage) {
    Require(amount >= 0);
    Require(amount <= Int(wallet, currency), shortage);
    Add(wallet, currency, -amount);
}

}  // namespace

// Levels up to 1 begin at 0. Level 301 begins at 2,054,200,000, which leaves little room in a
// 32-bit int for a higher MaxLevel.
int ExpOfLevel(int level) {
    int exp = 0;
    for (int below = 1; below < std::min(level, MaxLevel); ++below) exp += ExpSpan(below);
    return exp;
}

int LevelOfExp(int exp) {
    int level = 1;
    for (; level < MaxLevel && exp >= ExpSpan(level); ++level) exp -= ExpSpan(level);
    return level;
}

Json& User::Doc(const std::string& kind, const Key& key) const {
    return world.DocOf(id, kind, key);
}

Json* User::FindDoc(const std::string& kind, const Key& key) const {
    return world.FindDocOf(id, kind, key);
}

Json& User::GetDoc(const std::string& kind, const Key& key) const {
    return world.GetDocOf(id, kind, key);
}

std::vector<KeyedDoc> User::Docs(const std::string& kind) const {
    return world.DocsOf(id, kind);
}

// The kind serves as the key here, so that CatchUp can clear them all under "daily".
Json& User::Daily(const std::string& kind) const {
    return Doc("daily", kind);
}

Json& User::Data() const {
    return Doc("user");
}

Json& User::Extras() const {
    return Data()["user_data_json"];
}

Json User::Record() const {
    return RecordFor(world.CallerId());
}

Json User::RecordFor(int viewerId) const {
    Json record = Data();
    record["user_online"] = IsOnline() ? 1 : 0;
    world.Hooks().onRecord(*this, record);
    // Erased after the hook, so that private keys it may add go too. The stored record keeps its
    // own, as this is a copy.
    if (id != viewerId)
        for (const char* secret : {"trade_pwd", "idcard", "underage"}) record["user_data_json"].erase(secret);
    return record;
}

std::string User::NickName() const {
    return FromBase64(Text(Data(), "nick_name")).value_or("");
}

int User::Level() const {
    return Int(Data(), "user_level");
}

bool User::IsResident() const {
    return Int(world.Doc("account", id), "resident") != 0;
}

Time User::LastSeen() const {
    return IsResident() ? world.Now() : Long(Doc("times"), "seen");
}

bool User::IsOnline() const {
    return world.Now() - LastSeen() < OnlineSpan;
}

void User::AddExp(int amount) const {
    const int exp = Add(Data(), "user_exp", std::max(amount, 0));
    Data()["user_level"] = std::max(Level(), LevelOfExp(exp));
}

int User::Power() const {
    return Int(Extras(), "power");
}

void User::AddPower(int amount) const {
    const int most = std::max(Int(Extras(), "max_power"), 0);
    Extras()["power"] = std::clamp(Add(Extras(), "power", amount), 0, most);
}

void User::SpendPower(int amount) const {
    Debit(Extras(), "power", amount, NoPower);
}

Json& User::Wallet() const {
    world.wallets.insert(id);
    return Doc("wallet");
}

int User::Gold() const {
    return Int(Wallet(), GoldKey);
}

std::int64_t User::Bones() const {
    return Long(Wallet(), PaidKey) + Long(Wallet(), BoundKey);
}

void User::AddGold(std::int64_t amount) const {
    Credit(Wallet(), GoldKey, amount);
}

void User::AddBoundBones(std::int64_t amount) const {
    Credit(Wallet(), BoundKey, amount);
}

void User::AddPaidBones(std::int64_t amount) const {
    Credit(Wallet(), PaidKey, amount);
}

void User::PayGold(std::int64_t amount) const {
    Debit(Wallet(), GoldKey, amount, NoGold);
}

void User::PayBones(std::int64_t amount) const {
    // With 30 bound and 100 paid, a price of 50 takes 30 and then 20. The bound part is taken
    // before the paid part is checked, so a refusal must end in a rollback, not a Commit.
    const std::int64_t bound = std::min(amount, Long(Wallet(), BoundKey));
    Debit(Wallet(), BoundKey, bound, NoBones);
    PayPaidBones(amount - bound);
}

void User::PayPaidBones(std::int64_t amount) const {
    Debit(Wallet(), PaidKey, amount, NoBones);
}

void User::CatchUp() const {
    RestorePower();
    Json& times = Doc("times");
    // A player without a stored day starts today and gets no reset. The later day is kept, so a
    // clock that goes back cannot bring the same day twice.
    const int lastDay = Int(times, "day", world.Today());
    times["day"] = std::max(lastDay, world.Today());
    if (lastDay >= world.Today()) return;
    for (const auto& [kind, daily] : Docs("daily")) daily.clear();
    world.Hooks().onNewDay(*this);
}

void User::RestorePower() const {
    Json& times = Doc("times");
    const Time since = std::min(Long(times, "power", world.Now()), world.Now());
    const Time points = (world.Now() - since) / PowerPeriod;
    if (points > 0) AddPower(static_cast<int>(points));
    // After 12 minutes, 2 points are added and the stamp moves on by 10, so the other 2 minutes
    // still count. At full power it moves to now, so that no time is saved up for later.
    times["power"] = Power() >= Int(Extras(), "max_power") ? world.Now() : since + points * PowerPeriod;
}

}  // namespace sandbox
