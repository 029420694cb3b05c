// The races' module: command 1 brings the day's counts, the promotion points and the best endless distance, 2 reports
// a finished challenge or promotion race, 3 brings a ranking of endless distances, 4 places a bet and 5 reports an
// endless race. Also the race kinds, the kinds of what lies on the track, and the fixed numbers of the rules.
#pragma once

#include <cstdint>

#include "client/BaseConst.h"

namespace tamsel {

enum class RaceType : std::int32_t {
    NONE = 0,
    CHALLENGERACE = 1,
    PROMOTIONPRIMARYRACE = 2,
    PROMOTIONINTERMEDIATERACE = 3,
    PROMOTIONADVANCEDRACE = 4,
    PROMOTIONPROFESSIONRACE = 5,
    HURDlERACE = 6,
    BETRACE = 7,
};

/// The four promotion stages, primary to profession.
constexpr bool IsPromotion(RaceType type) {
    return type >= RaceType::PROMOTIONPRIMARYRACE && type <= RaceType::PROMOTIONPROFESSIONRACE;
}
/// The kinds that run to a finish with other racers beside the player's dog.
constexpr bool IsFieldRace(RaceType type) {
    return type == RaceType::CHALLENGERACE || IsPromotion(type);
}

/// What lies on a lane. A scene's item templates stand in this order, from 1.
enum class RaceItem : std::int32_t {
    NONE = 0,
    XIANGJIAO = 1,  ///< a banana peel
    KUALAN = 2,     ///< a hurdle
    JIASUDIAN = 3,  ///< an accelerator mat
    JIASUBIAO = 4,  ///< an accelerator mark
    JINBI = 5,      ///< a gold coin
    YINBI = 6,      ///< a silver coin
    TONGBI = 7,     ///< a copper coin
    GUTOU = 8,      ///< a bone
    NENGLIANG = 9,  ///< energy
    HUDUN = 10,     ///< a shield
    BAOXIANG = 11,  ///< a chest
};

struct RaceConst : BaseConst {
    static constexpr char MSG_VAL[] = "race";
    static constexpr char CMD_GET_INFO[] = "1";
    static constexpr char CMD_SEND_RESULT[] = "2";
    static constexpr char CMD_GET_RANK[] = "3";
    static constexpr char CMD_SEND_BET[] = "4";
    static constexpr char CMD_SEND_HURDLE[] = "5";

    static constexpr char DATA[] = "race_data";
    static constexpr char DATA_JSON[] = "race_data_json";
    static constexpr char RACE_TYPE[] = "race_type";
    static constexpr char RACE_RANK_TYPE[] = "race_rank_type";
    static constexpr char RACE_PLACE[] = "race_place";
    static constexpr char RACE_CHALLENGE_LAST_NUM[] = "race_challenge_last_num";
    static constexpr char RACE_PROMOTION_LAST_NUM[] = "race_promotion_last_num";
    static constexpr char RACE_HURDlE_LAST_NUM[] = "race_hurdle_last_num";
    static constexpr char RACE_PROMOTION_POINT[] = "race_promotion_point";
    static constexpr char RACE_HURDLE_BEST_DISTANCE[] = "race_hurdle_best_distance";
    static constexpr char COLLECTED_COIN_NUM[] = "collected_coin_num";
    static constexpr char COLLECTED_BONE_NUM[] = "collected_bone_num";
    static constexpr char COLLECTED_ENERGY_NUM[] = "collected_energy_num";
    static constexpr char HURDLE_RANDOM_FACTOR[] = "hurdle_random_factor";
    static constexpr char HURDLE_COLLECT_COUNT[] = "hurdle_collect_count";
    static constexpr char HURDLE_RANK[] = "rank";
    static constexpr char RACE_BET_PET_IDX[] = "race_bet_pet_idx";
    static constexpr char RACE_BET_MONEY_TYPE[] = "race_bet_money_type";
    static constexpr char RACE_BET_MONEY_AMOUNT[] = "race_bet_money_amount";

    /// The lowest level of a dog that may race.
    static constexpr int RACE_LOWEST_LEVEL = 15;

    static constexpr int RACE_CHALLENGE = 1;
    static constexpr int RACE_PROMOTIONPRIMARY = 2;
    static constexpr int RACE_PROMOTIONINTERMEDIATE = 3;
    static constexpr int RACE_PROMOTIONADVANCED = 4;
    static constexpr int RACE_PROMOTIONPROFESSION = 5;
    static constexpr int RACE_HURDlE = 6;
    static constexpr int RACE_BET = 7;

    static constexpr int RACE_RANK_FRIEND = 1;
    static constexpr int RACE_RANK_ALL = 2;

    /// Races of each kind a day; the four promotion stages share theirs.
    static constexpr int RACE_CHALLENGE_MAX_NUM = 5;
    static constexpr int RACE_PROMOTION_MAX_NUM = 3;
    static constexpr int RACE_HURDlE_MAX_NUM = 2;
    /// The endless race's factor is drawn from 1 to this.
    static constexpr int HURDLE_MAX_RANDOM_NUM = 10;

    /// The promotion points from which each stage opens.
    static constexpr int RACE_PROMOTIONPRIMARY_POINT = 0;
    static constexpr int RACE_PROMOTIONINTERMEDIATE_POINT = 20;
    static constexpr int RACE_PROMOTIONADVANCED_POINT = 60;
    static constexpr int RACE_PROMOTIONPROFESSION_POINT = 120;

    static constexpr int RACE_BET_COIN = 1;
    static constexpr int RACE_BET_BONE = 2;

    /// A challenge or promotion race takes this much power.
    static constexpr int RACE_POWER_COST = 3;

    /// How high a racer's jump rises before it falls, and the fall that gravity adds to it each step.
    static constexpr float JumpTop = 35;
    static constexpr float gravity = -15.68f;
    /// Scene units a second that change the rate of a racer's gait by one.
    static constexpr float fSpeedFactor = 650;
};

}  // namespace tamsel
