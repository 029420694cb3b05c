#include "client/resource/RootMgr.h"

#include "client/BaseData.h"
#include "client/HandShake.h"
#include "client/TsClient.h"
#include "client/resource/EngineTools.h"
#include "common/DebugTool.h"
#include "common/TsCfgMgr.h"
#include "common/Xml.h"

namespace tamsel {
namespace {

/// Decodes a file that is meant for memory, which enters it in the resource cache. Returns whether all went well.
bool TakeIn(DownLoadData& data) {
    if (!data.OnlyDownNotLoad2Mem()) data.Obj();
    return data.IsDownLoaded();
}

}  // namespace

Ptr<DownLoadData> RootMgr::GetRes(const std::string& path) const {
    for (const Records* records : {&updResDict, &rootDataPathDict, &dynamicDict})
        if (records->contains(path)) return records->at(path);
    return nullptr;
}

// The lists

std::vector<Ptr<DownLoadData>> RootMgr::ParseList(DownLoadData& list) const {
    std::vector<Ptr<DownLoadData>> entries;
    if (!list.IsDownLoaded()) return entries;
    try {
        for (const XmlRow& node : XmlRows(list.Content())) {
            const Ptr<DownLoadData> entry = ParseDownLoadData(node);
            if (entry->plat == BaseConst::PLAT_ALL || entry->plat == client.host->GetPlat()) entries.push_back(entry);
        }
    } catch (const std::exception& error) {
        list.Discard(error.what());
    }
    return entries;
}

Ptr<DownLoadData> RootMgr::ParseDownLoadData(const XmlRow& node) {
    auto data = New<DownLoadData>(node.Text("native_relative_url"), node.Int("ver"), node.Enum<ResType>("type"));
    data->name = node.Text("name");
    data->netRelativeURL = node.Text("net_relative_url");
    data->loadLvl = node.Enum<LoadLevel>("load_lvl");
    data->plat = node.Text("plat");
    return data;
}

void RootMgr::ParseXML(DownLoadData& list) {
    for (const Ptr<DownLoadData>& entry : ParseList(list))
        rootDataDict[entry->name] = rootDataPathDict[entry->nativeRelativeURL] = entry;
}

void RootMgr::ParseUpdResXML(DownLoadData& list) {
    for (const Ptr<DownLoadData>& entry : ParseList(list)) updResDict[entry->nativeRelativeURL] = entry;
}

void RootMgr::ParseResourcesXML(DownLoadData& list) {
    dynamicList = ParseList(list);
    for (const Ptr<DownLoadData>& entry : dynamicList) AddRes(entry);
    if (list.IsDownLoaded()) dynamicVer = list.ver;
}

// The root step

std::string RootMgr::RootNativePath() {
    const std::string& serverVer = BaseData::curRootVer;
    return fmt::format("down/root_{}.xml", serverVer.empty() ? TsCfgMgr::i().tsCfgData.strVer : serverVer);
}

std::string RootMgr::RootNetPath() {
    return RootNativePath() + "?v=" + DateTime::Now().ToString("yyyyMMddHH");
}

void RootMgr::DownLoadRoot(const std::string& nativePath, const std::string& netPath, Ptr<BaseDto> param,
                           VoidVoidDelegate failed) {
    const auto root = New<DownLoadData>(nativePath, 0, ResType::RES_XML);
    root->netRelativeURL = netPath;
    root->AddCallback(Callback([=, this](const Ptr<DownLoadData>& list) {
        ParseXML(*list);
        if (list->IsDownLoaded() && !rootDataDict.empty()) return DownRootEntries(param);
        DebugTool::LogError("[RootMgr.DownLoadRoot] no entries in {} : {}", netPath, list->error);
        if (failed) failed();
    }));
    EngineTools::GetNetWWW(root);
}

void RootMgr::DownRootEntries(const Ptr<BaseDto>& param) {
    loadRootResCnt = static_cast<int>(rootDataDict.size());
    for (const auto& [name, entry] : rootDataDict) {
        entry->AddCallback(std::bind_front(Callback(&RootMgr::DownRootResCallback), param));
        EngineTools::GetWWW(entry);
    }
}

void RootMgr::DownRootResCallback(const Ptr<BaseDto>& param, const Ptr<DownLoadData>& data) {
    data->param = param;
    --loadRootResCnt;
    if (data->loadLvl == LoadLevel::DOWN_DYNAMIC)
        ParseResourcesXML(*data);
    else if (data->loadLvl == LoadLevel::DOWN_AND_UPD_RES)
        ParseUpdResXML(*data);
    else
        client.DispatchEvent<TsEventType::LOADED_ROOT_ONE_RES>(data);
    if (loadRootResCnt < 1) client.DispatchEvent<TsEventType::LOADED_ROOT_ALL>(data);
}

// The update step

bool RootMgr::IsSameVer() const {
    return EngineTools::GetPrefsInt(HandShakeConst::RES_UPD_VER) == serverUpdResVer;
}

void RootMgr::DownUpdRes(Ptr<BaseDto> param) {
    const int total = static_cast<int>(updResDict.size());
    if (total == 0 || IsSameVer()) {
        const auto nothing = New<DownLoadData>();
        nothing->param = param;
        return client.DispatchEvent<TsEventType::LOADED_UPD_RES>({nothing, total, total});
    }
    updResCnt = 0;
    updResFailed = false;
    for (const auto& [path, entry] : updResDict) {
        if (entry->OnlyDownNotLoad2Mem() && entry->HasLocalFile()) {
            DownUpdResCallback(param, entry, true);
            continue;
        }
        entry->AddCallback(
            Callback([this, param](const Ptr<DownLoadData>& data) { DownUpdResCallback(param, data, TakeIn(*data)); }));
        EngineTools::GetWWW(entry);
    }
}

void RootMgr::DownUpdResCallback(const Ptr<BaseDto>& param, const Ptr<DownLoadData>& data, bool succeeded) {
    data->param = param;
    ++updResCnt;
    if (!succeeded) updResFailed = true;
    SaveUpdResVer();
    client.DispatchEvent<TsEventType::LOADED_UPD_RES>({data, updResCnt, static_cast<int>(updResDict.size())});
}

/// After a failure the version stays as it was, so that the next start tries again.
void RootMgr::SaveUpdResVer() {
    if (updResFailed || updResCnt < static_cast<int>(updResDict.size())) return;
    EngineTools::SetPrefsInt(HandShakeConst::RES_UPD_VER, serverUpdResVer);
}

// The dynamic step

bool RootMgr::IsSameDynamicVer() const {
    return EngineTools::GetPrefsInt(HandShakeConst::DYNAMIC_VER) == dynamicVer;
}

void RootMgr::StartDownDynamic() {
    if (IsSameDynamicVer()) return;
    if (dynamicList.empty()) return EngineTools::SetPrefsInt(HandShakeConst::DYNAMIC_VER, dynamicVer);
    downDaynamicCnt = 0;
    for (const Ptr<DownLoadData>& entry : dynamicList) {
        if (entry->HasLocalFile()) {
            CountDynamic();
            continue;
        }
        entry->AddCallback(Callback([this](const Ptr<DownLoadData>& data) {
            if (TakeIn(*data)) CountDynamic();
        }));
        EngineTools::GetWWW(entry);
    }
}

void RootMgr::CountDynamic() {
    if (++downDaynamicCnt == dynamicList.size()) EngineTools::SetPrefsInt(HandShakeConst::DYNAMIC_VER, dynamicVer);
}

}  // namespace tamsel
