/*
 * Runs the transfers, with one job for all the records of the same file, and hands the records
 * over afterwards. A job stays in downList from the first request until its last try ends, so that
 * late askers can still join it. DownLoadUpdate starts a job, DownFileCallback either leaves it
 * there for another try or moves its records to loadedList, and DownLoadedUpdate delivers from
 * that list. syncCnt counts the free slots.
 */
#include "client/resource/DownloadQueue.h"

#include <algorithm>

#include "client/GameBridge.h"
#include "client/http/HTTPClientManager.h"
#include "common/DebugTool.h"
#include "common/Guards.h"
#include "engine/core/Background.h"
#include "engine/device/Files.h"

namespace tamsel {

void DownloadQueue::AddDownLoadData(const Ptr<DownLoadData>& data) {
    if (data->IsUnderWay()) return;
    const Key key{data->nativeRelativeURL, data->GetNativePath()};
    if (key.second.empty() || (data->useNetAbsolute && !IsWebLink(data->netAbsoluteURL)))
        return Refuse(data, "the path is not allowed");
    // The caller hears of a full queue too, rather than waiting for a file that never comes.
    if (downList.size() >= MaxFiles && !downList.contains(key)) return Refuse(data, "too many files wait");
    // From here on the record counts as under way, so a second request for it ends at the first
    // line.
    data->Begin();
    downList[key].records.push_back(data);
}

void DownloadQueue::Refuse(const Ptr<DownLoadData>& data, std::string_view reason) {
    DebugTool::LogError("[DownloadQueue.AddDownLoadData] refused ({}) : {}", reason, data->nativeRelativeURL);
    // Brings the record to the state of a failed transfer. Its call-backs run in a later
    // DownLoadedUpdate, not inside the caller's request.
    data->Begin();
    data->Finish({}, std::string(reason));
    loadedList.push_back(data);
}

void DownloadQueue::DownLoadUpdate() {
    if (syncCnt == 0) return;
    const auto next = std::ranges::find_if(downList, [](const auto& entry) { return !entry.second.started; });
    // The key is copied because ThreadDown may erase the entry that holds it.
    if (next != downList.end()) ThreadDown(Key(next->first));
}

void DownloadQueue::ThreadDown(const Key& key) {
    Job& job = downList.at(key);
    if (!HTTPClientManager::ClientNetAble()) {
        // The records are moved out first, since erasing the entry destroys the job.
        const std::vector<Ptr<DownLoadData>> records = std::move(job.records);
        downList.erase(key);
        for (const Ptr<DownLoadData>& data : records) {
            data->loadCnt = 0;
            StartGetLocalWWW(data);  // an earlier copy is better than nothing
        }
        return;
    }
    const Ptr<DownLoadData>& data = job.records.front();
    GameBridge::tsClient->httpManager->DownloadFile(
        data->GetNetPath(), key.second, Callback([this, key](const auto&) { DownFileCallback(key); }), data);
    job.started = true;
    --data->loadCnt;
    --syncCnt;
}

void DownloadQueue::DownFileCallback(const Key& key) {
    // The slot is given back before anything else, so a retry and a final outcome both release it.
    ++syncCnt;
    Job& job = downList.at(key);
    job.started = false;
    const Ptr<DownLoadData> fetched = job.records.front();
    // The job is still in downList and no longer started, so DownLoadUpdate will pick it up again.
    // With loadCnt at 3, failures leave 2, then 1, then 0, and the third is final.
    if (!fetched->error.empty() && fetched->loadCnt > 0) return fetched->Begin();

    for (const Ptr<DownLoadData>& data : job.records) {
        // Only the first record was fetched; the others get a copy of its bytes, or its error.
        if (data != fetched) data->Finish(fetched->Content(), fetched->error);
        data->loadCnt = 0;
        loadedList.push_back(data);
    }
    downList.erase(key);
}

void DownloadQueue::DownLoadedUpdate() {
    if (loadedList.empty()) return;
    const Ptr<DownLoadData> data = std::move(loadedList.front());
    loadedList.pop_front();
    data->Deliver();
}

void DownloadQueue::StartGetLocalWWW(const Ptr<DownLoadData>& data) {
    data->Begin();
    const std::string path = data->GetNativePath();
    Background::Compute([path] { return ReadFile(path); },
                        [path, data](std::optional<std::string> bytes) {
                            // A file that exists but is empty counts as loaded, without an error.
                            const std::string failure = bytes ? "" : path + " not exists.";
                            data->Finish(std::move(bytes).value_or(""), failure);
                            data->Deliver();
                        });
}

}  // namespace tamsel
