// The park's rooms: where each one's server is, how many it takes, and how many are in it at the last count.
#pragma once

#include <string>
#include <vector>

#include "common/Engine.h"
#include "common/Manager.h"
#include "ui/TsUIWrapContent.h"

namespace tamsel {

/// One room, and a row of the lobby.
class ParkHouseData final : public TsWrapItemData {
public:
    bool IsFull(bool isVip) const { return curNumber >= (isVip ? maxNumberVip : maxNumberNoneVip); }
    /// By id; a missing room comes first.
    static int Compare(const Ptr<ParkHouseData>& x, const Ptr<ParkHouseData>& y);

    std::string zone;
    int serverId = 0;
    std::string serverIP;
    int port = 0;
    std::string name;
    /// From the last count; 0 until one came.
    int curNumber = 0;
    int maxNumberNoneVip = 0, maxNumberVip = 0;
    /// Listed even when a count leaves it out.
    bool isDefOpen = false;
};

/// parkLobbyHouseCfg. Its rooms are shared: the lobby shows them and every count writes their numbers.
class ParkLobbyHousePrototypeTable final : public Manager<ParkLobbyHousePrototypeTable> {
public:
    /// The handshake's room server, when it names one, stands in for each row's.
    void SetXml(std::string_view xml);
    Ptr<ParkHouseData> GetPrototype(int id) const { return dict.Get(id); }
    const std::vector<Ptr<ParkHouseData>>& GetDefTenPrototype() const { return parkDftOpenList; }
    const std::vector<Ptr<ParkHouseData>>& Houses() const { return parkHouseList; }

private:
    OrderedMap<int, Ptr<ParkHouseData>> dict;
    std::vector<Ptr<ParkHouseData>> parkHouseList, parkDftOpenList;
};

}  // namespace tamsel
