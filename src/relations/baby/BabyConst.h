// The module "baby": the litters that the server keeps after a birth, and the adoption of one newborn of a litter.
#pragma once

#include "client/BaseConst.h"

namespace tamsel {

struct BabyConst : BaseConst {
    static constexpr char MSG_VAL[] = "baby";

    static constexpr char CMD_GET[] = "1";
    static constexpr char CMD_ADOPT[] = "2";

    static constexpr char DATA[] = "baby_data";
    static constexpr char DATA_JSON[] = "baby_data_json";
    static constexpr char BABY_ID[] = "baby_id";
    static constexpr char ADOPT_USER_ID[] = "adopt_user_id";
    static constexpr char ADOPT_PETS_ID[] = "adopt_pets_id";
    static constexpr char BIRTH_TIME[] = "birth_time";
    static constexpr char BABY[] = "baby";

    /// The relation's baby state that lets the litter's `userId` choose first; any other lets `tUserId`.
    static constexpr int BABY_HAVE_U = 8;
    /// How long the second to choose waits for the first.
    static constexpr double FIRST_CHOICE_DAYS = 3.0;
};

}  // namespace tamsel
