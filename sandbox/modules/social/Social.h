// What the other modules need of friends and messages: whether two players are friends, and the system messages that
// the minute poll delivers.
#pragma once

#include <string>
#include <vector>

#include "sandbox/core/Request.h"

namespace sandbox {

/// The message ids whose texts the game holds.
namespace MessageId {
inline constexpr char Visit[] = "10001";
inline constexpr char FriendAsked[] = "10002";
inline constexpr char FriendAccepted[] = "10003";
inline constexpr char FriendEnded[] = "10004";
inline constexpr char BlackListed[] = "10005";
inline constexpr char DogAsked[] = "10018";
}  // namespace MessageId

/// How the game treats a message: only listed, dealt by its id, or a change of the friend lists.
enum MessageKind { Listed = 1, Dealt = 2, FriendsChanged = 3 };

bool AreFriends(User user, int otherId);

/// For "park" 9: keeps the caller's bubble style, and refuses one above the caller's VIP level.
void KeepBubbleStyle(Request& r);

/// A message from `from` to `to`: the next poll of `to` brings it once, and it joins the news of `to`. The parameters
/// are joined with "|", which is kept out of each. With `withSender` it carries the sender's whole record.
void SendMessage(User to, User from, const char* msgId, MessageKind kind, const std::vector<std::string>& params,
                 bool withSender = false);
/// A record that only joins the news of `to`.
void AddNews(User to, User from, const char* msgId, const std::vector<std::string>& params);

}  // namespace sandbox
