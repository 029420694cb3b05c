/*
 * Builds the request fields of each travel command and spreads a successful reply over the
 * journey, the bag, the player's record and the dogs. The dto's cmd decides both which fields go
 * out and which parts of the reply are taken in, so a new command needs its branch in both
 * methods.
 */
#include "travel/TravelProtocol.h"

#include "travel/TravelMgr.h"
#include "world/items/BagConst.h"
#include "world/items/BagMgr.h"
#include "world/pet/PetConst.h"
#include "world/pet/PetData.h"
#include "world/pet/PetDataMgr.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {

Ptr<JSONObject> TravelDto::GetSendJSONObject() {
    const JsonTable::Entry user{TravelConst::USER_ID, UserMgr::i().strMyUserId()};
    const JsonTable::Entry map{TravelConst::MAP_ID, nMapId};
    const JsonTable::Entry pet{TravelConst::PETS_ID, nPetId};
    if (cmd == TravelConst::CMD_TRIGGER_EVENT)
        return Request({user,
                        {TravelConst::CHECK_INDEX, nIndex},
                        {TravelConst::TYPE, nType},
                        pet,
                        {TravelConst::REPEAT, bRepeat}});
    // An entry paid in bones leaves strBagItem empty and idx 0, since EnterCountry fills them only
    // for a ticket.
    if (cmd == TravelConst::CMD_ENTER_TRAVEL_SCENE)
        return Request({user,
                        map,
                        {TravelConst::ITEM_ID, strBagItem},
                        {TravelConst::IDX, idx},
                        {TravelConst::ENTER_TYPE, nEnterType},
                        pet});
    if (cmd == TravelConst::CMD_COMBINE)
        return Request({{TravelConst::ID, nId}, {TravelConst::BAG_ITEM_DATA, strBagItem}, map, pet});
    if (cmd == TravelConst::CMD_GET_SCORE || cmd == TravelConst::CMD_EXIT) return Request({map, pet});
    // Here IDX is the shop's row, while on an entry the same key carries the ticket's bag entry:
    // row 2 of shop 3 goes as SHOP_ID 3, IDX 2.
    if (cmd == TravelConst::CMD_BUY) return Request({{TravelConst::SHOP_ID, nId}, {TravelConst::IDX, nIndex}, pet});
    return Request();
}

// Gives 0 when there is no player record yet or the player has no dog.
int TravelLogic::SelectedPetId() {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    if (!me) return 0;
    Ptr<PetData> pet = me->CurSelPetData();
    if (!pet) pet = me->m_MainPetData();
    return pet ? pet->m_nPetId : 0;
}

void TravelLogic::SendWithPet(const Ptr<TravelDto>& dto, const char* cmd) {
    // Set before Send, because the request reads nPetId from the dto.
    dto->nPetId = SelectedPetId();
    Send(dto, cmd);
}

void TravelAction::DoSuccess(BaseDto& dto) {
    const auto bag = [&] {
        BagMgr::i().ParseDataAndAddItem(dto.Recd().Table(BagConst::DATA), UserMgr::i().strMyUserId());
    };
    const auto user = [&] {
        if (dto.resposeJSON) UserMgr::i().ParseUserData(*dto.resposeJSON);
    };
    const std::string& cmd = dto.cmd;
    if (cmd == TravelConst::CMD_ENTER_TRAVEL_SCENE || cmd == TravelConst::CMD_GET) TravelMgr::i().ParseData(dto);
    // The score's item comes in its "bag_data" too, or the bag would show it only after the next load.
    if (cmd == TravelConst::CMD_TRIGGER_EVENT || cmd == TravelConst::CMD_BUY || cmd == TravelConst::CMD_COMBINE ||
        cmd == TravelConst::CMD_GET_SCORE)
        bag();
    if (cmd == TravelConst::CMD_TRIGGER_EVENT || cmd == TravelConst::CMD_BUY ||
        cmd == TravelConst::CMD_RECOVERY_ENERGY || cmd == TravelConst::CMD_EXIT)
        user();
    if (cmd == TravelConst::CMD_EXIT) PetDataMgr::i().ParsePetsData(dto.Recd().Table(PetConst::DATA));
    // Comes after the player's record, so the landing's own power is the one that stands. A reply
    // without the key leaves the power as it is.
    if (cmd == TravelConst::CMD_TRIGGER_EVENT && dto.RecHasKey(TravelConst::POWER))
        if (const Ptr<UserData> me = UserMgr::i().MyUserData()) me->SetPower(dto.GetRecd<int>(TravelConst::POWER));
}

}  // namespace tamsel
