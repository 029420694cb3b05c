#include "social/FrdItemData.h"

#include "world/user/UserData.h"

namespace tamsel {

FrdItemData::FrdItemData(Ptr<UserData> user) : mUserData(std::move(user)) {
    if (mUserData) userId = mUserId = mUserData->userId;
}

Ptr<FrdItemData> FrdItemData::Invite() {
    auto invite = New<FrdItemData>();
    invite->bIsLast = true;
    return invite;
}

bool FrdItemData::CompareByLv(const Ptr<FrdItemData>& a, const Ptr<FrdItemData>& b) {
    // A strict order: entries with a record by level, the rest after them.
    const bool aHas = a && a->HasRecord(), bHas = b && b->HasRecord();
    if (aHas != bHas) return aHas;
    return aHas && a->mUserData->m_nLv() > b->mUserData->m_nLv();
}

}  // namespace tamsel
