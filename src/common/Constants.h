// Numbers and names that several features share, and the level tables.
#pragma once

#include <array>

#include "engine/core/Math.h"

namespace tamsel::Constants {

inline constexpr int MAX_VIP_LEVEL = 15;
inline constexpr int DefaultBagGridNumber = 15;
inline constexpr int DefaultDepotNumber = 5;
inline constexpr int DefaultAdoptNumber = 5;
inline constexpr int DefaultPetNameNumber = 10;
inline constexpr int USER_ID_MANAGER = 10000;  ///< The official account.
inline constexpr int LIMIT_PSW_NUM = 6, LIMIT_PSW_MAX = 14;
inline constexpr int LIMIT_ACCOUNT_MIN = 5, LIMIT_ACCOUNT_MAX = 20;
inline constexpr int SORT_ESC = 1, SORT_DESC = 0;
inline constexpr float FLOAT_ZERO = 0, FLOAT_ONE = 1;

inline constexpr char STR_BLANK[] = "";
inline constexpr char COLON[] = "：";
inline constexpr char STR_TRUE[] = "true", STR_FLASE[] = "false";
inline constexpr char STR_TRUE_VAL[] = "1";
inline constexpr char STR_GENDER_BOY[] = "1", STR_GENDER_GIRL[] = "2";
inline constexpr char SPLIT_CH = '|';
inline constexpr char COMMA = ',';
inline constexpr char BALL_ID_CANT_PLAY[] = "20110002";

inline constexpr char HEAD_URL[] = "head.jpg";
inline constexpr char ALBUM_PATH_ANDROID[] = "DCIM/Camera/";
inline constexpr char ALBUM_PATH_WINDOWEDITOR[] = "album/";
inline constexpr char ALBUM_PATH_IPHONE[] = "";
inline constexpr char ALBUM_IMG_NAME[] = "ScreenShot.png";
inline constexpr char ALBUM_IMG_SUFFIX[] = ".png";

inline constexpr engine::Color dayColor{1, 1, 1, 1}, ngihtColor{1, 1, 1, 1};

// Layer numbers, not masks.
inline constexpr int LAYER_ANIMATION = 6;
inline constexpr int LAYER_BLOCK = 8;
inline constexpr int LAYER_FLOOR = 9;
inline constexpr int LAYER_GROUND = 10;
inline constexpr int LAYER_DRAG = 11;
inline constexpr int LAYER_DOG = 12;
inline constexpr int LAYER_ITEM = 13;
inline constexpr int LAYER_BG = 14;
inline constexpr int LAYER_GIFT = 23;
inline constexpr int LAYER_SYNC = 28;
inline constexpr int LAYER_TEMP3 = 29;
inline constexpr int LAYER_TEMP2 = 30;
inline constexpr int LAYER_TEMP1 = 31;

// The design resolution, and its halves.
inline constexpr float gameWidth = 1024, gameHeight = 768;
inline constexpr int hGameH = 512, hGameV = 384;

// The screen in pixels. These are functions because a window can be resized.
float screenWidth();
float screenHeight();
inline float hPer() {
    return screenWidth() / gameWidth;
}
inline float vPer() {
    return screenHeight() / gameHeight;
}
inline float hScrnH() {
    return screenWidth() / 2;
}
inline float hScrnV() {
    return screenHeight() / 2;
}

/// Entry k is the experience at which level k + 1 begins.
extern const std::array<int, 301> LVL_EXP_ARR;
/// The experience that a level spans. A level outside the table counts as the nearest one in it.
int GetLvlExp(int level);

/// Entry k is the most experience of travel level k.
inline constexpr std::array LVL_TRAVEL_EXP_ARR = {20, 80, 200, 500, 1200, 2800, 5000, 10000, 20000};
int GetTravelLv(int exp);
int GetTravelLvlExp(int lv);

}  // namespace tamsel::Constants
