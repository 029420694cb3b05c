// "msg": the news of a house, and the system messages that the minute poll delivers, each once.
#include <algorithm>

#include "sandbox/Module.h"
#include "sandbox/modules/social/Social.h"

namespace sandbox {
namespace {

/// The news that a house keeps, the newest.
constexpr std::size_t NewsKept = 200;
// Deliver empties the inbox, while the news stay in the house for GetNews to read again and again.
constexpr char Inbox[] = "msg_inbox";
constexpr char News[] = "news";

// The parameters {"Ann|Bo", "3"} become "Ann/Bo|3", which still parts into two.
std::string JoinParams(const std::vector<std::string>& params) {
    std::string joined;
    for (const std::string& param : params) {
        // Compares addresses, not texts, so a later parameter equal to the first still gets its
        // bar.
        if (&param != &params.front()) joined += '|';
        std::string kept = param;
        std::ranges::replace(kept, '|', '/');  // a bar would part the parameter in two
        joined += kept;
    }
    return joined;
}

// Each call takes a new id and copies the sender's fields as they are now.
Json Record(User from, const char* msgId, MessageKind kind, const std::vector<std::string>& params) {
    World& world = from.world;
    const Json& data = from.Data();
    return {{"id", world.NextId("msg")},
            {"type", static_cast<int>(kind)},
            {"gmt_create", world.Date()},
            {"msg_id", msgId},
            {"param", ToBase64(JoinParams(params))},
            {"user_id", from.id},
            {"nick_name", Text(data, "nick_name")},
            {"user_level", from.Level()},
            {"user_gender", Int(data, "user_gender")},
            {"head_img", Text(data, "head_img")},
            {"head_img_ver", Int(data, "head_img_ver")}};
}

void Keep(User to, const Json& record) {
    Json& news = to.Doc(News);
    news[std::to_string(Int(record, "id"))] = record;
    while (news.size() > NewsKept) news.erase(news.begin());  // ids ascend: the oldest go first
}

/// The next poll brings it.
void PutInInbox(User to, Json record) {
    // The key is taken first, because the record is moved away in the next statement.
    const std::string key = std::to_string(Int(record, "id"));
    to.Doc(Inbox)[key] = std::move(record);
}

/// "msg" 1: the news of the house being visited above "max_id".
void GetNews(Request& r) {
    const User host = r.UserIn("t_user_id");
    const int above = r.IntOr("max_id");
    Json records = Json::object();
    // Without newer news the caller gets his own mark back.
    int maxId = above;
    for (auto& [key, record] : host.Doc(News).items()) {
        const int id = Int(record, "id");
        if (id <= above) continue;
        records[key] = record;
        maxId = std::max(maxId, id);
    }
    r.reply["msg_data"] = {{"user_id", host.id}, {"max_id", maxId}, {"msg_data_json", records}};
}

void Deliver(Request& r) {
    Json& inbox = r.Me().Doc(Inbox);
    if (inbox.empty()) return;
    r.reply["msg_data"] = inbox;
    // The reply holds its own copy by now. Emptying the inbox is what makes each message come
    // once.
    inbox = Json::object();
}

}  // namespace

// The news and the inbox get the same record under the same id.
void SendMessage(User to, User from, const char* msgId, MessageKind kind, const std::vector<std::string>& params,
                 bool withSender) {
    Json record = Record(from, msgId, kind, params);
    // Kept before "user_data" is added, so that the news do not store the sender's whole record
    // with every message.
    Keep(to, record);
    if (withSender) record["user_data"] = from.Record();
    PutInInbox(to, std::move(record));
}

// Leaves the news of `to` alone, so visitors of the house do not see it through GetNews.
void TellOnce(User to, User from, const char* msgId, const std::vector<std::string>& params) {
    PutInInbox(to, Record(from, msgId, Dealt, params));
}

// Does not touch the inbox, so the poll does not announce it.
void AddNews(User to, User from, const char* msgId, const std::vector<std::string>& params) {
    Keep(to, Record(from, msgId, Listed, params));
}

void AddMessages(Registry& add) {
    add.Command("msg", 1, GetNews);
    add.onPoll += Deliver;
    add.onUserReply += [](Request& r, User host) {
        // Looking at one's own house is no visit and makes no news.
        if (host.id != r.CallerId()) AddNews(host, r.Me(), MessageId::Visit, {r.Me().NickName()});
    };
}

}  // namespace sandbox
