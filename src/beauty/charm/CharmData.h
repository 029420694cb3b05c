// One row of the charm show's ranking: who, with which dog in which outfit, how many points and since when.
#pragma once

#include <string>
#include <vector>

#include "common/Engine.h"
#include "ui/TsUIWrapContent.h"
#include "world/pet/PetData.h"
#include "world/user/UserData.h"

namespace tamsel {

/// The base's `id` is the rank that the row shows; rows of equal points share it.
class CharmWrapItemData final : public TsWrapItemData {
public:
    /// "gmt_modified": when the best score was reached, as the server writes it.
    std::string updateTime;
    int points = 0;
    /// Only the user id, the nick name and the house plate.
    Ptr<UserData> userData = New<UserData>();
    /// The dog that reached the score: breed, id, body scale and skin.
    Ptr<PetData> petData = New<PetData>();
    /// The item ids of the outfit; empty when the record has none.
    std::vector<std::string> clothes;
};

}  // namespace tamsel
