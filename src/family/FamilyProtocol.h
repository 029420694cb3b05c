// What the family sends and where its replies go: one request object for all thirty-two commands, the lists served
// from the cache, and the alerts of the refusals.
#pragma once

#include <functional>
#include <string>

#include "client/Protocol.h"
#include "family/FamilyConst.h"
#include "family/FamilyData.h"

namespace tamsel {

class FamilyDto final : public BaseDto {
public:
    Ptr<JSONObject> GetSendJSONObject() override;

    int familyId = 0;  ///< The family the command is about; 0 for the player's own where the server knows it.
    std::string word;  ///< What the player typed: a request, a notice, a message, a declaration, a name.
    int donateMoney = 0;
    TsUIWrapContent::List wrapDatas;  ///< Rows handed back: a search's family, a cached list.
    std::string familyName, familyDeclaration;
    int familyLv = 0, familyStorageLv = 0;
    std::string changePetIds;
    int count = 0;
    int toPosition = 0;
    bool endFresh = false;
    std::string itemId;
};

/// What a request changed of the family's records before its reply: given back unless the server agreed.
class FamilyTaken final : public Prepaid {
public:
    explicit FamilyTaken(std::function<void()> undo) : undo(std::move(undo)) {}
    void GiveBack(const BaseDto&) override {
        if (undo) std::exchange(undo, nullptr)();
    }

private:
    std::function<void()> undo;
};

class FamilyLogic final : public ABaseLogic {
public:
    void GetFamilyList(const Ptr<FamilyDto>& dto) { Send(dto, FamilyConst::CMD_GET); }
    void Search(const Ptr<FamilyDto>& dto) { Send(dto, FamilyConst::CMD_SEARCH); }
    void CreateFamily(const Ptr<FamilyDto>& dto) { Send(dto, FamilyConst::CMD_CREATE); }
    void RequestJoin(const Ptr<FamilyDto>& dto) { Send(dto, FamilyConst::CMD_JOIN); }
    void GetFamilyInfo(const Ptr<FamilyDto>& dto) { Send(dto, FamilyConst::CMD_GET_FAMILY_INFO); }
    void DonateMoney(const Ptr<FamilyDto>& dto) { Send(dto, FamilyConst::CMD_DONATE); }
    void PublicDeclaration(const Ptr<FamilyDto>& dto) { Send(dto, FamilyConst::CMD_PUBLIC_DECLARATION); }
    void GetFamilyNotice(const Ptr<FamilyDto>& dto) { Cached(dto, FamilyConst::CMD_GET_NOTICE); }
    void PublicNotice(const Ptr<FamilyDto>& dto) { Send(dto, FamilyConst::CMD_PUBLIC_NOTICE); }
    void PublicMsg(const Ptr<FamilyDto>& dto) { Send(dto, FamilyConst::CMD_PUBLIC_MSG); }
    void GetMsgBorad(const Ptr<FamilyDto>& dto) { Cached(dto, FamilyConst::CMD_GET_MSG_BORAD); }
    void GetDynamic(const Ptr<FamilyDto>& dto) { Cached(dto, FamilyConst::CMD_GET_DYNAMIC); }
    /// The members.
    void GetMsgMem(const Ptr<FamilyDto>& dto) { Cached(dto, FamilyConst::CMD_GET_MEM); }
    void FireMem(const Ptr<FamilyDto>& dto) { Send(dto, FamilyConst::CMD_FIRE_MEM); }
    void RaisePosition(const Ptr<FamilyDto>& dto) { Send(dto, FamilyConst::CMD_RAISE_POSITION); }
    void DemotionPosition(const Ptr<FamilyDto>& dto) { Send(dto, FamilyConst::CMD_DEMOTION_POSITION); }
    void GetMemRequest(const Ptr<FamilyDto>& dto) { Cached(dto, FamilyConst::CMD_GET_REQUEST); }
    void DismissFamily(const Ptr<FamilyDto>& dto) { Send(dto, FamilyConst::CMD_DISMISSS_FAMILY); }
    void ExitFamily(const Ptr<FamilyDto>& dto) { Send(dto, FamilyConst::CMD_EXIT_FAMILY); }
    void AgreeRequest(const Ptr<FamilyDto>& dto) { Send(dto, FamilyConst::CMD_AGREEE_REQUEST); }
    void IgnoreRequest(const Ptr<FamilyDto>& dto) { Send(dto, FamilyConst::CMD_IGNORE_REQUEST); }
    void UpgrateFamily(const Ptr<FamilyDto>& dto) { Send(dto, FamilyConst::CMD_UPGRATE_FAMILY); }
    void ModifyFamilyName(const Ptr<FamilyDto>& dto) { Send(dto, FamilyConst::CMD_MODIFY_FAMILY_NAME); }
    void TransferFamily(const Ptr<FamilyDto>& dto) { Send(dto, FamilyConst::CMD_TRANSFER_FAMILY); }
    void ModifyFamilyPositionName(const Ptr<FamilyDto>& dto) {
        Send(dto, FamilyConst::CMD_MODIFY_FAMILY_POSITION_NAME);
    }
    void UpgrateFamilyStorage(const Ptr<FamilyDto>& dto) { Send(dto, FamilyConst::CMD_UPGRATE_FAMILY_STORAGE); }
    void SetUseStorageLimit(const Ptr<FamilyDto>& dto) { Send(dto, FamilyConst::CMD_SET_USE_STORAGE_LIMIT); }
    void OpenStorage(const Ptr<FamilyDto>& dto) { Send(dto, FamilyConst::CMD_OPEN_STORAGE); }
    void SaveStoragePets(const Ptr<FamilyDto>& dto) { Send(dto, FamilyConst::CMD_SAVE_STORAGE_PETS); }
    void WaterTree(const Ptr<FamilyDto>& dto) { Send(dto, FamilyConst::CMD_WATER); }
    void HarvestTree(const Ptr<FamilyDto>& dto) { Send(dto, FamilyConst::CMD_HARVEST); }
    void BuyItem(const Ptr<FamilyDto>& dto) { Send(dto, FamilyConst::CMD_BUY); }

private:
    void Send(const Ptr<FamilyDto>& dto, const char* cmd) { SendHTTPRequest(dto, FamilyConst::MSG_VAL, cmd); }
    void Cached(const Ptr<FamilyDto>& dto, const char* cmd);
};

class FamilyAction final : public AbstractBaseAction {
public:
    /// Adds what a purchase in the family shop brought to the bag.
    static void ParseFamilyBuy(BaseDto& dto);

private:
    void DoSuccess(BaseDto& dto) override;
    void DoFail(BaseDto& dto) override;
};

}  // namespace tamsel
