// What happened among friends, told for whoever counts it (world/Facts.h).
#pragma once

namespace tamsel {

/// The friend list came in with so many friends.
struct FriendsCounted {
    int friends = 0;
};

/// The server took a friend request.
struct FriendAdded {};

/// A gift was sent.
struct GiftSent {};

/// A notice was posted for the whole world.
struct NoticePosted {};

}  // namespace tamsel
