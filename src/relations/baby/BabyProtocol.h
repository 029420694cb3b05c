// What the "baby" module sends, and where its replies go: fetching the litters, and adopting one newborn.
#pragma once

#include <string>

#include "client/Protocol.h"
#include "relations/baby/BabyConst.h"

namespace tamsel {

class PetData;

class BabyDto final : public BaseDto {
public:
    /// The adoption names the newborn, its litter and its name, which travels in Base64.
    Ptr<JSONObject> GetSendJSONObject() override;

    int petId = 0;
    int babyId = 0;
    std::string petName;
    /// From the adoption's reply: the player's new dog.
    Ptr<PetData> adoptPetData;
};

class BabyLogic final : public ABaseLogic {
public:
    /// Fetches the litters and offers the first of them.
    void GetBaby();
    /// The caller has set the window's call-back.
    void Adopt(const Ptr<BabyDto>& dto) { SendHTTPRequest(dto, BabyConst::MSG_VAL, BabyConst::CMD_ADOPT); }
};

class BabyAction final : public AbstractBaseAction {
    void DoSuccess(BaseDto& dto) override;
};

}  // namespace tamsel
