/*
 * Builds the two weather requests and reads their replies. GetMeiod and GetWeather each compose an
 * address and send it through Fetch, which puts it in a WeatherDto for a plain GET. DoProcess
 * tells the replies apart by command: a place id leads straight to the second request, and the
 * conditions go to WeatherMgr.
 */
#include "house/WeatherProtocol.h"

#include <fmt/format.h>

#include "client/BaseConst.h"
#include "common/Coding.h"
#include "common/DebugTool.h"
#include "common/JSONObject.h"
#include "common/Xml.h"

namespace tamsel {

using namespace WeatherConst;

namespace {

/// "key=value&..." with the values escaped.
std::string Query(std::initializer_list<std::pair<const char*, std::string>> pairs) {
    // The pairs w=12 and u=c give "w=12&u=c". Only values are escaped, so keys must be plain
    // already.
    std::string query;
    for (const auto& [key, value] : pairs)
        query += fmt::format("{}{}={}", query.empty() ? "" : "&", key, CommonUtils::URLEncode(value));
    return query;
}

}  // namespace

void WeatherLogic::Fetch(const std::string& url, const char* cmd) {
    const auto dto = GetDto<WeatherDto>();
    dto->url = url;
    SendHTTPRequest(dto, MSG_VAL, cmd);
}

Ptr<JSONObject> WeatherDto::GetSendJSONObject() {
    return Request({{BaseConst::HTTP_URL, url}, {BaseConst::HTTP_METHOD, BaseConst::HTTP_GET}});
}

void WeatherLogic::GetMeiod(const std::string& service, float latitude, float longitude) {
    // The quotes and spaces in this text are left raw, because Query escapes the whole statement
    // as one value.
    const std::string where =
        fmt::format("SELECT * FROM geo.placefinder WHERE text=\"{},{}\" AND gflags = \"R\"", latitude, longitude);
    Fetch(service + "/v1/public/yql?" + Query({{"q", where}, {"format", "json"}, {"diagnostics", "false"}}),
          CMD_GET_WOEID);
}

void WeatherLogic::GetWeather(const std::string& service, const std::string& woeid) {
    Fetch(service + "/forecastrss?" + Query({{"w", woeid}, {"u", "c"}}), CMD_GET_WEATHER);
}

void WeatherAction::DoProcess(BaseDto& dto) {
    // Without a reply nothing is parsed, and the UI call-back is not run either.
    if (!dto.resposeJSON) return;
    if (dto.cmd == CMD_GET_WOEID) {
        // An empty id ends the lookup here, with no second request.
        if (const std::string woeid = ParseWoeid(*dto.resposeJSON); !woeid.empty()) WeatherMgr::i().FetchWeather(woeid);
    } else if (dto.cmd == CMD_GET_WEATHER) {
        // The feed answers in XML, so the raw text is read and not the JSON. If it holds several
        // conditions they are stored in turn, and a later one with another code replaces the
        // earlier.
        for (const WeatherItem& item : ParseConditions(dto.resposeJSON->recdStr)) WeatherMgr::i().SetWeatherItem(item);
    }
    dto.ExecuteUICallback();
}

std::string WeatherAction::ParseWoeid(const JSONObject& reply) {
    const JsonTable results = reply.Recd().Table("query").Table("results");
    // A reply without results gives an empty id, which DoProcess takes as nothing found.
    if (!results) return {};
    return results.Table("Result").Text("woeid");
}

std::vector<WeatherItem> WeatherAction::ParseConditions(std::string_view xml) {
    std::vector<WeatherItem> items;
    if (xml.empty()) return items;
    // A fault in the XML is logged and does not reach the caller; conditions gathered before it
    // are still returned.
    try {
        const XmlRow root = XMLFactory::ParseXML(xml);
        for (const XmlRow& channel : root.Children("channel"))
            for (const XmlRow& item : channel.Children("item"))
                for (const XmlRow& condition : item.Children("yweather:condition"))
                    items.push_back({condition.Int("code"), condition.Int("temp"), condition.Text("text")});
    } catch (const std::exception& fault) {
        DebugTool::LogWarning("[WeatherAction.ParseConditions] {}", fault.what());
    }
    return items;
}

}  // namespace tamsel
