// The weather of the run: decided from the server's switch, and shown by whichever scene the player is in.
#pragma once

#include <optional>
#include <string>

#include "common/Hook.h"
#include "common/Manager.h"

namespace tamsel {

enum class WeatherType { SunnyDay = 1, CloudyDay = 2, RainyDay = 3, SnowyDay = 4 };

/// A condition read from a weather feed for the device's place.
struct WeatherItem {
    int code = 0;
    int temp = 0;  ///< degrees Celsius
    std::string desc;

    /// The kind of weather that the feed's condition code stands for.
    WeatherType ToType() const;
    std::string ToString() const;
    bool operator==(const WeatherItem& other) const { return code == other.code; }
};

class WeatherMgr : public Manager<WeatherMgr> {
public:
    /// The scenes outside the house dress themselves for the weather, if they are loaded.
    static inline Hook<void(WeatherType)> ShowOnStreet;
    static inline Hook<void(WeatherType)> ShowInPark;

    /// Decides the weather and has the scene that is shown dress itself for it.
    void SetWeatherEffect();
    /// The weather shown: the server's, or where it says nothing, the feed's.
    WeatherType currentWeather() const;
    /// Stores a condition; a new one is shown at once.
    void SetWeatherItem(const WeatherItem& item);
    const std::optional<WeatherItem>& weatherItem() const { return item; }

    /// Looks the weather up for the device's place: its id from the geo service, then its conditions from the feed.
    /// Nothing is asked while the server's weather event runs, unless the weather shown is sunny, or while a service
    /// has no address.
    void RequestWoeid(float latitude, float longitude);
    void FetchWeather(const std::string& woeid);

    /// The addresses of the two services, settings of the distribution; empty leaves the lookup out.
    std::string geoService, feedService;

private:
    /// Dresses the scene of the current location, if it is loaded.
    void Apply(WeatherType weather);

    WeatherType weather = WeatherType::SunnyDay;
    std::optional<WeatherItem> item;
};

}  // namespace tamsel
