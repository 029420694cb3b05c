// The travel board's module "travel": its commands and keys, the fixed numbers of the game, and its enumerations.
#pragma once

#include <array>
#include <string_view>

#include "client/BaseConst.h"
#include "engine/core/Math.h"

namespace tamsel {

struct TravelConst : BaseConst {
    static constexpr char MSG_VAL[] = "travel";

    static constexpr char CMD_TRIGGER_EVENT[] = "1";
    static constexpr char CMD_ENTER_TRAVEL_SCENE[] = "2";
    static constexpr char CMD_COMBINE[] = "3";
    static constexpr char CMD_GET_SCORE[] = "4";
    static constexpr char CMD_BUY[] = "5";
    static constexpr char CMD_RECOVERY_ENERGY[] = "6";
    static constexpr char CMD_EXIT[] = "7";
    static constexpr char CMD_SKIP_INTRODUCE[] = "8";  ///< The server knows it; no window sends it.
    static constexpr char CMD_GET[] = "9";

    static constexpr char DATA[] = "travel_data";
    static constexpr char INIT_DATA[] = "init_data";
    static constexpr char TRAVEL_DATA_JSON[] = "travel_data_json";
    static constexpr char SHOP_DATA[] = "shop_data";
    static constexpr char TRAVEL_SHOP_ITEM_DATA[] = "travel_shop_item_data";
    static constexpr char COLOR_DATA[] = "color_data";
    static constexpr char PASSED_DATA_JSON[] = "passed_data";
    static constexpr char IS_SKIP_INTRODUCE[] = "is_skip_introduce";
    static constexpr char CHECK_INDEX[] = "check_index";
    static constexpr char MAP_ID[] = "map_id";
    static constexpr char ENTER_TYPE[] = "enter_type";
    static constexpr char TYPE[] = "type";
    static constexpr char SUB_TYPE[] = "sub_type";
    static constexpr char SHAPE_TYPE[] = "shape_type";
    static constexpr char NUM[] = "num";
    static constexpr char REPEAT[] = "repeat";
    static constexpr char FINALPROP_ID[] = "finalprop_id";
    static constexpr char SHOP_ID[] = "shop_id";
    static constexpr char IDX[] = "idx";
    static constexpr char ID[] = "id";
    static constexpr char BAG_ITEM_DATA[] = "bag_item_data";
    static constexpr char PASSED_CHECK[] = "passed_check";
    static constexpr char CURRENCY_TYPE[] = "currency_type";
    static constexpr char DISCOUNT[] = "discount";
    static constexpr char PRICE[] = "price";
    static constexpr char RATE[] = "rate";
    static constexpr char BONE_COUNT[] = "bone_count";
    static constexpr char TICKET_COUNT[] = "ticket_count";
    static constexpr char CREDIT[] = "credit";
    static constexpr char ENERGY[] = "energy";
    static constexpr char EMOTION[] = "emotion";
    static constexpr char GAME_MONEY[] = "game_money";
    static constexpr char IS_EXIT_SCENE[] = "is_exit_scene";
    static constexpr char POWER[] = "power";
    static constexpr char ACT_POINT[] = "act_point";
    static constexpr char PETS_ID[] = "pets_id";

    static constexpr int NORMAL_COMBINE = 1, COLOR_COMBINE = 2;
    static constexpr int CURRENCY_TYPE_GOLD = 0, CURRENCY_TYPE_BONE = 1;
    static constexpr int SOUVENIR = 1, SPECIAL_ITEM = 2, RARE_ITEM = 3, THEME_GOODS_ITEM = 4;
    static constexpr int ENTER_BY_MONEY = 1, ENTER_BY_TICKET = 2;
    /// What a refill of power costs, once a journey.
    static constexpr int BONES_FOR_POWER = 4;
    static constexpr int RANDOM_NO = 1, RANDOM_YES = 2;

    /// The catalogue's activity point item.
    static constexpr char ITEM_GOLD_INGOTS[] = "61201001";
    static constexpr char SCENE_FILE_PATH[] = "Texture/TravelSceneTt/";
    static constexpr char ICON_FILE_PATH[] = "Texture/TravelSceneTt/TravelIcon/";
    static constexpr char STR_ICON_YELLOW_MARK[] = "yellow_mark";
    static constexpr char STR_ICON_PURPLE_MARK[] = "purple_mark";
    static constexpr char STR_ICON_TRAVEL_SHOP[] = "travel_shop";
    static constexpr char STR_ICON_TRAVEL_SHOP_BG[] = "shop_bg";
    static constexpr char STR_ICON_TRAVEL_SHOP_DECORATE[] = "shop_decorate";
    static constexpr char STR_ICON_TRAVEL_SHOP_POINT[] = "shop_point";

    /// The last check of a board.
    static constexpr int INT_LAST_CHECK_INDEX = 33;

    /// Where faces 1 to 6 lie on the die's sheet of 2 x 3 faces.
    static constexpr engine::Vec2 V_SIDE_1{0.5f, 0.33f}, V_SIDE_2{0, 0}, V_SIDE_3{0, 0.33f}, V_SIDE_4{0, 0.66f},
        V_SIDE_5{0.5f, 0}, V_SIDE_6{0.5f, 0.66f};
    /// The offset of a face; (0, 0) for a number that is none.
    static constexpr engine::Vec2 SideOffset(int face) {
        constexpr std::array sides{V_SIDE_1, V_SIDE_2, V_SIDE_3, V_SIDE_4, V_SIDE_5, V_SIDE_6};
        return face >= 1 && face <= 6 ? sides[face - 1] : engine::Vec2(0);
    }
};

// The enumerations are scoped but read as the whole numbers that the tables and the server write.

namespace E_MAP_TYPE {
enum Value : int { E_EGYPT = 1, E_SPRING_FESTIVAL, E_CHINA, E_FRANCE, E_JAPAN, E_INDIAN };
}

/// What a space does to the walk. A check is any space that is neither E_NONE nor E_ROTATE_POINT.
namespace E_MAP_CHECK_MOVE_TYPE {
enum Value : int { E_NONE, E_NORMAL, E_ROTATE_POINT, E_ROTATE_AND_NORMAL, E_START_POS, E_END_POS };
}

namespace E_MAP_CHECK_EVENT_TYPE {
enum Value : int {
    E_NONE,
    E_SHAPE_SQUARE,
    E_SHAPE_CIRCLE,
    E_SHAPE_TRIANGLE,
    E_GOOD_ITEM,
    E_YELLOW_MARK,
    E_PURPLE_MARK,
    E_ENERGY,
    E_EXP,
    E_SHOP,
    E_TAKE_PHOTO,
    E_COLOR_SIGN,
    E_SHIFTING_FORWARD,
    E_TREASURE_CASE,
    E_GOLD_MONEY,
    E_SHIFTING_BACK,
    E_BIND_BONE_MONEY,
    E_BONE_MONEY,
    E_MINI_GAME,
    E_BOMB,
    E_MOVE_TO_NEAREAST_COLOR,
    E_DOUBLE_DICE,
    E_PET_BE_DIRTY,
    E_LOST_GOOD_ITEM,
};
}

/// The colour of a colour sign and of a colour card's ingredients.
namespace E_MAP_CHECK_COLOR_TYPE {
enum Value : int { E_BLUE = 1, E_GREEN, E_RED, E_YELLOW, E_PURPLE, E_LIGHT_GREEN, E_ROSE };
inline constexpr int Count = 7;
/// The value's own name, which is also the sprite of the colour ("E_RED"); empty for a number that is no colour.
constexpr std::string_view Name(int color) {
    constexpr std::array<std::string_view, Count> names{"E_BLUE",   "E_GREEN",       "E_RED", "E_YELLOW",
                                                        "E_PURPLE", "E_LIGHT_GREEN", "E_ROSE"};
    return color >= 1 && color <= Count ? names[color - 1] : std::string_view();
}
constexpr bool IsColor(int color) {
    return color >= 1 && color <= Count;
}
}  // namespace E_MAP_CHECK_COLOR_TYPE

namespace E_TRAVEL_MAP_UNLOCK_TYPE {
enum Value : int { E_NONE, E_HAVE_PARTNER, E_LV, E_VIP_LV, E_TRAVEL_LV, E_TIME_LIMIT };
}

/// Why a journey is scored.
namespace E_TRAVEL_GET_SCORE_TYPE {
enum Value : int { E_NONE, E_NO_ENERGY, E_COMPLETE, E_MANUAL };
}

/// The kinds of travel goods.
namespace E_TRAVEL_ITEM_SHOW_PROPERTY {
enum Value : int { E_SOUVENIR = 1, E_SPECIAL_SOUVENIR_ITEM, E_RARE_SHOP_ITEM, E_THEME_GOODS_ITEM };
}

namespace E_TRAVEL_EVENT_RARE_TYPE {
enum Value : int { E_NORMAL = 1, E_RARE, E_SPECIAL };
}

/// How a mark event is put to the player.
namespace E_TRAVEL_EVENT_NOTICE_TYPE {
enum Value : int { E_NORMAL_TEXT = 1, E_CONFIRM_COST_GOLD, E_CONFIRM_COST_BONE, E_CONFIRM_COST_ENERGY };
}

namespace E_TRAVEL_EVENT_RESULT_TYPE {
enum Value : int {
    E_GOLD = 1,
    E_ENERGY,
    E_BIND_BONE,
    E_BONE,
    E_ITEM,
    E_SHIFTTING_FOWARD,
    E_SHIFTTING_BACK,
    E_MOVE_TO_NEAREST_COLOR_CHECK,
    E_TWO_DICE_NEXT_ROUND,
    E_RANDOM_GET_ITEM,
    E_PET_CLEAN_CHANGE,
    E_ITEM_COST_GOLD,
    E_SHIFTTING_BACK_COST_GOLD,
    E_SHIFTTING_FOWARD_COST_GOLD,
    E_LOST_ITEM,
};
}

}  // namespace tamsel
