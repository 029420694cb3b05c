/*
 * Makes care use up items and reports it: pets' scripts borrow DoBahaviour to raise care values,
 * while once a second the bowls in use and the bath item lose a helping. The maps hold what is
 * still unreported: diners by bowl, used bath items by pet, and sums of picked-up experience and
 * coins. Meals, strokes, play and baths leave through the SendReport hook, pick-ups through
 * UserLogic. A report goes out before its emptied items are deleted from the bag.
 */
#include "world/pet/PetCareMgr.h"

#include <algorithm>
#include <utility>

#include "lang/LocalLang.h"
#include "ui/NoticeUI.h"
#include "world/Facts.h"
#include "world/items/BagMgr.h"
#include "world/items/ItemMgr.h"
#include "world/pet/PetData.h"
#include "world/pet/PetDataMgr.h"
#include "world/pet/PetRecordFacts.h"
#include "world/user/MoneyPayment.h"
#include "world/user/UserMgr.h"
#include "world/user/UserProtocol.h"

namespace tamsel {
namespace {

/// Adds to a list that travels as one text.
void Append(std::string& list, const auto& value, char separator = '_') {
    if (!list.empty()) list += separator;
    list += CommonUtils::TextOf(value);
}

/// Takes one second's use off an item, and tells whether that was the last of it.
bool UseUp(BagItem& item) {
    // The floor keeps the last helping from going negative: 3 left with a use of 5 gives 0 and
    // true.
    item.SetNum(std::max(item.Num() - item.Std()->addAttributeValue, 0));
    return item.Num() == 0;
}

void DeleteIfEmpty(const Ptr<BagItem>& item) {
    if (item && item->Num() < 1) BagMgr::i().DeleteItem(item);
}

CareReport TouchReport(const PetData& pet) {
    return {.cmd = PetConst::CMD_PET_TOUCH,
            .petList = std::to_string(pet.m_nPetId),
            .careType = PetConst::CARE_TYPE_EMOTION,
            .happiness = pet.m_emotion.mValue()};
}

// A diner whose script reference has gone empty does not count, so a pet that vanished without
// EndAction cannot keep a bowl in use.
bool IsAnyoneEating(const auto& diners) {
    return std::ranges::any_of(diners, [](const auto& entry) { return entry.second.eating && entry.second.script; });
}

}  // namespace

Routine PetCareMgr::UpdateEverySec() {
    while (true) {
        co_await Seconds(1);
        for (const std::string& itemKey : petDic.Keys()) EmptyBowl(itemKey);
        UseUpBathItem();
        SendDueBatches();
    }
}

void PetCareMgr::DoBahaviour(PetData& pet, AttributeType care, int addedVal) {
    using enum AttributeType;
    // Care that is not listed changes nothing. A combined one is not split: Hanger_Thirsty with 5
    // adds 5 to food and 5 to drink.
    constexpr std::array Known = {
        Hanger, Thirsty, Hanger_Thirsty, Cleanliness, Hanger_Cleanliness, Mood, Hanger_Thirsty_Cleanliness_Mood};
    if (std::ranges::find(Known, care) == Known.end()) return;
    if (Serves(care, Hanger)) pet.m_eat.AddValue(addedVal);
    if (Serves(care, Thirsty)) pet.m_drink.AddValue(addedVal);
    if (Serves(care, Cleanliness)) pet.m_clean.AddValue(addedVal);
    if (Serves(care, Mood)) pet.m_emotion.AddValue(addedVal);
}

// Eating and drinking

void PetCareMgr::StartAction(CaredPet& pet, const Ptr<BagItem>& item) {
    pet.carePet = DoBahaviour;
    if (item) petDic[item->key][pet.mPetData->m_nPetId] = {.script = pet};
}

void PetCareMgr::EndAction(CaredPet& pet) {
    pet.carePet = nullptr;
    // The caller names no bowl, so all of them are searched. The pet is marked and not removed,
    // because the report must still list it: with pets 7 and 9 at a bowl, 7 leaving sends nothing,
    // and 9 leaving sends "7_9".
    for (const std::string& itemKey : petDic.Keys()) {
        Diners& diners = petDic[itemKey];
        Diner* diner = diners.Find(pet.mPetData->m_nPetId);
        if (!diner) continue;
        diner->eating = false;
        if (!IsAnyoneEating(diners)) SendPetCareMsg(itemKey);
    }
}

/// A bowl loses one helping a second, however many pets eat from it.
void PetCareMgr::EmptyBowl(const std::string& itemKey) {
    const Diners* diners = petDic.Find(itemKey);
    if (!diners) return;
    const Ptr<BagItem> item = BagMgr::i().GetItemByKey(itemKey);
    if (!item || !IsAnyoneEating(*diners)) return SendPetCareMsg(itemKey);

    const bool usedUp = UseUp(*item);
    // If the hook ends the diners' meals, EndAction has already reported the bowl, and the call at
    // the end finds no entry and returns. `item` is held throughout, so the notice can still read
    // its name.
    BowlEaten(*item, usedUp);
    if (!usedUp) return;
    NoticeUI::INote(LocalLang::ITEM_HAS_USED_UP(item->Std()->Name()));
    SendPetCareMsg(itemKey);
}

void PetCareMgr::SendPetCareMsg(const std::string& itemKey) {
    if (!petDic.contains(itemKey)) return;
    // Copied and erased before anything is sent, so a call that comes back here for the same bowl
    // does not report it twice.
    const Diners diners = petDic.Get(itemKey);
    petDic.erase(itemKey);

    CareReport report{.cmd = PetConst::CMD_CARE};
    for (const auto& [petId, diner] : diners) {
        Append(report.petList, petId);
        // A pet that has already left may be in another action by now, and must keep the call lent
        // for that one.
        if (diner.eating && diner.script) diner.script->carePet = nullptr;
    }
    const size_t cut = itemKey.find('_');
    report.itemId = itemKey.substr(0, cut);
    report.itemIdx = itemKey.substr(cut + 1);
    const Ptr<BagItem> item = BagMgr::i().GetItemByKey(itemKey);
    Append(report.itemType, ItemMgr::i().GetStdItem(report.itemId)->attributeType);
    Append(report.itemLastNum, item ? item->Num() : 0);
    SendReport(report);
    DeleteIfEmpty(item);
}

// Stroking and play

void PetCareMgr::StartTouchAction(CaredPet& pet) {
    pet.carePet = DoBahaviour;
}

void PetCareMgr::EndTouchAction(CaredPet& pet) {
    if (std::exchange(pet.carePet, nullptr) && pet.isCanSendTouchMsg) SendPetTouchMsg(*pet.mPetData);
}

void PetCareMgr::SendPetTouchMsg(const PetData& petData) {
    SendReport(TouchReport(petData));
}

void PetCareMgr::SendPetPlayMsg(const PetData& pet, const Ptr<BagItem>& item, int count) {
    CareReport report = TouchReport(pet);
    report.itemId = item->sId;
    report.itemIdx = std::to_string(item->idx);
    report.itemLastNum = std::to_string(item->Num());
    // With a record of 12, a count of 15 stores and sends 15, while 12 or less leaves playCount at
    // 0.
    if (int& best = UserMgr::i().MyUserData()->maxBallPlayCount; count > best) report.playCount = best = count;
    SendReport(report);
    DeleteIfEmpty(item);
}

// Bathing

void PetCareMgr::StartBathAction(CaredPet& pet, const Ptr<BagItem>& item) {
    pet.carePet = DoBahaviour;
    // One bath item is in use at a time, whichever pet it is for. Water sets it to null, which
    // stops the using up.
    currentBathItem = item;
    if (!item) return;
    std::vector<std::string>& used = bathItemDic[pet.mPetData->m_nPetId];
    if (std::ranges::find(used, item->key) == used.end()) used.push_back(item->key);
}

void PetCareMgr::EndBathAction(CaredPet& pet, bool isSendMsg) {
    currentBathItem = nullptr;
    pet.carePet = nullptr;
    // The list stays when no report is wanted, so a bath that changes items gathers them all until
    // the end that reports.
    if (!isSendMsg) return;
    SendPetBatheMsg(*pet.mPetData, bathItemDic.Get(pet.mPetData->m_nPetId));
    bathItemDic.erase(pet.mPetData->m_nPetId);
}

void PetCareMgr::UseUpBathItem() {
    if (!currentBathItem || !UseUp(*currentBathItem)) return;
    // Cleared before the hook runs, so an item that the hook puts to use is not wiped afterwards.
    // The empty one stays in the bag for now, because the bath's report looks it up by key.
    const Ptr<BagItem> empty = std::exchange(currentBathItem, nullptr);
    BathItemUsedUp(empty);
}

/// What a bath has used so far is reported as though it ended now, and no more is taken after that.
void PetCareMgr::SendBathsUnderWay() {
    currentBathItem = nullptr;
    for (const int petId : bathItemDic.Keys())
        if (const Ptr<PetData> pet = PetDataMgr::i().GetPetData(petId)) SendPetBatheMsg(*pet, bathItemDic.Get(petId));
    bathItemDic.clear();
}

void PetCareMgr::SendPetBatheMsg(const PetData& petData, const std::vector<std::string>& itemKeyList) {
    BagItems used;
    for (const std::string& itemKey : itemKeyList)
        if (const Ptr<BagItem> item = BagMgr::i().GetItemByKey(itemKey)) used.push_back(item);
    if (used.empty()) return;

    CareReport report{
        .cmd = PetConst::CMD_PET_BATH, .petList = std::to_string(petData.m_nPetId), .clean = petData.m_clean.mValue()};
    for (const Ptr<BagItem>& item : used) {
        Append(report.itemId, item->sId);
        Append(report.itemIdx, item->idx);
        Append(report.itemType, item->Std()->attributeType);
        Append(report.itemLastNum, item->Num());
    }
    SendReport(report);
    std::ranges::for_each(used, DeleteIfEmpty);
}

// Pick-ups

void PetCareMgr::AddPickedExp(int petId, int expValue) {
    petExpDic[petId] += expValue;
    CountExp(expValue);
}

void PetCareMgr::AddUserExp(int userId, int expValue) {
    userExpDic[userId] += expValue;
    CountExp(expValue);
}

void PetCareMgr::CountExp(int expValue) {
    expTimer = Time::Now();
    expCount += expValue;
    // Pets' and users' experience count together: from zero, 60 for a pet and 45 for the player
    // make 105 and send both. The callers add to their sums first, so the batch includes the
    // pick-up that filled it.
    if (expCount < Max_Picked_Exp) return;
    expCount = 0;
    SendExpMsg();
}

void PetCareMgr::AddPickedCoin(CoinSource source, int coinValue) {
    // Coins and experience share this timer, so picking up either holds back the timed sending of
    // both.
    expTimer = Time::Now();
    userCoinDic[source] += coinValue;
    coinCount += coinValue;
    // The purse shows the coin at once, as a gift on its way to the server: the report that carries it settles it.
    pickedCoins.push_back(New<MoneyPayment>(MoneyShare{.gold = -coinValue}));
    if (coinCount < Max_Picked_Coin) return;
    coinCount = 0;
    SendCoinMsg();
}

void PetCareMgr::SendAllNow() {
    for (const std::string& itemKey : petDic.Keys()) SendPetCareMsg(itemKey);
    SendBathsUnderWay();
    if (!petExpDic.empty() || !userExpDic.empty()) SendExpMsg();
    if (!userCoinDic.empty()) SendCoinMsg();
}

void PetCareMgr::SendDueBatches() {
    if (Time::Now() - expTimer < Interval_Send_Msg) return;
    if (!petExpDic.empty() || !userExpDic.empty()) SendExpMsg();
    if (!userCoinDic.empty()) SendCoinMsg();
}

void PetCareMgr::SendExpMsg() {
    const auto dto = GetDto<UserDto>();
    dto->userId = UserMgr::i().MyUserId();
    dto->userExp = userExpDic.Get(dto->userId);
    for (const auto& [petId, exp] : petExpDic) {
        Append(dto->petsId, petId);
        Append(dto->petsExp, exp);
    }
    GetLogic<UserLogic>().SendExpMsg(dto);
    petExpDic.clear();
    userExpDic.clear();
}

void PetCareMgr::SendCoinMsg() {
    const auto dto = GetDto<UserDto>();
    dto->userId = UserMgr::i().MyUserId();
    // A comma parts the sources, as "_" already joins source and sum: 15 from TouchPet and 40 from
    // Beauty give "0_15,2_40".
    for (const auto& [source, sum] : userCoinDic)
        Append(dto->userCoin, fmt::format("{}_{}", static_cast<int>(source), sum), ',');
    for (Ptr<MoneyPayment>& coin : std::exchange(pickedCoins, {})) dto->Prepay(std::move(coin));
    GetLogic<UserLogic>().SendCoinMsg(dto);
    userCoinDic.clear();
}

void PetCareMgr::SendUserCareMsg(int num) {
    const auto dto = GetDto<UserDto>();
    dto->userId = UserMgr::i().MyUserId();
    dto->userCare = num;
    GetLogic<UserLogic>().SendUserCareMsg(dto);
}

// Replies

void PetCareMgr::ParseCareData(const JSONObject& json) {
    const JsonTable& reply = json.Recd();
    for (const Ptr<PetData>& pet : PetDataMgr::i().ParsePetsData(reply.Table(PetConst::DATA))) {
        // Healed means that preHealth was below the maximum and the pet is not sick now. Other
        // players' pets tell no fact.
        if (!pet->IsMy() || pet->preHealth >= PetConst::MAX_HEALTH || pet->m_IsSick()) continue;
        Facts::Tell(DogHealed{});
    }
    if (const Ptr<UserData> me = UserMgr::i().MyUserData()) {
        me->petsExpPool = reply.Int("pets_exp_pool", me->petsExpPool);
        me->userExpPool = reply.Int("user_exp_pool", me->userExpPool);
    }
}

void PetCareMgr::ParseBatheData(const JSONObject& json) {
    PetDataMgr::i().ParsePetData(json.Recd().Table(PetConst::DATA), true);
    UserMgr::i().ParseUserData(json);
}

}  // namespace tamsel
