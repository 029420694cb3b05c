// The clips that a pet shows over its body's: one face, one pair of ears, one beat of its wings, each on its own layer.
#include "common/CommonUtils.h"
#include "engine/animation/Animation.h"
#include "petai/NAIConst.h"
#include "petai/NNPetAI.h"
#include "petai/play/NAIActionMgr.h"
#include "petai/play/NAIAnimMgr.h"
#include "petai/scene/PetAICtrl.h"

namespace tamsel {
namespace {

using namespace NAIAnimConst;

constexpr float WinglessCheckInterval = 120;
constexpr int BackSlot = 8;

// Does nothing without an animation or a state for the clip, so callers may pass a clip that this
// model lacks.
void SetShown(const Ref<Animation>& animation, const std::string& clip, bool shown) {
    AnimationState* state = animation ? animation->State(clip) : nullptr;
    if (!state) return;
    state->SetWeight(shown ? 1 : 0);
    state->SetEnabled(shown);
}

bool WearsWings(const Node& model) {
    const std::string back = PetAIHooks::WornPart(model, BackSlot);
    return back == "back_fly" || back == "back_flyBig";
}

}  // namespace

void NNPetAI::InitFaceLayer() {
    if (!animation) return;
    // The template starts this clip by itself. On a lower layer it would play on beneath all others.
    if (AnimationState* idle = animation->State(ANIM_ZL_IDLE)) idle->layer = static_cast<int>(AnimLayer::RootLayer);
    for (const Ptr<NAIActionProp>& action : NAIActionMgr::i().BlendActions()) SetAnimLayer(*action);
}

// Takes the layer and clip from the action's first row only, so `anims` must not be empty, and
// `animation` must be set, which InitFaceLayer checks. The weight stays 0 until ShowOnLayer picks
// the clip.
void NNPetAI::SetAnimLayer(const NAIActionProp& actionProp) {
    const NAIAnimProp& row = *actionProp.anims.front();
    AnimationState* state = animation->State(row.anim);
    if (!state || actionProp.postion.empty()) return;
    state->layer = static_cast<int>(row.layer);
    state->wrap = WrapMode::Loop;
    state->SetWeight(0);
    for (const std::string& name : actionProp.postion) {
        // A name with a slash is a path from the pet's node; a bare name is searched for among all
        // its descendants.
        const Ref<Node> bone = name.find('/') == name.npos ? GetNode().FindDescendant(name) : GetNode().Find(name);
        if (bone) state->AddMask(bone);
    }
}

// Sickness overrides the request, even one to clear. Otherwise an empty name clears the tail
// layer, and a false `flag` clears the named face's layer, whichever clip shows there. A name that
// isn't empty needs a row in the table.
void NNPetAI::ChangeFace(std::string_view face, bool flag) {
    if (IsSick()) {
        face = ANIM_F_SICK;
        flag = true;
    }
    if (face.empty()) return ShowOnLayer(AnimLayer::TailLayer, {});
    const Ptr<NAIAnimProp> row = NAIAnimMgr::i().Table().Get(face);
    ShowOnLayer(row->layer, flag ? row->anim : "");
}

void NNPetAI::RemoveFace(std::string_view face) {
    if (face.empty()) return;
    const Ptr<NAIAnimProp> row = NAIAnimMgr::i().Table().Get(face);
    // A face that has since replaced this one on the layer stays.
    if (nowFace[row->layer] == row->anim) ShowOnLayer(row->layer, {});
}

void NNPetAI::ShowOnLayer(AnimLayer layer, const std::string& clip) {
    std::string& shown = nowFace[layer];
    if (shown == clip) return;
    SetShown(animation, shown, false);
    SetShown(animation, clip, true);
    shown = clip;
}

void NNPetAI::PlayFly() {
    constexpr std::array<std::string_view, 4> Beats = {"", ANIM_BACK_FLY_SLOW, ANIM_BACK_FLY_QUICK, ANIM_BACK_FLY};

    const bool hasWings = WearsWings(GetNode());
    // Scheduled before the return, so that wings put on later are noticed.
    Invoke(hasWings ? CommonUtils::GetRandom(10, 30) : WinglessCheckInterval, &NNPetAI::PlayFly);
    if (!hasWings) return;
    const std::string_view beat = Random::Pick(Beats);
    // The empty beat is a rest. It goes to RemoveFace because ChangeFace would take an empty name
    // as the tail layer's.
    if (beat.empty())
        RemoveFace(backFlyAnim);
    else
        ChangeFace(beat);
    backFlyAnim = beat;
}

}  // namespace tamsel
