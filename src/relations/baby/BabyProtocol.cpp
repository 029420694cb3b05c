/*
 * Builds the requests for litters and adoptions and takes in their replies, handing litters to
 * BabyMgr and leaving an adopted dog in the dto.
 */
#include "relations/baby/BabyProtocol.h"

#include "common/Coding.h"
#include "relations/baby/BabyMgr.h"
#include "world/pet/PetConst.h"
#include "world/pet/PetDataMgr.h"

namespace tamsel {

Ptr<JSONObject> BabyDto::GetSendJSONObject() {
    if (cmd != BabyConst::CMD_ADOPT) return Request();
    return Request({{BabyConst::PETS_ID, petId},
                    {BabyConst::BABY_ID, babyId},
                    {BabyConst::PETS_NAME, CommonUtils::Base64Encode(petName)}});
}

void BabyLogic::GetBaby() {
    const auto dto = GetDto<BabyDto>();
    dto->netResponseCallback = Callback([](BaseDto& reply) {
        // Relies on BabyAction having parsed the reply already, since Check offers only what Parse
        // has stored.
        if (reply.IsSuccess()) BabyMgr::i().Check();
    });
    SendHTTPRequest(dto, BabyConst::MSG_VAL, BabyConst::CMD_GET);
}

void BabyAction::DoSuccess(BaseDto& dto) {
    if (dto.cmd == BabyConst::CMD_GET) return BabyMgr::i().Parse(dto.Recd());
    if (dto.cmd != BabyConst::CMD_ADOPT) return;
    // Without a dog in the reply `adoptPetData` is left as it was, and BabyMgr::Adopted stops on
    // null.
    if (const JsonTable pet = dto.Recd().Table(PetConst::DATA))
        dto.ParseDto<BabyDto>().adoptPetData = PetDataMgr::i().ParsePetData(pet, true);
}

}  // namespace tamsel
