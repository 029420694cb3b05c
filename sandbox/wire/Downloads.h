// What the download server offers: uploaded files, baked ones, and the resource lists.
#pragma once

#include <optional>
#include <string>

#include "sandbox/core/World.h"

namespace sandbox {

std::optional<std::string> FindDownload(World& world, const std::string& path);

}  // namespace sandbox
