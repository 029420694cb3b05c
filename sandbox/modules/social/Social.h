// What the other modules need of friends and messages: whether two players are friends, the system messages that
// the minute poll delivers, the guard robot's rule for messages, the world messages and the gift totals.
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
/// Both have the game read the player's record again.
inline constexpr char FamilyJoined[] = "10025";
inline constexpr char FamilyLeft[] = "10026";
}  // namespace MessageId

/// How the game treats a message: only listed, dealt by its id, or a change of the friend lists.
enum MessageKind { Listed = 1, Dealt = 2, FriendsChanged = 3 };

bool AreFriends(User user, int otherId);
/// Whether `user` keeps the other out by the black list.
bool HasBlackListed(User user, int otherId);

/// For "park" 9: keeps the caller's bubble style, and refuses one above the caller's VIP level.
void KeepBubbleStyle(Request& r);

/// A message from `from` to `to`: the next poll of `to` brings it once, and it joins the news of `to`. The parameters
/// are joined with "|", which is kept out of each. With `withSender` it carries the sender's whole record.
void SendMessage(User to, User from, const char* msgId, MessageKind kind, const std::vector<std::string>& params,
                 bool withSender = false);
/// A message dealt by its id that only the next poll of `to` brings, once: news of the player's own record, not of the
/// house.
void TellOnce(User to, User from, const char* msgId, const std::vector<std::string>& params);
/// A record that only joins the news of `to`.
void AddNews(User to, User from, const char* msgId, const std::vector<std::string>& params);

/// Whether the guard robot of `owner` keeps out what `senderId` would leave: a stranger's messages while a robot
/// whose services forbid them runs.
bool RobotKeepsOut(User owner, int senderId);

/// A world message, which the system's notices bring along for a quarter of an hour. `content` is the message's
/// own text, such as "GIFT_SEND_FLOWER|...".
void AddWorldMessage(World& world, const std::string& content);
/// The world messages made since then, oldest first, as the wire has them.
Json WorldMessagesSince(World& world, Time since);

/// The totals of the gifts that `user` has sent ("all_send_val") and received this week ("week_rec_val"), which the
/// leader boards rank. They are kept in the document "gift_totals".
std::int64_t GiftTotal(User user, const char* key);

}  // namespace sandbox
