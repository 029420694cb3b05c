// The server's lists of resources that are not built in. The root list names what the start needs and two further
// lists: the updates, fetched before the login, and the dynamic resources, fetched in the background of the game.
#pragma once

#include <string>
#include <vector>

#include "client/resource/DownLoadData.h"

namespace tamsel {

class TsClient;
class XmlRow;

class RootMgr final : public Tracked {
public:
    explicit RootMgr(TsClient& owner) : client(owner) {}

    /// The record of a relative path, or null.
    Ptr<DownLoadData> GetRes(const std::string& path) const;
    void AddRes(const Ptr<DownLoadData>& data) { dynamicDict[data->nativeRelativeURL] = data; }

    /// The root list of this version. Its address changes every hour, to get past caches.
    static std::string RootNativePath();
    static std::string RootNetPath();

    /// Raises LOADED_ROOT_ONE_RES for each ordinary entry and then LOADED_ROOT_ALL, with `param` in the record.
    /// If the list cannot be had or names nothing for this platform, `failed` runs instead.
    void DownLoadRoot(const std::string& nativePath, const std::string& netPath, Ptr<BaseDto> param,
                      VoidVoidDelegate failed = {});
    /// Raises LOADED_UPD_RES for each update, or once if there is nothing to do.
    void DownUpdRes(Ptr<BaseDto> param);
    void StartDownDynamic();

    /// Whether this device has completed the server's updates, and its dynamic resources.
    bool IsSameVer() const;
    bool IsSameDynamicVer() const;

    int serverUpdResVer = 0;  ///< From the handshake.

private:
    using Records = OrderedMap<std::string, Ptr<DownLoadData>>;

    std::vector<Ptr<DownLoadData>> ParseList(DownLoadData& list) const;
    static Ptr<DownLoadData> ParseDownLoadData(const XmlRow& node);
    void ParseXML(DownLoadData& list);
    void ParseUpdResXML(DownLoadData& list);
    void ParseResourcesXML(DownLoadData& list);

    void DownRootEntries(const Ptr<BaseDto>& param);
    void DownRootResCallback(const Ptr<BaseDto>& param, const Ptr<DownLoadData>& data);
    void DownUpdResCallback(const Ptr<BaseDto>& param, const Ptr<DownLoadData>& data, bool succeeded);
    void SaveUpdResVer();
    void CountDynamic();

    TsClient& client;
    Records rootDataDict;  // by name; the others by relative path
    Records rootDataPathDict, updResDict, dynamicDict;
    std::vector<Ptr<DownLoadData>> dynamicList;
    int loadRootResCnt = 0;
    int updResCnt = 0;
    bool updResFailed = false;
    int dynamicVer = 0;
    size_t downDaynamicCnt = 0;
};

}  // namespace tamsel
