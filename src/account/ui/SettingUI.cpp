/*
 * Runs the settings window: the two audio switches, and the ways to change the email or the
 * account. The audio state lives in AudioFactory; a tap flips it there, stores it in the
 * preferences and redraws both sprites from it. Changing the account branches by channel: some
 * only show a message, some log out through the channel, and the game's own accounts are cleared
 * here. An account that is not yet bound goes through the binding form first.
 */
#include "account/ui/SettingUI.h"

#include "account/login/BindAccountUI.h"
#include "account/login/ChgEmailUI.h"
#include "account/login/LoadMgr.h"
#include "client/GameBridge.h"
#include "client/resource/EngineTools.h"
#include "game/GameHelper.h"
#include "game/Root.h"
#include "ui/WindowKit.h"
#include "world/platform/IPlatform.h"
#include "world/platform/NativeDto.h"
#include "world/platform/TsPlat.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

void Restart(bool switching) {
    Root::Logout(switching);
}

/// Gives the player a moment to read that the account is bound.
Routine LeaveSoon() {
    co_await Seconds(1);
    SettingUI::RemoveUI();
    // The stored account is cleared before the restart, as in SwitchOwnAccount().
    LoadMgr::i().ClearAccount();
    Restart(false);
}

/// One channel has no switch of accounts, and shows its game centre instead.
void ShowGameCenter() {
    const auto me = UserMgr::i().MyUserData();
    const auto dto = GetDto<NativeDto>();
    dto->plate = me->nPlate;
    dto->level = std::to_string(me->m_nLv());
    TsPlat::CallNativeJSON(NativeConst::METHOD_SUBMIT_INFO, dto);
    TsPlat::CallNativeJSON(NativeConst::METHOD_SHOW_GAME_CENTER);
}

}  // namespace

REGISTER_COMPONENT(SettingUI);

void SettingUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, switchAccountBtn, aboutBtn, goChgEmail, musicSprite, effectSprite);
    BIND_HANDLERS(bind, OnClickMusicBtn, OnClickEffectBtn, OnClickSwitchAccount, OnClickChgEmail, OnClickAboutUs,
                  OnClickFirstCharge, GC);
}

void SettingUI::OnClickFirstCharge() {
    OpenFirstCharge();
    GC();
}

void SettingUI::Start() {
    InitUI();
    ShowSwitches();
}

std::function<void()> SettingUI::StandAside() {
    // A form opened from here stands in its place while it is open, so that no two title ribbons stack.
    const Ref<Node> window = GetNode().Find("Window");
    if (window) window->SetActive(false);
    // The returned call holds the node and not this object, and does nothing if no such node was
    // found.
    return [window] {
        if (window) window->SetActive(true);
    };
}

void SettingUI::InitUI() {
    const std::string plat = TsPlat::GetPlat();
    // On these two channels all three buttons are hidden. A binding channel loses only the about
    // and email buttons and keeps the switch.
    const bool embedded = plat == "2300" || plat == "2301";
    // The new caption matches OnClickSwitchAccount(), which on this channel opens the game centre.
    if (plat == "2100") switchAccountBtn->SetText(LocalLang::SUBMIT_INFO);
    EngineTools::SetActive(!embedded, switchAccountBtn);
    EngineTools::SetActive(!embedded && !LoadMgr::IsBindingChannel(), aboutBtn, goChgEmail);
}

void SettingUI::ShowSwitches() {
    musicSprite->SetSprite(AudioFactory::m_bMusicPlay() ? "Music" : "forbiddenMusic");
    effectSprite->SetSprite(AudioFactory::m_bSoundPlay() ? "Effect" : "forbiddenEffect");
}

void SettingUI::OnClickMusicBtn() {
    AudioFactory::SetMusicPlay(!AudioFactory::m_bMusicPlay());
    // The key named IS_PLAY_SOUND stores the music switch; the one for sounds is IS_PLAY_EFFECT.
    EngineTools::SetPrefsInt(UserConst::IS_PLAY_SOUND, AudioFactory::m_bMusicPlay());
    ShowSwitches();
}

void SettingUI::OnClickEffectBtn() {
    AudioFactory::SetSoundPlay(!AudioFactory::m_bSoundPlay());
    EngineTools::SetPrefsInt(UserConst::IS_PLAY_EFFECT, AudioFactory::m_bSoundPlay());
    ShowSwitches();
    // The touch came while the sounds were off: the player hears that they are on again.
    if (AudioFactory::m_bSoundPlay()) AudioFactory::i()->PlaySound(AudioConst::MSG_BTN_CLICK);
}

void SettingUI::OnClickChgEmail() {
    ChgEmailUI::OpenUI(StandAside());
}

void SettingUI::OnClickAboutUs() {
    GameUtils::OpenPage(TsCfgMgr::i().tsCfgData.aboutURL);
}

// The cases that cannot switch return before the question, so the player is not asked to confirm
// something that will not happen.
void SettingUI::OnClickSwitchAccount() {
    if (TsPlat::GetPlat() == "2100") return ShowGameCenter();
    if (TsPlat::GetCurrentPlatform().WebPlat()) return TipMgr::i().Alert("web" + LocalLang::CANT_OPT);
    if (TsPlat::GetPlat() == "602") return TipMgr::i().Alert("facebook" + LocalLang::CANT_OPT);
    TipMgr::i().ConfirmWithNoTitle(LocalLang::CANCEL_CURRENT_USER, Callback(&SettingUI::SwitchAccount));
}

// A channel without its own login uses the game's accounts. Of the rest, two only show a hint and
// leave the player logged in, and the others log out through the channel.
void SettingUI::SwitchAccount() {
    if (!TsPlat::GetCurrentPlatform().PlatLogin()) return SwitchOwnAccount();
    if (TsPlat::GetPlat() == "800") return TipMgr::i().Confirm(LocalLang::SWITCH_ACCOUNT_HINT_MINU, {});
    if (TsPlat::GetPlat() == "900") return TipMgr::i().Alert(LocalLang::SWITCH_ACCOUNT_HINT_HUWEI);
    PlatLogout();
}

// An unbound account gets the binding form, and LeaveSoon() clears and restarts only after the
// form calls back. That routine runs on the client because it removes this window itself.
void SettingUI::SwitchOwnAccount() {
    // An account without a name would be lost.
    if (!LoadMgr::i().bIsHaveBind())
        return BindAccountUI::OpenUI([](BaseDto&) { GameBridge::tsClient->StartRoutine(LeaveSoon()); }, StandAside());
    LoadMgr::i().ClearAccount();
    Restart(true);
}

// Some channels leave Logout() empty; there the restart is all that happens.
void SettingUI::PlatLogout() {
    TsPlat::GetCurrentPlatform().Logout();
    Restart(true);
}

}  // namespace tamsel
