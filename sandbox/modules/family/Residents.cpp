// The residents' three families, with members, notices, a board and dynamics, and the controls that set a family up
// for a journey. A resident leader agrees a request to join a minute after it came. The residents whom the street's
// journeys meet, and Juniper, who asks to join the player's family in the families' own, belong to none.
#include <array>

#include "sandbox/Module.h"
#include "sandbox/modules/family/Families.h"

namespace sandbox::family {
namespace {

// Builds the residents' families from a fixed table when the world starts and registers the
// controls that test a player's family life. Each Club row passes through Furnish, which founds
// the family first and then fills in its members, notice, message and dynamics, all on the one
// stored record that Found returns. A flag in the "family_residents" document keeps a later start
// from making them again. The controls change the same stored records: a request that Apply leaves
// there is agreed elsewhere, by AgreeWaitingRequests, once it is old enough.
struct Club {
    const char* name;
    const char* nameZh;
    const char* declaration;
    const char* declarationZh;
    int level, fund, liveness;
    std::array<int, 3> members;  ///< The leader first; 0 for none.
    const char* notice;
    const char* noticeZh;
    const char* message;
    const char* messageZh;
};

// The order within members carries meaning: the second one becomes deputy and signs the board
// message. Only Sunpaws has one, 10005; Maples and Snugs have 0 there.
constexpr Club Clubs[] = {
    {"Sunpaws",
     "阳光爪爪",
     "Walks at dawn, naps at noon.",
     "清晨散步，中午午睡。",
     3,
     1800,
     420,
     {10004, 10005, 0},
     "Water the tree before bed!",
     "睡前记得给家族树浇水！",
     "Poppy's pup learned to sit today.",
     "朵朵家的小狗今天学会坐下了。"},
    {"Maples",
     "枫叶巷",
     "Neighbours who share their treats.",
     "分享零食的好邻居。",
     2,
     650,
     160,
     {10006, 0, 0},
     "New members welcome.",
     "欢迎新成员加入。",
     "Who has a spare frisbee?",
     "谁有多余的飞盘？"},
    {"Snugs",
     "安静尾巴",
     "Small family, big hearts.",
     "小家族，大爱心。",
     1,
     120,
     40,
     {10007, 0, 0},
     "Bath day on Sunday.",
     "周日是洗澡日。",
     "My dog is the fastest on the street.",
     "我家的狗是街上跑得最快的。"},
};

// A club whose leader is not found is left out whole, since everything below hangs on the family
// that Found makes for that leader.
void Furnish(World& world, const Club& club) {
    const std::optional<User> leader = world.FindUser(club.members[0]);
    if (!leader) return;
    Json& family =
        Found(world, *leader, world.Worded(club.name, club.nameZh), world.Worded(club.declaration, club.declarationZh));
    // A merge, so whatever else Found wrote into the record stays; only these three values are
    // replaced.
    family.update({{"level", club.level}, {"donate_money", club.fund}, {"liveness", club.liveness}});
    // The leader is skipped because Found has already entered him, and Join would give the lowest
    // position.
    for (const int id : club.members)
        if (const std::optional<User> member = id ? world.FindUser(id) : std::nullopt; member && id != leader->id)
            Join(world, family, *member);
    // Must follow the joins: MemberOf gives null for one who is not in the family, and its result
    // is used at once.
    if (const std::optional<User> deputy = club.members[1] ? world.FindUser(club.members[1]) : std::nullopt) {
        (*MemberOf(family, deputy->id))["position"] = SubLeader;
        Record(world, family, Raised, deputy->NickName(), SubLeader);
    }
    // The same number serves as the key, in text, and as the id inside the entry, so the two must
    // stay equal.
    const int notice = world.NextId("family_notice");
    family["notices"][std::to_string(notice)] = {{"id", notice},
                                                 {"content", ToBase64(world.Worded(club.notice, club.noticeZh))},
                                                 {"gmt_create", world.Date()},
                                                 {"user_id", leader->id},
                                                 {"nick_name", Text(leader->Data(), "nick_name")}};
    const int message = world.NextId("family_message");
    // Where the second place gives no user, the leader signs the message.
    const User author = world.FindUser(club.members[1]).value_or(*leader);
    family["board"][std::to_string(message)] = {{"id", message},
                                                {"user_id", author.id},
                                                {"nick_name", Text(author.Data(), "nick_name")},
                                                {"content", ToBase64(world.Worded(club.message, club.messageZh))},
                                                {"head_img", Text(author.Data(), "head_img")},
                                                {"head_img_ver", Int(author.Data(), "head_img_ver")},
                                                {"user_gender", Int(author.Data(), "user_gender")},
                                                {"gmt_create", world.Date()}};
    // The event names the whole fund as one gift, for Sunpaws the leader's name followed by
    // "|1800", so that it agrees with donate_money above.
    Record(world, family, Donated, fmt::format("{}|{}", leader->NickName(), club.fund));
}

// The flag is set before the loop, so a club left out for want of its leader is not tried again at
// a later start.
void FurnishResidents(World& world) {
    Json& done = world.Doc("family_residents");
    if (Int(done, "made")) return;
    done["made"] = 1;
    for (const Club& club : Clubs) Furnish(world, club);
}

/// The caller's family, for the controls.
Json& Controlled(Request& r) {
    // One who has no family is refused here, so callers can use the reference without a check of
    // their own.
    Json* family = FindFamily(r, FamilyOf(r.Me()));
    Require(family != nullptr, NullFamily);
    return *family;
}

// The request is stored under the player's id, so asking the same family again replaces the
// earlier request and starts its wait anew. One who already has a family is refused.
void Apply(Request& r) {
    Json* family = FindFamily(r, r.Int("family"));
    Require(family != nullptr && FamilyOf(r.Me()) == 0, NullFamily);
    (*family)["requests"][std::to_string(r.Me().id)] = {{"content", ToBase64(r.Worded("Hello!", "你好！"))},
                                                        {"gmt_create", r.Date()}};
}

void Set(Request& r) {
    Json& family = Controlled(r);
    const std::string key = r.Text("key");
    const int value = r.Int("value");
    Json& json = family["family_data_json"];
    if (key == "fund") {
        family["donate_money"] = value;
    } else if (key == "liveness" || key == "level") {
        family[key] = value;
    } else if (key == "tree") {
        json["tree"]["all"] = value;
        // The time of filling follows the amount both ways: 450 or more stamps it with the
        // present, while 449 empties it again.
        json["tree"]["all_time"] = value >= TreeFullAt ? r.Date() : "";
    } else if (key == "storage_due_time") {
        (*MemberOf(family, r.Me().id))["storage_due_time"] = r.Date(value);
    } else {
        // An unknown key is refused rather than ignored, so a mistyped one does not look like a
        // success.
        Refuse(BadRequest);
    }
}

}  // namespace
}  // namespace sandbox::family

namespace sandbox {

void AddFamilyResidents(Registry& add) {
    using namespace family;
    add.onStart += FurnishResidents;
    add.Control("family apply", "family", Apply);
    // Moves the date of each waiting request back by JoinAgreedAfter, a minute, so that the call
    // after the loop finds them old enough. The dates must be moved first, or a fresh request
    // would still wait.
    add.Control("family accept", "", [](Request& r) {
        for (auto [key, family] : r.Docs("family"))
            for (auto& [applicant, request] : family["requests"].items())
                request["gmt_create"] = r.Date(-JoinAgreedAfter);
        AgreeWaitingRequests(r);
    });
    add.Control("family set", "key value", Set);
}

}  // namespace sandbox
