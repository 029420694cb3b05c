// Plays clips on a node and the bones below it: cross-fades within a layer, higher layers over lower ones.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Pose.h"
#include "engine/scene/Component.h"

namespace engine {

class Animation;

/// How one clip plays on one model. It lives as long as its Animation.
class AnimationState {
public:
    AnimationState(Animation& owner, Ptr<AnimationClip> clip) : owner(&owner), clip(std::move(clip)) {}
    AnimationState(const AnimationState&) = delete;

    float time = 0;   ///< seconds into the clip; back at 0 once the clip has stopped or ended
    float speed = 1;  ///< negative plays backwards
    int layer = 0;
    WrapMode wrap = WrapMode::Default;

    const Ptr<AnimationClip>& Clip() const { return clip; }
    float Length() const { return clip->length; }

    float Weight() const { return weight.value; }
    /// Ends any fade.
    void SetWeight(float value);

    /// An enabled clip advances and counts with its weight. Switching it by hand leaves the other clips alone.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);

    /// Limits the clip to the bones added here, by default with all that hangs from them.
    void AddMask(Ref<Node> bone, bool withDescendants = true);
    void ClearMask();

private:
    friend class Animation;

    struct Fade {
        float value = 0, target = 0;
        float rate = 0;  ///< per second

        void Start(float to, float seconds);
        void Advance(float seconds);
        float Velocity() const { return value < target ? rate : value > target ? -rate : 0; }
    };
    struct MaskEntry {
        Ref<Node> bone;
        bool withDescendants;
    };

    WrapMode EffectiveWrap() const { return wrap == WrapMode::Default ? clip->wrap : wrap; }
    bool Counts() const { return enabled || heldWeight.value > 0; }
    bool PlaysOnce() const;
    bool IsNearlyOver() const;
    float SampleTime() const;
    bool MaskAllows(Ref<Node> bone) const;
    void FadeIn(float seconds);
    void FadeOut(float seconds);
    void Advance(float seconds);
    void Hold();
    void Rewind();
    std::vector<Pose::Link>& HeldLinks();

    AnimationState& operator=(const AnimationState&) = default;

    Animation* owner;
    Ptr<AnimationClip> clip;
    bool enabled = false;
    bool isLeaving = false;  ///< stops when its weight reaches 0
    Fade weight;

    // The pose in which the clip last ended. It fades apart from the clip, which can thus follow itself smoothly.
    Fade heldWeight;
    float heldTime = 0;

    std::vector<MaskEntry> mask;
    std::vector<Pose::Link> links;
    /// The same links with cursors of their own, made when the held pose is first sampled: reading the held time
    /// and the playing time through one cursor would send it back and forth between the two in every frame.
    std::vector<Pose::Link> heldLinks;
    bool isLinked = false;
};

/// Poses its bones between Update and LateUpdate. A bone that no playing clip keys stands in its rest pose, and a
/// layer shows the layers below it wherever its own clips key nothing. A clip that has played once holds its last
/// pose until another takes over, or fades away if a lower layer is playing.
///
/// In a template: `<With.Animation clip="idle" wrap="loop" speed="1"/>` plays a clip from the start.
class Animation final : public Component {
public:
    void Bind(Binder& bind) override;

    /// Adds a clip under `name`, by default its own, in place of any other of that name.
    AnimationState& AddClip(Ptr<AnimationClip> clip, std::string_view name = {});
    /// Null if there is no such clip.
    AnimationState* State(std::string_view name);
    bool HasClip(std::string_view name) const { return states.contains(name); }
    /// In alphabetical order.
    std::vector<std::string> ClipNames() const;

    // These three return false, and change nothing, if there is no such clip. A clip that is playing already carries
    // on, unless it plays once and is nearly over: that one starts again.

    /// Switches to a clip at once, stopping the others of its layer.
    bool Play(std::string_view name) { return CrossFade(name, 0); }
    /// Switches to a clip at once, stopping those of all layers.
    bool PlayAlone(std::string_view name);
    /// Fades a clip in and the others of its layer out.
    bool CrossFade(std::string_view name, float seconds = 0.3f);

    /// Stops and rewinds. When nothing plays any more, the bones stay as they are.
    void Stop();
    void Stop(std::string_view name);

    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;
    /// The clip that was last played or faded to.
    const std::string& CurrentClip() const { return current; }

    /// Moves all clips on and poses the bones, as every frame does.
    void Advance(float seconds);
    /// Poses the bones now, as the clips stand.
    void Sample();
    /// Poses the bones as one clip alone has them at a time, whatever is playing. False if there is no such clip.
    bool SampleClip(std::string_view name, float seconds);

protected:
    void CopyFrom(const Component& source, const CloneMap& copies) override;
    void Start() override;
    void OnEnable() override;

private:
    friend class AnimationState;
    friend class AnimationSystem;

    void Enlist(AnimationState& state);
    void JoinSystem();
    void ReleaseEndedOverlays();
    void LinkClips();

    std::map<std::string, AnimationState, std::less<>> states;
    std::vector<AnimationState*> running;  ///< the states that are enabled or hold a pose
    Pose pose;
    std::string current;
    bool isLinked = false;
    bool isScheduled = false;

    std::string startClip;
    WrapMode startWrap = WrapMode::Default;
    float startSpeed = 1;
};

}  // namespace engine
