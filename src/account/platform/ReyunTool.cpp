/*
 * Builds small JSON events and posts them to the configured analytics server. The public functions
 * each choose a path and the event's fields, and Send adds the device id and the application id
 * before it starts the request. Results are only logged, so a lost event is neither repeated nor
 * reported to the caller.
 */
#include "account/platform/ReyunTool.h"

#include "common/DebugTool.h"
#include "common/Json.h"
#include "engine/net/Http.h"
#include "world/platform/TsPlat.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

constexpr float TimeoutSeconds = 30;

std::string Setting(const std::string& key) {
    return TsCfgMgr::i().tsCfgData.GetCfgVal(key);
}

void Send(std::string_view path, JsonTable event, JsonTable context = {}) {
    const std::string endpoint = Setting("analytics_server");
    // Leaving here keeps analytics off without a server address, before any device id is read.
    if (endpoint.empty()) return;
    // The device id goes into the context and the application id into the event itself; the
    // context is attached last, once it is complete.
    context.Set("deviceid", TsPlat::GetMIEI());
    event.Set("appid", ReyunTool::APPID());
    event.Set("context", context);

    HttpRequest request;
    request.url = fmt::format("{}/receive/rest/{}", endpoint, path);
    request.body = Json::Encode(event);
    request.headers = {{"Content-Type", "application/json"}};
    request.timeout = TimeoutSeconds;
    HttpTransfer::Start(std::move(request),
                        [](const Ptr<HttpTransfer>& sent) { DebugTool::Log("[ReyunTool.Send] {}", sent->Bytes()); });
}

}  // namespace

std::string ReyunTool::APPID() {
    const std::string language = TsCfgMgr::i().tsCfgData.language;
    // With the language "tw" on an iPhone this reads "analytics_id_tw_iphone". If that is empty,
    // the next step is "analytics_id_cn", not "analytics_id_tw".
    const std::string own = Setting("analytics_id_" + language + (TsPlat::IsIPhone() ? "_iphone" : ""));
    return own.empty() ? Setting("analytics_id_cn") : own;
}

void ReyunTool::Open() {
    Send("startup", {});
}

void ReyunTool::Heartbeat(const std::string& userId) {
    JsonTable context;
    // Without user data the heartbeat is still sent, just without a level.
    if (const Ptr<UserData> me = UserMgr::i().MyUserData()) context.Set("level", me->m_nLv());
    Send("heartbeat", {{"who", userId}}, context);
}

void ReyunTool::Register(const std::string& userId) {
    Send("register", {{"who", userId}});
}

void ReyunTool::Login(const std::string& userId) {
    Send("loggedin", {{"who", userId}});
}

void ReyunTool::Custom(const std::string& userId, const std::string& evt, const std::string& def1,
                       const std::string& def2) {
    JsonTable context;
    // Empty extra values are left out instead of being sent as empty fields.
    if (!def1.empty()) context.Set("user-define1", def1);
    if (!def2.empty()) context.Set("user-define2", def2);
    Send("event", {{"who", userId}, {"what", evt}}, context);
}

}  // namespace tamsel
