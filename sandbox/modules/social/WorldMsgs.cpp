// "world_msg": the world messages that the minute poll brings: everybody's in "world_msg_data", and those about the
// caller in "wgiftdata".
#include <algorithm>

#include "sandbox/Module.h"
#include "sandbox/modules/social/Social.h"
#include "sandbox/modules/social/WorldMsgs.h"

namespace sandbox {
namespace {

// Posting stores a message, tags it with the users it concerns and empties documents that have
// aged out. The poll reads those documents twice, for everybody's messages and for the caller's,
// both above the id that the client sends. Reading tests the age too, so old messages stay hidden
// between posts.
constexpr Time ShownFor = 15 * Minute;
constexpr char Kind[] = "world_msg";

}  // namespace

void PostWorldMsg(World& world, const std::string& content, std::vector<int> about) {
    AddWorldMessage(world, content);
    // The message just added is found again as the one with the highest id.
    Json* newest = nullptr;
    for (auto [key, msg] : world.Docs(Kind))
        if (!newest || Int(msg, "id") > Int(*newest, "id")) newest = &msg;
    if (newest) (*newest)["about"] = std::move(about);
    for (auto [key, old] : world.Docs(Kind))
        if (world.Now() - ParseDate(Text(old, "gmt_create")) >= ShownFor) old.clear();
}

std::vector<Json> RecentWorldMsgs(World& world, int aboveId, int aboutUser) {
    std::vector<Json> recent;
    for (auto [key, msg] : world.Docs(Kind)) {
        if (Int(msg, "id") <= aboveId || world.Now() - ParseDate(Text(msg, "gmt_create")) >= ShownFor) continue;
        // A message never tagged gets a null here, which iterates as empty and so matches no user.
        const Json& about = msg["about"];
        if (aboutUser && std::ranges::find(about, Json(aboutUser)) == about.end()) continue;
        recent.push_back({{"id", msg["id"]}, {"content", msg["content"]}, {"gmt_create", msg["gmt_create"]}});
    }
    std::ranges::sort(recent, {}, [](const Json& msg) { return Int(msg, "id"); });
    return recent;
}

void AddWorldMsgs(Registry& add) {
    add.onPoll += [](Request& r) {
        const int above = r.IntOr("world_max_id");
        const std::vector<Json> all = RecentWorldMsgs(r, above), mine = RecentWorldMsgs(r, above, r.CallerId());
        if (!all.empty()) r.reply["world_msg_data"] = all;
        if (!mine.empty()) r.reply["wgiftdata"] = mine;
    };
    // Names no users, so the message reaches "world_msg_data" but not "wgiftdata".
    add.Control("world say", "text", [](Request& r) { PostWorldMsg(r, r.Text("text")); });
}

}  // namespace sandbox
