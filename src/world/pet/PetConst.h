// The "pets" module's commands and keys, and the numbers and enumerations of pet care.
#pragma once

#include <array>

namespace tamsel {

enum class SexDef { Male = 1, Female = 2 };

/// A pet's overall mood. The numbers are those of the stages of its needs.
enum class PetSpriteState { None, Dispirited, Unhappy, Normal, Happy };

/// What dropped a coin that the player picked up.
enum class CoinSource { TouchPet, FindPaint, Beauty, Travel };

namespace PetConst {

inline constexpr char MSG_VAL[] = "pets";

inline constexpr char CMD_GET[] = "1";
inline constexpr char CMD_CHOOSE[] = "2";
inline constexpr char CMD_CARE[] = "3";
inline constexpr char CMD_CHANGE_PET_INFO[] = "4";
inline constexpr char CMD_CHANGE_SEX[] = "5";  ///< Reserved: nothing sends it.
inline constexpr char CMD_ADOPT_FRIEND_PET[] = "6";
inline constexpr char CMD_ADOPT_BACK_MY_PET[] = "7";
inline constexpr char CMD_SICK_SLEEP[] = "8";
inline constexpr char CMD_FRESH[] = "9";
inline constexpr char CMD_REQ_SEND[] = "10";
inline constexpr char CMD_AGREE_SEND[] = "11";
inline constexpr char CMD_REFUSE_SEND[] = "12";
inline constexpr char CMD_STORE[] = "13";
inline constexpr char CMD_CHANGE_ADOPT_CARE_TYPE[] = "14";
inline constexpr char CMD_GET_All_PETS[] = "15";
inline constexpr char CMD_GET_All_PETS_BY_USERID[] = "16";
inline constexpr char CMD_PET_BATH[] = "17";
inline constexpr char CMD_PET_TOUCH[] = "18";
inline constexpr char CMD_PET_GET_FROM_GIFT[] = "19";
inline constexpr char CMD_PET_ONE_KEY_CLEAN[] = "20";
inline constexpr char CMD_RECYCLE_PET[] = "21";
inline constexpr char CMD_RESPITE_PET[] = "22";
inline constexpr char CMD_DONATION[] = "23";
inline constexpr char CMD_PRACTICE_RECODE_SOUND_KEY[] = "100";
inline constexpr char CMD_PRACTICE_SOUND[] = "101";
inline constexpr char CMD_PRACTICE_GESTURE[] = "102";
inline constexpr char CMD_PRACTICE_CLEAR[] = "103";

inline constexpr char DATA[] = "pets_data";
inline constexpr char DATA_JSON[] = "pets_data_json";
inline constexpr char DONATE_JOB[] = "donate_job";
inline constexpr char PRACTICE_ID[] = "practice_id";
inline constexpr char SOUND_KEY[] = "sound_key";
inline constexpr char SOUND_PERCENT[] = "sound_percent";
inline constexpr char GESTURE_PERCENT[] = "gesture_percent";
inline constexpr char IF_USE_COOKIE[] = "if_use_cookie";
inline constexpr char USE_COOKIE[] = "0", NOT_USE_COOKIE[] = "1";  // this way round on the wire

/// Refuses a transfer because the pet is its owner's main pet.
inline constexpr int RET_TYPE_CANT_SEND_MAIN = 1;

// Who may take the pet home to look after it: anyone, nobody, friends.
inline constexpr char ADOPT_CARE_TYPE[] = "care_type";
inline constexpr int ADOPT_CARE_TYPE_NONE = 0, ADOPT_CARE_TYPE_NO_ONE = 1, ADOPT_CARE_TYPE_ONLY_FRD = 2;

// Where a pet lives.
inline constexpr int STORE_FLOOR_1 = 1, STORE_FLOOR_2 = 2;
inline constexpr int STORE_STORE = 100, STORE_FAMILY_STORE = 200, STORE_TRADE = 300;

inline constexpr int CARE_TYPE_EAT = 1, CARE_TYPE_DRINK = 2, CARE_TYPE_CLEAN = 4, CARE_TYPE_EMOTION = 8;

// The maxima of the needs, for the levels up to 10, 15, 20 and beyond.
inline constexpr std::array MAX_EAT_VALS = {100, 150, 200, 300};
inline constexpr std::array MAX_DRINK_VALS = {100, 120, 150, 180};
inline constexpr std::array MAX_CLEAN_VALS = {200, 300, 400, 600};
inline constexpr int MAX_EMOTION_VALS = 180;
inline constexpr int MAX_HEALTH = 100;
/// The mood that a second of stroking adds, and the least gain that is reported.
inline constexpr int EMOTION_ADD_SPEED = 6;

inline constexpr int TYPE_NONE = 0, PETS_SEX_NONE = 0;
inline constexpr int PETS_CHGED_SEX_NO = 0, PETS_CHGED_SEX_YES = 1;
/// The minutes of a pregnancy, and the count of a pet that is not pregnant.
inline constexpr int BABY_TIME_VAL = 4320, BABY_TIME_NONE = 100000;
inline constexpr int PET_DONATE_LEVEL = 15;
/// The characters of a dog's name, twice as many in the English edition (GameTool::GetLimitWordLength).
inline constexpr int PET_NAME_LIMIT = 10;
inline constexpr int CHUNZHONG_FOR_USE_SPECIAL_BLESSING = 12;

}  // namespace PetConst
}  // namespace tamsel
