/*
 * Builds the training requests, holds back those that need energy, and spreads a successful answer
 * to the user, pet and bag stores. PracticeLogic sends a PracticeDto under a command, the DTO
 * shapes its JSON by that command, and PracticeAction takes the answer or the refusal.
 */
#include "pet/training/PracticeProtocol.h"

#include "common/CommonUtils.h"
#include "lang/LocalLang.h"
#include "pet/PetFacts.h"
#include "ui/NoticeUI.h"
#include "ui/TipMgr.h"
#include "world/Facts.h"
#include "world/items/BagMgr.h"
#include "world/pet/PetData.h"
#include "world/pet/PetDataMgr.h"
#include "world/user/MoneyPayment.h"
#include "world/user/UserMgr.h"

namespace tamsel {

using namespace PetConst;

namespace {

Ptr<JSONObject> WithCookie(const PracticeDto& dto, Ptr<JSONObject> json) {
    // The cookie flag of the request goes out either way; the item id is added only with a cookie.
    if (dto.useCooky) json->Add("item_id", dto.itemId);
    return json;
}

}  // namespace

Ptr<JSONObject> PracticeDto::GetSendJSONObject() {
    const std::string cookie = useCooky ? USE_COOKIE : NOT_USE_COOKIE;
    // Base64 turns whatever characters the word holds into plain ASCII.
    if (cmd == CMD_PRACTICE_RECODE_SOUND_KEY)
        return Request(
            {{"pets_id", petId}, {PRACTICE_ID, practiceId}, {SOUND_KEY, CommonUtils::Base64Encode(soundKey)}});
    if (cmd == CMD_PRACTICE_SOUND) {
        const auto json =
            WithCookie(*this, Request({{"pets_id", petId}, {PRACTICE_ID, practiceId}, {IF_USE_COOKIE, cookie}}));
        json->Add(SOUND_PERCENT, addNum);
        return json;
    }
    if (cmd == CMD_PRACTICE_GESTURE)
        return WithCookie(
            *this,
            Request(
                {{"pets_id", petId}, {PRACTICE_ID, practiceId}, {IF_USE_COOKIE, cookie}, {GESTURE_PERCENT, addNum}}));
    // Erasing ends up here: the pet and the command are enough for it.
    return Request({{"pets_id", petId}, {PRACTICE_ID, practiceId}});
}

void PracticeDto::PayAhead(CurrencyType currency, int price) {
    if (currency == CurrencyType::Gold || currency == CurrencyType::Bone) Prepay(MoneyPayment::Price(currency, price));
}

void PracticeLogic::SendWithEnergy(Dto dto, std::string_view cmd) {
    // This tests the energy known locally; a refusal in the answer is told by DoFail.
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    if (!me || me->Power() < 1) return TipMgr::i().Alert(LocalLang::ENERGY_SHORTAGE);
    SendHTTPRequest(dto, MSG_VAL, cmd);
}

void PracticeAction::DoSuccess(BaseDto& dto) {
    if (dto.cmd != CMD_PRACTICE_RECODE_SOUND_KEY && dto.cmd != CMD_PRACTICE_SOUND && dto.cmd != CMD_PRACTICE_GESTURE &&
        dto.cmd != CMD_PRACTICE_CLEAR)
        return;
    const JSONObject& json = *dto.resposeJSON;
    UserMgr::i().ParseUserData(json);
    // Pets are updated before ParsePracticeDataForTask, which reads the ranks back from PetDataMgr
    // and would otherwise report the old ones.
    PetDataMgr::i().ParsePetData(dto.resposeJSON);
    if (json.Recd().Has("bag_data")) BagMgr::i().UpdateItem(json.Recd().Table("bag_data"), UserMgr::i().strMyUserId());
    ParsePracticeDataForTask(json);
}

void PracticeAction::ParsePracticeDataForTask(const JSONObject& json) {
    const int petId = json.Recd().Table(DATA).Int("pets_id");
    const Ptr<PetData> pet = PetDataMgr::i().GetPetData(petId);
    // An unknown pet, or one that is not the player's, reports nothing.
    if (!pet || !pet->IsMy()) return;
    Facts::Tell(TrainingRanksRead{.oneStar = pet->IsFinishRankActionNum("1"),
                                  .twoStars = pet->IsFinishRankActionNum("2"),
                                  .threeStars = pet->IsFinishRankActionNum("3")});
}

void PracticeAction::DoFail(BaseDto& dto) {
    // Other refusals are left to the sender: PracticeItem::FreshUI names this same code as the
    // exception when it tells them.
    if (dto.retType != NotEnoughEnergy) return;
    Client().DispatchToMainThread([] { NoticeUI::INote(LocalLang::ENERGY_SHORTAGE); });
}

}  // namespace tamsel
