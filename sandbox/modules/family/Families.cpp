// "family": founding, finding and joining families; their members, positions, fund, notices, board and dynamics;
// their storage, tree and shop. A family is one shared document in the wire's own keys, with its lists beside them.
#include "sandbox/modules/family/Families.h"

#include <algorithm>

#include "sandbox/Module.h"
#include "sandbox/modules/bag/Inventory.h"
#include "sandbox/modules/bag/Prices.h"
#include "sandbox/modules/pets/Pets.h"
#include "sandbox/modules/social/Social.h"

namespace sandbox::family {
namespace {

// Players' commands found, run and dissolve families here, each kept as one JSON document that the
// handlers change in place. A typical handler finds the caller's family, tests the caller's
// position against a numbered power, checks the request and the fund, then writes and answers with
// a trimmed copy of the document. Membership is held twice, as an entry under the family's
// "members" and as "family_id" on the player, so joining and leaving must write both. Nothing runs
// on a timer: old join requests, yesterday's liveness and a ripened tree are settled when some
// command, poll or player record next looks at them.
constexpr int FoundingLevel = 35, FoundingGold = 5000, FoundingBones = 100;
constexpr int DeclarationLimit = 100, TypedLimit = 50;
constexpr int PageSize = 10;
constexpr int RenameCost = 100;
constexpr int OpeningBones = 20;
constexpr Time OpeningLasts = 7 * Day;
constexpr int WaterPower = 4, WatersADay = 3;
constexpr Time BetweenWaters = 30 * Minute, RipeFor = Day;
constexpr int HarvestBones = 30;
constexpr int TransferLevel = 35;
constexpr int WaterLiveness = 5, NoticeLiveness = 2;
constexpr int ShopOffers = 4;

// The lists beside the record, and the keys under which a reply carries them.
constexpr std::pair<const char*, const char*> Lists[] = {{"members", "mem_data"},
                                                         {"notices", "notice_data"},
                                                         {"board", "msg_board_data"},
                                                         {"dynamics", "dynamic_data"},
                                                         {"requests", "request_data"}};
// Each bit stands for the entry of the same index in Lists, since Describe tests 1 << bit and then
// reads Lists[bit]. Members | Requests is 17, which picks indexes 0 and 4. A new list needs a row
// there, a bit here, a larger AllLists and a longer loop in Describe.
enum ListBit { Members = 1, Notices = 2, Board = 4, Dynamics = 8, Requests = 16, AllLists = 31 };

// A row's id is the family level. The row holds the member ceiling, the seats for each position,
// and the money and liveness that reaching this level costs.
const Row& Levels(World& world) {
    return world.Table("xml/lan/cn/cfg_family_level");
}

// A row's id is the storage level. It gives the number of pets a member may store, and the family
// level and money needed to reach it.
const Row& StorageLevels(World& world) {
    return world.Table("xml/lan/cn/cfg_family_storage_level");
}

/// A family's name may be 14 characters long in the English edition, as the game's rename dialog allows.
int NameLimitOf(World& world) {
    return std::stoi(world.Worded("14", "7"));
}

/// What a player typed may be 100 characters long in the English edition.
int TypedLimitOf(World& world) {
    return std::stoi(world.Worded("100", "50"));
}

// The reference points into the stored document, so writing through it changes the family. An
// absent key is created as null, which is why CatchUpTree tests for an object first.
Json& Json_(Json& family, const char* key) {
    return family["family_data_json"][key];
}

/// A new tree a day after the last one ripened; a watering of another day no longer counts for today.
void CatchUpTree(World& world, Json& family) {
    Json& tree = Json_(family, "tree");
    if (!tree.is_object()) tree = Json::object();
    // Replacing the whole object also drops every member's entry, with its watering count and
    // harvest mark. A tree filled at 10:00 can be harvested until 10:00 the next day; after that
    // an uncollected reward is gone.
    if (Int(tree, "all") >= TreeFullAt && world.Now() >= ParseDate(Text(tree, "all_time")) + RipeFor)
        tree = {{"all", 0}, {"all_time", ""}};
    // The "all" and "all_time" values sit beside the members' entries, so the object test skips
    // them. Only the day's count is reset: "water_cnt" must last as long as the tree, because
    // Harvest asks for it.
    for (auto& [key, entry] : tree.items())
        if (entry.is_object() && DayNumber(ParseDate(Text(entry, "water_time"))) != world.Today())
            entry["water_today_cnt"] = 0;
}

/// The member's liveness of today, and how much more the day allows.
int LivenessToday(World& world, const Json& member) {
    // The stored count belongs to the day in "liveness_day". On a later day it reads as 0 without
    // being rewritten; GiveLiveness replaces it at the next gain.
    return Int(member, "liveness_day") == world.Today() ? Int(member, "liveness") : 0;
}

void GiveLiveness(World& world, Json& family, Json& member, int amount) {
    const int today = LivenessToday(world, member);
    // The gain is cut to what the day still allows: a member 3 short of the cap who earns 5 gets
    // 3. std::clamp needs an upper bound of at least 0, which holds while no stored count of today
    // exceeds the cap.
    const int given = std::clamp(amount, 0, DailyLivenessCap - today);
    member["liveness"] = today + given;
    member["liveness_day"] = world.Today();
    // The family gets the same cut amount, but its sum runs on across days until an upgrade spends
    // it, while the member's count starts afresh each day.
    Add(family, "liveness", given);
}

/// What a member's or an applicant's record tells of the player.
Json PlayerFields(World& world, int userId) {
    const std::optional<User> user = world.FindUser(userId);
    // Null means that the player no longer exists. The record builders pass it on and Describe
    // leaves the row out.
    if (!user) return nullptr;
    const Json& data = user->Data();
    return {{"user_id", userId},
            {"nick_name", Text(data, "nick_name")},
            {"user_level", user->Level()},
            {"user_gender", Int(data, "user_gender")},
            {"plate", Int(data, "plate")},
            {"head_img", Text(data, "head_img")},
            {"head_img_ver", Int(data, "head_img_ver")}};
}

// The player's name, level and picture are read at reply time, so a member list follows later
// changes to them. Only the family's own figures come from the stored entry.
Json MemberRecord(World& world, int userId, const Json& member) {
    Json record = PlayerFields(world, userId);
    if (record.is_null()) return record;
    record.update({{"donate_money", Int(member, "donate_money")},
                   {"liveness", LivenessToday(world, member)},
                   {"position", Int(member, "position")},
                   {"storage_due_time", Text(member, "storage_due_time")}});
    return record;
}

Json RequestRecord(World& world, int userId, const Json& request) {
    Json record = PlayerFields(world, userId);
    if (record.is_null()) return record;
    record.update({{"content", Text(request, "content")}, {"gmt_create", Text(request, "gmt_create")}});
    return record;
}

/// The family as a reply carries it, with the lists that `lists` names, and the tree as `viewer` sees it.
Json Describe(World& world, Json& family, int lists) {
    // This changes the stored tree, so it must come before the copy; otherwise the reply would
    // show yesterday's counts or a tree that is already over.
    CatchUpTree(world, family);
    Json reply = family;
    // The lists are stored at the top of the document but sent inside "family_data_json" under
    // other keys. Erasing all of them first keeps a list that was not asked for out of the reply.
    for (const auto& [stored, sent] : Lists) reply.erase(stored);
    Json& json = reply["family_data_json"];
    // The count goes out even when the member list does not, so a page of families can show its
    // sizes.
    json["mem_data_cnt"] = family["members"].size();
    for (int bit = 0; bit < 5; ++bit) {
        if (!(lists & (1 << bit))) continue;
        const auto& [stored, sent] = Lists[bit];
        Json rows = Json::object();
        for (auto& [key, entry] : family[stored].items()) {
            // Every key in these lists must be a decimal number, because std::stoi throws on
            // anything else. The keys are user ids for members and requests, and running numbers
            // for the other lists.
            const int id = std::stoi(key);
            // Members and requests store little of the player and need the user's record joined
            // in. The other lists are stored complete and go out as they are.
            Json row = bit == 0 ? MemberRecord(world, id, entry) : bit == 4 ? RequestRecord(world, id, entry) : entry;
            // A member whose player cannot be found is left out here but is still counted in
            // "mem_data_cnt", so the two can differ.
            if (!row.is_null()) rows[key] = std::move(row);
        }
        json[sent] = std::move(rows);
    }
    return reply;
}

void Send(Request& r, Json& family, int lists) {
    // The dynamics always go along, so an event that a handler has just recorded appears in its
    // own reply. List and Search call Describe directly and send no events.
    r.reply["family_data"] = Describe(r, family, lists | Dynamics);
}

/// The caller's family; "id" 0 means it too. Refuses a caller who is in no family or in another.
Json& MyFamily(Request& r) {
    const int mine = FamilyOf(r.Me());
    Require(mine != 0, NullFamily);
    const int asked = r.IntOr("id");
    Require(asked == 0 || asked == mine, NullFamily);
    // A player whose "family_id" names a missing or emptied document is treated as having no
    // family.
    Json* family = FindFamily(r, mine);
    Require(family != nullptr, NullFamily);
    return *family;
}

// Also catches a player whose "family_id" names this family without an entry in it. The reference
// points into "members" and must not be used once Leave has erased that entry.
Json& Me(Request& r, Json& family) {
    Json* member = MemberOf(family, r.Me().id);
    Require(member != nullptr, NullMember);
    return *member;
}

// A larger number is a higher rank; Below, Holds and Move compare positions on that basis.
int PositionOf(const Json& member) {
    return Int(member, "position");
}

// `power` is the id of a row in the power table, which sets the lowest position that may act. The
// caller's own entry is returned so that the handler can credit or compare it.
Json& RequirePower(Request& r, Json& family, int power) {
    Json& me = Me(r, family);
    Require(Holds(r, PositionOf(me), power), NoAuthority);
    return me;
}

/// A member below the caller, named by "t_user_id".
Json& Below(Request& r, Json& family, const Json& me) {
    Json* target = MemberOf(family, r.Int("t_user_id"));
    Require(target != nullptr, NullMember);
    // The comparison is strict, so equals cannot act on each other and callers cannot name
    // themselves.
    Require(PositionOf(*target) < PositionOf(me), NoAuthority);
    return *target;
}

// An unknown player gives an empty name, so an event can still be recorded.
std::string NameOf(World& world, int userId) {
    const std::optional<User> user = world.FindUser(userId);
    return user ? user->NickName() : "";
}

// Undoes both halves of a membership. The entry goes even if the player no longer exists, and the
// member's own donation and liveness figures go with it; the family's sums stay as they are.
void Leave(World& world, Json& family, int userId) {
    family["members"].erase(std::to_string(userId));
    if (const std::optional<User> user = world.FindUser(userId)) {
        user->Extras()["family_id"] = 0;
        // Pets kept in the family's storage come back to the first floor, since the storage
        // belongs to a family the player is no longer in.
        for (Pet pet : PetsOf(*user))
            if (pet.Place() == FamilyDepot) pet.Data()["store"] = FirstFloor;
    }
}

/// Tells a player whom another has taken in or sent away, by the family's name; the game reads the record again.
void TellMembershipChanged(User player, User by, const char* msgId, const Json& family) {
    // The name is stored in Base64 and is decoded for the message; one that does not decode is
    // sent as empty text.
    const std::string name = FromBase64(Text(family, "family_name")).value_or("");
    TellOnce(player, by, msgId, {by.NickName(), name});
}

// Compares the encoded forms, so only an identical name counts as taken and a different letter
// case is free. `except` leaves out one family's own name.
bool NameIsFree(World& world, const std::string& encoded, int except = 0) {
    for (auto [key, family] : world.Docs("family"))
        if (Text(family, "family_name") == encoded && Int(family, "id") != except) return false;
    return true;
}

std::string TypedName(Request& r, const char* field) {
    const std::string name = r.Typed(field, NameLimitOf(r));
    Require(!name.empty(), BadRequest);
    // A caller without a family passes 0 here and is checked against all families. A rename passes
    // the family's own id, so keeping the present name is allowed.
    Require(NameIsFree(r, ToBase64(name), FamilyOf(r.Me())), NameTaken);
    return name;
}

// The commands

void List(Request& r) {
    // Run first so that the member counts on the page include applicants taken in just now.
    AgreeWaitingRequests(r);
    std::vector<Json*> families;
    for (auto [key, family] : r.Docs("family")) families.push_back(&family);
    std::ranges::stable_sort(families, [](const Json* a, const Json* b) {
        const auto rank = [](const Json* f) {
            return std::tuple(Int(*f, "level"), Int(*f, "donate_money"), Int(*f, "liveness"));
        };
        // Level decides first, then the fund, then liveness, all highest first. Families equal in
        // all three keep the order in which the store lists them.
        return rank(a) > rank(b);
    });
    Json& page = r.reply["family_data"] = Json::object();
    // "count" is how many families to pass over: 20 gives the 21st to the 30th. A value past the
    // end gives an empty page.
    const int skip = r.Int("count", 0);
    for (size_t k = skip; k < families.size() && k < size_t(skip + PageSize); ++k)
        page[std::to_string(Int(*families[k], "id"))] = Describe(r, *families[k], 0);
}

void Search(Request& r) {
    Json* family = FindFamily(r, r.Int("id"));
    Require(family != nullptr, NullFamily);
    r.reply["family_data"] = Describe(r, *family, 0);
}

void Create(Request& r) {
    User me = r.Me();
    Require(FamilyOf(me) == 0, InFamily);
    Require(me.Level() >= FoundingLevel, LevelTooLow);
    // Both texts are checked before the gold and bones are paid, so a refused name or declaration
    // costs nothing.
    const std::string name = TypedName(r, "family_name");
    const std::string declaration = r.Typed("declaration", DeclarationLimit);
    me.PayGold(FoundingGold);
    me.PayPaidBones(FoundingBones);
    Json& family = Found(r, me, name, declaration);
    Send(r, family, AllLists);
    r.SendUserData();
}

void AskToJoin(Request& r) {
    Require(FamilyOf(r.Me()) == 0, InFamily);
    Json* family = FindFamily(r, r.Int("id"));
    Require(family != nullptr, NullFamily);
    // A request is keyed by the player, so asking the same family again replaces the text and
    // restarts the wait. A player may ask several families at once; the first to agree gets the
    // player, and the others drop the request when they come to it.
    const std::string content = r.Typed("content", TypedLimitOf(r));
    (*family)["requests"][std::to_string(r.Me().id)] = {{"content", ToBase64(content)}, {"gmt_create", r.Date()}};
}

void Info(Request& r) {
    // Must come before MyFamily: an applicant whose wait has just ended becomes a member here and
    // then gets the family instead of a refusal.
    AgreeWaitingRequests(r);
    Send(r, MyFamily(r), AllLists);
}

void Donate(Request& r) {
    Json& family = MyFamily(r);
    Json& me = Me(r, family);
    const int amount = r.Int("donate_money", 1);
    // The payment comes before any sum is raised. The same amount then goes to the member's own
    // total, which SavePets compares with the contribution limit, to the fund that upgrades and
    // renames spend, and to liveness up to the day's cap.
    r.Me().PayPaidBones(amount);
    Add(me, "donate_money", amount);
    Add(family, "donate_money", amount);
    GiveLiveness(r, family, me, amount);
    Record(r, family, Donated, fmt::format("{}|{}", r.Me().NickName(), amount));
    Send(r, family, Members);
    r.SendUserData();
}

void Declare(Request& r) {
    Json& family = MyFamily(r);
    RequirePower(r, family, 9);
    Json_(family, "declaration") = ToBase64(r.Typed("declaration", TypedLimitOf(r)));
    Send(r, family, 0);
}

// Serves the five commands that each show one list; the registration binds the bit.
void ListOf(Request& r, int list) {
    AgreeWaitingRequests(r);
    Send(r, MyFamily(r), list);
}

void Notice(Request& r) {
    Json& family = MyFamily(r);
    Json& me = RequirePower(r, family, 8);
    // The number serves as both the key and the "id" of the entry, and comes from one counter
    // shared by all families.
    const int id = r.NextId("family_notice");
    family["notices"][std::to_string(id)] = {{"id", id},
                                             {"content", ToBase64(r.Typed("content", TypedLimitOf(r)))},
                                             {"gmt_create", r.Date()},
                                             {"user_id", r.Me().id},
                                             {"nick_name", Text(r.Me().Data(), "nick_name")}};
    GiveLiveness(r, family, me, NoticeLiveness);
    Send(r, family, Notices);
}

void Message(Request& r) {
    Json& family = MyFamily(r);
    RequirePower(r, family, 1);
    const int id = r.NextId("family_message");
    // The name and picture are copied into the message, so it keeps showing them as they were when
    // it was written, unlike a member's row.
    const Json& data = r.Me().Data();
    family["board"][std::to_string(id)] = {{"id", id},
                                           {"user_id", r.Me().id},
                                           {"nick_name", Text(data, "nick_name")},
                                           {"content", ToBase64(r.Typed("content", TypedLimitOf(r)))},
                                           {"head_img", Text(data, "head_img")},
                                           {"head_img_ver", Int(data, "head_img_ver")},
                                           {"user_gender", Int(data, "user_gender")},
                                           {"gmt_create", r.Date()}};
    Send(r, family, Board);
}

void Fire(Request& r) {
    Json& family = MyFamily(r);
    const Json& me = RequirePower(r, family, 6);
    Below(r, family, me);
    // From here on only the id is used, because Leave erases the entry that Below returned. The
    // caller's entry stays valid, as the target ranks strictly lower and so is someone else.
    const int target = r.Int("t_user_id");
    Record(r, family, Fired, NameOf(r, target));
    Leave(r, family, target);
    // Told after Leave, so that a player who reads the record again already finds no family in it.
    if (const std::optional<User> fired = r.FindUser(target))
        TellMembershipChanged(*fired, r.Me(), MessageId::FamilyLeft, family);
    Send(r, family, Members);
}

/// How many members hold a position, and how many the level allows.
bool RoomIn(World& world, Json& family, int position) {
    // Indexed by position, with a blank for 0. A position outside 0 to 5 would read past the end,
    // so Move checks the range before calling.
    static constexpr const char* Columns[] = {"", "mem_normal", "mem_three", "mem_two", "mem_one", "sub_leader"};
    const Row& level = Levels(world).Get("id", Int(family, "level"));
    int held = 0;
    for (auto& [key, member] : family["members"].items()) held += PositionOf(member) == position;
    // Ordinary members have no ceiling of their own and are bounded by the family's total size.
    // For the rest, a level with 2 seats refuses the third holder.
    return position == MemberNormal || held < level.Int(Columns[position]);
}

void Move(Request& r, int step) {
    Json& family = MyFamily(r);
    const Json& me = RequirePower(r, family, 7);
    Json& target = Below(r, family, me);
    const int to = r.Int("position");
    // The request names the position it expects, which must be exactly one step from the present
    // one. If a member at 2 is raised to 3 and the same request arrives again, 3 is no longer 3 +
    // 1 and it is refused.
    Require(to == PositionOf(target) + step && to >= MemberNormal && to <= SubLeader, BadRequest);
    // Nobody can raise a member to their own rank. The seat check that follows applies to
    // demotions too, so a member cannot be moved down into a full position.
    Require(to < PositionOf(me), NoAuthority);
    Require(RoomIn(r, family, to), Full);
    target["position"] = to;
    Record(r, family, step > 0 ? Raised : Demoted, NameOf(r, r.Int("t_user_id")), to);
    Send(r, family, Members);
}

void Dismiss(Request& r) {
    Json& family = MyFamily(r);
    Require(PositionOf(Me(r, family)) == Leader, NoAuthority);
    // The leader must be the last one left; the others have to leave or be sent away first.
    Require(family["members"].size() == 1, Full);
    const int id = Int(family, "id");
    // Leave and the reading of the id need the filled document, so both come before the clearing.
    // An emptied document then counts as no family in FindFamily and AgreeWaitingRequests.
    Leave(r, family, r.Me().id);
    family.clear();
    r.Doc("family", id).clear();
    r.SendUserData();
}

void Exit(Request& r) {
    Json& family = MyFamily(r);
    // A leader cannot simply leave, which would strand the others; the ways out are Transfer or,
    // when alone, Dismiss.
    Require(PositionOf(Me(r, family)) != Leader, NoAuthority);
    Record(r, family, Left, r.Me().NickName());
    Leave(r, family, r.Me().id);
    r.SendUserData();
}

/// Takes the applicant in, and tells the applicant who agreed.
void Admit(World& world, Json& family, User applicant, User by) {
    // Joining comes first, so the applicant's record already shows the family when the message
    // arrives.
    Join(world, family, applicant);
    TellMembershipChanged(applicant, by, MessageId::FamilyJoined, family);
}

void Agree(Request& r) {
    Json& family = MyFamily(r);
    RequirePower(r, family, ManageRequests);
    const std::string applicant = std::to_string(r.Int("t_user_id"));
    // Without a waiting request nobody can be taken in, so a family cannot add a player who never
    // asked.
    Require(family["requests"].contains(applicant), NullMember);
    const User user = r.UserIn("t_user_id");
    if (FamilyOf(user) != 0) {
        family["requests"].erase(applicant);
        // Answered through "ret_type" instead of a refusal, so the reply still carries the lists,
        // now without the outdated request.
        r.reply["ret_type"] = InFamilyAlready;
    } else {
        Require(family["members"].size() < size_t(Levels(r).Get("id", Int(family, "level")).Int("total_num")), Full);
        Admit(r, family, user, r.Me());
    }
    Send(r, family, Members | Requests);
}

void Ignore(Request& r) {
    Json& family = MyFamily(r);
    RequirePower(r, family, ManageRequests);
    // Erasing a key that is not there does nothing, so a repeated request is harmless.
    family["requests"].erase(std::to_string(r.Int("t_user_id")));
    Send(r, family, Requests);
}

void Upgrade(Request& r) {
    Json& family = MyFamily(r);
    RequirePower(r, family, 13);
    // The caller sends the level it sees. At level 3 the request says 3 and leads to 4; the same
    // request sent twice then fails, instead of paying for level 5 as well.
    Require(r.Int("level") == Int(family, "level"), UpgradeFail);
    const Row* next = Levels(r).Find("id", Int(family, "level") + 1);
    // The top level has no next row, so the upgrade is refused there.
    Require(next != nullptr, UpgradeFail);
    Require(Int(family, "donate_money") >= next->Int("money"), NoFund);
    Require(Int(family, "liveness") >= next->Int("liveness"), NoLiveness);
    // Only the price is taken and the rest carries over: a fund of 1200 and a price of 1000 leave
    // 200.
    Add(family, "donate_money", -next->Int("money"));
    Add(family, "liveness", -next->Int("liveness"));
    family["level"] = next->Int("id");
    Record(r, family, Upgraded, fmt::format("{}|{}", r.Me().NickName(), next->Int("id")));
    Send(r, family, 0);
}

void Rename(Request& r) {
    Json& family = MyFamily(r);
    RequirePower(r, family, 14);
    // The name is checked before the fund is touched. The price comes out of the family's fund,
    // not the caller's purse.
    const std::string name = TypedName(r, "family_name");
    Require(Int(family, "donate_money") >= RenameCost, NoFund);
    Add(family, "donate_money", -RenameCost);
    family["family_name"] = ToBase64(name);
    Send(r, family, 0);
}

void Transfer(Request& r) {
    Json& family = MyFamily(r);
    Json& me = RequirePower(r, family, 11);
    Json* target = MemberOf(family, r.Int("t_user_id"));
    Require(target != nullptr, NullMember);
    Require(r.UserIn("t_user_id").Level() >= TransferLevel, LevelTooLow);
    // The two swap places, so that no position holds more than the level allows.
    me["position"] = PositionOf(*target);
    (*target)["position"] = Leader;
    // The leader is also named at the top of the document and in its data. AgreeWaitingRequests
    // looks the leader up by "user_id", so these must change together with the positions.
    family["user_id"] = r.Int("t_user_id");
    Json_(family, "nick_name") = Text(r.UserIn("t_user_id").Data(), "nick_name");
    Record(r, family, HandedOver, fmt::format("{}|{}", r.Me().NickName(), NameOf(r, r.Int("t_user_id"))));
    Send(r, family, Members);
    r.SendUserData();
}

/// Six names, each in Base64, joined by "|" and in Base64 again.
void NamePositions(Request& r) {
    Json& family = MyFamily(r);
    RequirePower(r, family, 12);
    const std::optional<std::string> joined = FromBase64(r.Text("position"));
    Require(joined.has_value(), BadRequest);
    const std::vector<std::string> names = Split(*joined, '|');
    Require(names.size() == 6, BadRequest);
    const int limit = std::stoi(r.Worded("12", "6"));
    // Each name is measured after decoding, in characters and not in Base64 letters. One bad or
    // empty name refuses all six, and the accepted text is stored exactly as it was sent.
    for (const std::string& piece : names) {
        const std::optional<std::string> name = FromBase64(piece);
        const std::optional<int> length = name ? CountCharacters(*name) : std::nullopt;
        Require(length && *length >= 1 && *length <= limit, BadRequest);
    }
    Json_(family, "position") = r.Text("position");
    Send(r, family, 0);
}

void UpgradeStorage(Request& r) {
    Json& family = MyFamily(r);
    RequirePower(r, family, 13);
    const int level = Int(family["family_data_json"], "storage_level");
    // The same guard against a repeated request as in Upgrade. Here the family's own level is a
    // condition too, and only money is spent, no liveness.
    Require(r.Int("storage_level") == level, UpgradeFail);
    const Row* next = StorageLevels(r).Find("id", level + 1);
    Require(next != nullptr, UpgradeFail);
    Require(Int(family, "level") >= next->Int("family_lv"), UpgradeFail);
    Require(Int(family, "donate_money") >= next->Int("money"), NoFund);
    Add(family, "donate_money", -next->Int("money"));
    Json_(family, "storage_level") = level + 1;
    Record(r, family, StorageUpgraded, fmt::format("{}|{}", r.Me().NickName(), level + 1));
    Send(r, family, 0);
}

void SetLimit(Request& r) {
    Json& family = MyFamily(r);
    RequirePower(r, family, 16);
    const int limit = r.Int("contribution_limit", 0);
    // Measured in donated bones: SavePets refuses a member whose own total is below it. With 0,
    // the limit keeps no member out.
    Json_(family, "contribution_limit") = limit;
    Record(r, family, LimitSet, fmt::format("{}|{}", r.Me().NickName(), limit));
    Send(r, family, 0);
}

void OpenStorage(Request& r) {
    Json& family = MyFamily(r);
    Json& me = RequirePower(r, family, 15);
    r.Me().PayBones(OpeningBones);
    // Time still left is kept: with 3 days to run, opening again gives 10. Once the old date has
    // passed, the 7 days count from now.
    const Time due = std::max(r.Now(), ParseDate(Text(me, "storage_due_time")));
    me["storage_due_time"] = FormatDate(due + OpeningLasts);
    Send(r, family, Members);
}

void SavePets(Request& r) {
    Json& family = MyFamily(r);
    Json& me = Me(r, family);
    Require(Int(me, "donate_money") >= Int(family["family_data_json"], "contribution_limit"), NoContribution);
    const User owner = r.Me();
    // Collects the wanted place of each pet before anything changes. A pet named twice keeps the
    // last place given.
    std::map<int, int> places;
    for (const std::string& move : Split(r.Text("pets_id"), ',')) {
        const std::vector<std::string> parts = Split(move, '_');
        Require(parts.size() == 2, BadRequest);
        const std::optional<std::int64_t> pet = ParseLong(parts[0]), place = ParseLong(parts[1]);
        Require(pet && place && (*place == FirstFloor || *place == SecondFloor || *place == FamilyDepot), BadRequest);
        OwnPet(owner, int(*pet));
        places[int(*pet)] = int(*place);
    }
    Require(!places.empty(), BadRequest);
    // Only a move into storage needs the storage to be open, so pets can still be taken out after
    // the time has run out.
    const bool movesIn = std::ranges::any_of(places, [](const auto& move) { return move.second == FamilyDepot; });
    Require(!movesIn || ParseDate(Text(me, "storage_due_time")) > r.Now(), BadRequest);
    int stored = 0, carried = 0;
    // Counts how things would stand after the moves, using the new place for pets named in the
    // request and the present one for the rest. Fostered pets and those at the market or in the
    // other depot count on neither side.
    for (Pet pet : PetsOf(owner)) {
        if (pet.FosterId() != 0 || pet.Place() == Market || pet.Place() == Depot) continue;
        const int place = places.contains(pet.id) ? places[pet.id] : pet.Place();
        (place == FamilyDepot ? stored : carried) += 1;
    }
    const Row& level = StorageLevels(r).Get("id", Int(family["family_data_json"], "storage_level"));
    // At least one pet must stay with the player, and the stored ones must fit. With 5 cells and 4
    // stored, moving in 2 more makes 6 and is refused.
    Require(carried >= 1 && stored <= level.Int("cell_num"), BadRequest);
    // Places are written only after every check, so a refused request moves no pet at all.
    for (const auto& [id, place] : places) Pet(r, id).Data()["store"] = place;
}

void WaterTree(Request& r) {
    Json& family = MyFamily(r);
    Json& me = Me(r, family);
    // Must come before the member's entry is looked up: it may replace the whole tree, and it
    // frees the waterings of an earlier day.
    CatchUpTree(r, family);
    Json& tree = Json_(family, "tree");
    Json& mine = tree[std::to_string(r.Me().id)];
    if (!mine.is_object()) mine = {{"water_cnt", 0}, {"water_time", ""}, {"water_today_cnt", 0}, {"harvest", 0}};
    Require(Int(tree, "all") < TreeFullAt, TreeFull);
    Require(Int(mine, "water_today_cnt") < WatersADay, NoWaterLeft);
    // The half hour is counted from this member's own last watering, so members do not hold each
    // other up.
    Require(r.Now() >= ParseDate(Text(mine, "water_time")) + BetweenWaters, TooSoonToWater);
    r.Me().SpendPower(WaterPower);
    Add(mine, "water_cnt", 1);
    Add(mine, "water_today_cnt", 1);
    mine["water_time"] = r.Date();
    // Add gives the new sum, so only the watering that fills the tree sets the time. The check
    // above lets no further one through, and the day of ripeness runs from this moment.
    if (Add(tree, "all", 1) == TreeFullAt) tree["all_time"] = r.Date();
    GiveLiveness(r, family, me, WaterLiveness);
    Send(r, family, 0);
    r.SendUserData();
}

void Harvest(Request& r) {
    Json& family = MyFamily(r);
    Me(r, family);
    // If the day of ripeness is over, this plants a new tree and the check below refuses the
    // harvest.
    CatchUpTree(r, family);
    Json& tree = Json_(family, "tree");
    Require(Int(tree, "all") >= TreeFullAt, CannotHarvest);
    // Looks with contains because indexing would create an entry for a member who never watered.
    Json* mine = tree.contains(std::to_string(r.Me().id)) ? &tree[std::to_string(r.Me().id)] : nullptr;
    Require(mine && Int(*mine, "water_cnt") >= 1, NeverWatered);
    // The mark lasts as long as the tree, so each member harvests it once. The reward is the same
    // for one watering as for many.
    Require(Int(*mine, "harvest") == 0, CannotHarvest);
    (*mine)["harvest"] = 1;
    r.Me().AddBoundBones(HarvestBones);
    Send(r, family, 0);
}

void Buy(Request& r) {
    Json& family = MyFamily(r);
    Me(r, family);
    const std::string itemId = r.Text("item_id");
    Require(Json_(family, "shop_data")["item_id"].contains(itemId), NoRecord);
    Require(Int(family, "level") >= Prototype(r, itemId).Int("level"), LevelTooLow);
    // Purchases are noted on the player, not on the family, so Leave does not clear them and an
    // item bought in one family stays bought in the next.
    Json& bought = r.Me().Extras()["family_buy"];
    if (!bought.is_object()) bought = Json::object();
    Require(!bought.contains(itemId), CannotHarvest);
    // Room in the bag is checked before the price is taken.
    RequireRoom(r.Me(), itemId);
    ChargeFor(r.Me(), ShopRow(r, itemId));
    bought[itemId] = 1;
    r.reply["bag_data"] = Grant(r.Me(), itemId);
    r.SendUserData();
}

/// The family pictures: "file" 4, by a member whose position may change it, at the family's next version.
void UploadPicture(Request& r) {
    const User uploader = r.UserIn("user_id");
    const int id = r.Int("id");
    Json* family = FindFamily(r, id);
    Require(family != nullptr && FamilyOf(uploader) == id, NullFamily);
    const Json* member = MemberOf(*family, uploader.id);
    Require(member && Holds(r, PositionOf(*member), ModifyHead), NoAuthority);
    // The picture gets a new path with each upload. The caller must name that path exactly, so a
    // request built on an older version is refused.
    const int version = Int((*family)["family_data_json"], "head_img_ver") + 1;
    // Integer division puts 20000 ids in one folder: family 45001 at version 3 goes to
    // family/2/45001/3.
    const std::string folder = fmt::format("family/{}/{}/{}", id / 20000, id, version);
    Require(r.Text("file_path") == fmt::format("{}/{}.jpg", folder, id), BadRequest);
    r.AcceptUpload(folder);
    r.SaveFile(fmt::format("{}/big_{}.jpg", folder, id), *r.Sent().upload);
    // The version moves on only after the files are handled, so the record does not point to a
    // picture that failed to save. The stored path leaves out the leading "family/".
    Json_(*family, "head_img_ver") = version;
    Json_(*family, "head_img") = UrlEncode(fmt::format("{}/{}/{}/{}.jpg", id / 20000, id, version, id));
}

/// The player's record says which family, which position, and what was given to it.
void DescribeMembership(User user, Json& record) {
    AgreeWaitingRequests(user.world);
    Json& extras = record["user_data_json"];
    const int id = FamilyOf(user);
    Json* family = id ? FindFamily(user.world, id) : nullptr;
    const Json* member = family ? MemberOf(*family, user.id) : nullptr;
    // The family's own list decides: a player with a "family_id" but no entry there is shown as
    // having no family, with all figures at zero.
    extras["family_id"] = member ? id : 0;
    extras["family_name"] = member ? Text(*family, "family_name") : "";
    extras["family_position"] = member ? PositionOf(*member) : 0;
    extras["donate_money"] = member ? Int(*member, "donate_money") : 0;
    extras["liveness"] = member ? LivenessToday(user.world, *member) : 0;
    if (!extras.contains("family_buy")) extras["family_buy"] = Json::object();
}

}  // namespace

int FamilyOf(User user) {
    return Int(user.Extras(), "family_id");
}

Json* FindFamily(World& world, int id) {
    Json* family = id > 0 ? world.FindDoc("family", id) : nullptr;
    // A dismissed family leaves an empty document behind, which counts as not found.
    return family && !family->empty() ? family : nullptr;
}

// The pointer leads into the document and holds only until that member is erased.
Json* MemberOf(Json& family, int userId) {
    Json& members = family["members"];
    const std::string key = std::to_string(userId);
    return members.contains(key) ? &members[key] : nullptr;
}

bool Holds(World& world, int position, int power) {
    const Row* row = world.Table("xml/lan/cn/cfg_family_power").Find("id", power);
    // A power without a row in the table is held by nobody, and a position below MemberNormal
    // holds none.
    return row && position >= row->Int("limit_position") && position >= MemberNormal;
}

// Writes both halves of a membership and drops the request that led to it. A returning member
// starts from zero in every figure. The document must already have its "id", which is copied to
// the player.
void Join(World& world, Json& family, User user) {
    family["requests"].erase(std::to_string(user.id));
    family["members"][std::to_string(user.id)] = {{"position", MemberNormal},
                                                  {"donate_money", 0},
                                                  {"liveness", 0},
                                                  {"liveness_day", 0},
                                                  {"storage_due_time", ""}};
    user.Extras()["family_id"] = Int(family, "id");
    Record(world, family, Joined, user.NickName());
}

// `values` holds the event's parts joined by "|", in an order that depends on the type, and is
// stored in Base64. The numbers come from one counter for all families.
void Record(World& world, Json& family, int type, const std::string& values, int position) {
    const int id = world.NextId("family_dynamic");
    family["dynamics"][std::to_string(id)] = {
        {"id", id}, {"type", type}, {"gmt_create", world.Date()}, {"position", position}, {"param", ToBase64(values)}};
}

Json& Found(World& world, User leader, const std::string& name, const std::string& declaration) {
    const int id = world.NextId("family");
    Json& family = world.Doc("family", id);
    Json offer = Json::object();
    int offered = 0;
    // The shop offers the first four rows of the table. Each item id is its own key, which is what
    // Buy looks for.
    for (const Row& row : world.Table("xml/cfg_family_shop"))
        if (offered++ < ShopOffers) offer[row.Text("item_id")] = row.Text("item_id");
    family = {{"id", id},
              {"family_name", ToBase64(name)},
              {"donate_money", 0},
              {"liveness", 0},
              {"level", 1},
              {"gmt_create", world.Date()},
              {"user_id", leader.id},
              {"family_data_json",
               {{"nick_name", Text(leader.Data(), "nick_name")},
                {"declaration", ToBase64(declaration)},
                {"head_img", ""},
                {"head_img_ver", 0},
                {"storage_level", 1},
                {"shop_level", 1},
                {"contribution_limit", 0},
                {"position", ""},
                {"tree", {{"all", 0}, {"all_time", ""}}},
                {"shop_data", {{"item_id", offer}, {"shop_fresh_time", world.Date()}}}}},
              {"members", Json::object()},
              {"notices", Json::object()},
              {"board", Json::object()},
              {"dynamics", Json::object()},
              {"requests", Json::object()}};
    // The leader joins like anyone else, so founding also records a joining event, and is then
    // raised from the ordinary position. The document has to be filled first, as Join reads its id
    // and its lists.
    Join(world, family, leader);
    MemberOf(family, leader.id)->at("position") = Leader;
    return family;
}

void AgreeWaitingRequests(World& world) {
    for (auto [key, family] : world.Docs("family")) {
        const std::optional<User> leader = family.empty() ? std::nullopt : world.FindUser(Int(family, "user_id"));
        // Only a leader for whom IsResident holds agrees by waiting; in other families a request
        // stays until someone answers it.
        if (!leader || !leader->IsResident()) continue;
        // The applicants are gathered first because admitting and erasing change the very list
        // being walked, which would break the loop.
        std::vector<int> due;
        for (auto& [applicant, request] : family["requests"].items())
            if (world.Now() >= ParseDate(Text(request, "gmt_create")) + JoinAgreedAfter)
                due.push_back(std::stoi(applicant));
        for (const int applicant : due) {
            const std::optional<User> user = world.FindUser(applicant);
            // An applicant who has joined another family meanwhile is only dropped. With two
            // requests due at once, the family visited first gets the player.
            if (user && FamilyOf(*user) == 0) Admit(world, family, *user, *leader);
            family["requests"].erase(std::to_string(applicant));
        }
    }
}

}  // namespace sandbox::family

namespace sandbox {

// Ties the handlers to their command numbers. The two hooks at the end add membership to each
// player record and let waiting requests be settled at every poll, even if nobody opens a family
// page.
void AddFamilies(Registry& add) {
    using namespace family;
    add.Command("family", 1, List);
    add.Command("family", 2, Search);
    add.Command("family", 3, Create);
    add.Command("family", 4, AskToJoin);
    add.Command("family", 5, Info);
    add.Command("family", 6, Donate);
    add.Command("family", 7, Declare);
    add.Command("family", 8, [](Request& r) { ListOf(r, Notices); });
    add.Command("family", 9, Notice);
    add.Command("family", 10, Message);
    add.Command("family", 11, [](Request& r) { ListOf(r, Board); });
    add.Command("family", 12, [](Request& r) { ListOf(r, Dynamics); });
    add.Command("family", 13, [](Request& r) { ListOf(r, Members); });
    add.Command("family", 14, Fire);
    add.Command("family", 15, [](Request& r) { Move(r, +1); });
    add.Command("family", 16, [](Request& r) { Move(r, -1); });
    add.Command("family", 17, [](Request& r) { ListOf(r, Requests); });
    add.Command("family", 18, Dismiss);
    add.Command("family", 19, Exit);
    add.Command("family", 20, Agree);
    add.Command("family", 21, Ignore);
    add.Command("family", 22, Upgrade);
    add.Command("family", 23, Rename);
    add.Command("family", 24, Transfer);
    add.Command("family", 26, NamePositions);
    add.Command("family", 27, UpgradeStorage);
    add.Command("family", 28, SetLimit);
    add.Command("family", 29, OpenStorage);
    add.Command("family", 30, SavePets);
    add.Command("family", 32, WaterTree);
    add.Command("family", 33, Harvest);
    add.Command("family", 34, Buy);
    add.OpenCommand("file", 4, UploadPicture);
    add.onRecord += DescribeMembership;
    add.onPoll += [](Request& r) { AgreeWaitingRequests(r); };
}

}  // namespace sandbox
