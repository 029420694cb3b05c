// The training requests of the "pets" module: registering and erasing a word, and counting an attempt.
#pragma once

#include "client/Protocol.h"
#include "world/items/ItemConstants.h"
#include "world/pet/PetConst.h"

namespace tamsel {

class PracticeItem;

class PracticeDto final : public BaseDto {
public:
    PracticeDto() { msg = PetConst::MSG_VAL; }

    Ptr<JSONObject> GetSendJSONObject() override;
    /// Takes a cookie's price from the player now, to be given back if the request does not go through. A cookie
    /// costs gold or bones; any other currency takes nothing.
    void PayAhead(CurrencyType currency, int price);

    int petId = 0;
    std::string soundKey;    ///< The word to register.
    std::string practiceId;  ///< The command.
    int addNum = 0;          ///< The points that an attempt adds.
    bool useCooky = false;   ///< A training cookie was bought and fed.
    Ref<PracticeItem> practiceItem;
    std::string itemId;  ///< The cookie.
    uint64_t idx = 0;
};

/// All but erasing need energy: without it the player is told, and nothing is sent.
class PracticeLogic final : public ABaseLogic {
public:
    using Dto = const Ptr<PracticeDto>&;

    void RecordSoundKey(Dto dto) { SendWithEnergy(dto, PetConst::CMD_PRACTICE_RECODE_SOUND_KEY); }
    void AddSoundNum(Dto dto) { SendWithEnergy(dto, PetConst::CMD_PRACTICE_SOUND); }
    void AddGestureNum(Dto dto) { SendWithEnergy(dto, PetConst::CMD_PRACTICE_GESTURE); }
    void EraserSound(Dto dto) { SendHTTPRequest(dto, PetConst::MSG_VAL, PetConst::CMD_PRACTICE_CLEAR); }

private:
    void SendWithEnergy(Dto dto, std::string_view cmd);
};

/// Also reached through the "pets" Action, which passes the training commands on.
class PracticeAction final : public AbstractBaseAction {
public:
    /// The refusal of a lesson for the player's lack of energy, which this Action tells.
    static constexpr int NotEnoughEnergy = BaseConst::Code(BaseConst::RET_TYPE_NO_POWER);

    static void ParsePracticeDataForTask(const JSONObject& json);

private:
    void DoSuccess(BaseDto& dto) override;
    void DoFail(BaseDto& dto) override;
};

}  // namespace tamsel
