// Accounts: making them, finding them by their credentials, and logging them in.
#pragma once

#include <optional>
#include <string>

#include "sandbox/core/World.h"

namespace sandbox {

inline constexpr int OfficialUserId = 10000;
/// Residents have the ids from OfficialUserId on.
inline constexpr int ResidentCount = 8;
inline constexpr int FirstPlayerId = 20001;
/// Houses in the street are numbered from here on, the residents' first.
inline constexpr int FirstPlate = 10000;
inline constexpr int DailyStrokeCoins = 400;

enum Gender { Male = 1, Female = 2 };

/// Makes a player with a whole record and the starting money, and lets the modules furnish it.
User CreateAccount(World& world, const std::string& nickName, int gender);
/// Makes an account that nobody logs in to, with an id below FirstPlayerId and without a house, which the street
/// gives it: a neighbour's.
User CreateResidentAccount(World& world, int id, const std::string& nickName, int gender);
/// Makes the residents unless they exist, and lets the modules bring an older data folder up to date.
void SettleResidents(World& world);

/// The account's private document: "user_id", "login_rand", "password", and whatever the login module keeps there
/// (a device, a name, an address). None of it is ever sent.
Json& Account(User user);
/// The newest account in which `key` has that value. An empty value finds none.
std::optional<User> FindAccount(World& world, const std::string& key, const std::string& value);

/// What the account keeps under "password".
Json HashPassword(const std::string& password);
void SetPassword(User user, const std::string& password);
/// False for an account without a password.
bool CheckPassword(User user, const std::string& password);

/// Issues a new "login_rand", which ends any other login of that user.
int IssueLogin(User user);
bool IsLoggedIn(User user, const std::string& loginRand);
/// The user who logged in last, or 0.
int LatestLogin(World& world);

}  // namespace sandbox
