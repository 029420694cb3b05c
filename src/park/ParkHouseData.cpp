/*
 * Reads the lobby's room table into shared records, found by id or listed in row order, and
 * compares such records by id.
 */
#include "park/ParkHouseData.h"

#include "client/BaseData.h"
#include "common/Xml.h"

namespace tamsel {

int ParkHouseData::Compare(const Ptr<ParkHouseData>& x, const Ptr<ParkHouseData>& y) {
    if (!x || !y) return !x && !y ? 0 : !x ? -1 : 1;
    return x->id < y->id ? -1 : x->id > y->id ? 1 : 0;
}

void ParkLobbyHousePrototypeTable::SetXml(std::string_view xml) {
    dict.clear();
    parkHouseList.clear();
    parkDftOpenList.clear();
    for (const XmlRow& row : XMLFactory::ParseXML(xml).Children()) {
        auto house = New<ParkHouseData>();
        house->id = row.Int("room_id");
        house->name = row.Text("room_name");
        house->serverId = row.Int("server_id");
        // Address and port are replaced independently: with parkIP set and parkPort 0, a room
        // takes the handshake's address but keeps the port of its own row.
        house->serverIP = BaseData::parkIP.empty() ? row.Text("server_ip") : BaseData::parkIP;
        house->port = BaseData::parkPort == 0 ? row.Int("port") : BaseData::parkPort;
        house->zone = row.Text("zone");
        house->maxNumberNoneVip = row.Int("max_players");
        house->maxNumberVip = row.Int("max_players_vip");
        house->isDefOpen = row.Int("is_def_open") == 1;
        dict[house->id] = house;
        parkHouseList.push_back(house);
        if (house->isDefOpen) parkDftOpenList.push_back(house);
    }
}

}  // namespace tamsel
