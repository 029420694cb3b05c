// The four tables of families: levels, positions, powers and storage levels, and what each position may do.
#pragma once

#include <map>
#include <string>

#include "common/Engine.h"

namespace tamsel {

/// A higher value is a more senior position.
enum class FamilyPositionEnum {
    None = 0,
    Member_Normal = 1,
    Member_Three = 2,
    Member_Two = 3,
    Member_One = 4,
    Sub_Leader = 5,
    Leader = 6,
};

/// What a position may do; every window asks before it offers the action.
enum class FamilyPowerEnum {
    None = 0,
    Public_Msg = 1,
    Donate_Bone = 2,
    Exit_Family = 3,
    Invite_Frd = 4,
    Manager_Request = 5,
    Remove_Member = 6,
    Manager_Position = 7,
    Public_Notice = 8,
    Public_Declaration = 9,
    Dismisss_Family = 10,
    Transfer_Family = 11,
    Change_Position_Name = 12,
    Upgrade = 13,
    Modify_Family_Name = 14,
    OPEN_STORAGE = 15,
    SET_STORAGE_LIMIT = 16,
    MODIFY_HEAD = 17,
};

class FamilyLevel {
public:
    std::string ToString() const;
    bool IsTop() const { return _isTop; }
    /// The table says 2 for the highest level.
    void SetTop(int top) { _isTop = top == 2; }

    int id = 0;
    std::string name;
    int total_num = 0;  ///< The most members.
    int leader = 0, sub_leader = 0, mem_one = 0, mem_two = 0, mem_three = 0, mem_normal = 0;
    int money = 0;     ///< The fund that reaching this level takes.
    int liveness = 0;  ///< The liveness that reaching this level takes.

private:
    bool _isTop = false;
};

class FamilyPower {
public:
    std::string ToString() const;

    int id = 0;
    std::string name;
    int limit_position = 0;  ///< The lowest position that holds it.
    int limit_level = 0, limit_liveness = 0, donate_money = 0, limit_num = 0;
};

class FamilyPosition {
public:
    std::string ToString() const;
    void AddPower(const Ptr<FamilyPower>& power);
    bool ContainsPower(int power) const { return powers2Id.contains(power); }

    int id = 0;
    std::string name;      ///< As the player's own family names it, or as the table does.
    std::string initName;  ///< As the table names it.
    int limit_level = 0, limit_liveness = 0, limit_donate_money = 0, limit_num = 0;
    std::map<int, Ptr<FamilyPower>> powers2Id;
};

class FamilyStorageLevel {
public:
    std::string ToString() const;

    int id = 0;
    std::string name;
    int money = 0;
    int familyLv = 0;  ///< The family level that it needs.
    int cellNum = 0;   ///< Pets that the storage holds.
    bool isTop = false;
};

}  // namespace tamsel
