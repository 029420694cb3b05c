// The requests of the "pets" module, and the handling of their replies.
#pragma once

#include <string>

#include "client/Protocol.h"
#include "world/pet/PetConst.h"

namespace tamsel {

struct CareReport;

class PetData;
class UserData;

/// Several ids in one text are joined by "_".
class PetDto final : public BaseDto {
public:
    PetDto() { msg = PetConst::MSG_VAL; }

    Ptr<JSONObject> GetSendJSONObject() override;

    int petId = 0;
    int tUserId = 0, tPetId = 0;  ///< The other player, and the pet in question.
    std::string strUserId, strParkPetsId, petIds;

    // A new pet, or a change to `petData`. What stays as it is stays empty.
    Ptr<PetData> petData;
    std::string petName;
    std::string sexChange;  ///< The new sex, "1" or "2".
    int type = 0, sex = 0;
    int GiftId = 0;

    // Care: the items used, what they serve and what is left of them; the pets, and their values now.
    std::string itemId, itemIdx, itemType, itemLastNum;
    std::string petList;
    int careType = 0;  ///< The needs that were served or, for ChangeCareType, the permission.
    int happiness = 0, clean = 0;
    int playCount = 0;  ///< A new record of ball plays, or 0.

    std::string sendCode, adoptCode;    ///< A transfer code: as a message gave it, and as the player typed it.
    std::string store, floor1, floor2;  ///< The pets that move there.
    int jobId = 0;

private:
    Ptr<JSONObject> CareRequest() const;
    Ptr<JSONObject> InfoRequest() const;
    Ptr<JSONObject> StoreRequest() const;
};

class PetLogic final : public ABaseLogic {
public:
    using Dto = const Ptr<PetDto>&;

    void ChoosePets(Dto dto) { Send(dto, PetConst::CMD_CHOOSE); }
    void SavePetInfo(Dto dto) { Send(dto, PetConst::CMD_CHANGE_PET_INFO); }
    void SaveStorage(Dto dto) { Send(dto, PetConst::CMD_STORE); }
    void GetPets(Dto dto) { Send(dto, PetConst::CMD_GET_All_PETS); }
    void GetPetsByUserId(Dto dto) { Send(dto, PetConst::CMD_GET_All_PETS_BY_USERID); }
    void ReceiveGiftPet(Dto dto) { Send(dto, PetConst::CMD_PET_GET_FROM_GIFT); }
    /// The pets leave the scene and the player's record once the server has agreed.
    void RecyclePet(Dto dto) { Send(dto, PetConst::CMD_RECYCLE_PET); }
    void RespitePet(Dto dto) { Send(dto, PetConst::CMD_RESPITE_PET); }
    void DonatePet(Dto dto) { Send(dto, PetConst::CMD_DONATION); }

    // Care.
    void CarePets(Dto dto) { Send(dto, PetConst::CMD_CARE); }
    void BathPets(Dto dto) { Send(dto, PetConst::CMD_PET_BATH); }
    void TouchPets(Dto dto) { Send(dto, PetConst::CMD_PET_TOUCH); }
    void OneKeyClean(Dto dto) { Send(dto, PetConst::CMD_PET_ONE_KEY_CLEAN); }
    void SendSickSleep(Dto dto) { Send(dto, PetConst::CMD_SICK_SLEEP); }
    /// Sends what the care of the pets came to, by the report's command: care, a bath or a touch.
    static void SendCareReport(const CareReport& report);
    /// Tells the server that the healing sleep is over.
    void Fresh(const PetData& petData);

    // Looking after another player's pet for a while.
    void AdoptUserPets(Dto dto) { Send(dto, PetConst::CMD_ADOPT_FRIEND_PET); }
    void AdoptBackMyPets(Dto dto) { Send(dto, PetConst::CMD_ADOPT_BACK_MY_PET); }
    void ChangeCareType(Dto dto) { Send(dto, PetConst::CMD_CHANGE_ADOPT_CARE_TYPE); }

    // Handing a pet over for good: asking with its code, and its owner's yes or no.
    void ReqAdopt(Dto dto) { Send(dto, PetConst::CMD_REQ_SEND); }
    void AgreeAdopt(Dto dto);
    void ReuseAdopt(Dto dto) { Send(dto, PetConst::CMD_REFUSE_SEND); }

    /// Files all pets of a reply with `userData`.
    static void ParsePetsData(const JSONObject& json, const Ptr<UserData>& userData);

private:
    void Send(Dto dto, std::string_view cmd) { SendHTTPRequest(dto, PetConst::MSG_VAL, cmd); }
    static void FreshAgreeAdopt(BaseDto& dto);
};

class PetAction final : public AbstractBaseAction {
public:
    void DoProcess(BaseDto& dto) override;

private:
    void DoSuccess(BaseDto& dto) override;
    void DoFail(BaseDto& dto) override;
    /// Training travels under this module's key but has an Action of its own.
    bool PreDealAction(BaseDto& dto);
};

}  // namespace tamsel
