/*
 * Keeps a dog's needs as numbers from 0 to a maximum and sorts them into stages. InitMaxValue has
 * to come before SetValue, which clamps to the maximum of that moment. Stages are numbered from 1,
 * and -1 stands for an invalid state.
 */
#include "world/pet/CareState.h"

#include <algorithm>

#include "world/pet/PetConst.h"

namespace tamsel {
namespace {

int LevelBand(int level) {
    // Each comparison adds 0 or 1: level 10 is band 0, 11 is 1, 16 is 2 and 21 is 3. The tables
    // indexed by it need four entries.
    return (level > 10) + (level > 15) + (level > 20);
}

}  // namespace

void BaseCareState::SetValue(int value) {
    _value = std::max(0, std::min(value, _max));
}

float BaseCareState::GetPercent() const {
    return _max > 0 ? static_cast<float>(_value) / _max : 0;
}

void BaseCareState::SetValueByStage(int stage) {
    constexpr std::array UpperEnds = {PERCENT10, PERCENT30, PERCENT80, 1.0f};
    // Other stages leave the value alone. BestStage must not exceed the number of entries above.
    if (stage >= 1 && stage <= BestStage) _value = static_cast<int>(static_cast<float>(_max) * UpperEnds[stage - 1]);
}

int NeedState::GetStage() const {
    if (CheckInValid()) return -1;
    if (IsBelow(PERCENT10)) return 1;
    if (IsBelow(PERCENT30)) return 2;
    return IsBelow(PERCENT80) ? 3 : BestStage;
}

void EatState::InitMaxValue(int level) {
    SetMax(PetConst::MAX_EAT_VALS[LevelBand(level)]);
}
void DrinkState::InitMaxValue(int level) {
    SetMax(PetConst::MAX_DRINK_VALS[LevelBand(level)]);
}
void CleanState::InitMaxValue(int level) {
    SetMax(PetConst::MAX_CLEAN_VALS[LevelBand(level)]);
}
void EmotionState::InitMaxValue(int) {
    SetMax(PetConst::MAX_EMOTION_VALS);
}
void HealthState::InitMaxValue(int) {
    SetMax(PetConst::MAX_HEALTH);
}

std::string EmotionState::GetStageName() const {
    constexpr std::array Names = {"dispirited", "unhappy", "normal", "happy"};
    // The check comes first because a stage of -1 would index before the array.
    return CheckInValid() ? "" : Names[GetStage() - 1];
}

int HealthState::GetStage() const {
    if (CheckInValid()) return -1;
    if (IsBelow(PERCENT30)) return 1;
    return IsBelow(PERCENT80) ? 2 : 3;
}

int AffectionState::GetStage() const {
    if (CheckInValid()) return -1;
    if (IsBelow(PERCENT20)) return 1;
    // The best stage here is 5; 3 and 4 do not occur, so callers cannot count on consecutive
    // stages.
    return IsBelow(PERCENT40) ? 2 : 5;
}

}  // namespace tamsel
