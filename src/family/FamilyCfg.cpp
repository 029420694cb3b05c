/*
 * Formats the rows of the family tables as single lines of text and files powers under the
 * position that holds them. The ToString methods only read, while AddPower fills the map from
 * which ContainsPower answers.
 */
#include "family/FamilyCfg.h"

#include <fmt/format.h>

namespace tamsel {

std::string FamilyLevel::ToString() const {
    return fmt::format(
        "FamilyLevel id={} name={} total_num={} leader={} sub_leader={} mem_one={} mem_two={} "
        "mem_three={} mem_normal={} money={} liveness={} top={}",
        id, name, total_num, leader, sub_leader, mem_one, mem_two, mem_three, mem_normal, money, liveness, _isTop);
}

std::string FamilyPower::ToString() const {
    return fmt::format(
        "FamilyPower id={} name={} limit_position={} limit_level={} limit_liveness={} "
        "donate_money={} limit_num={}",
        id, name, limit_position, limit_level, limit_liveness, donate_money, limit_num);
}

// The powers appear as a count, not a list. Both names are written, so a position that a family
// has renamed can still be matched to its table row.
std::string FamilyPosition::ToString() const {
    return fmt::format(
        "FamilyPosition id={} name={} initName={} limit_level={} limit_liveness={} "
        "donate_money={} limit_num={} powers={}",
        id, name, initName, limit_level, limit_liveness, limit_donate_money, limit_num, powers2Id.size());
}

// The power's own id is the key, so a second power with the same id replaces the first. A null
// power is skipped before its id is read.
void FamilyPosition::AddPower(const Ptr<FamilyPower>& power) {
    if (power) powers2Id[power->id] = power;
}

std::string FamilyStorageLevel::ToString() const {
    return fmt::format("FamilyStorageLevel id={} name={} money={} family_lv={} cell_num={} top={}", id, name, money,
                       familyLv, cellNum, isTop);
}

}  // namespace tamsel
