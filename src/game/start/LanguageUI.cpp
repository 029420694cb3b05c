/*
 * Lets the player page through five languages and commits to one only on OK. Until then a turn
 * moves nothing but an index and redraws the labels in the language being looked at. OK stores the
 * code first, then reads the tables again, and only then has the open windows redraw their texts.
 */
#include "game/start/LanguageUI.h"

#include <algorithm>
#include <array>

#include "account/login/LoginUI.h"
#include "common/Text.h"
#include "engine/device/Device.h"
#include "game/start/Global.h"
#include "game/start/LoadUI.h"
#include "ui/WindowKit.h"

namespace tamsel {
namespace {

constexpr std::array<std::string_view, 5> Codes = {"cn", "tw", "jp", "kr", "us"};
constexpr int Count = Codes.size();

// An index past the last piece gives an empty label instead of a read out of range.
std::string Piece(TextKey list, size_t index) {
    const std::vector<std::string> pieces = text::Split(list, '_');
    return index < pieces.size() ? pieces[index] : "";
}

}  // namespace

REGISTER_COMPONENT(LanguageUI);

bool LanguageUI::HasChosen() {
    return Device::Prefs().Has(TsPlat::SYS_LAN_INITED);
}

int LanguageUI::CurrentIndex() {
    // An unlisted language makes the search end at place 5, which the minimum brings back to 4,
    // "us".
    return std::min<int>(std::ranges::find(Codes, TsPlat::GetNowLang()) - Codes.begin(), Count - 1);
}

void LanguageUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, lblTitle, lblNowLang, lblBtnOK, btnClose);
    BIND_HANDLERS(bind, OnClickBtnLeft, OnClickBtnRight, OnClickBtnOK, OnClickBtnClose);
}

void LanguageUI::Start() {
    FreshLanguage();
    SetActive(btnClose, HasChosen());  // the first start waits for a choice
}

void LanguageUI::FreshLanguage() {
    nowLanIdx = CurrentIndex();
    lblTitle->SetText(HasChosen() ? LocalLang::CHG_LANGUAGE : LocalLang::SLT_LANGUAGE);
    lblNowLang->SetText(Piece(LocalLang::LAN_LIST, nowLanIdx));
    lblBtnOK->SetText(LocalLang::OKBTN);
}

std::string LanguageUI::GetLangString() const {
    return std::string(Codes[nowLanIdx]);
}

void LanguageUI::Turn(int step) {
    // Adding Count keeps the remainder from going negative: from 0, a step of -1 gives (0 - 1 + 5)
    // % 5 = 4.
    nowLanIdx = (nowLanIdx + step + Count) % Count;
    lblTitle->SetText(Piece(HasChosen() ? LocalLang::CHG_LANGUAGE_ARR : LocalLang::SLT_LANGUAGE_ARR, nowLanIdx));
    lblNowLang->SetText(Piece(LocalLang::LAN_LIST, nowLanIdx));
    lblBtnOK->SetText(Piece(LocalLang::BTN_OK_ARR, nowLanIdx));
}

void LanguageUI::OnClickBtnOK() {
    RemoveUI();
    // Read before the preference is written, because HasChosen is true from then on.
    const bool isFirstChoice = !HasChosen();
    Device::Prefs().SetString(TsPlat::SYS_LAN_INITED, GetLangString());
    Global::ParseXML();
    Global::InitFolders();
    if (LoginUI::i()) LoginUI::i()->FreshLanguage();
    if (const Ref<LoadUI> loading = LoadUI::i()) {
        // On a first start LoadUI::BeginStart opened this window instead of shaking hands, so the
        // steps begin here. A later change of language must not start them again.
        if (isFirstChoice) loading->SendHandShake();
        loading->FreshLanguage();
    }
}

}  // namespace tamsel
