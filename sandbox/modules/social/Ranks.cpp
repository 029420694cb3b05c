// "phb": the leader boards of everybody on the street, the official account too, the best 100 of each. The beauty
// cups are counted in the bags here; what "phb" 2 reports is taken and not believed.
#include <algorithm>

#include "sandbox/Module.h"
#include "sandbox/modules/bag/Inventory.h"
#include "sandbox/modules/social/Social.h"

namespace sandbox {
namespace {

constexpr std::size_t Ranked = 100;
constexpr int OfficialId = 10000;

// The numbers are the "type" of the request. Boards equals the last one and is the upper bound in
// Get, so a new board must move it and needs its case in ValueKey and ValueOf.
enum Board { Level = 1, Gold, Popularity, Care, BeautyCups, GiftsSent, GiftsReceived, Boards = GiftsReceived };

// The key names the value in the reply. For the two gift boards it is also the key read from the
// gift totals, so it must match what is stored there.
const char* ValueKey(int board) {
    switch (board) {
        case Level: return "user_level";
        case Gold: return "game_money";
        case Popularity: return "user_popu";
        case Care: return "user_care";
        case BeautyCups: return "beauty_cup_num";
        case GiftsSent: return "all_send_val";
        // The sent board ranks the all-time sum, this one the week's.
        case GiftsReceived: return "week_rec_val";
        default: return "val";
    }
}

/// A pot whose id has sub-kind 4 in its fifth and sixth digits.
bool IsBeautyCup(const std::string& itemId) {
    // The length is checked before substr, which throws when it starts beyond the end of the text.
    return KindOf(itemId) == static_cast<ItemKind>(0x405) && itemId.size() >= 6 && itemId.substr(4, 2) == "04";
}

int CountBeautyCups(User user) {
    int cups = 0;
    // An entry with "num" 0 still counts as one cup: entries of 3 and 0 give 4.
    for (auto [key, entry] : Entries(user))
        if (IsBeautyCup(Text(entry, "item_id"))) cups += std::max(Int(entry, "num"), 1);
    return cups;
}

std::int64_t ValueOf(User user, int board) {
    switch (board) {
        case Level: return user.Level();
        case Gold: return user.Gold();
        case Popularity: return Int(user.Data(), "user_popu");
        case Care: return Int(user.Data(), "user_care");
        case BeautyCups: return CountBeautyCups(user);
        // Only the two gift boards come this far, as Get lets no other number through.
        default: return GiftTotal(user, ValueKey(board));
    }
}

void Get(Request& r) {
    const int board = r.Int("type", Level, Boards);
    struct Entry {
        int userId;
        std::int64_t value;
    };
    std::vector<Entry> entries;
    for (const User& user : r.Users()) entries.push_back({user.id, ValueOf(user, board)});
    // Stable, so players with equal values keep the order in which Users gives them.
    std::ranges::stable_sort(entries, std::ranges::greater{}, &Entry::value);

    Json rows = Json::array();
    int rank = 0;
    for (const Entry& entry : entries) {
        // The official account takes a row but no rank: behind a first player and ahead of a
        // third, it leaves them ranks 1 and 2.
        if (entry.userId != OfficialId) ++rank;
        if (entry.userId == r.CallerId() && rank <= static_cast<int>(Ranked)) r.reply["user_rank"] = rank;
        // Goes on instead of stopping: with the official account among the first 100 rows, the
        // player of rank 100 is the 101st entry, and his rank must still be set.
        if (rows.size() >= Ranked) continue;
        const Json& data = r.GetUser(entry.userId).Data();
        rows.push_back({{"user_id", entry.userId},
                        {"plate", Int(data, "plate")},
                        {"nick_name", Text(data, "nick_name")},
                        {ValueKey(board), entry.value}});
    }
    r.reply["phb_data"] = std::move(rows);
}

}  // namespace

std::int64_t GiftTotal(User user, const char* key) {
    // A player without the document has the total 0.
    const Json* totals = user.FindDoc("gift_totals");
    return totals ? Long(*totals, key) : 0;
}

void AddRanks(Registry& add) {
    add.Command("phb", 1, Get);
    add.Command("phb", 2, [](Request& r) { r.Int("beauty_cup_num", 0); });
}

}  // namespace sandbox
