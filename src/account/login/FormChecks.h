// The checks that the account's forms share. Each alerts and gives false at the first fault.
#pragma once

#include <string>

#include "common/Engine.h"
#include "ui/WidgetTypes.h"

namespace tamsel::FormChecks {

bool Require(bool condition, const std::string& complaint);
/// Present, and made of the characters that an account may have.
bool AccountName(Ref<TextInput> account);
bool BothPasswordsTyped(Ref<TextInput> password, Ref<TextInput> repeat);
bool PasswordsAgree(Ref<TextInput> password, Ref<TextInput> repeat);
bool NoForbiddenWord(const std::string& nickName);

}  // namespace tamsel::FormChecks
