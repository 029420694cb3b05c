/*
 * Chooses between the server's weather and the feed's, and has the current scene show it. A lookup
 * starts in RequestWoeid, continues in FetchWeather once the place id is known, and returns
 * through SetWeatherItem. That method stores the condition and calls SetWeatherEffect, which reads
 * the server's flags and passes the result of currentWeather to Apply.
 */
#include "house/WeatherMgr.h"

#include <fmt/format.h>

#include "client/BaseData.h"
#include "game/GlobalParameters.h"
#include "house/House.h"
#include "house/WeatherProtocol.h"

namespace tamsel {

WeatherType WeatherItem::ToType() const {
    using enum WeatherType;
    struct Band {
        int last;
        WeatherType type;
    };
    // Condition codes of the feed, by ascending bands.
    static constexpr Band Bands[] = {{2, SunnyDay},   {12, RainyDay},  {16, SnowyDay}, {22, CloudyDay}, {25, SunnyDay},
                                     {30, CloudyDay}, {34, SunnyDay},  {35, RainyDay}, {36, SunnyDay},  {40, RainyDay},
                                     {43, SnowyDay},  {44, CloudyDay}, {45, RainyDay}, {46, SnowyDay},  {47, RainyDay}};
    // The first band whose last code is not below the code wins, so the table must stay in
    // ascending order. Code 12 gives rain and 13 gives snow, as it falls in the band up to 16.
    // Negative codes and those above 47 count as sunny.
    if (code < 0) return SunnyDay;
    for (const Band& band : Bands)
        if (code <= band.last) return band.type;
    return SunnyDay;
}

std::string WeatherItem::ToString() const {
    return fmt::format("code:{}, desc:{}, temp:{}", code, desc, temp);
}

WeatherType WeatherMgr::currentWeather() const {
    // Sunny stands for no word from the server. With the server at sunny and a feed code of 10 the
    // answer is rain; with the server at snow the feed is ignored.
    return weather == WeatherType::SunnyDay && item ? item->ToType() : weather;
}

void WeatherMgr::SetWeatherItem(const WeatherItem& record) {
    // Records compare by code alone, so a new temperature under the same code neither replaces the
    // record nor refreshes the scene.
    if (item && *item == record) return;
    item = record;
    SetWeatherEffect();
}

void WeatherMgr::RequestWoeid(float latitude, float longitude) {
    if (geoService.empty() || feedService.empty()) return;
    if (BaseData::IsActSnowing() && currentWeather() != WeatherType::SunnyDay) return;
    GetLogic<WeatherLogic>().GetMeiod(geoService, latitude, longitude);
}

void WeatherMgr::FetchWeather(const std::string& woeid) {
    if (!feedService.empty()) GetLogic<WeatherLogic>().GetWeather(feedService, woeid);
}

void WeatherMgr::SetWeatherEffect() {
    // The order ranks the flags: snow wins over rain, and rain over cloud, if several are set.
    if (BaseData::IsSnowing())
        weather = WeatherType::SnowyDay;
    else if (BaseData::IsRaining())
        weather = WeatherType::RainyDay;
    else if (BaseData::IsCloudy())
        weather = WeatherType::CloudyDay;
    // Passes the combined answer and not the field, or the feed's condition would never be shown.
    Apply(currentWeather());
}

void WeatherMgr::Apply(WeatherType shown) {
    switch (GlobalParameters::CurLocation()) {
        case Location::Lobby:
        case Location::BedRoom:
        case Location::BathRoom:
        case Location::Yard: {
            const auto house = House::i();
            if (!house) return;
            switch (shown) {
                case WeatherType::SunnyDay: return house->SetSunnyDayEffect();
                case WeatherType::CloudyDay: return house->SetCloudyDayEffect();
                // The effect gets the enum's number, 3 for rain and 4 for snow, so those values
                // matter beyond this class.
                case WeatherType::RainyDay: return house->SetRainyDayEffect(static_cast<int>(shown));
                case WeatherType::SnowyDay: return house->SetSnowyDayEffect(static_cast<int>(shown));
            }
            return;
        }
        case Location::Street: return ShowOnStreet(shown);
        case Location::Park: return ShowInPark(shown);
        default: return;
    }
}

}  // namespace tamsel
