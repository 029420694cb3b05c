/*
 * Routes every check through Require, which alerts the complaint and hands the condition back, so
 * that forms can chain checks with && and stop at the first that fails.
 */
#include "account/login/FormChecks.h"

#include "common/CommonUtils.h"
#include "common/WordFilterMgr.h"
#include "ui/WindowKit.h"

namespace tamsel::FormChecks {

bool Require(bool condition, const std::string& complaint) {
    if (!condition) TipMgr::i().Alert(complaint);
    return condition;
}

bool AccountName(Ref<TextInput> account) {
    // Emptiness is tested first, so a blank field gets its own complaint instead of the one about
    // the characters allowed.
    return Require(!account->Text().empty(), LocalLang::INPUT_ACCOUNT) &&
           Require(CommonUtils::IsAccount(account->Text()), LocalLang::LIMIT_ACCOUNT);
}

bool BothPasswordsTyped(Ref<TextInput> password, Ref<TextInput> repeat) {
    return Require(!password->Text().empty(), LocalLang::INPUT_PSW) &&
           Require(!repeat->Text().empty(), LocalLang::CONFIRM_PSW_CANT_BE_NULL);
}

bool PasswordsAgree(Ref<TextInput> password, Ref<TextInput> repeat) {
    return Require(password->Text() == repeat->Text(), LocalLang::PSW_DIAGREE);
}

bool NoForbiddenWord(const std::string& nickName) {
    // An empty result means that nothing was found. Only the check sees the trimmed name; the
    // caller's text stays as typed.
    const std::string word = WordFilterMgr::FilterWord(text::Trim(nickName));
    return Require(word.empty(), LocalLang::EXIST_INVALID_WORD(word));
}

}  // namespace tamsel::FormChecks
