// The module "activity": the configured activities, the gift boxes and the dragon-boat race.
#pragma once

#include "client/BaseConst.h"

namespace tamsel {

// Holds the texts and numbers that activity requests and replies are built from. ActivityLogic
// sends MSG_VAL with one of the commands, ActivityDto picks the fields that go with it, and
// ActivityMgr and CommonActivityMgr read the replies through the keys. The texts are what travels,
// so a constant may be renamed in the code while its value has to match the server's. The row
// types double as positions in the table of ActivityLogic::CommandOf.
struct ActivityConst : BaseConst {
    static constexpr char MSG_VAL[] = "activity";

    // Commands are text because dto.cmd is compared with them as text. ActivityProtocol.cpp also
    // lists many as bare literals, such as "12" for CMD_BUY_BOX_ONE, so a changed value has to
    // change there too.
    static constexpr char CMD_GET[] = "1";
    static constexpr char CMD_RECHARGE[] = "2";  ///< Nothing sends it.
    static constexpr char CMD_ACTPOINT2ITEM[] = "3";
    static constexpr char CMD_PAYPOINT2ITEM[] = "4";
    static constexpr char CMD_DAILY_GET_ITEM[] = "5";
    static constexpr char CMD_VIP_ITEM[] = "6";
    static constexpr char CMD_ONLINE_PACKAGE[] = "7";
    static constexpr char CMD_BUY_ACT_POINT[] = "8";
    static constexpr char CMD_ADD_ACT_POINT[] = "9";
    static constexpr char CMD_BUY[] = "10";
    static constexpr char CMD_REGISTER[] = "11";
    static constexpr char CMD_BUY_BOX_ONE[] = "12";
    static constexpr char CMD_BUY_BOX_TEN[] = "13";
    static constexpr char CMD_ITEM2ITEM[] = "14";
    static constexpr char CMD_DAILY_AWARD[] = "15";
    static constexpr char CMD_OPEN_BOX[] = "16";
    static constexpr char CMD_DRAGON_BOAT_CHOOSE[] = "17";
    static constexpr char CMD_DRAGON_BOAT_AWARD[] = "18";

    // The player's state lies two levels down in a reply: "activity_data" holds
    // "activity_data_json", and that holds fields such as "act_point".
    static constexpr char DATA[] = "activity_data";
    static constexpr char DATA_JSON[] = "activity_data_json";
    static constexpr char ID[] = "id";
    static constexpr char PAY_POINT[] = "pay_point";
    static constexpr char ACT_POINT[] = "act_point";
    static constexpr char ACT_POINT_TODAY[] = "act_point_today";
    // ActivityMgr reads this as a table whose names are the claimed ids, CommonActivityMgr as one
    // text of ids joined by "_".
    static constexpr char EXCHANGED[] = "exchanged";
    static constexpr char ONLINE_ITME[] = "online_time";
    static constexpr char ONLINE_PACKAGE_ID[] = "online_package_id";
    static constexpr char ONLINE_PACKAGE_LAST_TIME[] = "online_package_last_time";
    static constexpr char ACT_ITEM[] = "act_item";
    static constexpr char LAST_BUY_BOX_ONE_TIME[] = "last_buy_box_one_time";
    static constexpr char LAST_DAILY_AWARD_TIME[] = "last_daily_award_time";
    static constexpr char ACT_CHRISE_BOX[] = "act_chrise_box";
    static constexpr char PERIOD_ID[] = "period_id";
    // Read from the top of the reply, beside "activity_data" and not inside the state, as are
    // "act_longzhou_issue" and "act_longzhou".
    static constexpr char ACT_DAYS[] = "act_days";
    // Serves both ways: it carries the chosen boat in a request, and the player's boat in the
    // state that comes back.
    static constexpr char LONGZHOU_NUMBER[] = "lz_number";
    // Read as an integer into myLongZhouIssue, not parsed as a date.
    static constexpr char LONGZHOU_DATE[] = "lz_date";
    static constexpr char LONGZHOU_REWARD[] = "lz_reward";
    static constexpr char ACT_LONGZHOU_ISSUE[] = "act_longzhou_issue";
    static constexpr char ACT_LONGZHOU[] = "act_longzhou";
    static constexpr char BOAT_TIME[] = "time";
    static constexpr char BOAT_POSITION[] = "rand";
    static constexpr char EXCHANGE_ID[] = "exchange_id";
    static constexpr char TYPE[] = "type";
    static constexpr char BUY_ACT_POINT_HIS[] = "buy_act_point_his";
    static constexpr char SUB_ACTIVITY_ID[] = "sub_activity_id";
    static constexpr char TABLE_NAME[] = "activity_2015";
    /// The bag keys that an item exchange gives up, joined by ",".
    static constexpr char ITEM_ID_LIST[] = "item_id";

    // Row types of cfg_activity.
    static constexpr int RECHARGE_ACTIVITY_ID = 1;
    static constexpr int ONLINE_ACTIVITY_ID = 2;
    static constexpr int EXCHANGE_ACTIVITY_ID = 3;
    static constexpr int VIP_ACTIVITY_ID = 4;
    static constexpr int REGISTER_ACTIVITY_ID = 5;
    static constexpr int BUY_ACTIVITY_ID = 6;
    static constexpr int ITEM2ITEM_ACTIVITY_ID = 7;
    static constexpr int DAILY_AWARD = 8;

    static constexpr char SUB_ACTIVITY_ID_DAILY[] = "1";
    static constexpr char SUB_ACTIVITY_ID_PAY[] = "2";
    static constexpr char SUB_ACTIVITY_ID_VIP[] = "3";
    static constexpr int TYPE_RANDOM = 1;
    static constexpr int TYPE_ALL = 2;
    static constexpr int RET_TYPE_NO_ENOUGH_POINT = 1;
    static constexpr int LONGZHOU_REWARD_NO = 0;
    static constexpr int LONGZHOU_REWARD_YES = 1;
    /// The running activity's dates come from the handshake; these only say how they are written.
    static constexpr char ACTIVITY_START_TIME[] = "2015-01-08";
    static constexpr char ACTIVITY_END_TIME[] = "2015-01-21";
};

}  // namespace tamsel
