// The rule for passwords, which the login's and the market's share.
#pragma once

#include "sandbox/Module.h"

namespace sandbox {

/// A new password of 6 to 14 characters; refuses any other.
inline std::string PasswordIn(const Request& r, std::string_view field) {
    const std::string password = r.Text(field);
    const int length = CountCharacters(password).value_or(0);
    Require(length >= 6 && length <= 14);
    return password;
}

}  // namespace sandbox
