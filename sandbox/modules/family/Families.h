// What the family's commands, its residents and its uploads share: the families, their members, and the rules that
// the tables give.
#pragma once

#include <optional>
#include <string>

#include "sandbox/core/World.h"

namespace sandbox::family {

/// The module's own values of ret_type.
enum RetType {
    NoWaterLeft = 9,
    TooSoonToWater = 10,
    TreeFull = 11,
    CannotHarvest = 12,
    NeverWatered = 13,
    NullFamily = 101,
    InFamily = 102,
    NoAuthority = 103,
    NullMember = 104,
    Full = 105,
    UpgradeFail = 106,
    NoFund = 107,
    NoLiveness = 108,
    NoContribution = 109,
    InFamilyAlready = 110,
    NameTaken = 111,
};

enum Position { MemberNormal = 1, SubLeader = 5, Leader = 6 };
enum Power { ManageRequests = 5, ModifyHead = 17 };

/// The event types of the dynamics.
enum Dynamic {
    Donated = 1,
    Upgraded = 2,
    Joined = 3,
    Left = 4,
    Raised = 5,
    Demoted = 6,
    Fired = 7,
    StorageUpgraded = 8,
    LimitSet = 10,
    HandedOver = 11,
};

inline constexpr int TreeFullAt = 450;
inline constexpr int DailyLivenessCap = 50;
inline constexpr Time JoinAgreedAfter = Minute;

/// The family that the player belongs to, or 0.
int FamilyOf(User user);
/// A family's stored record; null if there is none.
Json* FindFamily(World& world, int id);
/// The member's entry, or null for one who is not in it.
Json* MemberOf(Json& family, int userId);
/// Whether a position holds a power, by the table of powers.
bool Holds(World& world, int position, int power);
/// Makes the player a member, in the lowest position.
void Join(World& world, Json& family, User user);
/// Adds an event, its values joined by "|".
void Record(World& world, Json& family, int type, const std::string& values, int position = 0);
/// Creates a family led by `leader`, named in plain text.
Json& Found(World& world, User leader, const std::string& name, const std::string& declaration);
/// Agrees the requests to families led by residents that have waited a minute.
void AgreeWaitingRequests(World& world);

}  // namespace sandbox::family
