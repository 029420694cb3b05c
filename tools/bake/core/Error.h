// What a bad source throws.
#pragma once

#include <fmt/format.h>

#include <stdexcept>

namespace bake {

/// One line for the author of the content; it starts with "file:line: " wherever those are known.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace bake
