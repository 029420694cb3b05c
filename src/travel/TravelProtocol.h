// What the travel board sends and where its replies go: a landing (1), an entry (2), a combination (3), the score (4),
// a shop row (5), power (6), leaving (7), the introduction (8) and the journey as the server keeps it (9).
#pragma once

#include <cstdint>
#include <string>

#include "client/Protocol.h"
#include "travel/TravelConst.h"

namespace tamsel {

class TravelDto final : public BaseDto {
public:
    Ptr<JSONObject> GetSendJSONObject() override;

    int nId = 0;     ///< A recipe or a shop.
    int nIndex = 0;  ///< A check, or a shop's row.
    int nMapId = 0;
    int nPetId = 0;
    int nEnterType = 0;     ///< ENTER_BY_MONEY or ENTER_BY_TICKET
    int nType = 0;          ///< The event of the check.
    int bRepeat = 0;        ///< 1 when a trigger is sent again for want of a reply.
    std::uint64_t idx = 0;  ///< The ticket's entry of the bag.
    std::string strBagItem;
};

/// Each sender but those of commands 6, 8 and 9 names the player's dog.
class TravelLogic final : public ABaseLogic {
public:
    void SendTriggerEvent(const Ptr<TravelDto>& dto) { SendWithPet(dto, TravelConst::CMD_TRIGGER_EVENT); }
    void SendEnterScene(const Ptr<TravelDto>& dto) { SendWithPet(dto, TravelConst::CMD_ENTER_TRAVEL_SCENE); }
    void SendCombineItem(const Ptr<TravelDto>& dto) { SendWithPet(dto, TravelConst::CMD_COMBINE); }
    void SendGetScoreMsg(const Ptr<TravelDto>& dto) { SendWithPet(dto, TravelConst::CMD_GET_SCORE); }
    void SendBuyShopItem(const Ptr<TravelDto>& dto) { SendWithPet(dto, TravelConst::CMD_BUY); }
    void SendRecoveryEnergy(const Ptr<TravelDto>& dto) { SendWithPet(dto, TravelConst::CMD_RECOVERY_ENERGY); }
    void SendExitMsg(const Ptr<TravelDto>& dto) { SendWithPet(dto, TravelConst::CMD_EXIT); }
    void SendSkipIntroduce(const Ptr<TravelDto>& dto) { Send(dto, TravelConst::CMD_SKIP_INTRODUCE); }
    void SendGet(const Ptr<TravelDto>& dto) { Send(dto, TravelConst::CMD_GET); }

    /// The dog that the player has chosen, or the main one.
    static int SelectedPetId();

private:
    void SendWithPet(const Ptr<TravelDto>& dto, const char* cmd);
    void Send(const Ptr<TravelDto>& dto, const char* cmd) { SendHTTPRequest(dto, TravelConst::MSG_VAL, cmd); }
};

/// Takes in what a reply gives: the journey, the bag, the player's record, the landing's power and the dogs.
class TravelAction final : public AbstractBaseAction {
    void DoSuccess(BaseDto& dto) override;
};

}  // namespace tamsel
