// The one table of pet records, through which every reply that carries a pet is read.
#pragma once

#include <string_view>
#include <vector>

#include "common/Manager.h"

namespace tamsel {

class JSONObject;
class JsonTable;
class PetData;
class UserData;

class PetDataMgr : public Manager<PetDataMgr> {
public:
    /// With `add`, updates or enters the table's record and files it with its keeper; without, makes one that stands
    /// alone. Null for an absent table.
    Ptr<PetData> ParsePetData(const JsonTable& petTable, bool add);
    /// Enters the one record under a reply's "pets_data".
    Ptr<PetData> ParsePetData(const Ptr<JSONObject>& json);
    /// Enters the records of a table that is keyed by pet id.
    std::vector<Ptr<PetData>> ParsePetsData(const JsonTable& petsTable);
    /// Enters the records under a reply's "pets_data" and files them with their keeper, if there is one. A sick pet
    /// of the player's makes the task of curing one current.
    void ParseKeeperPets(const JSONObject& json, const Ptr<UserData>& keeper);

    void AddPetData(const Ptr<PetData>& petData);
    void RemovePetData(const Ptr<PetData>& petData);
    void RemovePetData(int petId) { petDatas.erase(petId); }

    /// Null for an unknown pet.
    Ptr<PetData> GetPetData(int petId) const { return petDatas.Get(petId); }
    Ptr<PetData> GetPetData(std::string_view petIdStr) const;
    /// The pets that are seen in that user's house.
    std::vector<Ptr<PetData>> GetPetDataByUserId(int userId) const;
    /// The player's pets and, on a visit, the host's.
    int GetAllVisibleCnt() const;
    static int PetKeyToPetId(std::string_view key);

private:
    OrderedMap<int, Ptr<PetData>> petDatas;
};

}  // namespace tamsel
