// The player's dog walking the contest street: its gait follows the finger, and it faces the way it goes.
#include <cmath>

#include "beauty/BeautyMgr.h"
#include "beauty/scene/BeautyScene.h"
#include "beauty/ui/BeautyUI.h"
#include "game/WalkFG.h"
#include "petai/NAIConst.h"
#include "petai/NNPetAI.h"
#include "ui/WaitUI.h"

namespace tamsel {
namespace {

/// From this speed on a dog runs as a walk starts, and from the second while it goes on.
constexpr float RunFromStart = 0.2f, RunWhileMoving = 0.3f;

float RunRate(float v) {
    return std::abs(v) * 2 + 0.8f;
}

float WalkRate(float v) {
    return (std::abs(v) + 0.2f) * 3 + 1;
}

/// Faces the way the dog goes: positive speeds go toward lower numbers.
void Face(float v) {
    const Ref<BeautyScene> scene = BeautyScene::i();
    if (scene && scene->m_curPet) WalkFG::FaceTheWay(*scene->m_curPet, v);
}

Ref<NNPetAI> MyMind() {
    const Ref<BeautyScene> scene = BeautyScene::i();
    return scene ? scene->m_curAI : nullptr;
}

}  // namespace

void BeautyMgr::Exit() {
    BeautyScene::GC();
    GC();
}

void BeautyMgr::CallOnStartMove(float v) {
    const Ref<NNPetAI> ai = MyMind();
    if (std::abs(v) >= RunFromStart) {
        NAIUtils::SetState(ai, NAIStateConst::STATE_BTY, NAIBehaviorConst::BEHAVIOR_RUN);
        NAIUtils::PlayAnim(ai, NAIBehaviorConst::BEHAVIOR_YD_RUN, RunRate(v), {}, {}, true);
    } else if (v != 0) {
        NAIUtils::SetState(ai, NAIStateConst::STATE_BTY, NAIBehaviorConst::BEHAVIOR_WALK);
        NAIUtils::PlayAnim(ai, NAIBehaviorConst::BEHAVIOR_YD_WALK, WalkRate(v), {}, {}, true);
    }
    Face(v);
    if (const Ref<BeautyUI> window = BeautyUI::i()) window->DoOpenFind(false);
}

void BeautyMgr::CallOnMoving(float v) {
    if (const Ref<NNPetAI> ai = MyMind()) {
        const std::string& action = ai->ActionName();
        if (action == NAIBehaviorConst::BEHAVIOR_YD_WALK && std::abs(v) >= RunWhileMoving)
            NAIUtils::PlayAnim(ai, NAIBehaviorConst::BEHAVIOR_YD_RUN, RunRate(v), {}, {}, true);
        else if (action == NAIBehaviorConst::BEHAVIOR_YD_RUN && std::abs(v) < RunWhileMoving)
            NAIUtils::PlayAnim(ai, NAIBehaviorConst::BEHAVIOR_YD_WALK, WalkRate(v), {}, {}, true);
    }
    Face(v);
}

Ref<Node> BeautyMgr::GetCoinParent() const {
    const Ref<BeautyScene> scene = BeautyScene::i();
    return scene ? scene->m_curPet : nullptr;
}

void BeautyMgr::BeautySetStart(int no) {
    walk.SetStart(no);
    if (const Ref<WaitUI> wait = WaitUI::i()) wait->SetShow(false);
}

}  // namespace tamsel
