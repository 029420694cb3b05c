/*
 * Holds the steps that channel adapters share around a native call: judging a payment answer,
 * telling the player, and turning a channel login into an event for the loading window. The
 * functions keep no state of their own apart from a constant sprite table.
 */
#include "account/platform/PlatTools.h"

#include <map>

#include "account/pay/PayProtocol.h"
#include "engine/widgets/Button.h"
#include "lang/LocalLang.h"
#include "ui/TipMgr.h"
#include "world/platform/NativeConst.h"
#include "world/platform/TsPlat.h"

namespace tamsel {

bool PlatTools::IsPaid(const BaseDto& dto) {
    // Only the exact text "true" counts as paid.
    return dto.Recd().Text(NativeConst::PAY_SUCCESS) == "true";
}

void PlatTools::AlertPaySuccess(const std::string& hindWord) {
    TipMgr::i().Alert(LocalLang::HINT, hindWord.empty() ? LocalLang::PAY_SUCCESS() : hindWord, LocalLang::OKBTN,
                      [] { GetLogic<PayLogic>().PayOK(); });
}

void PlatTools::ReportLogin(BaseDto& dto, const std::string& userName, const std::string& pwd) {
    // An answer built in code may carry no JSON yet, as when AndroidQihooPlatform::SwitchAccount
    // passes a fresh NativeDto.
    if (!dto.resposeJSON) dto.resposeJSON = New<JSONObject>();
    dto.resposeJSON->AddRecv(NativeConst::USER_NAME, userName);
    dto.resposeJSON->AddRecv("pwd", pwd);
    GameBridge::tsClient->DispatchEvent<TsEventType::PLAT_LOGIN_CALLLBACK>(dto.Shared());
}

void PlatTools::ShowGameCenterSoon() {
    GameBridge::tsClient->engineClient->Invoke(5, [] { TsPlat::CallNativeJSON(NativeConst::METHOD_SHOW_GAME_CENTER); });
}

void PlatTools::InitPlatLoginSpr(Ref<Button> btnPlatLogin) {
    static const std::map<std::string, std::string> Sprites = {
        {BaseConst::PLAT_AND_360, "Login_360"},       {BaseConst::PLAT_AND_MIUI, "Login_minu"},
        {BaseConst::PLAT_AND_HUAWEI, "Login_huawei"}, {BaseConst::PLAT_BAIDU, "Login_baidu"},
        {BaseConst::PLAT_AND_LENOVO, "Login_lenovo"}, {BaseConst::PLAT_OPPO, "Login_oppo"},
    };
    const auto sprite = Sprites.find(TsPlat::GetPlat());
    // A channel without an entry keeps the sprite that the button already has.
    if (btnPlatLogin && sprite != Sprites.end()) btnPlatLogin->SetSprite(sprite->second);
}

}  // namespace tamsel
