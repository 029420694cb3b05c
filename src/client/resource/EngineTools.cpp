/*
 * Finds a resource in the cheapest place that has it: an object already decoded, then the local
 * file, then the download server. GetRes settles the first case and passes the rest to GetWWW,
 * which chooses between reading and queueing. What a record decodes later comes back through
 * SetResouces, for the next request. LoadAddress stands apart and uses neither records nor cache.
 * Update drives the queue and must be called repeatedly, as one call starts at most one transfer
 * and delivers at most one record.
 */
#include "client/resource/EngineTools.h"

#include "client/GameBridge.h"
#include "client/resource/DownloadQueue.h"
#include "client/resource/RootMgr.h"
#include "common/DebugTool.h"
#include "common/Guards.h"
#include "engine/core/Background.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "engine/net/Http.h"
#include "engine/widgets/Sprite.h"

namespace tamsel::EngineTools {
namespace {

struct ResourceCache final : System {
    std::unordered_map<std::string, std::any> objectDict;
};

DownloadQueue& Queue() {
    return Engine::Get<DownloadQueue>();
}

/// The record that the resource lists have for a path, or null.
Ptr<DownLoadData> KnownRecord(const std::string& path) {
    return GameBridge::tsClient ? GameBridge::tsClient->rootMgr->GetRes(path) : nullptr;
}

Ptr<DownLoadData> RecordFor(const std::string& path, ResType type, std::optional<int> ver) {
    const Ptr<DownLoadData> known = KnownRecord(path);
    // Changing the version of a record under way would change its address and local path in
    // mid-transfer. If version 2 is loading and 3 is asked for, 3 gets a new record; a request for
    // 2, or for no particular version, shares the old one.
    const bool fetchesAnotherVersion = known && known->IsUnderWay() && ver && *ver != known->ver;
    if (known && !fetchesAnotherVersion) return known;
    auto data = New<DownLoadData>(path, 0, type);
    if (GameBridge::tsClient) GameBridge::tsClient->rootMgr->AddRes(data);
    return data;
}

// There is no record here to take the fault, so a decoding error is logged and becomes an empty
// result.
std::any TryDecode(ResType type, const std::string& bytes, const std::string& name) {
    try {
        return DecodeResource(type, bytes, name);
    } catch (const std::exception& error) {
        DebugTool::LogError("[EngineTools.GetWWW] {}", error.what());
        return {};
    }
}

}  // namespace

// Resources

std::any detail::Cached(const std::string& path) {
    const auto& objectDict = Engine::Get<ResourceCache>().objectDict;
    // Looks the path up with find, because operator[] would enter an empty resource for each miss.
    const auto found = objectDict.find(path);
    return found == objectDict.end() ? std::any() : found->second;
}

void SetResouces(const std::string& key, std::any resource) {
    Engine::Get<ResourceCache>().objectDict[key] = std::move(resource);
}

void GC() {
    Engine::Get<ResourceCache>().objectDict.clear();
}

Ptr<DownLoadData> detail::GetRes(const std::string& path, ResType type, std::optional<int> ver, std::any found,
                                 DownLoadCallBack loadCall) {
    // The call-back is still answered, at once and with null, so it must be able to take a null
    // record.
    if (path.empty()) {
        if (loadCall) loadCall(nullptr);
        return nullptr;
    }
    if (found.has_value()) {
        // A record of its own, since the lists' record of this path may be in the middle of a download.
        const auto data = New<DownLoadData>(path, 0, type, std::move(loadCall));
        data->SetObj(std::move(found));
        // The call-back runs before GetRes returns. Call is used and not Deliver, which would
        // schedule the release of the object; this record keeps it.
        data->Call();
        return data;
    }
    const Ptr<DownLoadData> data = RecordFor(path, type, ver);
    // A given version leaves the load level as it is. Without one the record keeps its version,
    // but must load to memory: a listed DOWN_ONLY record would lose its bytes right after the
    // call-backs.
    if (ver)
        data->ver = *ver;
    else
        data->loadLvl = LoadLevel::DOWN_AND_LOAD2MEM;
    // Added before GetWWW, which returns at once for a record under way; the call-back then waits
    // for the delivery already coming.
    data->AddCallback(std::move(loadCall));
    EngineTools::GetWWW(data);
    return data;
}

ResCallback<Ptr<Texture>> TextureCallBack(Ref<Picture> picture) {
    return [picture](const std::string&, const std::string&, const Ptr<Texture>& texture) {
        // Tested when the texture arrives, not when the call-back is made.
        if (picture) picture->SetTexture(texture);
    };
}

// Files

void GetWWW(const Ptr<DownLoadData>& data) {
    if (data->IsUnderWay()) return;
    // A local file is used without asking the server whether it is current. A new version is
    // fetched because its file name differs: "a_2" does not answer a request for version 3.
    if (data->HasLocalFile())
        DownloadQueue::StartGetLocalWWW(data);
    else
        DownloadFile(data);
}

void detail::GetWWW(const std::string& address, ResType type, int ver, DownLoadCallBack callback, bool useNetAbsolute) {
    // Only version 0 looks for a listed record; any other version gets a record of its own, which
    // is not added to the lists.
    Ptr<DownLoadData> data = ver == 0 ? KnownRecord(address) : nullptr;
    if (!data) data = New<DownLoadData>(address, ver, type);
    // Both addresses are filled in, and useNetAbsolute decides which of them GetNetPath takes.
    data->netRelativeURL = data->netAbsoluteURL = address;
    data->ver = ver;
    data->useNetAbsolute = useNetAbsolute;
    data->AddCallback(std::move(callback));
    EngineTools::GetWWW(data);
}

void detail::LoadAddress(const std::string& address, ResType type, std::function<void(const std::any&)> done) {
    // An empty address, a failed read or transfer, and unreadable bytes all reach the call-back as
    // an empty resource.
    if (address.empty()) return done({});
    const auto deliver = [=](const std::optional<std::string>& bytes) {
        done(bytes ? TryDecode(type, *bytes, address) : std::any());
    };
    if (!IsWebLink(address)) return Background::Compute([address] { return ReadFile(address); }, deliver);
    HttpTransfer::Start({.url = address}, [deliver](Ptr<HttpTransfer> www) {
        deliver(www->Succeeded() ? std::optional(www->Bytes()) : std::nullopt);
    });
}

void DownloadFile(const Ptr<DownLoadData>& data) {
    Queue().AddDownLoadData(data);
}

void GetStramingAsset(const std::string& path, DownLoadCallBack callback) {
    const auto data = New<DownLoadData>(path, 0, ResType::RES_DFT, std::move(callback));
    // The file is read here and now, and only the delivery is posted. The posted task holds the
    // record until then.
    const std::optional<std::string> bytes = Resources::ReadFile("StreamingAssets/" + path);
    data->Finish(bytes.value_or(""), bytes ? "" : path + " not exists.");
    Background::Post([data] { data->Deliver(); });
}

void Update() {
    // With all 10 slots free and enough files waiting, it takes ten calls to fill them.
    Queue().DownLoadUpdate();
    Queue().DownLoadedUpdate();
}

// Preferences

bool HasPrefs(std::string_view key) {
    return Device::Prefs().Has(key);
}
std::string GetPrefsString(std::string_view key) {
    return Device::Prefs().GetString(key);
}
int GetPrefsInt(std::string_view key) {
    return Device::Prefs().GetInt(key);
}
float GetPrefsFloat(std::string_view key) {
    return Device::Prefs().GetFloat(key);
}
void SetPrefsStr(std::string_view key, std::string_view value) {
    Device::Prefs().SetString(key, value);
}
void SetPrefsInt(std::string_view key, int value) {
    Device::Prefs().SetInt(key, value);
}
void SetPrefsFloat(std::string_view key, float value) {
    Device::Prefs().SetFloat(key, value);
}
void DelPrefs(std::string_view key) {
    Device::Prefs().Remove(key);
}

// Scene objects

Ref<Node> Inst(const Node& source, Vec3 position, std::optional<Quat> rotation, Ref<Node> parent) {
    // Without a parent the copy becomes a sibling of its source.
    const Ref<Node> copy = source.Clone(parent ? parent : source.Parent());
    copy->SetPosition(position);
    // Without a rotation the copy keeps the one that Clone gave it.
    if (rotation) copy->SetRotation(*rotation);
    return copy;
}

}  // namespace tamsel::EngineTools
