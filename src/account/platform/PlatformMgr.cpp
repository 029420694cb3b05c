/*
 * Maps channel codes to adapter factories and builds an adapter when its code is first asked for.
 * Answers of the native layer come in through DoNativeCallback, which picks the adapter by this
 * build's channel code, except for speech answers. Built adapters stay in platformDict, so the
 * state they keep between a purchase and its answer survives from call to call.
 */
#include "account/platform/PlatformMgr.h"

#include "account/pay/PayProtocol.h"
#include "account/platform/channels/AndroidPlatforms.h"
#include "account/platform/channels/OtherPlatforms.h"
#include "account/platform/channels/SdkPlatforms.h"
#include "account/platform/channels/SpeechPlatform.h"
#include "client/BaseConst.h"
#include "common/JSONObject.h"
#include "world/platform/NativeConst.h"
#include "world/platform/TsPlat.h"

namespace tamsel {

// Registers factories only; no adapter is built here. Codes listed together share a class but not
// an object, because GetPlatform stores instances by code.
PlatformMgr::PlatformMgr() {
    using Code = BaseConst;
    AddPlatform<AndroidNormalPlatform>({Code::PLAT_EDITOR, Code::PLAT_AND, Code::PLAT_AND_CN, Code::PLAT_QOVA});
    AddPlatform<AndroidGGPlatform>({Code::PLAT_GG_TW, Code::PLAT_GG_JP, Code::PLAT_GG_KR, Code::PLAT_GG_US});
    AddPlatform<AndroidQihooPlatform>({Code::PLAT_AND_360});
    AddPlatform<AndroidHuaweiPlatform>({Code::PLAT_AND_HUAWEI});
    AddPlatform<AndroidMiuiPlatform>({Code::PLAT_AND_MIUI});
    AddPlatform<AndroidOppoPlatform>({Code::PLAT_OPPO});
    AddPlatform<WebQQPlatform>({Code::PLAT_WEB_QQ});
    AddPlatform<FacebookPlatform>({Code::PLAT_FB_WEB_TW});
    AddPlatform<WebBaiduPlatform>({Code::PLAT_BAIDU_YOUXI});
    AddPlatform<IOSPlatform>({Code::PLAT_IPHONE, Code::PLAT_IPHONE_CN, Code::PLAT_IPHONE_TW, Code::PLAT_IPHONE_JP,
                              Code::PLAT_IPHONE_KR, Code::PLAT_IPHONE_US});
    AddPlatform<AndroidBaiduPlatform>({Code::PLAT_BAIDU});
    AddPlatform<AndroidIFlyTekPlatform>({NativeConst::PLAT_IFLYTECK});
    AddPlatform<AndriodMyCardPlatform>({Code::PLAT_MYCARD});
    AddPlatform<AndroidVivoPlatform>({Code::PLAT_VIVO});
    AddPlatform<AndroidLenovoPlatform>({Code::PLAT_AND_LENOVO});
}

PlatformMgr& PlatformMgr::GetInstance() {
    static PlatformMgr& instance = *new PlatformMgr;  // never destroyed, since tracked objects may end after statics
    return instance;
}

void PlatformMgr::Init(const std::string&, const std::vector<std::string>& productIds) {
    // The constructor registers PLAT_IPHONE, so the lookup cannot give null here.
    GetPlatform(BaseConst::PLAT_IPHONE)->Init(productIds);
}

Ref<IPlatform> PlatformMgr::GetPlatform(const std::string& name) {
    const auto type = typeDict.find(name);
    if (type == typeDict.end()) return nullptr;
    // The slot is created only after the code is known to have a factory, so unknown codes leave
    // no empty entries behind.
    std::unique_ptr<IPlatform>& platform = platformDict[name];
    if (!platform) platform = type->second();
    // The map keeps ownership, and no entry is removed, so callers may hold the pointer but must
    // not delete it.
    return platform.get();
}

void PlatformMgr::DoNativeCallback(const Ptr<JSONObject>& json) {
    // Speech answers name their own platform and must reach its adapter whatever store channel the
    // build is for.
    const bool isSpeech = json->Recd().Text(BaseConst::PLAT) == NativeConst::PLAT_IFLYTECK;
    if (const Ref<IPlatform> platform = GetPlatform(isSpeech ? NativeConst::PLAT_IFLYTECK : TsPlat::GetPlat()))
        platform->DoNativeCallback(json);
}

void PlatformMgr::AskPayments() {
    GetLogic<PayLogic>().PayOK();
}

}  // namespace tamsel
