// The files that wait to be downloaded, and those that wait to be handed over. It outlasts a logout.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "client/resource/DownLoadData.h"
#include "engine/scene/Engine.h"

namespace tamsel {

class DownloadQueue final : public System {
public:
    static constexpr size_t MaxFiles = 5000;
    static constexpr int Slots = 10;

    /// Records that name the same file share one transfer. A record that cannot be queued is delivered with an error.
    void AddDownLoadData(const Ptr<DownLoadData>& data);
    /// Loads the record's file on the worker, and delivers it with that or with an error.
    static void StartGetLocalWWW(const Ptr<DownLoadData>& data);

    /// Starts the first waiting file in the order of their paths, if a slot is free.
    void DownLoadUpdate();
    /// Delivers one record.
    void DownLoadedUpdate();

private:
    void Refuse(const Ptr<DownLoadData>& data, std::string_view reason);

    /// The relative path, and the local file, which tells versions apart.
    using Key = std::pair<std::string, std::string>;
    struct Job {
        std::vector<Ptr<DownLoadData>> records;  // the first is the one that is fetched
        bool started = false;
    };

    void ThreadDown(const Key& key);
    void DownFileCallback(const Key& key);

    std::map<Key, Job> downList;
    std::deque<Ptr<DownLoadData>> loadedList;
    int syncCnt = Slots;
};

}  // namespace tamsel
