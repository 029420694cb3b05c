/*
 * Moves clips on frame by frame and blends them into one pose for a node's bones. AnimationSystem
 * calls Animation::Advance, which moves the running states on, lets held poses above a playing
 * layer go, and samples the result. A state enters `running` through Enlist and leaves it only in
 * Sample, once it is neither enabled nor holding a pose. Changing a clip or mask just clears link
 * flags; LinkClips does the work before the next pose.
 */
#include "engine/animation/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Binder.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

/// A clip that plays once and has come this far starts again when it is asked for.
constexpr float NearlyOver = 0.8f;
constexpr float OverlayReleaseSeconds = 0.25f;

// Brings a time into the range from 0 up to the period, also for backward clips: -0.25 with a
// period of 2 gives 1.75. A period of 0 gives 0.
float Repeat(float time, float period) {
    return period > 0 ? time - std::floor(time / period) * period : 0;
}

}  // namespace

// The rate comes from the distance left: 0.25 to 1 in 0.3 seconds is 2.5 a second, and a rival
// going from 0.75 to 0 gets the same.
void AnimationState::Fade::Start(float to, float seconds) {
    // All clips of a layer arrive together, so their weights keep adding up to 1 even if a fade is interrupted.
    *this = seconds > 0 ? Fade{value, to, std::abs(to - value) / seconds} : Fade{to, to};
}

void AnimationState::Fade::Advance(float seconds) {
    value = target > value ? std::min(value + rate * seconds, target) : std::max(value - rate * seconds, target);
}

void AnimationState::SetWeight(float value) {
    weight = {value, value};
    isLeaving = false;
}

// Time and weight stay as they are. A new state has weight 0, so enabling it is not enough:
// SetWeight or a fade must raise it. Any held pose is dropped.
void AnimationState::SetEnabled(bool value) {
    enabled = value;
    isLeaving = false;
    heldWeight = {};
    if (enabled) owner->Enlist(*this);
}

void AnimationState::AddMask(Ref<Node> bone, bool withDescendants) {
    mask.push_back({bone, withDescendants});
    isLinked = owner->isLinked = false;
}

void AnimationState::ClearMask() {
    mask.clear();
    isLinked = owner->isLinked = false;
}

bool AnimationState::MaskAllows(Ref<Node> bone) const {
    return mask.empty() || std::ranges::any_of(mask, [&](const MaskEntry& entry) {
               return entry.bone == bone || (entry.withDescendants && entry.bone && bone->IsUnder(*entry.bone));
           });
}

bool AnimationState::PlaysOnce() const {
    return EffectiveWrap() != WrapMode::Loop && EffectiveWrap() != WrapMode::PingPong;
}

// Backwards, the way covered counts from the end: at 0.3 of 2 seconds, 1.7 are done, more than the
// 1.6 that make it nearly over.
bool AnimationState::IsNearlyOver() const {
    return PlaysOnce() && (speed < 0 ? Length() - time : time) > NearlyOver * Length();
}

// PingPong time runs over twice the length, its second half read backwards: 3 in a clip of 2
// seconds samples 1.
float AnimationState::SampleTime() const {
    return EffectiveWrap() == WrapMode::PingPong ? Length() - std::abs(Length() - time) : time;
}

void AnimationState::FadeIn(float seconds) {
    // Hold must come first, as it disables the state: the clip then starts afresh from weight 0
    // while its last pose fades out.
    if (enabled && IsNearlyOver()) Hold();
    if (!enabled) {
        weight = {};
        if (speed < 0 && time <= 0) time = Length();
    }
    enabled = true;
    isLeaving = false;
    weight.Start(1, seconds);
    heldWeight.Start(0, seconds);
    owner->Enlist(*this);
}

void AnimationState::FadeOut(float seconds) {
    isLeaving = true;
    weight.Start(0, seconds);
    heldWeight.Start(0, seconds);
    if (weight.value <= 0) Rewind();
}

void AnimationState::Advance(float seconds) {
    // Done before the check for enabled, since a held pose must fade on after its clip has ended.
    heldWeight.Advance(seconds);
    if (!enabled) return;
    weight.Advance(seconds);
    time += speed * seconds;
    // Tested before the clip's end, so that a clip that fades out and ends in the same frame holds
    // no pose.
    if (isLeaving && weight.value <= 0) {
        Rewind();
    } else if (!PlaysOnce()) {
        time = Repeat(time, EffectiveWrap() == WrapMode::PingPong ? 2 * Length() : Length());
    } else if (speed < 0 ? time <= 0 : time >= Length()) {
        Hold();
    }
}

/// Ends the clip but keeps its pose, which takes over its weight and any fade.
void AnimationState::Hold() {
    heldTime = std::clamp(time, 0.0f, Length());
    // Velocities are signed, so opposite fades cancel: 0.6 rising to 1 and 0.4 falling to 0, both
    // at 2 a second, become a held weight of 1 that stands still.
    const float rate = std::abs(weight.Velocity() + heldWeight.Velocity());
    heldWeight = {weight.value + heldWeight.value, weight.target + heldWeight.target, rate};
    Rewind();
}

std::vector<Pose::Link>& AnimationState::HeldLinks() {
    if (heldLinks.empty()) heldLinks = links;
    return heldLinks;
}

void AnimationState::Rewind() {
    enabled = false;
    weight = {};
    time = 0;
}

/// Advances the animations that have something to play.
class AnimationSystem final : public System {
public:
    void Add(Animation& animation) { playing.push_back(animation); }

    void Run(Phase phase) override {
        if (phase != Phase::Animation) return;
        std::erase_if(playing, [](const Ref<Animation>& animation) {
            if (!animation) return true;
            if (animation->IsRunning()) animation->Advance(Time::Delta());
            // Sample may have emptied `running`. Clearing the flag lets JoinSystem add the
            // animation again; while it is set, JoinSystem adds no second entry.
            animation->isScheduled = animation->IsRunning() && !animation->running.empty();
            return !animation->isScheduled;
        });
    }

private:
    std::vector<Ref<Animation>> playing;
};

REGISTER_COMPONENT(Animation);

void Animation::Bind(Binder& bind) {
    bind.Property("clip", startClip);
    bind.Property("speed", startSpeed);
    bind.Enum("wrap", startWrap,
              {{"once", WrapMode::Once}, {"loop", WrapMode::Loop}, {"pingPong", WrapMode::PingPong}});
}

void Animation::CopyFrom(const Component& source, const CloneMap& copies) {
    const auto& original = static_cast<const Animation&>(source);
    pose = original.pose;
    pose.MoveToCopies(copies);
    current = original.current;
    for (const auto& [name, state] : original.states) {
        AnimationState& copy = AddClip(state.clip, name);
        // The assignment brings the source's owner and mask bones along, so both are replaced
        // next. Links already made are kept, as the pose was copied too.
        copy = state;
        copy.owner = this;
        for (auto& entry : copy.mask) entry.bone = copies(entry.bone);
        if (copy.Counts()) Enlist(copy);
    }
}

AnimationState& Animation::AddClip(Ptr<AnimationClip> clip, std::string_view name) {
    const std::string key(name.empty() ? clip->name : name);
    // An existing state keeps its speed, layer, mask and progress and only gets the new clip.
    // `running` points into this map, whose elements stay in place when others are added.
    AnimationState& state = states.try_emplace(key, *this, clip).first->second;
    state.clip = std::move(clip);
    state.isLinked = isLinked = false;
    return state;
}

AnimationState* Animation::State(std::string_view name) {
    const auto found = states.find(name);
    return found != states.end() ? &found->second : nullptr;
}

std::vector<std::string> Animation::ClipNames() const {
    std::vector<std::string> names;
    for (const auto& [name, state] : states) names.push_back(name);
    return names;
}

bool Animation::PlayAlone(std::string_view name) {
    const AnimationState* wanted = State(name);
    if (!wanted) return false;
    for (AnimationState* state : running)
        if (state != wanted) state->FadeOut(0);
    return Play(name);
}

bool Animation::CrossFade(std::string_view name, float seconds) {
    AnimationState* wanted = State(name);
    if (!wanted) return false;
    current = name;
    // Asking for the same clip every frame must not keep the fade from ever ending.
    const bool isUnderWay = wanted->enabled && wanted->weight.target == 1 && !wanted->IsNearlyOver();
    const auto isRival = [&](const AnimationState* state) { return state != wanted && state->layer == wanted->layer; };
    // If leaving rivals were faded anew on each call, 0.3 seconds at 60 frames a second would take
    // just 1/18 of the remaining weight per frame and never reach 0. The loop must end before
    // FadeIn, which may add to `running`.
    for (AnimationState* state : running)
        if (isRival(state) && !(isUnderWay && state->isLeaving && seconds > 0)) state->FadeOut(seconds);
    if (!isUnderWay || !(seconds > 0)) wanted->FadeIn(seconds);
    return true;
}

void Animation::Stop() {
    for (AnimationState* state : running) state->FadeOut(0);
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* state = State(name)) state->FadeOut(0);
}

bool Animation::IsPlaying() const {
    return std::ranges::any_of(running, &AnimationState::IsEnabled);
}

bool Animation::IsPlaying(std::string_view name) const {
    const auto found = states.find(name);
    return found != states.end() && found->second.enabled;
}

void Animation::Advance(float seconds) {
    for (AnimationState* state : running) state->Advance(seconds);
    ReleaseEndedOverlays();
    Sample();
}

void Animation::ReleaseEndedOverlays() {
    for (AnimationState* state : running) {
        const auto playsBelow = [&](const AnimationState* other) {
            return other->enabled && other->layer < state->layer;
        };
        // Once the release has begun the target is 0, so it is not restarted every frame. A full
        // weight falls by 4 a second.
        if (state->heldWeight.target > 0 && std::ranges::any_of(running, playsBelow))
            state->heldWeight.Start(0, OverlayReleaseSeconds);
    }
}

void Animation::Sample() {
    std::erase_if(running, [](const AnimationState* state) { return !state->Counts(); });
    if (running.empty()) return;
    LinkClips();
    // The loop closes a layer when the next state's differs, so equal layers must be neighbours:
    // for 0, 0, 1 it closes after the second and third state.
    std::ranges::sort(running, {}, &AnimationState::layer);
    pose.Reset();
    for (size_t i = 0; i < running.size(); ++i) {
        AnimationState& state = *running[i];
        if (state.enabled) pose.Mix(*state.clip, state.links, state.SampleTime(), state.weight.value);
        if (state.heldWeight.value > 0)
            pose.Mix(*state.clip, state.HeldLinks(), state.heldTime, state.heldWeight.value);
        if (i + 1 == running.size() || running[i + 1]->layer != state.layer) pose.CloseLayer();
    }
    pose.Apply();
}

bool Animation::SampleClip(std::string_view name, float seconds) {
    AnimationState* state = State(name);
    if (!state) return false;
    LinkClips();
    pose.Reset();
    pose.Mix(*state->clip, state->links, seconds, 1);
    pose.CloseLayer();
    pose.Apply();
    return true;
}

void Animation::Start() {
    if (startClip.empty() || !current.empty()) return;
    AnimationState* state = State(startClip);
    if (!state) throw Error("there is no clip '{}' to start with", startClip);
    state->wrap = startWrap;
    state->speed = startSpeed;
    Play(startClip);
}

void Animation::OnEnable() {
    JoinSystem();
}

void Animation::Enlist(AnimationState& state) {
    // A state listed twice would advance twice a frame.
    if (std::ranges::find(running, &state) == running.end()) running.push_back(&state);
    JoinSystem();
}

void Animation::JoinSystem() {
    if (running.empty() || std::exchange(isScheduled, true)) return;
    Engine::Get<AnimationSystem>().Add(*this);
}

/// All clips are linked before the first pose, while the bones still stand at rest.
void Animation::LinkClips() {
    if (std::exchange(isLinked, true)) return;
    for (auto& [name, state] : states) {
        if (std::exchange(state.isLinked, true)) continue;
        state.links = pose.Attach(*state.clip, GetNode());
        std::erase_if(state.links, [&](const Pose::Link& link) { return !state.MaskAllows(pose.BoneNode(link)); });
        // HeldLinks copies the new links when it next finds this empty.
        state.heldLinks.clear();
    }
}

}  // namespace engine
