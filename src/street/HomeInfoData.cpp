/*
 * Copies a player's record into a card's own fields once, so later changes to the shared record do
 * not reach them.
 */
#include "street/HomeInfoData.h"

#include "common/DebugTool.h"
#include "world/pet/PetTypeCfgMgr.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {

// `ud` must not be null, and is empty once moved from, so the body reads through `m_userdata`.
HomeInfoData::HomeInfoData(Ptr<UserData> ud) : m_userdata(std::move(ud)) {
    const UserData& user = *m_userdata;
    m_strUserName = user.m_NickName;
    m_strUserId = user.strUserId();
    m_strFamName = user.m_strFamilyName;
    m_nPlate = user.nPlate;
    m_nLv = user.m_nLv();
    m_nCare = user.m_nCare();
    m_nPopular = user.m_nPopu;
    m_bGender = user.m_IsBoy();
    m_strUserHead = user.m_strHeadImg;
    // When the lookup gives nothing, the head stays an empty string.
    if (const auto type = PetTypeCfgMgr::i().GetDataById(user.m_nMainPetType)) m_strPetHead = type->m_strHeadTex;
    // Comes last because `Log` prints the fields set above and compares plate and id through
    // `IsMyHome`.
    DebugTool::LogWarning("[HomeInfoData] {}", Log());
}

HomeInfoData::HomeInfoData() : m_userdata(New<UserData>()) {}

bool HomeInfoData::IsMyHome() const {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    // Compares the card's copies, not `m_userdata`; without a player of one's own the answer is
    // false.
    return me && m_nPlate == me->nPlate && m_strUserId == me->strUserId();
}

std::string HomeInfoData::Log() const {
    // Flags print as numbers: a boy's card reads "gender=1".
    return "name=" + m_strUserName + " id=" + m_strUserId + " fam=" + m_strFamName +
           " plate=" + std::to_string(m_nPlate) + " lv=" + std::to_string(m_nLv) + " care=" + std::to_string(m_nCare) +
           " popu=" + std::to_string(m_nPopular) + " gender=" + std::to_string(m_bGender) + " pet=" + m_strPetHead +
           " bMy=" + std::to_string(IsMyHome());
}

}  // namespace tamsel
