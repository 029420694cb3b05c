#include "game/start/Wiring.h"

#include "common/Engine.h"
#include "engine/resource/Resources.h"

namespace tamsel {

std::string TableSource::Plain(std::string_view name) const {
    const std::string file = fmt::format("xml/{}.xml", name);
    auto text = Resources::ReadFile(file);
    if (!text) throw Error("the table {} is missing", file);
    return std::move(*text);
}

std::string TableSource::Worded(std::string_view name) const {
    return Plain(fmt::format("lan/{}/{}", langFolder, name));
}

}  // namespace tamsel
