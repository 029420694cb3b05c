// A libFuzzer target for everything that the body of a reply passes through: the JSON reader, the typed reads, the
// writer and the log's mask.
//
// Build it with clang++-16 -fsanitize=fuzzer,address,undefined from the sources that it needs of src/common and engine.
#include <cstdlib>

#include "common/Json.h"
#include "common/Secrets.h"

using namespace tamsel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string_view input = text::AsText({data, size});
    MaskSecrets(input);

    const Value value = Json::Decode(input);
    const std::string written = Json::Encode(value);
    if (Json::Encode(Json::Decode(written)) != written) std::abort();

    const JsonTable table = value.As<JsonTable>();
    for (const auto& [key, member] : table.Entries()) {
        table.Int(key), table.Long(key), table.ULong(key), table.Float(key), table.Vector3(key);
        table.Date(key).ToString(), table.Base64Text(key), table.Rows(key);
    }
    return 0;
}
