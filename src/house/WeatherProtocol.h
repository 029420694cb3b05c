// The requests of the module "weather": the id of the device's place from a geo service, and the weather there from a
// feed. Neither goes to the game's server: the client fetches each service's own address.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/Protocol.h"
#include "house/WeatherMgr.h"

namespace tamsel {

namespace WeatherConst {
inline constexpr const char* MSG_VAL = "weather";
inline constexpr const char* CMD_GET_WOEID = "10";
inline constexpr const char* CMD_GET_WEATHER = "11";
}  // namespace WeatherConst

class WeatherDto final : public BaseDto {
public:
    Ptr<JSONObject> GetSendJSONObject() override;

    std::string url;  ///< with its query
};

class WeatherLogic final : public ABaseLogic {
public:
    /// Asks the geo service for the id of the place at that latitude and longitude.
    void GetMeiod(const std::string& service, float latitude, float longitude);
    /// Asks the feed for the weather of the place with that id.
    void GetWeather(const std::string& service, const std::string& woeid);

private:
    void Fetch(const std::string& url, const char* cmd);
};

class WeatherAction final : public AbstractBaseAction {
public:
    /// The services answer in their own forms, without the game's result codes.
    void DoProcess(BaseDto& dto) override;

    /// The place id in a geo reply; empty without results.
    static std::string ParseWoeid(const JSONObject& reply);
    /// The conditions in a feed reply.
    static std::vector<WeatherItem> ParseConditions(std::string_view xml);
};

}  // namespace tamsel
