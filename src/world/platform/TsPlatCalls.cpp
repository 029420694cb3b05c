// The bridge's calls into the native layer.
#include <map>

#include "common/DebugTool.h"
#include "world/platform/NativeDto.h"
#include "world/platform/NativeToolkit.h"
#include "world/platform/TsPlat.h"

namespace tamsel {
namespace {

// Holds the last request sent under each method name. A second call of the same method replaces
// the first one's entry, and an entry stays until RemovePlatDto takes it out.
std::map<std::string, Ptr<NativeDto>> platDtoDict;

// Writes the name into the caller's own dto, not into a copy. A null becomes an empty dto, so a
// method without arguments can be called with null.
Ptr<NativeDto> Stamped(std::string_view realMethod, Ptr<NativeDto> dto) {
    if (!dto) dto = New<NativeDto>();
    dto->realMethod = realMethod;
    return dto;
}

}  // namespace

IPlatform& TsPlat::GetCurrentPlatform() {
    const Ref<IPlatform> platform = FindPlatform(GetPlat());
    // An unknown channel ends in an exception, so callers get a reference and have no null to
    // test.
    if (!platform) throw Error("the configuration names the channel \"{}\", which this game cannot run on", GetPlat());
    return *platform;
}

void TsPlat::SendInit() {
    const TsCfgData& cfg = TsCfgMgr::i().tsCfgData;
    const auto dto = New<NativeDto>();
    dto->globalSceneObjectName = cfg.globalSceneObjectName;
    dto->globalNativeCallbackName = cfg.globalNativeCallbackName;
    dto->filePath = cfg.nativeSaveFolder;
    dto->payServer = cfg.payServer;
    dto->httpServer = cfg.httpServer;
    dto->productId = cfg.productId;
    // The flag travels as text, "1" or an empty string.
    dto->debug = DebugTool::IsDebug() ? "1" : "";
    CallNativeJSON(NativeConst::METHOD_INIT, dto);
}

void TsPlat::CallNativeJSON(std::string_view realMethod, Ptr<NativeDto> dto) {
    dto = Stamped(realMethod, dto);
    dto->resposeJSON = dto->GetSendJSONObject();
    // Stored before the native call, so that an answer that arrives during the call already finds
    // its dto.
    platDtoDict[dto->realMethod] = dto;
    const std::string text = dto->resposeJSON->SendDataJosn();
    DebugTool::Log("[TsPlat.CallNativeJSON] realMethod = {}", text);
    NativeToolkit::CallNativeJSON(NativeConst::PLAT_NATIVE_METHOD_JSON_VOID, text);
}

// The answer comes back as the return value, so nothing is put into platDtoDict.
Ptr<JSONObject> TsPlat::CallNativeJSONRet(std::string_view realMethod, Ptr<NativeDto> dto) {
    const std::string text = Stamped(realMethod, dto)->GetSendJSONObject()->SendDataJosn();
    const std::string answer = NativeToolkit::CallNativeJSONRet(NativeConst::PLAT_NATIVE_METHOD_JSON_RET, text);
    DebugTool::Log("[TsPlat.CallNativeJSONRet] retString : {}", answer);
    return JSONObject::ParseSendAndRec(answer);
}

std::string TsPlat::CallNativeJSONRet(std::string_view realMethod, Ptr<NativeDto> dto, std::string_view key) {
    return CallNativeJSONRet(realMethod, std::move(dto))->Recd().Text(key);
}

void TsPlat::CallFlyTeckNative(std::string_view realMethod, std::string savePath) {
    if (realMethod.empty()) return;
    const auto dto = New<NativeDto>();
    // The dto and the member get the same stamp, and the member keeps that of the latest request
    // only.
    dto->reqTime = curFlyRequestStamp = std::to_string(DateTime::Now().Ticks());
    dto->savePath = std::move(savePath);
    CallNativeJSON(realMethod, dto);
}

Ptr<NativeDto> TsPlat::GetPlatDto(const std::string& method) {
    const auto pending = platDtoDict.find(method);
    return pending == platDtoDict.end() ? nullptr : pending->second;
}

void TsPlat::RemovePlatDto(const std::string& method) {
    platDtoDict.erase(method);
}

}  // namespace tamsel
