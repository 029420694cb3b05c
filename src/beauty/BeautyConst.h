// The beauty contest's module ("bty"): command 1 brings contestants (a page, a find, or the final field), 2 signs a
// dog up, 3 votes for an entry, 4 brings rank rows and 5 the player's vote histories. Also the contest's fixed rules.
#pragma once

#include "client/BaseConst.h"

namespace tamsel {

struct BtyConst : BaseConst {
    static constexpr char MSG_VAL[] = "bty";
    static constexpr char CMD_GET[] = "1";
    static constexpr char CMD_SIGN_UP[] = "2";
    static constexpr char CMD_VOTE[] = "3";
    static constexpr char CMD_GET_RANK[] = "4";
    static constexpr char CMD_GET_VOTE_RECORD[] = "5";

    static constexpr char DATA[] = "bty_data";
    static constexpr char ID[] = "id";
    static constexpr char TICKETS[] = "tickets";
    static constexpr char MAX_ID[] = "max_id";
    static constexpr char DATA_JSON[] = "bty_data_json";
    static constexpr char PETS_DATA[] = "pets_data";
    static constexpr char SIGN_UP_NUMBER[] = "sign_id";
    static constexpr char CLOTHES[] = "clothes";
    static constexpr char REQUEST_IDX[] = "request_id";
    static constexpr char FINISHED[] = "finished";
    static constexpr int FINISHED_NO = 1;
    static constexpr int FINISHED_YES = 2;
    static constexpr char VOTE_DATA_JSON[] = "bty_vote_data_json";
    static constexpr char BE_VOTED_DATA[] = "be_voted_data";
    static constexpr char VOTE_DATA[] = "vote_data";
    static constexpr int UPDATE_INTERVAL_HOUR = 1;
    static constexpr char LAST_UPDATE_TIME[] = "last_update_time";
    static constexpr char STORAGE_IDX[] = "storage_idx";

    // Keys of the requests and of the entries
    static constexpr char IDX[] = "idx";
    static constexpr char USER_DATA[] = "user_data";
    static constexpr char GMT_MODIFIED[] = "gmt_modified";

    /// Contestants a page holds, and the lowest number.
    static constexpr int RECORD_CNT = 20;
    static constexpr int RECORD_START = 1;
    /// A dog enters from this level, and its owner needs this many bones, paid and bound together.
    static constexpr int BEAUTY_REQUIR_LEVEL = 20;
    static constexpr int BEAUTY_REQUIR_BONE = 20;
    /// A player votes from this level, and a vote costs at least this many paid bones.
    static constexpr int BEAUTY_VOTE_REQUIR_LEVEL = 15;
    static constexpr int BEAUTY_VOTE_REQUIR_BONE = 2;
    /// The vote ticket of the bag.
    static constexpr char VOTE_ITEM_ID[] = "60700001";
};

}  // namespace tamsel
