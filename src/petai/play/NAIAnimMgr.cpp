/*
 * Loads the animation rows and plays one animation at a time on a pet, with its sound if
 * AnimSounds lists one. PlayAnimN informs the command, and CrossFadeN fades the clip in and
 * schedules a delayed call. That call reaches PlayAnimEndCall, which runs the command's hook
 * before the call-backs that lead to the next animation. The parameter's loopTime steers this:
 * above 0 the animation ends after that many seconds, while 0 reports a loop.
 */
#include "petai/play/NAIAnimMgr.h"

#include "common/Xml.h"
#include "common/audio/AudioFactory.h"
#include "engine/animation/Animation.h"
#include "petai/NAICmdMgr.h"
#include "petai/NAIConst.h"
#include "petai/NNPetAI.h"
#include "world/pet/PetData.h"

namespace tamsel {
namespace {

using namespace NAIAnimConst;

struct AnimSound {
    std::string_view anim, sound;
    float delay = 0;
    bool isBark = false;  ///< comes twice, and a puppy has its own
};

constexpr float SecondBarkDelay = 0.5f;
// Stages 1 and 2 have the puppy's bark; stage 0 does not.
constexpr int LastPuppyStage = 2;
constexpr AnimSound AnimSounds[] = {
    {ANIM_DZ_BARK, AudioConst::bark, 0, true},
    {ANIM_ZL_BARK, AudioConst::bark2, 0, true},
    {ANIM_ZL_PAPINGMU_BARK, AudioConst::bark2, 0, true},
    {ANIM_DZ_CHANGHAO, AudioConst::howl},
    {ANIM_ZL_CHANGHAO, AudioConst::howl},
    {ANIM_ZL_CHANGHAO_1, AudioConst::howl},
    {ANIM_ZL_PAOKENG, AudioConst::SCRATCHING},
    {ANIM_DZ_HTNBZ_L, AudioConst::SCRATCHING, 0.2f},
    {ANIM_DZ_HTNBZ_R, AudioConst::SCRATCHING, 0.2f},
    {ANIM_DZ_DAPENTI, AudioConst::DAPENTI, 0.2f},
    {ANIM_ZL_DAPENTI, AudioConst::DAPENTI, 0.2f},
};

// Null for an animation without a sound.
const AnimSound* FindSound(std::string_view anim) {
    const auto found = std::ranges::find(AnimSounds, anim, &AnimSound::anim);
    return found == std::end(AnimSounds) ? nullptr : found;
}

}  // namespace

void NAIAnimMgr::SetXml(std::string_view text) {
    if (text.empty()) return;
    for (const XmlRow& row : XmlRows(text)) {
        const auto anim = New<NAIAnimProp>();
        anim->name = row.Text("name");
        anim->anim = row.Text("anim");
        // A row that says nothing of looping keeps the wrap mode NAIAnimProp starts with.
        if (row.Has("loop")) anim->wrapMode = row.Bool("loop") ? WrapMode::Loop : WrapMode::Once;
        if (const std::vector<int> times = row.Ints("time"); !times.empty())
            anim->minTime = anim->maxTime = times.front();
        anim->layer = row.Enum("layer", AnimLayer::RootLayer);
        anim->speed = row.Float("speed");
        if (anim->speed == 0) {
            ReportCaught(anim->name, "an animation without speed would never end");
            anim->speed = 1;
        }
        table.Add(anim);
    }
}

void NAIAnimMgr::PlayAnimN(NNPetAI& pet, Ptr<NAIAnimParam> anim, NAICallbackDelegate callback,
                           NAICallbackDelegateParam& record) {
    // Otherwise the sound of the previous animation would run on into this one.
    if (const Ref<AudioSource> voice = pet.GetAudio()) voice->Stop();
    record.animCallback = std::move(callback);
    record.animParam = pet.curPetAIParam()->curPlayAnim = anim;
    record.Report(NAIProcess::ANIM_START);
    // Comes before the fade because CrossFadeN reads the speed and loopTime afterwards, so a
    // command can still change them here.
    NAICmdMgr::i().GetAICmd(pet, pet.BehaviorName()).StartAnim(record);

    NAIAnimationPlayer::CrossFadeN(pet, anim, PlayAnimEndCall, record);
    if (FindSound(anim->name())) pet.StartRoutine(PlaySound(pet, anim->name()));
}

void NAIAnimMgr::PlayAnimEndCall(NAICallbackDelegateParam& record) {
    NAICmdBase& command = NAICmdMgr::i().GetAICmd(record.pet, record.BehaviorName());
    if (record.process == NAIProcess::ANIM_END)
        command.EndAnim(record);
    else
        command.LoopAnim(record);
    record.ExecuteProcessCallBack();
    record.ExecuteAnimCallBack();
}

std::string_view NAIAnimMgr::GetAnimSound(const NNPetAI& pet, std::string_view name) {
    const AnimSound* entry = FindSound(name);
    if (!entry) return {};
    const Ptr<PetData> data = pet.mPetData();
    const bool isPuppy = data && data->mFbxScaleStage() >= 1 && data->mFbxScaleStage() <= LastPuppyStage;
    return entry->isBark && isPuppy ? AudioConst::SMALL_BARK2 : entry->sound;
}

// Takes the name by value because the routine outlives the caller's string. The name must have an
// entry in AnimSounds, which PlayAnimN checks first.
Routine NAIAnimMgr::PlaySound(Ref<NNPetAI> pet, std::string name) {
    const AnimSound& entry = *FindSound(name);
    const auto play = [&] {
        // Asked before each playing: after a wait the pet may be in another animation, whose sound
        // this is not.
        if (pet->AnimName() == name) AudioFactory::i()->StartPlay(GetAnimSound(*pet, name), pet->GetAudio());
    };
    if (entry.delay > 0) co_await Seconds(entry.delay);
    play();
    if (!entry.isBark) co_return;
    co_await Seconds(SecondBarkDelay);
    play();
}

void NAIAnimationPlayer::CrossFadeN(NNPetAI& pet, Ptr<NAIAnimParam> anim, NAICallbackDelegate callback,
                                    NAICallbackDelegateParam& record) {
    pet.showAnimName = anim->animName();
    anim->Start();
    // A speed of 1 stands for unset and gives way to the row's. With a row speed of 2, 1 becomes
    // 2, but 1.5 stays.
    if (anim->speed == 1) anim->speed = anim->anim->speed;
    const float playTime = CrossFade2(pet.GetAnimation(), anim->animName(), anim->anim->wrapMode, anim->speed);
    // A loop or a missing clip gives 0 and keeps the time chosen earlier; for other clips the real
    // playing time replaces it.
    if (playTime > 0) anim->loopTime = playTime;

    // A delayed call, unlike a routine, outlasts the pet's being hidden for a while.
    pet.Invoke(anim->loopTime, [anim, callback = std::move(callback), record = record.shared_from_this()] {
        anim->End();
        record->process = anim->loopTime > 0 ? NAIProcess::ANIM_END : NAIProcess::ANIM_LOOP;
        // The record is shared and may have been given another animation during the wait, so it is
        // set back to the one that ended.
        record->animParam = anim;
        if (record->pet->AnimName() == anim->name()) callback(*record);
    });
}

float NAIAnimationPlayer::CrossFade2(Ref<Animation> animation, std::string_view clip, WrapMode wrapMode,
                                     std::optional<float> speed, std::optional<float> fade, AnimLayer layer) {
    constexpr float FadeShare = 0.3f, LongestFade = 1, PlayedShare = 0.95f;

    AnimationState* state = animation ? animation->State(clip) : nullptr;
    if (!state) {
        Warn("没有动画:{}", clip);
        return 0;
    }
    state->speed = speed.value_or(state->speed);
    // Played backwards, the clip has to start from its end.
    if (state->speed == -1) state->time = state->Length();
    state->wrap = wrapMode;
    state->layer = static_cast<int>(layer);
    // The fade takes 30% of the clip, held between 0.3 and 1 second: a clip of 0.5 seconds fades
    // in 0.3, one of 2 in 0.6 and one of 5 in 1.
    animation->CrossFade(clip, Clamp(fade.value_or(FadeShare * state->Length()), F_DELAY, LongestFade));

    const bool endless = wrapMode == WrapMode::Loop || state->speed == 0;
    // Gives 95% of the playing time, so that the next fade starts while this clip still moves: 2
    // seconds at speed 2 give 0.95. The sign of the speed does not matter, but a speed of 0 has no
    // end.
    return endless ? 0 : state->Length() / std::abs(state->speed) * PlayedShare;
}

void NAIAnimationPlayer::PlayMix(Ref<NNPetAI> pet, std::string_view anim) {
    if (pet) pet->ChangeFace(anim);
}

void NAIAnimationPlayer::RemoveMix(Ref<NNPetAI> pet, std::string_view anim) {
    if (pet) pet->RemoveFace(anim);
}

}  // namespace tamsel
