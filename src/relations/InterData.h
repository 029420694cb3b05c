// The records of the relations: one between a dog of the player's and a dog of another player (InterData), those of
// one of the player's dogs (InterRecordOnePet), the whole cache (InterRecord), and a row of the interaction table.
#pragma once

#include <string>
#include <vector>

#include "common/DateTime.h"
#include "common/Engine.h"
#include "ui/TsUIWrapContent.h"

namespace tamsel {

class JsonTable;
class PetData;

/// Replies change a record in place, so every holder sees the server's latest values.
class InterData final : public TsWrapItemData {
public:
    static constexpr int MAX_XO_CONT_PER_DAY = 5;
    static constexpr int XXOO_WAIT_MIN = 45;

    /// Reads one entry of "inter_data_json": the other dog's record with the relation's keys.
    void Parse(const JsonTable& entry);
    /// For the log.
    std::string ToString() const;

    /// The pet table's record of the other dog once it holds one, else the one this entry brought.
    Ptr<PetData> tPetData() const;
    void SetTPetData(Ptr<PetData> pet) { otherPet = std::move(pet); }
    /// Null when the pet table does not hold it.
    Ptr<PetData> petData() const;
    /// Also when either dog is unknown.
    bool IsSameSex() const;
    /// Whether the server knows the pair.
    bool IsFromServer() const { return fromLocal != "false"; }

    int petId = 0;
    int tPetId = 0;
    std::string tNickName;
    int tUserId = 0;
    int val = 0;
    int xoCnt = 0;
    int state = 0;
    int baby = 1;
    int babyRate = 0;
    DateTime xoTime;
    int giftId = 0;
    /// "false" for a pair that the client made because the server had sent none.
    std::string fromLocal = "true";
    DateTime reqBabyTime;

private:
    mutable Ptr<PetData> otherPet;
};

/// The relations of one of the player's dogs, by the other dog's id.
class InterRecordOnePet {
public:
    /// Merges the entries of a per-pet table; those it does not name stay.
    void Parse(const JsonTable& table);
    bool ContainsKey(int otherPetId) const { return interDataByPetId.contains(otherPetId); }
    Ptr<InterData> operator[](int otherPetId) const { return interDataByPetId.Get(otherPetId); }
    void Set(int otherPetId, Ptr<InterData> data) { interDataByPetId[otherPetId] = std::move(data); }
    void Del(int otherPetId) { interDataByPetId.erase(otherPetId); }
    /// Those that are more than plain, in the order in which they came.
    std::vector<Ptr<InterData>> Values() const;
    const OrderedMap<int, Ptr<InterData>>& All() const { return interDataByPetId; }

    int petId = 0;
    int userId = 0;

private:
    OrderedMap<int, Ptr<InterData>> interDataByPetId;
};

class InterRecord {
public:
    /// Never refreshed, or still empty after fewer than eleven refreshes.
    bool IsInvalid() const;
    void Clear() { interDict.clear(); }

    OrderedMap<int, InterRecordOnePet> interDict;
    DateTime lastFreshTime;
};

/// One row of xml/cfg_inter: an action of the interaction menu.
struct InterXmlData {
    std::string ToString() const;

    int type = 0;  ///< The menu group.
    int id = 0;    ///< Its slot in the group.
    std::vector<int> vals;
    std::string cmd;
    int lvl = 0;  ///< The least real relation index.
    int power = 0;
};

}  // namespace tamsel
