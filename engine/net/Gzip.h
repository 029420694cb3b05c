// Packing and unpacking of gzip streams in memory.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::string Gzip(std::string_view bytes);

/// Nothing if `packed` is not one whole gzip stream or unpacks to more than `maxBytes`. Any thread may call it.
std::optional<std::string> Gunzip(std::string_view packed, std::size_t maxBytes = 32 << 20);

}  // namespace engine
