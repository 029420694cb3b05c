// The module "ppexc": pay points exchanged for items.
#pragma once

#include "client/BaseConst.h"

namespace tamsel {

// Strings of the exchange protocol: MSG_VAL names the module, the two commands choose between
// asking for the state and exchanging, and DATA, DATA_JSON, PAYPOINT and ID name fields.
struct ZExchangeConst : BaseConst {
    static constexpr char MSG_VAL[] = "ppexc";
    static constexpr char ACTTYPE_PAYPOINT_EXCHANGE[] = "ppexc";
    static constexpr char CMD_GET[] = "1";
    static constexpr char CMD_EXCHANGE[] = "2";
    static constexpr char DATA[] = "ppexc";
    static constexpr char ID[] = "id";
    static constexpr char USER_ID[] = "user_id";
    static constexpr char PAYPOINT[] = "paypoint";
    static constexpr char DATA_JSON[] = "data";
};

}  // namespace tamsel
