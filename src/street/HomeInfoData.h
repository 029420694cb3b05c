// One player's house card: who lives at a plate, as the street, the races and the contest show it.
#pragma once

#include <string>

#include "common/Engine.h"

namespace tamsel {

class UserData;

class HomeInfoData {
public:
    /// A card read off a player's record, which it shares.
    explicit HomeInfoData(Ptr<UserData> ud);
    /// An empty card with a fresh record, for the contest to fill.
    HomeInfoData();

    /// The player's own house, by plate and by id.
    bool IsMyHome() const;
    std::string Log() const;

    Ptr<UserData> m_userdata;
    std::string m_strUserName, m_strUserId, m_strFamName;
    int m_nPlate = 0;
    int m_nLv = 1, m_nCare = 0, m_nPopular = 0;
    bool m_bGender = false;  ///< True for a boy.
    std::string m_strUserHead;
    /// The head texture of the main dog's breed, or of the default breed.
    std::string m_strPetHead;
};

}  // namespace tamsel
