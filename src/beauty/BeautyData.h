// One contestant of the beauty contest, one row of its rank list, or one entry of a vote history.
#pragma once

#include <string>

#include "common/Engine.h"
#include "street/Street.h"
#include "ui/TsUIWrapContent.h"
#include "world/pet/PetData.h"

namespace tamsel {

class BeautyData final : public TsWrapItemData {
public:
    /// The owner's house card, with a record of its own.
    Ptr<HomeInfoData> m_data = New<HomeInfoData>();
    /// The dog entered; none in a vote history.
    Ptr<PetData> m_petdata;
    int m_nVote = 0;
    int m_nApplyNO = 0;
    /// The item ids of what the dog wore as it entered, joined by "_".
    std::string m_Clothes;
    /// The place in the rank list, from 1; 0 elsewhere.
    int rankId = 0;
    /// The server's "gmt_modified", as it came.
    std::string updateTime;
    /// A vote the player cast, rather than one the player's entry received.
    bool isVoteInfo = false;
};

}  // namespace tamsel
