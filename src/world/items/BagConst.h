// The "bag" module's commands and keys.
#pragma once

#include <array>

#include "client/BaseConst.h"

namespace tamsel {

struct BagConst : BaseConst {
    static constexpr char MSG_VAL[] = "bag";

    static constexpr char CMD_GET[] = "1";
    static constexpr char CMD_USE[] = "2";  ///< Reserved.
    static constexpr char CMD_DEL[] = "3";
    static constexpr char CMD_CHANGE_CLOTH[] = "4";
    static constexpr char CMD_USE_DISPOSABLE[] = "5";
    static constexpr char CMD_PLACE_PAINT[] = "6";
    static constexpr char CMD_REQUEST_FIND[] = "7";
    static constexpr char CMD_HARVEST[] = "8";
    static constexpr char CMD_REPAIRE[] = "9";
    static constexpr char CMD_BUY_BAG_EXTEND_CARD[] = "10";
    static constexpr char CMD_COMPOUND_BLESSING[] = "11";

    /// One entry, a table of entries or a whole bag, as the command has it.
    static constexpr char DATA[] = "bag_data";
    static constexpr char DATA_JSON[] = "bag_data_json";
    static constexpr char CELL_CNT[] = "cell_cnt";

    // Keys of an entry.
    static constexpr char IDX[] = "idx";
    static constexpr char EXPIRE[] = "expire";
    static constexpr char NUM[] = "num";
    static constexpr char TTL_MONEY[] = "ttl_money";
    static constexpr char POS[] = "pos";
    static constexpr char ANGLE[] = "angle";
    static constexpr char LOCATION[] = "location";
    static constexpr char BIND[] = "bind";
    static constexpr int BIND_NO = 0, BIND_TRUE = 1;
    static constexpr char FIND_ID[] = "find_id";
    static constexpr char FIND_END_TIME[] = "find_end_time";
    static constexpr char FIND_USER_ID[] = "find_user_id";
    static constexpr char FIND_NICK_NAME[] = "find_nick_name";
    static constexpr char PHOTO_ALBUM_IMG_PATH[] = "album_img_path";
    static constexpr char PHOTO_ALBUM_IMG_VER[] = "album_img_ver";

    // Keys of requests.
    static constexpr char CLOTH_MSG[] = "cloth_msg";
    static constexpr char CHANGED_PAINTS[] = "changed_paints";
    static constexpr char FIND_LEVEL[] = "find_level";
    static constexpr char PAINT_KEY[] = "paint_key";
    static constexpr char BAG_TYPE[] = "bag_type";
    static constexpr char BAG_SUB[] = "bag_sub";
    static constexpr char NEED_ITEM_ID[] = "need_item_id";
    static constexpr char NEED_ITEM_IDX[] = "need_item_idx";
    static constexpr char INTER_LEVEL[] = "inter_level";

    static constexpr char RET_TYPE_NO_ITEM[] = "1";

    /// The bonus, in percent, of a harvest by a friend whose dogs are at the relation levels 3 to 7 with the player's.
    static constexpr std::array EXTEND_MONEY = {10, 15, 20, 25, 40};
    static constexpr int FirstBonusLevel = 3;

    // What a street house is made of until its owner chooses.
    static constexpr char DFT_HOUSE_ID[] = "41700101";
    static constexpr char DFT_STREET_FENCE_ID[] = "41800101";
    static constexpr char DFT_LAMP_ID[] = "41900101";
    static constexpr char DFT_PLATE_ID[] = "41a00101";
    static constexpr char DFT_STREET_PLANT_ID[] = "42500101";
    static constexpr char DFT_STRRET_FLOOR_ID[] = "42600101";
    static constexpr char DFT_DOOR_ID[] = "", DFT_WINDOWN_ID[] = "", BEAUTY_TICKET_ID[] = "";
};

}  // namespace tamsel
