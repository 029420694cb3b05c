// The rows of the sign-in's tables, and an invited friend.
#pragma once

#include <map>
#include <string>

#include "common/Engine.h"

namespace tamsel {

class UserData;

/// A row of the daily prizes, or of the continuous-login steps.
struct LoginAwardsItem {
    int id = 0;
    std::string item_id;
    unsigned num = 0;
    int day = 0;
    int month = 0;
};

/// One of the four awards that an invited friend earns, at a level.
struct InviteAwardsProp {
    int id = 0;
    int level = 0;
    std::string item_id;
    int num = 0;
};

/// Paid once `minMatchNum` invited friends have reached `level`. The id is also its bit in the set of those claimed.
struct SuperInviteAwardsProp {
    int id = 0;
    int level = 0;
    int minMatchNum = 0;
    std::string item_id;
    int num = 0;
};

/// A first-purchase package, open once the bones ever bought reach `nCredit`.
struct ChargeAwardsProp {
    int id = 0;
    std::string item_id;
    int num = 0;
    int nCredit = 0;
    std::string name;
    std::map<std::string, int> awardsIdNum;  ///< What the package holds, by item.
};

/// A slot of the invite panel; without a record it is empty.
struct InviteItemData {
    static constexpr int MAX_AWARDS_INDEX = 4;

    std::string userId;
    int index = 0;
    Ptr<UserData> userData;
    int getAwardIndex = 0;  ///< The friend's awards claimed so far.
};

}  // namespace tamsel
