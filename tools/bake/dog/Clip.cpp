/*
 * Turns the Clip elements of the sources into keyframe tracks for the skeleton. A Clip holds the
 * keys, waves and gait it has read; At combines them into a Pose for one moment, and Bones solves
 * that pose on the Rig with a tail and a head that react to earlier moments. MakeClips samples
 * Bones at even steps, and Tracks reduces the samples to channels without needless keys. Looping
 * clips have their rates fitted to the length, so that the end runs into the start.
 */
#include "tools/bake/dog/Clip.h"

#include <algorithm>

namespace bake::dog {
namespace {

constexpr float TwoPi = glm::two_pi<float>();
// Samples per unit of clip length; MakeClips uses the denser rate for a clip with a Gait.
constexpr float FrameRate = 30, GaitFrameRate = 50;
constexpr float BreathRate = 0.5f, WagRate = 2.6f, BlinkLength = 0.2f;

/// The slope at a key between two stretches that never makes the curve overshoot.
Vec3 Slope(Vec3 before, Vec3 after) {
    Vec3 slope(0);
    for (int i = 0; i < 3; ++i)
        if (before[i] * after[i] > 0) slope[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
    return slope;
}

/// Drops the keys that a straight line between their neighbours would give as well.
void DropNeedlessKeys(GltfChannel& channel, float tolerance) {
    auto& times = channel.times;
    auto& values = channel.values;
    // Tests the samples strictly between two keys against the line joining them. They are the
    // original samples, so the error does not build up from one dropped key to the next.
    const auto spans = [&](size_t from, size_t to) {
        for (size_t i = from + 1; i < to; ++i) {
            const Vec4 between =
                glm::mix(values[from], values[to], (times[i] - times[from]) / (times[to] - times[from]));
            if (glm::distance(between, values[i]) > tolerance) return false;
        }
        return true;
    };
    GltfChannel kept{channel.node, channel.path, {times[0]}, {values[0]}};
    // Stretches the line from the last kept key as far as it fits, then keeps the end and starts
    // again there. Values 0, 1, 2, 5 at even times keep 0, 2 and 5. The last key is kept because
    // nothing follows it. The channel needs at least one key to begin with.
    for (size_t from = 0, to = 1; to < times.size(); ++to) {
        if (to + 1 < times.size() && spans(from, to + 1)) continue;
        kept.times.push_back(times[to]);
        kept.values.push_back(values[from = to]);
    }
    channel = std::move(kept);
}

Vec4 Value(const Placement& bone, GltfChannel::Path path) {
    if (path == GltfChannel::Path::Rotation)
        return {bone.rotation.x, bone.rotation.y, bone.rotation.z, bone.rotation.w};
    return {path == GltfChannel::Path::Position ? bone.position : bone.scale, 0};
}

using Frames = std::vector<std::vector<Placement>>;

GltfChannel Track(const Frames& frames, float length, int bone, GltfChannel::Path path) {
    GltfChannel channel{bone, path};
    for (size_t frame = 0; frame < frames.size(); ++frame) {
        Vec4 value = Value(frames[frame][bone], path);
        // A quaternion and its negative are the same rotation, but a blend between opposite signs
        // would take the long way round. The comparison is with the previous value as stored, so a
        // flip carries on through the track.
        if (path == GltfChannel::Path::Rotation && frame > 0 && glm::dot(value, channel.values.back()) < 0)
            value = -value;
        // The division needs two frames or more, and the last one then falls on the full length.
        // MakeClips provides them, since a positive length rounds up to at least one step.
        channel.times.push_back(length * float(frame) / float(frames.size() - 1));
        channel.values.push_back(value);
    }
    DropNeedlessKeys(channel, path == GltfChannel::Path::Position ? 0.03f : 0.003f);
    return channel;
}

// Walks up through the parents, starting with the bone itself, so a root counts as being under
// itself.
bool Under(const Skeleton& skeleton, int bone, const std::vector<std::string>& roots) {
    for (; bone >= 0; bone = skeleton.Bones()[bone].parent)
        if (std::ranges::find(roots, skeleton.Bones()[bone].name) != roots.end()) return true;
    return false;
}

/// A whole-body clip leaves out what stays at rest. An overlay keys its own bones and no others: all that any pose can
/// move there, so that nothing of the clip beneath shows through.
GltfClip Tracks(const Frames& frames, float length, const Skeleton& skeleton, const Rig& rig,
                const std::vector<std::string>& only) {
    using enum GltfChannel::Path;
    // This pose moves every control, and the tail sways too. Whatever it leaves at rest is taken
    // as unable to move, and an overlay needs no channel for it.
    Pose stirred;
    stirred.values.fill(Vec3(0.4f));
    const std::vector<Placement> movable = rig.Solve(stirred, {.tail = {Vec3(9), Vec3(9), Vec3(9)}});
    GltfClip clip;
    for (int bone = 0; bone < int(skeleton.Bones().size()); ++bone) {
        if (!only.empty() && !Under(skeleton, bone, only)) continue;
        for (GltfChannel::Path path : {Position, Rotation, Scale}) {
            const auto moved = [&](const std::vector<Placement>& bones) {
                return glm::distance(Value(bones[bone], path), Value(rig.RestPose()[bone], path)) > 1e-3f;
            };
            // The first test keeps what leaves its rest value in at least one frame. The second
            // applies to overlays alone and also keeps bones that this clip holds at rest.
            if (std::ranges::any_of(frames, moved) || (!only.empty() && moved(movable)))
                clip.channels.push_back(Track(frames, length, bone, path));
        }
    }
    return clip;
}

}  // namespace

Clip::Clip(const Sources& sources, const Element& source, const Rig& rig)
    : rig(rig), length(source.Float("length")), loops(source.Bool("loop")) {
    // Later steps divide by the length, in Fitted and AddSteps for instance, so zero is refused
    // along with negative values.
    if (length <= 0) source.Fail("a clip needs a length");
    ReadKeys(sources, source);
    for (const Element& child : source.children) {
        if (child.name == "Wave" || child.name == "Ramp") {
            ReadWave(child);
        } else if (child.name == "Gait") {
            child.AllowOnly("speed duty lift phases cycles");
            // AddSteps divides by duty and by 1 - duty, so duty has to lie between 0 and 1, both
            // excluded. A second Gait would replace the first.
            gait = {child.Float("speed"), child.Float("duty"), child.Float("lift"), child.Floats("phases"),
                    child.Int("cycles", 1)};
            if (gait->phases.size() != 4) child.Fail("a gait has four phases; -1 leaves a leg out");
        } else if (child.name != "Key") {
            child.Fail("a clip holds <Key>, <Wave>, <Ramp> and <Gait>, not <{}>", child.name);
        }
    }
}

// Fills keys with rising times from 0 on, as Keyed divides by the time between neighbours. The
// list starts with the base pose, which a Key at 0 replaces.
void Clip::ReadKeys(const Sources& sources, const Element& source) {
    Pose base = NamedPose(sources, source.Text("pose", "stand"), source);
    base.Read(source, "name also mirror length loop pose to only");
    keys.push_back({0, base});
    for (const Element& key : source.children) {
        if (key.name != "Key") continue;
        const std::string from = key.Text("pose", "");
        // A Key builds on the base pose, on a named one or, with "last", on the key before it.
        // This is read before the list may be cleared, so "last" in a Key at 0 means the base.
        Pose pose = from.empty() ? base : from == "last" ? keys.back().pose : NamedPose(sources, from, key);
        pose.Read(key, "t hold pose");
        const float time = key.Float("t"), hold = key.Float("hold", 0);
        if (time == 0) keys.clear();
        if ((!keys.empty() && time <= keys.back().time) || time + hold > length + 1e-4f)
            key.Fail("the key is out of order");
        keys.push_back({time, pose});
        // A hold is a second key with the same pose: t 0.5 with hold 0.3 gives keys at 0.5 and
        // 0.8, and the next one has to come after 0.8.
        if (hold > 0) keys.push_back({time + hold, pose});
    }
    // A last key at the length already closes the clip, and "to" is then not read. Otherwise a
    // closing key is added, which for a loop repeats the first pose so that the two ends meet. A
    // clip without Key elements has a single key until then, and Keyed works between two.
    if (keys.back().time > length - 1e-4f) return;
    keys.push_back({length, source.Has("to") ? NamedPose(sources, source.Text("to"), source)
                            : loops          ? keys[0].pose
                                             : base});
}

void Clip::ReadWave(const Element& wave) {
    // An attribute other than these three settings names a control and makes a wave of its own, so
    // one element can move several controls at the same rate and phase.
    for (const auto& [name, text] : wave.attributes) {
        if (name == "rate" || name == "phase" || name == "during") continue;
        const auto control = Pose::Named(name);
        if (!control) wave.Fail("there is no control \"{}\"", name);
        // AddWaves fades a wave near the ends of this range. For a loop the range reaches beyond
        // the clip on both sides, so the wave has full strength where the end meets the start.
        const Vec2 whole = loops ? Vec2(-1, length + 1) : Vec2(0, length);
        waves.push_back({*control, Pose::Numbers(wave, name), Fitted(wave.Float("rate", 1 / length)),
                         wave.Float("phase", 0), wave.Vec2("during", whole), wave.name == "Ramp"});
    }
}

float Clip::Fitted(float rate) const {
    // A loop needs a whole number of cycles, and at least one. Rate 2.6 over length 1.5 makes 3.9
    // cycles, rounded to 4, so the rate becomes 2.667.
    return loops ? glm::max(glm::round(rate * length), 1.0f) / length : rate;
}

float Clip::Wrapped(float time) const {
    // Bones asks for moments before 0. In a loop of length 2, -0.055 becomes 1.945, near the end
    // of the previous round; without a loop it becomes 0. The full length of a loop wraps to 0, so
    // its last frame equals its first.
    return loops ? glm::mod(time, length) : glm::clamp(time, 0.0f, length);
}

Pose Clip::Keyed(float time) const {
    size_t next = 1;
    while (next + 1 < keys.size() && keys[next].time < time) ++next;
    const Key &from = keys[next - 1], &to = keys[next];
    const float span = to.time - from.time, t = (time - from.time) / span;
    Pose pose;
    for (int control = 0; control < ControlCount; ++control) {
        const auto rise = [&](size_t end) {
            // There is no stretch before the first key or after the last. The zero makes Slope
            // return zero there, so the curve starts and ends level.
            if (end == 0 || end == keys.size()) return Vec3(0);
            return (keys[end].pose[control] - keys[end - 1].pose[control]) / (keys[end].time - keys[end - 1].time);
        };
        const Vec3 leaving = Slope(rise(next - 1), rise(next)), arriving = Slope(rise(next), rise(next + 1));
        // This is a cubic Hermite curve: an eased blend of the two poses plus a term that gives it
        // the slopes leaving and arriving. That term is 0 at both keys, so the keyed poses are met
        // exactly.
        pose[control] = glm::mix(from.pose[control], to.pose[control], t * t * (3 - 2 * t)) +
                        span * t * (1 - t) * (leaving * (1 - t) - arriving * t);
    }
    return pose;
}

void Clip::AddWaves(Pose& pose, float time) const {
    constexpr float Fade = 0.2f;
    for (const auto& [control, amount, rate, phase, during, ramp] : waves) {
        // Strength rises over the first 0.2 of the range and falls over the last 0.2; at 0.1 from
        // an end it is one half, and outside it is 0.
        const float strength = glm::smoothstep(0.0f, Fade, glm::min(time - during.x, during.y - time));
        const float cycle = (time - glm::max(during.x, 0.0f)) * rate + phase;
        // A ramp grows evenly from 0 to the full amount over the whole clip, and ignores rate,
        // phase and range.
        pose[control] += amount * (ramp ? time / length : strength * glm::sin(cycle * TwoPi));
    }
}

void Clip::AddSteps(Pose& pose, float time) const {
    const float period = length / float(gait->cycles);
    // The distance the body covers while a paw is on the ground, in proportion to the legs' scale.
    const float stride = gait->speed * gait->duty * period / rig.LegScale();
    const float strength = loops ? 1 : glm::smoothstep(0.0f, 0.25f, glm::min(time, length - time));
    for (int leg = 0; leg < 4; ++leg) {
        if (gait->phases[leg] < 0) continue;
        // Phase 0 is the moment the paw lands. It stays down until phase reaches duty, and swing
        // then runs from 0 to 1: with duty 0.6, phase 0.8 is halfway through the swing.
        const float phase = glm::fract(time / period - gait->phases[leg]);
        const float swing = glm::max(phase - gait->duty, 0.0f) / (1 - gait->duty);
        // The paw leaves and meets the ground still moving with it, so its path has no corner.
        const float carry = glm::min((1 - gait->duty) / gait->duty, 1.2f) * swing * (1 - swing) * (1 - 2 * swing);
        // On the ground the paw slides from half a stride ahead to half a stride behind; in the
        // swing it returns. The carry matches the ground speed at both ends, up to its cap of 1.2,
        // which takes effect for a duty below about 0.45.
        const float ahead = swing > 0 ? glm::smoothstep(0.0f, 1.0f, swing) - 0.5f - carry : 0.5f - phase / gait->duty;
        const float raised = glm::sin(swing * TwoPi / 2);
        // Adding leg to the first control relies on the four legs, and likewise the four paws,
        // following one another in the order of the phases.
        pose[FrontLeft + leg] += Vec3(0, gait->lift * raised, stride * ahead) * strength;
        pose[FrontLeftPaw + leg].y += strength * raised * (1 - swing) * gait->lift * 20;
    }
    // Short legs crouch to make the same stride.
    const float leg = rig.LegLength() / rig.LegScale();
    // With the paw half a stride away, a leg of length 10 and a stride of 12 reach a height of 8,
    // so the body sinks by 0.7 of the missing 2. The inner max keeps the root real when the stride
    // exceeds twice the leg.
    pose[Move].y -= 0.7f * (leg - glm::sqrt(glm::max(leg * leg - stride * stride / 4, 0.0f)));
}

void Clip::AddLife(Pose& pose, float time) const {
    const float breath = length > 1.5f ? glm::sin(time * Fitted(BreathRate) * TwoPi) : 0;
    pose[Chest].x += breath * 1.2f;
    pose[Neck].x -= breath * 1.8f;
    pose[Ears].x += breath * 0.04f;
    pose[Tail].y += pose[Wag].x * glm::sin(time * Fitted(WagRate) * TwoPi);
    // The blink peaks at 62% of the length and lasts 0.2: in a clip of length 5 from 3.0 to 3.2.
    // The factor 1.5 with the cap at 1 keeps the eyes fully shut for a moment. Outside it the
    // value is negative, and the max leaves Shut as it was.
    const float blink = 1 - glm::abs(time - length * 0.62f) / (BlinkLength / 2);
    if (length > 2.2f) pose[Shut].x = glm::max(pose[Shut].x, glm::min(blink * 1.5f, 1.0f));
}

Pose Clip::At(float time) const {
    // Wrapping comes first, since the steps below expect a time within the clip. AddLife comes
    // last because it reads the Wag and Shut that keys and waves have set.
    time = Wrapped(time);
    Pose pose = Keyed(time);
    AddWaves(pose, time);
    if (gait) AddSteps(pose, time);
    AddLife(pose, time);
    return pose;
}

std::vector<Placement> Clip::Bones(float time, bool mirrored) const {
    constexpr float Lag = 0.055f;
    constexpr std::array TailShares{0.6f, 0.35f, 0.3f};
    const auto at = [&](float moment) { return mirrored ? At(moment).Mirrored() : At(moment); };
    Sway sway;
    for (size_t joint = 0; joint < sway.tail.size(); ++joint) {
        // Joints further along the tail follow an earlier moment, 0.055 later each, so a movement
        // travels down to the tip.
        const Vec3 tail = at(time - Lag * float(joint))[Tail];
        sway.tail[joint] = Vec3(tail.x, -tail.y * 0.75f, -tail.y * 0.65f) * TailShares[joint];
    }
    const Mat4 before = rig.HeadMatrix(at(time - 2 * Lag)), after = rig.HeadMatrix(at(time - Lag * 0.5f));
    const Vec4 crown(0, 14, 3, 1);
    // The speed of a point on the head between two moments 1.5 lags apart, turned into the head's
    // own axes. For a clip that does not loop, both moments are 0 at its start and the speed is 0.
    sway.headVelocity = glm::inverse(glm::mat3(after)) * Vec3(after * crown - before * crown) / (Lag * 1.5f);
    return rig.Solve(at(time), sway);
}

std::vector<GltfClip> MakeClips(const Sources& sources, const Skeleton& skeleton) {
    const Rig rig(skeleton);
    std::vector<GltfClip> clips;
    for (const Element& source : sources.All("Clip")) {
        const Clip clip(sources, source, rig);
        // Rounded up so that the steps are no longer than the rate asks: length 1.25 at 30 makes
        // 38 steps, and 39 frames with both ends.
        const int count = int(glm::ceil(clip.Length() * (source.Child("Gait") ? GaitFrameRate : FrameRate)));
        const auto add = [&](const std::string& names, bool mirrored) {
            if (names.empty()) return;
            Frames frames;
            for (int frame = 0; frame <= count; ++frame)
                frames.push_back(clip.Bones(clip.Length() * float(frame) / float(count), mirrored));
            const GltfClip tracks = Tracks(frames, clip.Length(), skeleton, rig, Split(source.Text("only", "")));
            // The frames are sampled once, and the further names receive copies of the same
            // channels.
            for (const std::string& name : Split(names)) clips.push_back({name, tracks.channels});
        };
        add(source.Text("name") + " " + source.Text("also", ""), false);
        add(source.Text("mirror", ""), true);
    }
    return clips;
}

}  // namespace bake::dog
