// "user" 10, 11 and 17: experience, coins and hearts that the player has picked up.
#include "sandbox/modules/account/Pools.h"

namespace sandbox {
namespace {

// Keeps counters in the player's extras that limit how much experience, coins and hearts he can
// pick up. A new account and a new day refill them, `FillExpPools` adds to the experience pools,
// and the pick commands take from them through `Draw` before they credit the player.
constexpr int DailyHearts = 20;
constexpr int DailyExp = 200, MostExp = 5000;
constexpr int DailyFinds = 300, FindsPerLevel = 20;

enum CoinSource { TouchPet, FindPaint, Beauty };

/// As much of `wanted` as the pool still holds.
int Draw(User user, const char* pool, std::int64_t wanted) {
    // A claim of 50 against 30 left draws 30, and a negative claim draws 0. Clamping in 64 bits
    // first keeps the cast from losing anything.
    const int drawn = static_cast<int>(std::clamp<std::int64_t>(wanted, 0, std::max(Int(user.Extras(), pool), 0)));
    Add(user.Extras(), pool, -drawn);
    return drawn;
}

void SendPools(Request& r, std::initializer_list<const char*> pools) {
    for (const char* pool : pools) r.reply[pool] = Int(r.Me().Extras(), pool);
}

void RefillPools(User user) {
    Json& extras = user.Extras();
    extras["user_care_pool"] = DailyHearts;
    extras["settle_coins"] = DailyFinds + FindsPerLevel * user.Level();
    // Raised to the daily amount, not added to: 40 becomes 200, while 350 stays. The two pools
    // above are simply overwritten.
    for (const char* pool : {"user_exp_pool", "pets_exp_pool"}) extras[pool] = std::max(Int(extras, pool), DailyExp);
}

void PickExp(Request& r) {
    const User me = r.Me();
    // The factor is applied after `Draw`, so double experience doesn't empty the pool faster.
    const int factor = ParseDate(Text(me.Extras(), "db_exp_end_tm")) > r.Now() ? 2 : 1;
    const std::vector<int> pets = r.Ints("pets_id", '_'), amounts = r.Ints("exp", '_');
    Require(pets.size() == amounts.size());
    for (size_t i = 0; i < pets.size(); ++i)
        r.Hooks().onPetExp(r, pets[i], Draw(me, "pets_exp_pool", amounts[i]) * factor);
    me.AddExp(Draw(me, "user_exp_pool", r.IntOr("user_exp")) * factor);
    SendPools(r, {"user_exp_pool", "pets_exp_pool"});
    r.SendUserData();
}

void PickCoins(Request& r) {
    // Indexed by `CoinSource`, so both must keep the same order.
    static constexpr std::array Pools = {"stroke_coins", "settle_coins", "bty_coins"};
    for (const std::string& pair : Split(r.Text("user_coin"), ',')) {
        const std::vector<std::string> parts = Split(pair, '_');
        Require(parts.size() == 2);
        // An unreadable source becomes -1, and its pair is skipped.
        const std::int64_t source = ParseLong(parts[0]).value_or(-1);
        if (source >= TouchPet && source <= Beauty)
            r.Me().AddGold(Draw(r.Me(), Pools[source], ParseLong(parts[1]).value_or(0)));
    }
    SendPools(r, {"stroke_coins", "settle_coins"});
    r.SendMoney();
}

void PickHearts(Request& r) {
    r.reply["user_care"] = Add(r.Me().Data(), "user_care", Draw(r.Me(), "user_care_pool", r.Int("user_care")));
    SendPools(r, {"user_care_pool"});
}

}  // namespace

void FillExpPools(Request& r, int amount) {
    Json& extras = r.Me().Extras();
    // 4900 plus 200 is stored as 5000, not 5100.
    for (const char* pool : {"user_exp_pool", "pets_exp_pool"})
        r.reply[pool] = extras[pool] = std::min(Add(extras, pool, std::max(amount, 0)), MostExp);
}

void AddPools(Registry& add) {
    add.onNewAccount += RefillPools;
    add.onNewDay += RefillPools;
    add.Command("user", 10, PickExp);
    add.Command("user", 11, PickCoins);
    add.Command("user", 17, PickHearts);
}

}  // namespace sandbox
