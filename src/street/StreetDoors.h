// What the street's windows open of the features above it, and what they ask of the friends. The app answers each
// (src/app/hooks/Street.cpp); a hook left unanswered, as in a test of the street alone, leaves its button doing nothing
// and a card showing nobody as a friend.
#pragma once

#include "common/Hook.h"

namespace tamsel {

struct StreetDoors {
    // The street menu's places

    static inline Hook<void()> OpenNotices, OpenBoards, OpenFamilies, OpenTravel;
    /// The sport choice of the races, over the street, and its closing with the street.
    static inline Hook<void()> OpenRaces, CloseRaces;
    /// The beauty contest's street, and the charm show's stage.
    static inline Hook<void()> OpenBeauty, OpenCharmShow;

    // The friends

    static inline Hook<bool(int userId)> IsFriend, IsInMyBlackList, HasBlackListedMe;
    /// Asks that player to be a friend.
    static inline Hook<void(int userId)> AddFriend;
    /// Shows or hides the friend list in its place on the street's panel.
    static inline Hook<void(bool shown)> ShowFriendList;
    /// The race's challenge shows the friends alone: no near players, no black list, no way to close it.
    static inline Hook<void()> ShowFriendsOnly;
    /// The places menu, while it is out, stands where the friends' corner is.
    static inline Hook<void(bool shown)> PlacesMenuShown;
};

}  // namespace tamsel
