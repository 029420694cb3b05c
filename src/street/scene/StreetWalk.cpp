// The player's dog walking the street: its gait and facing follow the finger, and the street stands at its start.
#include <cmath>

#include "petai/NAIConst.h"
#include "petai/NNPetAI.h"
#include "street/StreetMgr.h"
#include "street/scene/StreetPet.h"
#include "street/scene/StreetScene.h"
#include "street/ui/StreetUI.h"
#include "ui/WaitUI.h"

namespace tamsel {
namespace {

/// From this speed on a dog runs; below it, it walks.
constexpr float RunSpeed = 0.2f;

float RunRate(float speed) {
    return std::abs(speed) * 2 + 1;
}

float WalkRate(float speed) {
    return (std::abs(speed) + 0.2f) * 3 + 1;
}

void Run(const Ref<NNPetAI>& ai, float rate) {
    NAIUtils::PlayBehavior(ai, NAIBehaviorConst::BEHAVIOR_RUN);
    NAIUtils::PlayAnim(ai, NAIBehaviorConst::BEHAVIOR_YD_RUN, rate, {}, {}, true);
}

void Walk(const Ref<NNPetAI>& ai, float rate) {
    NAIUtils::PlayBehavior(ai, NAIBehaviorConst::BEHAVIOR_WALK);
    NAIUtils::PlayAnim(ai, NAIBehaviorConst::BEHAVIOR_YD_WALK, rate, {}, {}, true);
}

/// The player's dog in the street, and its mind.
std::pair<Ref<StreetPet>, Ref<NNPetAI>> MyDog() {
    const Ref<StreetScene> scene = StreetScene::i();
    if (!scene) return {};
    return {scene->m_curPet, scene->m_curAI};
}

}  // namespace

void StreetMgr::CallOnStartMove(float speed) {
    const auto [pet, ai] = MyDog();
    if (std::abs(speed) >= RunSpeed) {
        NAIUtils::SetState(ai, NAIStateConst::STATE_HUMER, NAIBehaviorConst::BEHAVIOR_RUN);
        NAIUtils::PlayAnim(ai, NAIBehaviorConst::BEHAVIOR_YD_RUN, RunRate(speed), {}, {}, true);
    } else if (speed != 0) {
        Walk(ai, WalkRate(speed));
    }
    if (pet) pet->Run1(speed);
    // A walk closes the search box and the menu, if the panel is there; it opens no panel.
    if (const Ref<StreetUI> panel = StreetUI::i()) panel->CloseFindAndMenu();
}

void StreetMgr::CallOnMoving(float speed) {
    const auto [pet, ai] = MyDog();
    if (ai) {
        const std::string& action = ai->ActionName();
        if (action == NAIBehaviorConst::BEHAVIOR_YD_WALK && std::abs(speed) >= RunSpeed)
            Run(ai, RunRate(speed) - 0.2f);
        else if (action == NAIBehaviorConst::BEHAVIOR_YD_RUN && std::abs(speed) < RunSpeed)
            Walk(ai, WalkRate(speed));
    }
    if (pet) pet->Run1(speed);
}

void StreetMgr::DoRun(NNPetAI& ai, float speed) {
    if (speed == 0) return NAIUtils::SetState(&ai, NAIStateConst::STATE_HUMER, NAIBehaviorConst::BEHAVIOR_STREET_ZL_AI);
    if (std::abs(speed) >= RunSpeed) return Run(&ai, RunRate(speed));
    Walk(&ai, std::abs(speed) + 1.2f);
}

void StreetMgr::StreetSetStart(int plate) {
    // The scene listens; the panel, if it is there, shows the card again. This opens no panel.
    StartAt(plate);
    if (const Ref<StreetUI> panel = StreetUI::i()) panel->UpdateHomeInfo();
    if (mDictStreet.empty()) return;
    if (const Ref<WaitUI> wait = WaitUI::i()) wait->SetShow(false);
}

}  // namespace tamsel
