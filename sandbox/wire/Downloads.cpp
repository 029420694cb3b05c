#include "sandbox/wire/Downloads.h"

namespace sandbox {
namespace {

// The client waits for ever on a root list without an entry for its platform; "0" stands for all of them.
constexpr const char* RootList = R"(<?xml version="1.0" encoding="utf-8"?>
<root>
  <res name="upd_res" native_relative_url="down/upd_res.xml" ver="1" type="1" load_lvl="2" plat="0"/>
  <res name="dynamic" native_relative_url="down/dynamic.xml" ver="1" type="1" load_lvl="3" plat="0"/>
</root>
)";

// Everything that the game shows is built in, so there is nothing to update unless a list has been baked.
constexpr const char* EmptyList = R"(<?xml version="1.0" encoding="utf-8"?>
<root/>
)";

}  // namespace

std::optional<std::string> FindDownload(World& world, const std::string& path) {
    if (auto file = world.LoadFile(path)) return file;
    if (IsPlainPath(path) && path.starts_with("down/root_") && path.ends_with(".xml")) return RootList;
    if (path == "down/upd_res.xml" || path == "down/dynamic.xml") return EmptyList;
    return std::nullopt;
}

}  // namespace sandbox
