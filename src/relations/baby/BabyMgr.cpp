/*
 * Keeps the litters that wait for a choice and offers them one at a time, and follows pregnancies
 * by the minute up to the request for the birth. The reply with the litters fills `babyDict`
 * through Parse; Check then takes one out for OfferBaby, and a successful adoption calls Check
 * again for the next. A litter from a birth reply is offered directly, without entering
 * `babyDict`. Replies are bound to the manager, not to a window, so they are still taken in after
 * the window has closed.
 */
#include "relations/baby/BabyMgr.h"

#include <fmt/ranges.h>
#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "common/Value.h"
#include "lang/LocalLang.h"
#include "petai/scene/PetAICtrl.h"
#include "relations/InterConst.h"
#include "relations/InterProtocol.h"
#include "relations/baby/BabyConst.h"
#include "relations/baby/BabyProtocol.h"
#include "world/user/MoneyPayment.h"

#include "common/Guards.h"
#include "ui/NoticeUI.h"
#include "ui/TipMgr.h"
#include "world/pet/PetConst.h"
#include "world/pet/PetData.h"
#include "world/pet/PetDataMgr.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {

void BabyMgr::Parse(const JsonTable& reply) {
    const JsonTable litters = reply.Table(BabyConst::DATA).Table(BabyConst::DATA_JSON);
    for (const auto& [key, value] : litters.Entries()) {
        const Ptr<BabyData> litter = ParseBabyData(value.As<JsonTable>());
        if (!litter) continue;
        // The id is the key of the entry, which ParseBabyData does not see. An entry with id 0 is
        // left out.
        litter->babyId = CommonUtils::ParseInt(key);
        if (litter->babyId != 0) babyDict[litter->babyId] = litter;
    }
}

Ptr<BabyData> BabyMgr::ParseBabyData(const JsonTable& table) {
    // Without a table of newborns there is no litter, and both callers test for null.
    const JsonTable newborns = table.Table(PetConst::DATA);
    if (!newborns) return nullptr;
    auto litter = New<BabyData>();
    litter->userId = table.Int(BabyConst::USER_ID);
    litter->tUserId = table.Int(BabyConst::T_USER_ID);
    litter->baby = table.Int(BabyConst::BABY);
    litter->adoptUserId = table.Int(BabyConst::ADOPT_USER_ID);
    litter->adoptPetsId = table.Int(BabyConst::ADOPT_PETS_ID);
    litter->birthTime = table.Date(BabyConst::BIRTH_TIME);
    for (const auto& [key, value] : newborns.Entries()) {
        const Ptr<PetData> pet = PetDataMgr::i().ParsePetData(value.As<JsonTable>(), false);
        if (!pet) continue;
        // The dictionary and the list share the same PetData; a newborn that cannot be parsed
        // enters neither.
        litter->petsDict[pet->m_nPetId] = pet;
        litter->AddPetData(pet);
    }
    return litter;
}

void BabyMgr::AwaitBirth(BaseDto& dto, const Ptr<PetData>& mother) {
    // The call-back holds `mother` by shared pointer, so she outlives the wait for the reply.
    dto.netResponseCallback = Callback([this, mother](BaseDto& reply) { Born(reply, mother); });
}

void BabyMgr::Born(BaseDto& reply, const Ptr<PetData>& mother) {
    if (reply.IsSuccess()) {
        const Ptr<BabyData> litter = ParseBabyData(reply.Recd().Table(BabyConst::DATA));
        // The birth succeeded but brought no newborns, so the litters are fetched and offered by
        // way of Check.
        if (!litter) return AskLitters();
        return OfferBaby(litter);
    }
    // Unless the reply says how the dog stands, it is still due.
    if (mother->babyTime == PetConst::BABY_TIME_NONE && !reply.Recd().Has(PetConst::DATA)) mother->babyTime = 0;
    if (reply.IsFail())
        NoticeUI::INote(reply.retType == InterConst::RET_TYPE_NO_LOVE ? LocalLang::NO_LOVER_NO_BIRTH
                                                                      : LocalLang::BIRTH_FAIL);
    else if (reply.IsNative())
        NoticeUI::INote(LocalLang::BIRTH_FAIL);
}

void BabyMgr::MatedAll(BaseDto& reply) {
    allCnt = reply.Recd().Int("babycnt");
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    std::vector<std::string> conceived, missed;
    // Entries are keyed by pet id. Every name goes into the message, but only a dog of the
    // player's own is marked and carried.
    for (const auto& [key, value] : reply.Recd().Table(PetConst::DATA).Entries()) {
        const JsonTable pet = value.As<JsonTable>();
        conceived.push_back(LiteralText(pet.Base64Text(BabyConst::PETS_NAME)));
        if (pet.Int(BabyConst::USER_ID) != UserMgr::i().MyUserId() || !me) continue;
        if (const Ptr<PetData> mine = me->GetPetData(CommonUtils::ParseInt(key))) {
            // Set before Carry, which turns away a mother whose time is 0 or less.
            mine->babyTime = PetConst::BABY_TIME_VAL;
            Carry(mine);
        }
    }
    for (const JsonTable& pet : reply.Recd().List("faildogarr").Tables())
        missed.push_back(LiteralText(pet.Base64Text(BabyConst::PETS_NAME)));
    if (!conceived.empty())
        TipMgr::i().Alert(LocalLang::BABY_RESULT_TIP_SUCCESS(fmt::format("{}", fmt::join(conceived, ","))));
    if (!missed.empty()) TipMgr::i().Alert(LocalLang::BABY_RESULT_TIP_FAIL(fmt::format("{}", fmt::join(missed, ","))));
}

void BabyMgr::AskMatingPairs(ParamDtoDelegate shown) {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    // Below the level `allCnt` keeps its old number and `shown` is not run.
    if (!me || me->VipLevel() < NeedVip) return;
    const auto dto = GetDto<InterDto>();
    dto->netResponseCallback = Callback([this](BaseDto& reply) {
        if (reply.IsSuccess()) allCnt = reply.Recd().Int(InterConst::DATA);
    });
    dto->uiCallback = std::move(shown);
    GetLogic<InterLogic>().GetCanXXOOAllCnt(dto);
}

MateAllVerdict BabyMgr::CheckMateAll(int bonesAPair) const {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    if (!me || me->VipLevel() < NeedVip) return MateAllVerdict::NeedVip;
    if (allCnt < 1) return MateAllVerdict::NoPairs;
    // The price is for all pairs together: 5 pairs at 20 bones need 100, so 100 is enough and 99
    // is PoorBones. The test for no pairs comes first, since 0 pairs would cost nothing and pass.
    return me->moneyData->TotalBone() < bonesAPair * allCnt ? MateAllVerdict::PoorBones : MateAllVerdict::Go;
}

MateAllVerdict BabyMgr::MateAll(int rate, int bonesAPair, ParamDtoDelegate shown) {
    // Checked again here, so that the bones are taken for the same `allCnt` that was found
    // affordable.
    if (const MateAllVerdict verdict = CheckMateAll(bonesAPair); verdict != MateAllVerdict::Go) return verdict;
    const auto dto = GetDto<InterDto>();
    dto->addVal = rate;
    dto->Prepay(MoneyPayment::Bones(bonesAPair * allCnt));
    dto->netResponseCallback = Callback(&BabyMgr::MatedAll);
    dto->uiCallback = std::move(shown);
    GetLogic<InterLogic>().XXOOAll(dto);
    return MateAllVerdict::Go;
}

void BabyMgr::AskLitters() {
    GetLogic<BabyLogic>().GetBaby();
}

void BabyMgr::CarryOneMinute(PetData& mother) {
    // Stops at 0, which means due: 1 becomes 0, and 0 stays. A minute spent hungry, thirsty or
    // sick is not made up later.
    if (mother.babyTime > 0 && mother.m_eat.mValue() > 0 && mother.m_drink.mValue() > 0 && !mother.m_IsSick())
        --mother.babyTime;
}

void BabyMgr::Carry(const Ptr<PetData>& mother) {
    if (!mother || !mother->IsConceive() || mother->babyTime <= 0 || carried.contains(mother->m_nPetId)) return;
    constexpr float Minute = 60;
    const int petId = mother->m_nPetId;
    // The weak pointer lets a dog that has left the player go; CountMinute then finds her gone and
    // drops the clock.
    Carried& counted = carried[petId] = {mother, std::make_unique<EngineTimer>(Minute)};
    counted.clock->Elapsed.Add(this, [this, petId](float) { CountMinute(petId); });
    counted.clock->Start();
}

// `petId` comes by value because the erase at the end destroys the timer, and with it the listener
// that captured the id.
void BabyMgr::CountMinute(int petId) {
    const auto found = carried.find(petId);
    if (found == carried.end()) return;
    const Ptr<PetData> mother = found->second.mother.lock();
    if (mother) {
        CarryOneMinute(*mother);
        // Raised after the count and before the erase, so listeners also hear the minute that
        // brings her to 0.
        MinuteCarried(*mother);
    }
    // A timer may be destroyed by its own listener.
    if (!mother || !mother->IsConceive() || mother->babyTime <= 0) carried.erase(petId);
}

bool BabyMgr::MayGiveBirth(const PetData& mother) {
    if (mother.userId == UserMgr::i().MyUserId()) return true;
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    // HasPartner is tested before `partner` is read.
    return mother.HasPartner() && me && me->ContainsMyPet(mother.partner->m_nPetId);
}

bool BabyMgr::GiveBirth(const Ptr<PetData>& mother, ParamDtoDelegate shown) {
    // Due is exactly 0; the mark set below differs from it and so shuts out a second request until
    // Born puts 0 back.
    if (!mother || mother->babyTime != 0 || !MayGiveBirth(*mother)) return false;
    const auto dto = GetDto<InterDto>();
    dto->petId = mother->m_nPetId;
    AwaitBirth(*dto, mother);
    dto->uiCallback = std::move(shown);
    mother->babyTime = PetConst::BABY_TIME_NONE;  // so that a second tap sends nothing
    GetLogic<InterLogic>().BirthBaby(dto);
    return true;
}

void BabyMgr::Adopt(const BabyData& litter, const PetData& newborn, const std::string& name) {
    // Only ids and the name are copied into the request, so `litter` and `newborn` need not live
    // until the reply.
    const auto dto = GetDto<BabyDto>();
    dto->babyId = litter.babyId;
    dto->petId = newborn.m_nPetId;
    dto->petName = name;
    dto->netResponseCallback = Callback(&BabyMgr::Adopted);
    GetLogic<BabyLogic>().Adopt(dto);
}

void BabyMgr::Adopted(BaseDto& reply) {
    if (!reply.IsSuccess()) return;
    // BabyAction::DoSuccess has put the dog into the dto; null means that the reply brought none,
    // and then no further litter is offered.
    const Ptr<PetData> pet = reply.ParseDto<BabyDto>().adoptPetData;
    if (!pet) return;
    if (const Ptr<UserData> me = UserMgr::i().MyUserData()) me->AddPetData(pet);
    // The dog joins the player's data even when no scene is there to show it.
    if (const Ref<PetAICtrl> scene = PetAICtrl::i()) scene->GenPetAtSittingRoom(pet);
    Check();
}

void BabyMgr::Check() {
    if (babyDict.empty() || IsChoosing()) return;
    // Ends on the last litter unless one that the player chooses first stops the loop: of 3, 5 and
    // 9, walked in that order, it takes 5 if only 5 is such a litter, and 9 if none is.
    Ptr<BabyData> offered;
    for (const auto& [id, litter] : babyDict) {
        offered = litter;
        if (litter->IsMyFirst()) break;
    }
    // Removed before the offer, so that a Check made while OfferBaby runs cannot offer it twice;
    // `offered` keeps it alive.
    babyDict.erase(offered->babyId);
    if (!OfferBaby.IsConnected()) DebugTool::LogError("[BabyMgr.Check] nobody offers litter {}", offered->babyId);
    OfferBaby(offered);
}

}  // namespace tamsel
