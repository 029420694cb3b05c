// The room server's address as the table "xml/adress_cfg" gives it.
#pragma once

#include <optional>
#include <string>

#include "common/Manager.h"
#include "common/Xml.h"

namespace tamsel {

struct HostInfo {
    std::string ip;
    int port = 0;
};

class AdressCfg final : public Manager<AdressCfg> {
public:
    /// Of several servers the last one counts.
    void SetXml(std::string_view xml) {
        for (const XmlRow& group : XmlRows(xml))
            for (const XmlRow& server : group.Children("Server"))
                rsServerInfo = HostInfo{server.Text("Address"), server.Int("Port")};
    }

    const std::optional<HostInfo>& GetRSHostInfo() const { return rsServerInfo; }

private:
    std::optional<HostInfo> rsServerInfo;
};

}  // namespace tamsel
