// "user" 15 and 16: what the question marks and the treasure cases of the street bring.
#include "sandbox/modules/bag/Inventory.h"

namespace sandbox {
namespace {

constexpr int CasesADay = 3;
constexpr int FirstEvent = 1, LastEvent = 4;
/// The client opens a case only with room in the bag for one of these; so does the server.
constexpr char CaseRoom[] = "60700001";
/// A ret_type of "user".
constexpr int CasesUsedUp = 7;

/// What the next question or case brings, as a control has set it for the player; taken when used.
Json& Next(User user) {
    return user.Doc("street_next");
}

void AskQuestion(Request& r) {
    const User me = r.Me();
    Json& next = Next(me);
    const int event = next.contains("question") ? Int(next, "question") : r.Random(FirstEvent, LastEvent);
    next.erase("question");
    r.reply["question_mark_cnt"] = Add(me.Extras(), "question_mark_cnt", 1);
    r.reply["question_event_id"] = event;
    r.SendUserData();
}

/// A row of cfg_street_case: an item, which may stand for coins or bones, and how many.
std::pair<std::string, int> Prize(Request& r) {
    Json& next = Next(r.Me());
    if (next.contains("case_item")) {
        std::pair prize{Text(next, "case_item"), Int(next, "case_num", 1)};
        next.erase("case_item");
        next.erase("case_num");
        return prize;
    }
    std::vector<const Row*> prizes;
    std::vector<int> weights;
    for (const Row& row : r.Table("xml/cfg_street_case")) {
        prizes.push_back(&row);
        weights.push_back(row.Int("weight"));
    }
    Require(!prizes.empty(), NoRecord);
    const Row& prize = *prizes[r.Weighted(weights)];
    return {prize.Text("item_id"), std::max(prize.Int("num"), 1)};
}

bool GoesToTheWallet(const std::string& itemId) {
    const ItemKind kind = KindOf(itemId);
    return kind == ItemKind::Gold || kind == ItemKind::Bones || kind == ItemKind::BoundBones || kind == ItemKind::Exp;
}

void OpenCase(Request& r) {
    const User me = r.Me();
    Require(Add(me.Extras(), "street_treasure_cnt", 1) <= CasesADay, CasesUsedUp);
    RequireRoom(me, CaseRoom);
    const auto [itemId, count] = Prize(r);
    if (!GoesToTheWallet(itemId)) RequireRoom(me, itemId, count);
    r.reply["bag_data"] = Grant(me, itemId, count);
    r.SendUserData();
}

}  // namespace

void AddStreetFinds(Registry& add) {
    add.Command("user", 15, AskQuestion);
    add.Command("user", 16, OpenCase);
    add.Control("street next question", "event", [](Request& r) { Next(r.Me())["question"] = r.Int("event", 0, 99); });
    add.Control("street next case", "item [count]", [](Request& r) {
        Prototype(r, r.Text("item"));
        Next(r.Me()).update(
            {{"case_item", r.Text("item")}, {"case_num", r.Has("count") ? r.Int("count", 1, 100000) : 1}});
    });
}

}  // namespace sandbox
