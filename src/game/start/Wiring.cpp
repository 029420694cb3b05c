/*
 * Finds the built-in tables among the resources under "xml/"; Worded goes through Plain, so a
 * missing translation throws too.
 */
#include "game/start/Wiring.h"

#include "common/Engine.h"
#include "engine/resource/Resources.h"

namespace tamsel {

std::string TableSource::Plain(std::string_view name) const {
    auto text = Resources::FindText(fmt::format("xml/{}", name));
    if (!text) throw Error("the table xml/{} is missing", name);
    return std::move(*text);
}

std::string TableSource::Worded(std::string_view name) const {
    return Plain(fmt::format("lan/{}/{}", langFolder, name));
}

}  // namespace tamsel
