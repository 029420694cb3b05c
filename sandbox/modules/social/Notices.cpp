// "gg": the public notices. The system's (type 1), which only the official account publishes and deletes, come one a
// day on the server's clock, and the minute poll brings the newest; players publish theirs (type 2) for five bones,
// and the residents have a few of their own. The system's list brings along the world messages of the last quarter
// of an hour.
#include <algorithm>

#include "sandbox/Module.h"
#include "sandbox/modules/social/Social.h"

namespace sandbox {
namespace {

constexpr int SystemNotices = 1, PlayersNotices = 2;
constexpr int NoticeCharacters = 100;
constexpr int PublishBones = 5;
// Counted for each type by itself, since each type has its own document.
constexpr std::size_t NoticesKept = 200;
constexpr Time WorldMessagesLast = 15 * Minute;
constexpr int OfficialId = 10000;

// Type 1 is kept in "gg_1", type 2 in "gg_2".
std::string NoticesOf(int type) {
    return "gg_" + std::to_string(type);
}

// Checks no rights and takes no bones: Send does both before it calls this. The author's name,
// level and picture are copied, so later changes do not show in old notices.
void Publish(World& world, User author, int type, const std::string& word) {
    const int id = world.NextId("gg");
    const Json& data = author.Data();
    Json& notices = world.Doc(NoticesOf(type));
    notices[std::to_string(id)] = {{"id", id},
                                   {"gmt_create", world.Date()},
                                   {"content", ToBase64(word)},
                                   {"type", type},
                                   {"lantern", 0},
                                   {"user_id", author.id},
                                   {"nick_name", Text(data, "nick_name")},
                                   {"user_level", author.Level()},
                                   {"user_gender", Int(data, "user_gender")},
                                   {"head_img", Text(data, "head_img")},
                                   {"head_img_ver", Int(data, "head_img_ver")}};
    while (notices.size() > NoticesKept) notices.erase(notices.begin());
}

// Gives the notices with an id above the mark, and the highest id as the new mark: above 7,
// notices 6, 8 and 9 give 8 and 9 with "max_id" 9. With nothing newer the mark stays 7.
Json NoticesAbove(World& world, int type, int above) {
    Json notices = Json::object();
    int maxId = above;
    for (auto& [key, notice] : world.Doc(NoticesOf(type)).items()) {
        const int id = Int(notice, "id");
        if (id <= above) continue;
        notices[key] = notice;
        maxId = std::max(maxId, id);
    }
    return {{"type", type}, {"max_id", maxId}, {"gg_data_json", std::move(notices)}};
}

// Both wordings stand side by side, and World::Worded is given the two when the notice is
// published.
struct Bulletin {
    const char* english;
    const char* chinese;
};

/// The system's notices, one a day in turn.
constexpr Bulletin Bulletins[] = {
    {"The street sweepers come by on Monday: keep your yard tidy!", "周一清洁工会来扫街，请保持院子整洁！"},
    {"Race week: the promotion stages give double points until Sunday.", "比赛周：周日前晋级赛积分翻倍。"},
    {"Bath time! Clean dogs are happier dogs.", "洗澡时间到！干净的狗狗更开心。"},
    {"The park's fireworks are back every evening.", "公园的烟花每晚又回来啦。"},
    {"Remember to feed your dogs before you go out.", "出门前别忘了喂狗狗。"},
};

/// Makes the system's notice of the day, once.
void PublishToday(World& world) {
    // One calendar serves the whole world, not one for each player.
    Json& calendar = world.Doc("gg_calendar");
    const int today = world.Today();
    // Get and Poll both come through here. The first call of a day publishes and the others stop
    // at this line. A day without any call gets no notice, and none is made up for later.
    if (Int(calendar, "day") == today) return;
    calendar["day"] = today;
    // The remainder picks the notice: with five of them, day 20001 gives 1, the second, and day
    // 20004 gives 4, the last. The day after starts again with the first.
    const Bulletin& bulletin = Bulletins[static_cast<std::size_t>(today) % std::size(Bulletins)];
    Publish(world, world.GetUser(OfficialId), SystemNotices, world.Worded(bulletin.english, bulletin.chinese));
}

struct ResidentNotice {
    int from;
    Bulletin words;
};

constexpr ResidentNotice ResidentNotices[] = {
    {10003,
     {"Lost: a red ball near the fountain. Please ring at my door!", "丢失：喷泉边的一个红球，捡到请敲我家门！"}},
    {10004, {"Looking for racers to train with on weekends.", "周末找人一起练习赛跑。"}},
    {10006, {"Puppy sitter wanted for Saturday afternoon.", "周六下午找人帮忙照看小狗。"}},
};

void Get(Request& r) {
    const int type = r.Int("type", 1, 4);
    // Made before the list is gathered, so that today's notice is already in it.
    if (type == SystemNotices) PublishToday(r);
    r.reply["gg_data"] = NoticesAbove(r, type, r.IntOr("max_id"));
    if (type == SystemNotices) r.reply["world_msg_data"] = WorldMessagesSince(r, r.Now() - WorldMessagesLast);
}

void Send(Request& r) {
    const int type = r.Int("type", 1, 2);
    // The text is read before any bones are paid.
    const std::string word = r.Typed("content", NoticeCharacters);
    // The two types have different gates: the system's asks for the official account and costs
    // nothing, the players' asks for bones. Both stand before Publish, so a refusal leaves no
    // notice behind.
    if (type == SystemNotices)
        Require(r.CallerId() == OfficialId);
    else
        r.Me().PayBones(PublishBones);
    Publish(r, r.Me(), type, word);
    // The new notice has the highest id, so it comes back to its author along with others he has
    // not seen.
    r.reply["gg_data"] = NoticesAbove(r, type, r.IntOr("max_id"));
}

void Delete(Request& r) {
    Require(r.CallerId() == OfficialId);
    // erase gives the number of entries removed, so an id that is not in the list gives 0 and is
    // refused with NoRecord.
    Require(r.Doc(NoticesOf(r.Int("type", 1, 4))).erase(std::to_string(r.Int("id"))) == 1, NoRecord);
}

/// The poll brings a system notice that the caller has not had yet.
void Poll(Request& r) {
    PublishToday(r);
    // The mark is kept here for each player, while Get takes it from the request.
    Json& seen = r.Me().Doc("gg_seen");
    const Json notices = NoticesAbove(r, SystemNotices, Int(seen, "max_id"));
    // With nothing new, the reply gets no "gg_data" and the mark stays as it is.
    if (notices["gg_data_json"].empty()) return;
    // Without this step every poll would bring the same notices again.
    seen["max_id"] = notices["max_id"];
    r.reply["gg_data"] = notices;
}

}  // namespace

void AddWorldMessage(World& world, const std::string& content) {
    const int id = world.NextId("world_msg");
    // "time" is kept beside the written date because WorldMessagesSince compares it as a number.
    world.Doc("world_msg", id) = {
        {"id", id}, {"gmt_create", world.Date()}, {"content", ToBase64(content)}, {"time", world.Now()}};
}

Json WorldMessagesSince(World& world, Time since) {
    Json messages = Json::array();
    for (auto [key, message] : world.Docs("world_msg")) {
        // A message made exactly at `since` still counts: one from 12:00 is sent at 12:15 but no
        // longer after that.
        if (Long(message, "time") < since) continue;
        // A copy, so that taking "time" out for the wire leaves it in the stored message.
        Json sent = message;
        sent.erase("time");
        messages.push_back(std::move(sent));
    }
    return messages;
}

void AddNotices(Registry& add) {
    add.Command("gg", 1, Get);
    add.Command("gg", 2, Send);
    add.Command("gg", 3, Delete);
    add.onPoll += Poll;
    add.onStart += [](World& world) {
        // The residents' notices are put up only into an empty list, so a start that finds notices
        // there does not add them again.
        if (!world.Doc(NoticesOf(PlayersNotices)).empty()) return;
        for (const ResidentNotice& notice : ResidentNotices)
            Publish(world, world.GetUser(notice.from), PlayersNotices,
                    world.Worded(notice.words.english, notice.words.chinese));
    };
}

}  // namespace sandbox
