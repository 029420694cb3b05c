// One litter: its one or two newborns, the two owners of the parents, who chooses first and what has been adopted.
#pragma once

#include <map>
#include <vector>

#include "common/DateTime.h"
#include "common/Engine.h"

namespace tamsel {

class JsonTable;
class PetData;

class BabyData {
public:
    /// The owner who chooses first is the player.
    bool IsMyFirst() const;
    /// The player may adopt from it now: once the other owner has, at once if the player chooses first, and else
    /// after the first chooser's three days.
    bool CanChoose() const;
    bool HasAdopt(const Ptr<PetData>& pet) const;
    /// The newborns, leaving out the one adopted already.
    std::vector<Ptr<PetData>> GetValidPetDatas() const;
    /// Replaces the newborn with the same id, or adds it.
    void AddPetData(const Ptr<PetData>& pet);

    int userId = 0, tUserId = 0;
    int babyId = 0;
    int adoptUserId = 0, adoptPetsId = 0;
    std::map<int, Ptr<PetData>> petsDict;
    std::vector<Ptr<PetData>> petDatas;
    DateTime birthTime;
    int baby = 0;
};

}  // namespace tamsel
