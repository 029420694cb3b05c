// What the relations send and where their replies go: one request object for the twenty commands of "inter", the
// power an interaction takes ahead, and the alerts of the refusals.
#pragma once

#include <string>

#include "client/Protocol.h"
#include "common/Hook.h"
#include "relations/InterConst.h"
#include "relations/InterData.h"

namespace tamsel {

class InterDto final : public BaseDto {
public:
    Ptr<JSONObject> GetSendJSONObject() override;

    int petId = 0;
    /// The received gift that carries a request, for an agreement or a refusal: its id and its gift state.
    int giftId = 0, giftState = 0;
    Ptr<InterData> interData;
    /// A change of the value, or a baby rate.
    int addVal = 0;
    std::string sendWord;  ///< The words that go with a gift, as the player typed them.
    std::string itemId, itemIdx;
    int babyState = 0;
    int tPetId = 0;
    std::string specialParticleItemId, specialParticleItemIdx, specialSignItemId, specialSignItemIdx;
};

/// Power that an interaction took as it left; a refusal or no answer gives it back.
class PowerTaken final : public Prepaid {
public:
    explicit PowerTaken(int power) : power(power) {}
    /// Takes `cost` from the player's power, never below nothing, and answers for what it took.
    static Ptr<PowerTaken> Take(int cost);
    void GiveBack(const BaseDto& reply) override;

private:
    int power;
};

/// A request for puppies shows at once; a refusal puts back what the pair had, unless a reply changed it since.
class BabyStateAhead final : public Prepaid {
public:
    BabyStateAhead(Ptr<InterData> pair, int sent);
    void GiveBack(const BaseDto& reply) override;

private:
    Ptr<InterData> pair;
    int before, sent;
};

class InterLogic final : public ABaseLogic {
public:
    /// Answered from the cache while it is valid: the call-back then runs at once, as if a reply had come.
    void GetInterData(const Ptr<InterDto>& dto);
    /// A pair that the server does not know is only counted here until its value leaves the plain band; the first
    /// request then carries all that was gathered.
    void SendUpdInterData(const Ptr<InterDto>& dto);
    /// Ends a lovers' or an LA relation, or deletes any other.
    void DelInterData(const Ptr<InterDto>& dto);
    /// The gift that asks for the next stage.
    void SendGiftForAdvance(const Ptr<InterDto>& dto);
    /// Nothing is sent for a gift that carries no request.
    void SendAgree(const Ptr<InterDto>& dto);
    void SendRefuse(const Ptr<InterDto>& dto);
    void SenBabyReq(const Ptr<InterDto>& dto) { Send(dto, InterConst::CMD_REQ_BABY); }
    void SendAgreeBirth(const Ptr<InterDto>& dto) { Send(dto, InterConst::CMD_AGREE_BABY); }
    void SendRefuseBirth(const Ptr<InterDto>& dto) { Send(dto, InterConst::CMD_REFUSE_BABY); }
    void SendAddBayRate(const Ptr<InterDto>& dto) { Send(dto, InterConst::CMD_ADD_BABY_RATE); }
    /// The caller has set the command: 14 for a mating that succeeded, 17 for one that failed.
    void SendXXOOResult(const Ptr<InterDto>& dto) { SendHTTPRequest(dto, InterConst::MSG_VAL, dto->cmd); }
    void BirthBaby(const Ptr<InterDto>& dto) { Send(dto, InterConst::CMD_BABY); }
    void XXOOAll(const Ptr<InterDto>& dto) { Send(dto, InterConst::CMD_XXOO_ALL); }
    void GetCanXXOOAllCnt(const Ptr<InterDto>& dto) { Send(dto, InterConst::CMD_XXOO_ALL_CNT); }
    void SendReqBaby(const Ptr<InterDto>& dto) { Send(dto, InterConst::CMD_REQ_BABY_ALL); }

private:
    void Send(const Ptr<InterDto>& dto, const char* cmd) { SendHTTPRequest(dto, InterConst::MSG_VAL, cmd); }
};

class InterAction final : public AbstractBaseAction {
public:
    /// How many pairs may mate at once, as the reply of "inter" 19 counts them.
    static inline Event<int> MatingPairsCounted;

private:
    void DoSuccess(BaseDto& dto) override;
    void DoFail(BaseDto& dto) override;
    /// What every reply of the update family brings; tasks count only what succeeded.
    void DoUpd(BaseDto& dto, bool succeeded);
};

}  // namespace tamsel
