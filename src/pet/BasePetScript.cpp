/*
 * Drives the care of one pet by two clocks. UpdateProp runs at a fixed interval, lowers the values
 * and then looks for needs, healing and droppings. A meal or a stroking starts the routine DoCare,
 * which once a second applies `carePet`, checks whether the pet has had enough and drops rewards,
 * until it returns or `carePet` is empty. There is one `careLoop` for whatever care is going on,
 * and the counters and remembered values belong to it. The End methods report to PetCareMgr and
 * pass through EndDo, which may start the healing sleep.
 */
#include "pet/BasePetScript.h"

#include "common/audio/AudioFactory.h"
#include "game/GlobalParameters.h"
#include "game/Hud.h"
#include "lang/LocalLang.h"
#include "pet/PetFacts.h"
#include "pet/PetProtocol.h"
#include "pet/care/PetCareUI.h"
#include "pet/care/ThinkUI.h"
#include "pet/look/PetFootPrint.h"
#include "pet/ui/SickUI.h"
#include "petai/NAIConst.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"
#include "ui/NoticeUI.h"
#include "world/Facts.h"
#include "world/items/BagItem.h"
#include "world/pet/PetCareMgr.h"
#include "world/pet/PetData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

// CheckDroppings draws from this list and EndPee recognises the behaviour by it, so a new variant
// has to be added here to be ended properly.
constexpr std::array Pees = {NAIBehaviorConst::BEHAVIOR_ZL_PEE_L, NAIBehaviorConst::BEHAVIOR_ZL_PEE_R};
constexpr int HealingMinutes = 60;
constexpr float BubbleSeconds = 5;
constexpr double DroppingsPause = 60;
constexpr int DroppingsPercent = 20;
/// For this many seconds a pet enjoys being stroked whatever else it lacks.
constexpr int GraceTicks = 4;
constexpr int RewardTicks = 3;

bool Chance(int percent) {
    return Random::Range(0, 100) < percent;
}

bool IsRobotFeeding() {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    return me && (me->careRobotType == CareRobotType::Auto_Feed || me->careRobotType == CareRobotType::Auto_Feed_Pick);
}

/// Pets are house-trained, but only in their own house.
bool MayDoItsBusiness() {
    // The yard is open to it whoever owns the place; a home location only if the room is not the
    // player's; anywhere else it is refused.
    const Location location = GlobalParameters::CurLocation();
    return location == Location::Yard || (IsHome(location) && !UserMgr::i().IsMyRoom());
}

ThinkType PickNeed(const PetData& pet) {
    // Sickness hides every other need.
    if (pet.m_IsSick()) return ThinkType::Sick;
    std::vector<ThinkType> needs;
    if (pet.m_eat.GetStage() <= 1) needs.push_back(ThinkType::Food);
    if (pet.m_drink.GetStage() <= 1) needs.push_back(ThinkType::Water);
    if (pet.m_clean.GetStage() <= 1) needs.push_back(ThinkType::Bath);
    if (pet.m_emotion.GetStage() <= 1) needs.push_back(ThinkType::Joy);
    // A stage of 0 gets no preference over 1: with food at 1 and water at 0 either may be picked.
    return needs.empty() ? ThinkType::None : Random::Pick(needs);
}

bool IsMeal(AttributeType care) {
    using enum AttributeType;
    return care == Hanger || care == Thirsty || care == Hanger_Thirsty || care == Hanger_Cleanliness ||
           care == Hanger_Thirsty_Cleanliness_Mood;
}

bool HasHadEnough(const PetData& pet, AttributeType care) {
    const auto met = [care](AttributeType need, const BaseCareState& state) {
        // A need that this care does not serve counts as met. Care for food and water together
        // goes on while the food is full but the water is not.
        return !Serves(care, need) || state.IsFull();
    };
    return met(AttributeType::Hanger, pet.m_eat) && met(AttributeType::Thirsty, pet.m_drink) &&
           met(AttributeType::Cleanliness, pet.m_clean) && met(AttributeType::Mood, pet.m_emotion);
}

void AnnounceFull(const std::string& notice) {
    AudioFactory::i()->PlaySound(AudioConst::STATE_FULL);
    NoticeUI::INote(notice);
}

}  // namespace

Ptr<PetData> BasePetScript::RecordOf(const Node& model) {
    const Ref<BasePetScript> script = model.GetComponent<BasePetScript>();
    return script ? script->mPetData : nullptr;
}

void BasePetScript::Awake() {
    m_ai = GetNode().GetComponent<NNPetAI>();
    // Counts as a first try, so that a freshly made pet waits out the pause before its first
    // droppings.
    preChkShitTime = Time::Real();
}

void BasePetScript::Start() {
    // The first call comes after a full interval, not at once.
    InvokeRepeating(interval, interval, &BasePetScript::UpdateProp);
    // The record must be set before Start runs; PetFactory does so in the same call that makes the
    // model.
    if (mPetData) FootPrintTrail::AddTo(GetNode(), mPetData->footPrintColor);
}

// Every two minutes

void BasePetScript::UpdateProp() {
    // The methods below rely on this test, as some use the record without asking again. While the
    // model is inactive nothing falls.
    if (!mPetData || !GetNode().IsActive()) return;
    AutoReduceProp();
    CheckAndShowState();
    CheckHealed();
    CheckDroppings();
}

void BasePetScript::AutoReduceProp() {
    // A feeding robot stops the fall of cleanliness too, not just of food and water.
    if (IsRobotFeeding()) return;
    mPetData->m_eat.AddValue(-1);
    mPetData->m_drink.AddValue(-1);
    mPetData->m_clean.AddValue(-1);
}

void BasePetScript::CheckAndShowState() {
    if (!mPetData || !GlobalParameters::IsHomeLocation()) return;
    // The pets take turns, so that one bubble at a time shows.
    const Ref<PetAICtrl> scene = PetAICtrl::i();
    const int count = scene ? static_cast<int>(scene->mPetList().size()) : 0;
    // Testing the count first avoids a division by zero. With three pets and showIdx 7 the turn is
    // 7 % 3 = 1, so the pet with idx 1 may show its need.
    if (count == 0 || !m_ai || m_ai->idx() != showIdx % count) return;
    if (const ThinkType need = PickNeed(*mPetData); need != ThinkType::None) ThinkUI::Open(need, m_ai, BubbleSeconds);
}

void BasePetScript::CheckHealed() {
    if (!mPetData->m_IsSick() || mPetData->sickSleepMinute() < HealingMinutes) return;
    mPetData->SetSick(false);
    GetLogic<PetLogic>().Fresh(*mPetData);
}

void BasePetScript::CheckDroppings() {
    if (mPetData->IsShitToday() || !MayDoItsBusiness() || Time::Real() - preChkShitTime <= DroppingsPause) return;
    // Set before the draws, so that an unlucky try also has to wait for the next pause to pass.
    preChkShitTime = Time::Real();
    const Ref<PetAICtrl> scene = PetAICtrl::i();
    const bool isInBath = scene && scene->mIsInBath;
    // The second draw happens when this branch is not taken. Outside a bath that gives 20 % for
    // the first behaviour, 20 % of the other 80, or 16 %, for the second, and 64 % for nothing.
    if (Chance(DroppingsPercent) && !isInBath) {
        NAIUtils::SetState(m_ai, NAIStateConst::STATE_HUMER, NAIBehaviorConst::BEHAVIOR_ZL_LADABIAN);
    } else if (Chance(DroppingsPercent)) {
        NAIUtils::SetState(m_ai, NAIStateConst::STATE_HUMER, Random::Pick(Pees), [this](auto&) { EndPee(); });
    }
}

void BasePetScript::EndPee() {
    // Something else may have taken over by the time this is called; then the pet is left to it.
    if (std::ranges::count(Pees, m_ai->BehaviorName()))
        NAIUtils::SetState(m_ai, NAIStateConst::STATE_AI, NAIBehaviorConst::BEHAVIOR_GOTO_SCREEN);
}

// Meals and stroking

void BasePetScript::StartMeal(const Ptr<BagItem>& item, bool isWater) {
    if (!mPetData || !item) return;
    // A dog that goes from one bowl straight to another has had the first meal too.
    CountMeal();
    // Must come after CountMeal, which reports the earlier meal by the old value.
    isDrinking = isWater;
    inMeal = true;
    PetCareMgr::i().StartAction(*this, item);
    // The rewards are measured from these values, so they are taken before the first second of
    // care.
    RememberValues();
    StartLoop(DoCare(item->Std()->attributeType, item->Std()->addAttributeValue));
}

void BasePetScript::StartTouch() {
    if (!mPetData) return;
    PetCareMgr::i().StartTouchAction(*this);
    isCanSendTouchMsg = false;
    // yieldCount is reset here and not by a meal, so the grace seconds belong to stroking.
    addedTouchValue = yieldCount = 0;
    StartLoop(DoCare(AttributeType::Mood, PetConst::EMOTION_ADD_SPEED));
}

/// An earlier loop may still be in its last wait, and would go on beside the new one.
void BasePetScript::StartLoop(Routine loop) {
    careLoop.Stop();
    // Rewards and the item display are timed by this, and so start afresh with each action.
    m_timer = 0;
    careLoop = StartRoutine(std::move(loop));
}

Routine BasePetScript::DoCare(AttributeType behaviour, int addedVal) {
    const Ptr<PetData> pet = mPetData;
    const bool isStroking = behaviour == AttributeType::Mood;
    while (carePet) {
        // Read before the wait, so that the gain covers the whole second.
        const int moodBefore = pet->m_emotion.mValue();
        co_await Seconds(1);
        ++yieldCount;
        // The care may have been ended during the wait, hence the second test.
        if (carePet) carePet(*pet, behaviour, addedVal);
        if (isStroking && !isCanSendTouchMsg) {
            addedTouchValue += pet->m_emotion.mValue() - moodBefore;
            // Once the mood has risen by one full portion in total, stroking may drop coins; the
            // flag then stays until the stroking ends or starts again.
            isCanSendTouchMsg = addedTouchValue >= PetConst::EMOTION_ADD_SPEED;
        }
        CheckLoveHeart();
        // The order matters: CheckEmotionState changes the pet and so stands before isStroking,
        // which lets a meal lower the mood as well. But only stroking is broken off for it, from
        // the fifth second on.
        if (yieldCount > GraceTicks && CheckEmotionState(*pet) && isStroking) {
            NoticeUI::INote(LocalLang::BATH::CANNOT_ADD_EMOTION);
            co_return;
        }
        ++m_timer;
        UpdateStates();
        if (CheckFull(behaviour)) co_return;
        Invoke(0.5f, [] { Facts::Tell(DogStroked{}); });
        // Rewards fall at seconds 3, 6 and 9, the item shows at 2, 4 and 6.
        if (m_timer % RewardTicks == 0) DropRewards(behaviour);
        if (m_timer % 2 == 0) ShowCareItem(behaviour);
    }
}

void BasePetScript::CheckLoveHeart() {
    auto& wasSad = PetCareMgr::i().petEmotionFlag;
    const auto flag = wasSad.find(mPetData->m_nPetId);
    if (!mPetData->m_emotion.IsFull() || mPetData->IsMy() || flag == wasSad.end() || !flag->second) return;
    // Erasing the entry makes the heart drop once, though the mood may stay full for the following
    // seconds.
    wasSad.erase(flag);
    DropHearts(1, &GetNode());
    CreateActPoint(*mPetData);
}

bool BasePetScript::CheckEmotionState(PetData& pet) {
    const int mood = pet.m_emotion.GetStage();
    bool lowered = false;
    for (const int stage : {pet.m_eat.GetStage(), pet.m_drink.GetStage(), pet.m_clean.GetStage()}) {
        if (stage >= mood) continue;
        pet.m_emotion.SetValueByStage(stage);
        lowered = true;
    }
    return lowered;
}

bool BasePetScript::CheckFull(AttributeType behaviour) {
    const bool full = HasHadEnough(*mPetData, behaviour);
    // A pet whose mood is full already is still stroked through the grace seconds before this ends
    // it.
    if (behaviour == AttributeType::Mood && full && yieldCount > GraceTicks) {
        AnnounceFull(LocalLang::BATH::REACH_MAX_EMOTION);
        return true;
    }
    if (!IsMeal(behaviour)) return false;
    const bool isDrink = behaviour == AttributeType::Thirsty;
    if (full) {
        AnnounceFull(isDrink ? LocalLang::BATH::REACH_MAX_DRINK : LocalLang::BATH::REACH_MAX_EAT);
        // The pot decides which action ends, not the attribute: food that serves several needs may
        // have been given in a water pot.
        isDrinking ? m_ai->EndDrink() : m_ai->EndEat();
    } else if (isDrink || behaviour == AttributeType::Hanger) {
        AudioFactory::i()->PlaySound(isDrink ? AudioConst::DRINKING : AudioConst::EATING);
    }
    return full;
}

void BasePetScript::DropRewards(AttributeType behaviour) {
    if (IsMeal(behaviour)) {
        const std::array gains = {mPetData->m_eat.mValue() - tempEat, mPetData->m_drink.mValue() - tempDrink,
                                  mPetData->m_clean.mValue() - tempClean};
        const auto risen = std::ranges::count_if(gains, [](int gain) { return gain > 0; });
        // The mean gain of the values that rose: food +6, water +4 and cleanliness 0 give 10 / 2 =
        // 5. Without a rise nothing is divided.
        if (risen > 0) DropExp(RoundToInt(static_cast<float>(gains[0] + gains[1] + gains[2]) / risen));
        RememberValues();
    } else if (behaviour == AttributeType::Mood && isCanSendTouchMsg) {
        const int luck = Random::Range(0, 10);
        // A draw of 0 or 1 gives ten coins, 2 to 4 gives three, and anything higher one.
        const int coins = luck < 2 ? 10 : luck < 5 ? 3 : 1;
        DropCoins(coins, &GetNode(), CoinSource::TouchPet);
    }
}

void BasePetScript::RememberValues() {
    tempEat = mPetData->m_eat.mValue();
    tempDrink = mPetData->m_drink.mValue();
    tempClean = mPetData->m_clean.mValue();
}

void BasePetScript::DropExp(int exp) {
    // A value can also have fallen since the last reward, which must not drop anything.
    if (exp <= 0) return;
    DropExperience(exp, &GetNode(), mPetData->m_nPetId);
}

void BasePetScript::ShowCareItem(AttributeType behaviour) {
    PetCareUIMgr::i().SetCareItem(behaviour, m_ai);
}

void BasePetScript::UpdateStates() {
    if (mPetData) Hud::FreshPet(*mPetData);
}

void BasePetScript::CreateActPoint(const PetData& pet) {
    constexpr std::array PercentByStage = {30, 10, 5};
    const auto& stages = UserMgr::i().inPetsDict;
    const auto stage = stages.find(pet.m_nPetId);
    // The range test protects the index below: stage 1 reads the 30 %, stage 2 the 10 % and stage
    // 3 the 5 %.
    if (!BaseData::IsActTime() || stage == stages.end() || stage->second < 1 || stage->second > 3) return;
    if (!Chance(PercentByStage[stage->second - 1])) return;
    ActPointEarned(*mPetData);
}

// Ending

void BasePetScript::EndEat() {
    EndMeal();
}

void BasePetScript::EndDrink() {
    EndMeal();
}

/// A bath, a ball or a yard toy ends eating and drinking alike as it begins, whether the dog was at a bowl or not: only
/// a meal that was under way counts for the tasks, as food or water by its bowl.
void BasePetScript::EndMeal() {
    if (!mPetData) return;
    PetCareMgr::i().EndAction(*this);
    CountMeal();
    EndDo();
}

void BasePetScript::CountMeal() {
    // The flag is cleared as it is read, so EndEat and EndDrink in a row count one meal.
    if (std::exchange(inMeal, false)) Facts::Tell(MealEaten{.water = isDrinking});
}

void BasePetScript::EndTouch() {
    if (!mPetData) return;
    PetCareMgr::i().EndTouchAction(*this);
    isCanSendTouchMsg = false;
    EndDo();
}

void BasePetScript::EndDo() {
    // A pet that is already in its sleep time keeps its start; otherwise every further care would
    // begin the sleep anew.
    if (!mPetData || !mPetData->IsAllStateGood() || mPetData->IsSleepTime()) return;
    mPetData->sickSleepTime = BaseData::nowServerDateTime.ToString();
    SickUI::Open(m_ai);
    const auto dto = GetDto<PetDto>();
    dto->petId = mPetData->m_nPetId;
    GetLogic<PetLogic>().SendSickSleep(dto);
    m_ai->ResetChkStateTime();
}

REGISTER_COMPONENT(BasePetScript);

}  // namespace tamsel
