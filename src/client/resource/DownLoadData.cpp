/*
 * Takes one file from its address to a usable object. Begin opens an attempt, Finish records its
 * bytes or its error, and Deliver runs the call-backs and then lets the memory go. The bytes stay
 * undecoded until Obj is called, and what it makes also enters the cache of EngineTools, which
 * keeps it after the record has dropped its own. Address and local path both take in the version,
 * so versions of one file lie side by side.
 */
#include "client/resource/DownLoadData.h"

#include <filesystem>

#include "client/BaseConst.h"
#include "client/GameBridge.h"
#include "client/resource/EngineTools.h"
#include "common/Coding.h"
#include "common/DebugTool.h"
#include "common/Guards.h"
#include "common/TsCfgMgr.h"
#include "engine/audio/AudioClip.h"
#include "engine/net/Bundle.h"
#include "engine/net/Http.h"
#include "engine/render/Texture.h"

namespace tamsel {
namespace {

constexpr float DisposalDelay = 3;  // for those who read the record a little after its call-backs

}  // namespace

// RES_DFT has no decoder and gives an empty result without an error; a bundle gives its main
// template, not the bundle.
std::any DecodeResource(ResType type, const std::string& bytes, const std::string& name) {
    switch (type) {
        case ResType::RES_XML: return bytes;
        case ResType::RES_IMG: return Texture::FromBytes(bytes, name);
        case ResType::RES_AUDIO: return AudioClip::FromBytes(bytes, name);
        case ResType::RES_ASSETBUDDLE: return Bundle::FromBytes(bytes, name)->MainTemplate();
        default: return {};
    }
}

std::string CheckDownload(std::string_view bytes) {
    if (bytes.empty()) return "text is empty";
    const bool notFound = JSONObject::Parse(bytes, false)->Recd().Text(BaseConst::RET_VAL) == BaseConst::ERR_404;
    return notFound ? "not found" : "";
}

DownLoadData::DownLoadData(std::string path, int version, ResType type, DownLoadCallBack callback)
    : nativeRelativeURL(std::move(path)), ver(version), resType(type) {
    AddCallback(std::move(callback));
}

void DownLoadData::AddCallback(DownLoadCallBack callback) {
    if (callback) callbackList.push_back(std::move(callback));
}

void DownLoadData::Call() {
    // Both flags change before the call-backs run, so that one of them can ask for this file
    // again.
    isDone = true;
    underWay = false;
    const Ptr<DownLoadData> self = shared_from_this();
    for (const DownLoadCallBack& callback : std::exchange(callbackList, {}))
        Guarded(nativeRelativeURL, [&] { callback(self); });
}

const std::any& DownLoadData::Obj() {
    // After a failed decoding Discard has emptied the bytes, so later calls end here instead of
    // trying again.
    if (obj.has_value() || content.empty()) return obj;
    try {
        obj = DecodeResource(resType, content, nativeRelativeURL);
        if (obj.has_value()) EngineTools::SetResouces(nativeRelativeURL, obj);
    } catch (const std::exception& failure) {
        Discard(failure.what());
    }
    return obj;
}

float DownLoadData::DownLoadProcess() const {
    return www ? www->Progress() : IsDownLoaded() ? 1.0f : 0.0f;
}

std::string DownLoadData::GetNativePath() const {
    // An address is no file name: it holds a colon, and may be of any length.
    return ParseNativePath(useNetAbsolute ? "web/" + CommonUtils::Md5(netAbsoluteURL) : nativeRelativeURL, ver);
}

std::string DownLoadData::ParseNativePath(std::string_view relativePath, int version) {
    if (!GameBridge::tsClient) return {};
    const auto path = ConfinedPath(GameBridge::tsClient->host->RwPath(), relativePath);
    if (!path) return {};
    // Version 3 of "ui/a.png" becomes "ui/a.png_3" under the game's folder.
    return version == 0 ? *path : fmt::format("{}_{}", *path, version);
}

bool DownLoadData::HasLocalFile() const {
    std::error_code ignored;
    return std::filesystem::is_regular_file(GetNativePath(), ignored);
}

std::string DownLoadData::GetNetPath() const {
    // A bundle ignores the absolute address: at version 3 it is fetched from the server's "res/",
    // prefix and relative path, with "?v=3" at the end.
    if (useNetAbsolute && !IsAsset()) return netAbsoluteURL;
    const std::string folder = IsAsset() ? fmt::format("res/{}/", GameBridge::tsClient->host->AssetPrefix()) : "";
    const std::string query = ver == 0 ? "" : fmt::format("?v={}", ver);
    return TsCfgMgr::i().tsCfgData.downServer + folder + NetRelativeURL() + query;
}

void DownLoadData::Begin() {
    // A disposal still pending from the last delivery would wipe the new bytes.
    disposal.Stop();
    isDone = false;
    underWay = true;
    Finish({}, {});
}

void DownLoadData::Finish(std::string bytes, std::string failure) {
    // The record stays under way until Call, so whoever asks between the outcome and the
    // call-backs still joins this delivery.
    error = std::move(failure);
    content = error.empty() ? std::move(bytes) : std::string();
    obj.reset();
    www = nullptr;
}

void DownLoadData::Discard(const std::string& fault) {
    DebugTool::LogError("[DownLoadData.Discard] {} : {}", nativeRelativeURL, fault);
    Finish({}, fault);
    std::error_code ignored;
    std::filesystem::remove(GetNativePath(), ignored);
}

void DownLoadData::Deliver() {
    Call();
    if (underWay) return;  // a call-back has asked for it again
    if (OnlyDownNotLoad2Mem())
        GCALL();
    else
        ReleaseAsset();
}

void DownLoadData::ReleaseAsset() {
    const Ref<TsClient> client = GameBridge::tsClient;
    if (!client || !client->engineClient) return;
    disposal.Stop();
    // The timer holds the record, which therefore lives at least until its memory is freed.
    disposal = client->engineClient->Invoke(DisposalDelay, [self = shared_from_this()] { self->GCALL(); });
}

void DownLoadData::GCALL() {
    // Swapping gives the buffer back, which clear() need not do. Since isDone and error stay,
    // IsDownLoaded can be true of a record that has no bytes left.
    std::string().swap(content);
    obj.reset();
}

}  // namespace tamsel
