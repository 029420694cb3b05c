// The charm show's module: command 1 brings the theme, the player's best score and rank and a page of the ranking, 2
// reports the score of one play, and 3 asks for rank information by index, which nothing shows. Its data keys carry
// the short form "mlxc".
#pragma once

#include "client/BaseConst.h"

namespace tamsel {

/// Who scores an outfit: the charm show takes season and style from the week's theme, the magical mirror names its
/// own.
enum class DressingCompetitionType { SHOWTIME = 1, MAGICALCHEST = 2 };

struct CharmConst : BaseConst {
    static constexpr char MSG_VAL[] = "charm";
    static constexpr char CMD_REFRESH[] = "1";
    static constexpr char CMD_SEND_SCORE[] = "2";
    static constexpr char CMD_GET_RANKINFO[] = "3";

    static constexpr char DATA[] = "mlxc_data";
    static constexpr char DATA_JSON[] = "mlxc_data_json";
    static constexpr char RANK_IDX[] = "rank_idx";
    static constexpr char CURR_RANK_IDX[] = "id";
    static constexpr char RANK_INFO[] = "rank_info";
    static constexpr char USER_SCORE[] = "max_score";
    static constexpr char USER_RANK[] = "user_rank";
    static constexpr char CLOTH_INFO[] = "clothes";
    static constexpr char USER_MLXC_DATA[] = "user_mlxc_data";
    static constexpr char MLXC_MAX_ID[] = "max_id";
    static constexpr char REQUEST_IDX[] = "request_id";
    static constexpr char CFG_DATA_JSON[] = "cfg_mlxc_data_json";
    static constexpr char MAIN_THEME[] = "theme";
    static constexpr char MAIN_SEASON[] = "season";
    static constexpr char MAIN_STYLE[] = "style";
    static constexpr char MAIN_COLOR[] = "main_color";

    /// Bones that a play costs when it is not the day's free one.
    static constexpr int NEED_BONE = 2;
};

}  // namespace tamsel
