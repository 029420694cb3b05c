// The houses: the weather that the handshake announces.
#include <map>

#include "sandbox/Module.h"

namespace sandbox {
namespace {

/// The handshake's "weather": 1 snow, 2 rain, 3 clouds, 0 none.
const std::map<std::string, int, std::less<>> Weathers{{"sunny", 0}, {"snow", 1}, {"rain", 2}, {"cloudy", 3}};

void SetWeather(Request& r) {
    const auto found = Weathers.find(r.Text("kind"));
    Require(found != Weathers.end());
    r.Doc("switches")["weather"] = found->second;
}

}  // namespace

void AddHouses(Registry& add) {
    add.Control("weather", "kind", SetWeather);
}

}  // namespace sandbox
