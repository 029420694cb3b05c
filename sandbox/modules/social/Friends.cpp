// "frd": friends and black lists. A request waits for its answer, except a resident's, who agrees at once; ending a
// friendship and black-listing act on both sides. Each change reaches the other side as a system message.
#include "sandbox/Module.h"
#include "sandbox/modules/pets/Pets.h"
#include "sandbox/modules/social/Social.h"

namespace sandbox {
namespace {

/// Ids in a friend list, the player's own among them, past which no request goes.
constexpr std::size_t MaxIds = 100;
/// A player seen this recently is near enough to be listed.
constexpr Time NearSpan = 3600;

constexpr int SelfRequest = 1;
constexpr int TooManyFriends = 2;
constexpr int BlackListedBy = 3;

// The lists: "friends" (id to {"visit"}), "black" (those the player keeps out), "blacked" (those who keep the player
// out) and "asked_by" (the requests waiting for the player's answer).
constexpr char Friends[] = "friends";
constexpr char Black[] = "black";
constexpr char Blacked[] = "blacked";
constexpr char AskedBy[] = "asked_by";

bool Holds(User user, const char* list, int otherId) {
    const Json* doc = user.FindDoc(list);
    return doc && doc->contains(std::to_string(otherId));
}

void Put(User user, const char* list, int otherId, Json value = true) {
    user.Doc(list)[std::to_string(otherId)] = std::move(value);
}

void Drop(User user, const char* list, int otherId) {
    if (Json* doc = user.FindDoc(list)) doc->erase(std::to_string(otherId));
}

void BefriendBoth(User a, User b) {
    for (auto [one, other] : {std::pair{a, b}, std::pair{b, a}}) {
        Put(one, Friends, other.id, {{"visit", 0}});
        Drop(one, AskedBy, other.id);
    }
}

void PartBoth(User a, User b) {
    Drop(a, Friends, b.id);
    Drop(b, Friends, a.id);
}

/// The other user of a request, never the caller.
User Other(Request& r) {
    const User other = r.UserIn("t_user_id");
    Require(other.id != r.CallerId(), SelfRequest);
    return other;
}

Json ListOf(User user, const char* list, Json& users) {
    Json listed = Json::object();
    for (auto& [key, value] : user.Doc(list).items()) {
        const auto other = user.world.FindUser(std::stoi(key));
        if (!other) continue;
        users[key] = other->Record();
        listed[key] = {{"visit", value.is_object() ? Int(value, "visit") : 0}};
    }
    return listed;
}

void GetLists(Request& r) {
    const User me = r.Me();
    Json users = Json::object();
    Json lists = {{"frd_list", ListOf(me, Friends, users)},
                  {"black_list", ListOf(me, Black, users)},
                  {"blacked_list", ListOf(me, Blacked, users)}};
    r.reply["user_data"] = std::move(users);
    r.reply["frd_data"] = {{"frd_data_json", std::move(lists)}};
}

void Ask(Request& r) {
    const User me = r.Me(), other = Other(r);
    Require(!Holds(other, Black, me.id), BlackListedBy);
    Require(me.Doc(Friends).size() + 1 < MaxIds, TooManyFriends);
    if (Holds(me, Friends, other.id)) return;
    if (other.IsResident()) {
        BefriendBoth(me, other);
        return SendMessage(me, other, MessageId::FriendAccepted, FriendsChanged, {other.NickName()}, true);
    }
    Put(other, AskedBy, me.id, r.Now());
    SendMessage(other, me, MessageId::FriendAsked, Dealt, {me.NickName()});
}

void Accept(Request& r) {
    const User me = r.Me(), other = Other(r);
    Require(Holds(me, AskedBy, other.id), NoRecord);
    Require(me.Doc(Friends).size() + 1 < MaxIds, TooManyFriends);
    BefriendBoth(me, other);
    r.reply["user_data"] = other.Record();
    SendMessage(other, me, MessageId::FriendAccepted, FriendsChanged, {me.NickName()}, true);
}

void Delete(Request& r) {
    const User me = r.Me(), other = Other(r);
    const bool wereFriends = Holds(me, Friends, other.id);
    PartBoth(me, other);
    Drop(me, Black, other.id);
    Drop(other, Blacked, me.id);
    if (wereFriends) SendMessage(other, me, MessageId::FriendEnded, FriendsChanged, {me.NickName()});
}

void BlackList(Request& r) {
    const User me = r.Me(), other = Other(r);
    PartBoth(me, other);
    Drop(me, AskedBy, other.id);
    Drop(other, AskedBy, me.id);
    Put(me, Black, other.id);
    Put(other, Blacked, me.id);
    SendMessage(other, me, MessageId::BlackListed, FriendsChanged, {me.NickName()});
}

void GetNear(Request& r) {
    Json near = Json::object();
    for (const User user : r.Users()) {
        if (user.id == r.CallerId() || r.Now() - user.LastSeen() >= NearSpan) continue;
        Json entry = {{"user_data", user.Record()}};
        const int mainPet = Int(user.Data(), "main_pets_id");
        if (r.FindDoc("pet", mainPet)) entry["pets_data"] = Pet(r, mainPet).Record();
        near[std::to_string(user.id)] = std::move(entry);
    }
    r.reply["frd_data"] = std::move(near);
}

}  // namespace

bool AreFriends(User user, int otherId) {
    return Holds(user, Friends, otherId);
}

bool HasBlackListed(User user, int otherId) {
    return Holds(user, Black, otherId);
}

void AddFriends(Registry& add) {
    add.Command("frd", 1, GetLists);
    add.Command("frd", 2, Ask);
    add.Command("frd", 3, Delete);
    add.Command("frd", 4, BlackList);
    add.Command("frd", 5, Accept);
    add.Command("frd", 6, GetNear);
}

}  // namespace sandbox
