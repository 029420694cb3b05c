// The family's module: its thirty-two commands, the keys of its records, the result types of its refusals, and the
// rules of the tree and the storage that the client checks before it asks.
#pragma once

#include "client/BaseConst.h"

namespace tamsel {

struct FamilyConst : BaseConst {
    static constexpr char MSG_VAL[] = "family";

    // The numbers have gaps: 24 is followed by 26, and 30 by 32. A command's place in this list
    // therefore does not give its number.
    static constexpr char CMD_GET[] = "1";
    static constexpr char CMD_SEARCH[] = "2";
    static constexpr char CMD_CREATE[] = "3";
    static constexpr char CMD_JOIN[] = "4";
    static constexpr char CMD_GET_FAMILY_INFO[] = "5";
    static constexpr char CMD_DONATE[] = "6";
    static constexpr char CMD_PUBLIC_DECLARATION[] = "7";
    static constexpr char CMD_GET_NOTICE[] = "8";
    static constexpr char CMD_PUBLIC_NOTICE[] = "9";
    static constexpr char CMD_PUBLIC_MSG[] = "10";
    static constexpr char CMD_GET_MSG_BORAD[] = "11";
    static constexpr char CMD_GET_DYNAMIC[] = "12";
    static constexpr char CMD_GET_MEM[] = "13";
    static constexpr char CMD_FIRE_MEM[] = "14";
    static constexpr char CMD_RAISE_POSITION[] = "15";
    static constexpr char CMD_DEMOTION_POSITION[] = "16";
    static constexpr char CMD_GET_REQUEST[] = "17";
    static constexpr char CMD_DISMISSS_FAMILY[] = "18";
    static constexpr char CMD_EXIT_FAMILY[] = "19";
    static constexpr char CMD_AGREEE_REQUEST[] = "20";
    static constexpr char CMD_IGNORE_REQUEST[] = "21";
    static constexpr char CMD_UPGRATE_FAMILY[] = "22";
    static constexpr char CMD_MODIFY_FAMILY_NAME[] = "23";
    static constexpr char CMD_TRANSFER_FAMILY[] = "24";
    static constexpr char CMD_MODIFY_FAMILY_POSITION_NAME[] = "26";
    static constexpr char CMD_UPGRATE_FAMILY_STORAGE[] = "27";
    static constexpr char CMD_SET_USE_STORAGE_LIMIT[] = "28";
    static constexpr char CMD_OPEN_STORAGE[] = "29";
    static constexpr char CMD_SAVE_STORAGE_PETS[] = "30";
    static constexpr char CMD_WATER[] = "32";
    static constexpr char CMD_HARVEST[] = "33";
    static constexpr char CMD_BUY[] = "34";

    static constexpr char DATA[] = "family_data";
    // A table nested in the family's own table. The outer one carries the id, name, fund,
    // liveness, level and creation time; this one carries the picture, declaration, tree, shop,
    // storage and position names.
    static constexpr char DATA_JSON[] = "family_data_json";
    static constexpr char ID[] = "id";
    static constexpr char FAMILY_NAME[] = "family_name";
    static constexpr char DECLARATION[] = "declaration";
    static constexpr char CONTENT[] = "content";
    // The meaning depends on the table. In the nested family table it is the text of all position
    // names, in a member's row the number of the position held, and in an event's row the position
    // moved to.
    static constexpr char POSITION[] = "position";
    static constexpr char DONATE_MONEY[] = "donate_money";
    // In a family's table this is the family's liveness; in a member's row it is read as that
    // member's liveness of today.
    static constexpr char LIVENESS[] = "liveness";
    static constexpr char FAMILY_LEVEL[] = "level";
    static constexpr char MEM_NUM[] = "mem_data_cnt";
    static constexpr char COUNT[] = "count";
    static constexpr char SHOP_LEVEL[] = "shop_level";
    // Holds a table of its own, in which ITEM_ID leads to the items on offer and SHOP_FRESH_TIME
    // to the time of the offer.
    static constexpr char SHOP_DATA[] = "shop_data";
    static constexpr char SHOP_FRESH_TIME[] = "shop_fresh_time";
    static constexpr char STORAGE_LEVEL[] = "storage_level";
    static constexpr char STORAGE_DUE_TIME[] = "storage_due_time";
    static constexpr char STORAGE_CONTRIBUTION_LIMIT[] = "contribution_limit";
    static constexpr char NOTICE_DATA[] = "notice_data";
    static constexpr char DYNAMIC_DATA[] = "dynamic_data";
    static constexpr char MSG_BOARD_DATA[] = "msg_board_data";
    static constexpr char MEM_DATA[] = "mem_data";
    static constexpr char REQUEST_DATA[] = "request_data";
    // In an event's row the type picks the wording, and PARAM brings the values to fill in, in
    // Base64 and separated by "|" once decoded.
    static constexpr char TYPE[] = "type";
    static constexpr char PARAM[] = "param";
    // Begins the key of a language text, not of a reply field. The event type's number is
    // appended, so type 5 looks up "FAMILY_DYNAMIC_5".
    static constexpr char DYNAMIC_TXT_PREFIX[] = "FAMILY_DYNAMIC_";
    static constexpr char TREE[] = "tree";
    // This count and ALL_TIME, the time of ripeness, lie directly in the tree's table. The water
    // and harvest keys below lie one level deeper, in an entry keyed by the player's user id.
    static constexpr char ALL_COUNT[] = "all";
    static constexpr char ALL_TIME[] = "all_time";
    static constexpr char WATER_CNT[] = "water_cnt";
    static constexpr char WATER_TIME[] = "water_time";
    // Holds for the day of WATER_TIME only, so the two must be read together.
    static constexpr char WATER_TODAY_CNT[] = "water_today_cnt";
    static constexpr char HARVEST[] = "harvest";
    // The path arrives URL-encoded. It occurs both in the nested family table and in the rows of
    // members, requests and messages.
    static constexpr char HEAD_IMG[] = "head_img";
    static constexpr char HEAD_IMG_VER[] = "head_img_ver";
    // In Base64. The nested family table uses it for the leader's name, the rows for the name of
    // their own user.
    static constexpr char NICK_NAME[] = "nick_name";
    static constexpr char GMT_CREATE[] = "gmt_create";
    static constexpr char USER_LEVEL[] = "user_level";
    static constexpr char USER_GENDER[] = "user_gender";
    static constexpr char PLATE[] = "plate";
    static constexpr char PETS_ID[] = "pets_id";
    static constexpr char ITEM_ID[] = "item_id";
    static constexpr char T_USER_ID[] = "t_user_id";
    static constexpr char BAG_DATA[] = "bag_data";

    // The harvest field counts as true only when it equals this value; a missing entry for the
    // player reads as false.
    static constexpr int HARVEST_YES = 1;
    /// Waterings by all members at which the tree is ripe.
    static constexpr int ALL_MAX_VAL = 450;
    static constexpr int MAX_WATER_COUNT = 3;
    static constexpr int POWER_TO_WATER = 4;
    static constexpr int WATER_INTERVAL_IN_MINUTE = 30;
    static constexpr int TREE_RESET_INTERVAL_IN_HOUR = 24;
    static constexpr int OPEN_STORAGE_BONE = 20;
    static constexpr int TODAY_LIVENESS_MAX = 50;
    static constexpr int LIMIT_TRANSFER_LEVEL = 35;
    /// What founding a family asks of the player, and what a new name takes from the family's fund.
    static constexpr int FOUND_LEVEL = 35, FOUND_GOLD = 5000, FOUND_BONE = 100;
    static constexpr int MODIFY_NAME_COST = 100;
    /// Between the position names as they travel.
    static constexpr char SPLIT_CHAR = '|';

    // The family's refusals run from 101 to 110, those of the tree from 9 to 13. A new result type
    // needs a number that is free in both ranges.
    static constexpr int RET_TYPE_NULL_FAMILY = 101;
    static constexpr int RET_TYPE_REPEAT_FAMILY = 102;
    static constexpr int RET_TYPE_NO_AUTHORITY = 103;
    static constexpr int RET_TYPE_NULL_MEM = 104;
    static constexpr int RET_TYPE_FULLL_MEM = 105;
    static constexpr int RET_TYPE_UPGRATE_FAIL = 106;
    static constexpr int RET_TYPE_NO_DONATE_MONEY = 107;
    static constexpr int RET_TYPE_NO_LIVENESS = 108;
    static constexpr int RET_TYPE_UNREACH_SOTRAGE_LIMIT = 109;
    static constexpr int RET_TYPE_EXIST_FAMILY = 110;
    static constexpr int RET_TYPE_NO_WATER_CNT = 9;
    static constexpr int RET_TYPE_NO_WATER_TIME = 10;
    static constexpr int RET_TYPE_WATER_CNT_ALL = 11;
    static constexpr int RET_TYPE_CANT_HARVEST = 12;
    static constexpr int RET_TYPE_NO_WATER = 13;
};

}  // namespace tamsel
