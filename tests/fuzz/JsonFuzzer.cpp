// Any bytes as a server's reply: reading them, and every typed read of the result, must be safe.
#include <cstdlib>

#include "common/JSONObject.h"
#include "common/Json.h"

using namespace tamsel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto reply = JSONObject::ParseSendAndRec(text);
    reply->GetRecd<int>("k");
    reply->GetRecd<std::int64_t>("k");
    reply->GetRecd<float>("k");
    reply->GetRecd<bool>("k");
    reply->GetRecd<DateTime>("k");
    reply->GetRecd<engine::Vec3>("k");
    reply->GetRecdBase64Decode("k");
    reply->PostData();

    // What has been written once reads back unchanged, as the cache files need.
    const std::string written = Json::Encode(Json::Decode(text));
    if (Json::Encode(Json::Decode(written)) != written) std::abort();
    return 0;
}
