// One entry of a friend list, and what the lists let the player do with their users.
#pragma once

#include "common/Engine.h"
#include "ui/TsUIWrapContent.h"

namespace tamsel {

class UserData;

class FrdItemData final : public TsWrapItemData {
public:
    FrdItemData() = default;
    /// An entry of `user`, or the invite entry when `user` is null.
    explicit FrdItemData(Ptr<UserData> user);

    /// The invite entry that the panel puts at the end of the friends it shows.
    static Ptr<FrdItemData> Invite();

    /// By level, the highest first; entries without a record go last.
    static bool CompareByLv(const Ptr<FrdItemData>& a, const Ptr<FrdItemData>& b);

    bool HasRecord() const { return mUserData != nullptr; }

    int mUserId = 0;
    int visit = 0;
    Ptr<UserData> mUserData;
    int mDistance = -1;  ///< Metres, or negative when there is no telling.
    bool bIsLast = false;
};

/// Which operations a list allows its users.
struct UserOperData {
    UserOperData(bool visit, bool del, bool add, bool black)
        : bCanVisit(visit), bCanDelete(del), bCanAdd(add), bCanBlack(black) {}
    UserOperData(int visit, int del, int add, int black) : UserOperData(visit == 1, del == 1, add == 1, black == 1) {}

    bool bCanVisit, bCanDelete, bCanAdd, bCanBlack;
};

}  // namespace tamsel
