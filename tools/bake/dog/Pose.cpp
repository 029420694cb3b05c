/*
 * Reads poses from XML and solves them into placements of a skeleton's bones. A pose holds three
 * numbers for each control and may build on another pose. Rig measures the skeleton once; each
 * Solve then starts afresh from the rest placements and poses trunk, legs, ears, tail and face.
 * The trunk must be on the ground before the legs are solved, since they reach from its joints to
 * the floor. Placements are relative to the parent bone, so world values are found by climbing the
 * parents.
 */
#include "tools/bake/dog/Pose.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "tools/bake/dog/Face.h"

namespace bake::dog {
namespace {

// Named turns a place in this list into a Control, so the order must be that of the enum. Each
// left limb comes right before its right twin, which Read and Mirrored rely on when they use left
// + 1.
constexpr std::array<std::string_view, ControlCount> ControlNames{
    "move",  "turn", "spin",   "pivot", "sit",   "rest",  "chest", "hips",  "neck", "head", "loose",
    "fl",    "fr",   "hl",     "hr",    "flPaw", "frPaw", "hlPaw", "hrPaw", "tail", "wag",  "ears",
    "wings", "jaw",  "tongue", "shut",  "beam",  "lids",  "brows", "smile", "wide"};

constexpr float StandardLeg = 15.5f;
constexpr int NeckSteps = 4, TailSteps = 9;
constexpr float MostStretch = 1.22f;
constexpr float ToeLength = 3.4f, LegRadius = 3.2f;
constexpr Vec3 Right{1, 0, 0}, Up{0, 1, 0}, Ahead{0, 0, 1};

/// The rotation that takes y to `along` and x as near to `hinge` as may be.
Quat Aim(Vec3 along, Vec3 hinge) {
    // y follows `along` exactly, and `hinge` counts only as far as it is square to it. The two
    // must not be parallel, or their cross product has no direction.
    const Vec3 y = glm::normalize(along), z = glm::normalize(glm::cross(hinge, y));
    return glm::quat_cast(glm::mat3(glm::cross(y, z), y, z));
}

}  // namespace

std::optional<Control> Pose::Named(std::string_view name) {
    const auto found = std::ranges::find(ControlNames, name);
    if (found == ControlNames.end()) return {};
    return Control(found - ControlNames.begin());
}

Vec3 Pose::Numbers(const Element& element, std::string_view attribute) {
    std::vector<float> numbers = element.Floats(attribute);
    if (numbers.size() > 3) element.Fail("{} takes three numbers at most", attribute);
    // Numbers left out are zero, so "10 5" reads as (10, 5, 0).
    numbers.resize(3);
    return {numbers[0], numbers[1], numbers[2]};
}

// Values are overwritten one by one, so whatever the element does not mention stays as the pose
// had it. `others` lists the attributes that belong to the caller; they are passed over, and an
// unknown name fails.
void Pose::Read(const Element& element, std::string_view others) {
    const std::vector<std::string> allowed = Split(others);
    for (const auto& [name, text] : element.attributes) {
        const Vec3 Across(-1, 1, 1);
        if (const auto control = Named(name)) {
            values[*control] = Numbers(element, name);
        } else if (name == "front" || name == "hind") {
            const int left = name == "front" ? FrontLeft : HindLeft;
            // The right leg takes the numbers as written and the left one has x reversed: "1 0 2"
            // sends the left paw to (-1, 0, 2), so both step outward.
            values[left] = (values[left + 1] = Numbers(element, name)) * Across;
        } else if (name == "frontPaws" || name == "hindPaws") {
            const int left = name == "frontPaws" ? FrontLeftPaw : HindLeftPaw;
            values[left] = values[left + 1] = Numbers(element, name);
        } else if (std::ranges::find(allowed, name) == allowed.end()) {
            element.Fail("there is no control \"{}\"", name);
        }
    }
}

Pose Pose::Mirrored() const {
    Pose mirrored = *this;
    // The limbs trade sides first, and then whatever points sideways changes sign. For angles that
    // means yaw and roll, while pitch stays. Spin is a yaw kept in x, which is why it goes with
    // the shifts.
    for (int left : {FrontLeft, HindLeft, FrontLeftPaw, HindLeftPaw}) std::swap(mirrored[left], mirrored[left + 1]);
    for (int shift : {Move, Spin, FrontLeft, FrontRight, HindLeft, HindRight}) mirrored[shift].x *= -1;
    for (int angles : {Turn, Chest, Hips, Neck, Head, Tail}) mirrored[angles] *= Vec3(1, -1, -1);
    mirrored[Ears].z *= -1;
    mirrored[Tongue].z *= -1;
    return mirrored;
}

// A leading "~" asks for the mirror image, and this works for the base pose too. The base is read
// first and the pose's own attributes go over it, so a chain of bases has to end in a pose without
// one.
Pose NamedPose(const Sources& sources, const std::string& name, const Element& user) {
    if (name.starts_with('~')) return NamedPose(sources, name.substr(1), user).Mirrored();
    const Element& source = sources.Get("Pose", name, user);
    Pose pose = source.Has("pose") ? NamedPose(sources, source.Text("pose"), source) : Pose{};
    pose.Read(source, "name pose");
    return pose;
}

Rig::Rig(const Skeleton& skeleton) : skeleton(skeleton) {
    for (int bone = 0; bone < int(skeleton.Bones().size()); ++bone) {
        const GltfNode node = skeleton.Node(bone);
        rest.push_back({node.position, node.rotation, node.scale});
    }
    // The order is front left, front right, hind left, hind right, as in the controls. The last
    // number is the way the middle joint folds: backward in front, forward behind.
    for (int index = 0; index < 4; ++index) {
        const auto bone = [&](const char* front, const char* hind) {
            return skeleton.Index(fmt::format("Bip001_{}_{}", "LR"[index % 2], index < 2 ? front : hind));
        };
        legs[index] = {bone("UpperArm", "Thigh"), bone("Forearm", "Calf"), bone("Hand", "Foot"),
                       index < 2 ? -1.f : 1.f};
    }
    const auto bulk = [&](std::string_view name, Vec3 centre, Vec3 radii) {
        const int bone = skeleton.Index(name);
        // The offset is divided by the bone's scale because World multiplies by it again.
        const Vec3 offset = (skeleton.Fit(centre, bone) - skeleton.Position(bone)) / skeleton.Scale(bone);
        return Bulk{bone, offset, skeleton.OnHead(bone) ? radii : radii * skeleton.Girth()};
    };
    rump = bulk("Bip001_Pelvis", {0, 20, -12}, {10, 8.7f, 9});
    chest = bulk("Bip001_Spine1", {0, 20, 5}, {9.8f, 9.4f, 9.8f});
    skull = bulk(HeadBone, {0, 37.5f, 16}, {14, 12, 12.2f});
    muzzle = bulk(HeadBone, {0, 33, 29}, Vec3(4.5f));
    tailTip = bulk("Bip001_Tail2", {0, 34, -24.5f}, Vec3(4));

    const Vec3 shoulder = skeleton.Position(legs[0].upper);
    const Vec3 seat = skeleton.Position(rump.bone) + rump.centre;
    legLength = shoulder.y - skeleton.Position(legs[0].paw).y;
    // The tilt that lowers the seat to one unit less than the rump's radius, reckoned as though it
    // began level with the shoulder. With a shoulder 18 high, a radius of 8.7 and a distance of
    // 17, that is asin(10.3 / 17), about 37 degrees. Ground then lifts whatever sinks in. The legs
    // and the rump must be set before this.
    sitAngle = glm::degrees(glm::asin((shoulder.y - rump.radii.y + 1) / (shoulder.z - seat.z)));
}

// Shifts in a pose are meant for the standard leg; a leg of 12.4 takes 0.8 of them.
float Rig::LegScale() const {
    return legLength / StandardLeg;
}

Placement& Rig::Named(std::vector<Placement>& bones, const std::string& name) const {
    return bones[skeleton.Index(name)];
}

// Nothing is cached, so the result is right even while a pose is half solved and parents are still
// changing.
Mat4 Rig::World(const std::vector<Placement>& bones, int bone) const {
    const auto& [position, rotation, scale] = bones[bone];
    const Mat4 local = glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(rotation), scale);
    const int parent = skeleton.Bones()[bone].parent;
    return parent < 0 ? local : World(bones, parent) * local;
}

Mat4 Rig::HeadMatrix(const Pose& pose) const {
    return World(Solve(pose), skull.bone);
}

// The inverse of the rest matrix takes a vertex into its bone's space and the posed matrix brings
// it out again. The mesh must therefore stand in this skeleton's rest pose, with weights that add
// up to 1.
Mesh Rig::Skinned(Mesh mesh, const std::vector<Placement>& bones) const {
    std::vector<Mat4> moves;
    for (int bone = 0; bone < int(bones.size()); ++bone)
        moves.push_back(World(bones, bone) * glm::inverse(World(rest, bone)));
    for (Vertex& vertex : mesh.vertices) {
        Mat4 move(0);
        for (int i = 0; i < 4; ++i) move += moves[vertex.joints[i]] * vertex.weights[i];
        vertex.position = move * Vec4(vertex.position, 1);
        vertex.normal = glm::normalize(glm::mat3(move) * vertex.normal);
    }
    return mesh;
}

Quat Rig::WorldRotation(const std::vector<Placement>& bones, int bone) const {
    return bone < 0 ? NoRotation : WorldRotation(bones, skeleton.Bones()[bone].parent) * bones[bone].rotation;
}

std::vector<Placement> Rig::Solve(const Pose& pose, const Sway& sway) const {
    std::vector<Placement> bones = rest;
    PoseTrunk(bones, pose);
    Ground(bones, pose);
    for (int leg = 0; leg < 4; ++leg) PoseLeg(bones, pose, leg);
    PoseExtremities(bones, pose, sway);
    PoseFace(bones, pose);
    // The spin comes last and turns the root about the vertical through the origin. Heights do not
    // change, and planted paws go round with the body.
    const Quat spin = Euler({0, pose[Spin].x, 0});
    bones[0] = {spin * bones[0].position, spin * bones[0].rotation};
    return bones;
}

void Rig::PoseTrunk(std::vector<Placement>& bones, const Pose& pose) const {
    const Vec3 turn = pose[Turn] - Right * sitAngle * pose[Sit].x;
    // A positive pivot stands for the front legs' upper joints and a negative one for the hind
    // legs'. Its size says how far the centre of the turn moves there from the root, and x is
    // dropped to stay on the middle plane.
    const Vec3 joint = skeleton.Position(legs[pose[Pivot].x > 0 ? 0 : 2].upper) * Vec3(0, 1, 1);
    const Vec3 pivot = glm::mix(rest[0].position, joint, glm::abs(pose[Pivot].x));
    bones[0].rotation = Euler(turn);
    bones[0].position = pivot + bones[0].rotation * (rest[0].position - pivot) + pose[Move] * LegScale();

    bones[rump.bone].rotation = Euler(pose[Hips]);
    // Undoing the hips' turn here lets the rump swing without taking the chest along. The chest's
    // own turn is shared between two joints: 20 degrees become 8 and 12.
    Named(bones, "Bip001_Spine").rotation = glm::inverse(Euler(pose[Hips])) * Euler(pose[Chest] * 0.4f);
    bones[chest.bone].rotation = Euler(pose[Chest] * 0.6f);

    // A dog holds its head level whatever its body does, and the neck takes a share of that.
    const Vec3 levelling =
        -(glm::mod(turn + pose[Chest] + 180.0f, 360.0f) - 180.0f) * Vec3(1, 0, 1) * (1 - pose[Loose].x);
    // The modulo above brings angles into the half turn either way, so a turn of 350 degrees is
    // levelled by 10 and not by -350.
    const Quat neck = Euler(pose[Neck] + levelling * 0.45f + pose[Head] * Vec3(0.2f, 0.3f, 0.2f));
    const Quat carried = WorldRotation(bones, chest.bone);
    // Seen from the chest, this is the rotation that leaves only the yaw of the body in the world.
    const Quat level = glm::inverse(carried) * Euler(Up * (turn.y + pose[Chest].y));
    const Quat facing = pose[Loose].x < 1 ? glm::slerp(level, NoRotation, pose[Loose].x) : NoRotation;
    Named(bones, "Bip001_Neck").rotation = neck;
    // The neck's rotation is taken out again, so bending the neck does not change where the head
    // looks. If Ground bends the neck further, the head does go along.
    bones[skull.bone].rotation = glm::inverse(neck) * facing * Euler(pose[Head]);
}

// Height of the ellipsoid's lowest point above the floor at y = 0, negative if it has sunk in. The
// y parts of the bone's axes, weighted by the radii, give its half height however it is turned: an
// upright, unscaled one with radii (10, 8.7, 9) and its centre at 8 gives -0.7.
float Rig::Clearance(const std::vector<Placement>& bones, const Bulk& bulk) const {
    const Mat4 world = World(bones, bulk.bone);
    return (world * Vec4(bulk.centre, 1)).y - glm::length(Vec3(world[0].y, world[1].y, world[2].y) * bulk.radii);
}

void Rig::Ground(std::vector<Placement>& bones, const Pose& pose) const {
    const float gap = glm::min(Clearance(bones, rump), Clearance(bones, chest));
    // A sunken body is lifted all the way, but one in the air comes down only by the share in
    // Rest: a gap of 3 closes by 1.5 at 0.5, and a leap with 0 stays up.
    bones[0].position.y -= gap < 0 ? gap : gap * pose[Rest].x;

    // The big head meets the floor first. The neck gives way as far as it can, then the body is lifted.
    // In a somersault it would flick from one side to the other as the head passes under, so there it stays stiff.
    const float tumbling = pose[Loose].x * glm::smoothstep(0.2f, 0.6f, glm::abs(glm::sin(glm::radians(pose[Turn].x))));
    for (const Bulk& bulk : {skull, muzzle}) {
        GiveWay(bones, skeleton.Bones()[bulk.bone].parent, bulk, NeckSteps, 1 - tumbling);
        bones[0].position.y -= glm::min(Clearance(bones, bulk), 0.0f);
    }
}

// Turns the joint upward in steps of at most 0.2 radians until the bulk clears the floor or the
// steps are used up; the neck's four allow 0.8. `share` then blends back towards the rotation
// before, and 0 leaves the joint as it was.
void Rig::GiveWay(std::vector<Placement>& bones, int joint, const Bulk& bulk, int steps, float share) const {
    constexpr float Step = 0.2f;
    const Quat unhindered = bones[joint].rotation;
    for (int step = 0; step < steps && Clearance(bones, bulk) < 0; ++step) {
        const Vec3 arm = World(bones, bulk.bone) * Vec4(bulk.centre, 1) - World(bones, joint)[3];
        const Vec3 axis = glm::cross(arm, Up);
        // The horizontal part of the arm is what turns an angle into height: a bulk 1 too deep at
        // a reach of 10 needs about 0.1 radians.
        const float reach = glm::length(axis) + 1e-4f;
        // Straight down there is no side to prefer, and a choice would flicker.
        const float angle =
            glm::min(-Clearance(bones, bulk) / reach, Step) * glm::smoothstep(0.1f, 0.5f, reach / glm::length(arm));
        // A bone's rotation is relative to its parent, so the world axis has to be brought into
        // the parent's space.
        const Vec3 localAxis = glm::inverse(WorldRotation(bones, skeleton.Bones()[joint].parent)) * (axis / reach);
        bones[joint].rotation = glm::normalize(glm::angleAxis(angle, localAxis) * bones[joint].rotation);
    }
    bones[joint].rotation = glm::slerp(unhindered, bones[joint].rotation, share);
}

void Rig::PoseLeg(std::vector<Placement>& bones, const Pose& pose, int index) const {
    const auto& [upper, lower, paw, bend] = legs[index];
    const int trunk = skeleton.Bones()[upper].parent;
    const Quat carried = WorldRotation(bones, trunk);
    const float free = pose[FrontLeftPaw + index].x, curl = pose[FrontLeftPaw + index].y;

    const Vec3 planted = skeleton.Position(paw) + pose[FrontLeft + index] * LegScale();
    // A planted paw keeps its spot on the floor whatever the trunk does. A free one is carried
    // along as if fixed to the trunk, and values between blend the two.
    Vec3 target = glm::mix(planted, Vec3(World(bones, trunk) * Vec4(planted - skeleton.Position(trunk), 1)), free);
    const Quat sole = glm::slerp(NoRotation, carried, free) * Euler(Right * curl);
    // The paw stays at or above its rest height, and higher when the toes dip: pointing straight
    // down adds 3.4 * 0.6 = 2.04.
    target.y = glm::max(target.y, skeleton.Position(paw).y + glm::max(-(sole * Ahead).y, 0.0f) * ToeLength * 0.6f);

    // Two bones and a hinge; a leg that is a little too short stretches rather than let its paw slip.
    const Vec3 hip = World(bones, upper)[3], toTarget = target - hip;
    const Vec3 direction = glm::normalize(toTarget);
    Vec2 lengths(glm::length(rest[lower].position), glm::length(rest[paw].position));
    // Two bones of 8 reach a target 18 away with a stretch of 1.125. At 20 the limit of 1.22
    // holds, and the paw falls short at 19.52.
    const float stretch = glm::clamp(glm::length(toTarget) / (lengths.x + lengths.y), 1.0f, MostStretch);
    lengths *= stretch;
    // The lower limit keeps the divisor in the next line well away from zero.
    const float span = glm::clamp(glm::length(toTarget), 4.0f, lengths.x + lengths.y);
    // The law of cosines: `along` is how far down the line from hip to paw the middle joint lies,
    // and `height` how far off that line. Bones of 8 and a span of 12 give 6 and about 5.3. The
    // maximum keeps rounding on a straight leg from asking for the root of a negative number.
    const float along = (span * span + lengths.x * lengths.x - lengths.y * lengths.y) / (2 * span);
    const float height = glm::sqrt(glm::max(lengths.x * lengths.x - along * along, 0.0f));
    // The trunk's right side, swung about the line from hip to paw. That line stays put, so a
    // splay moves the middle joint but not the paw. The sign differs between left and right and
    // between front and hind, which sends each joint outward.
    const auto hingeAt = [&](float splay) {
        return glm::angleAxis(glm::radians(index % 2 ? -splay : splay) * bend, direction) * carried * Right;
    };
    const auto kneeAt = [&](float splay) {
        return direction * along + glm::normalize(glm::cross(direction, hingeAt(splay))) * bend * height;
    };
    // The joint of a planted leg splays outward rather than sink into the floor.
    float splay = 0;
    while (splay < 90 && hip.y + kneeAt(splay).y < LegRadius) splay += 1;
    // The search goes by whole degrees and stops at the first that clears the floor. A free paw
    // takes less of it, down to none at 1.
    const Vec3 hinge = hingeAt(splay * (1 - free)), knee = kneeAt(splay * (1 - free));

    // Each half takes the bone's direction at rest to its posed one, and both use the same hinge,
    // so the joint bends without twisting.
    const Quat upperTurn = Aim(knee, hinge) * glm::inverse(Aim(rest[lower].position, Right));
    const Quat lowerTurn = Aim(direction * span - knee, hinge) * glm::inverse(Aim(rest[paw].position, Right));
    // These rotations are in world space, so each is stored with its parent's undone. Stretching
    // the offsets of the lower bone and the paw is what lengthens the leg.
    bones[upper].rotation = glm::inverse(carried) * upperTurn;
    bones[lower] = {rest[lower].position * stretch, glm::inverse(upperTurn) * lowerTurn};
    bones[paw] = {rest[paw].position * stretch, glm::inverse(lowerTurn) * sole};
}

void Rig::PoseExtremities(std::vector<Placement>& bones, const Pose& pose, const Sway& sway) const {
    const std::array tailBones{"Bip001_Tail", "Bip001_Tail1", "Bip001_Tail2"};
    for (size_t joint = 0; joint < tailBones.size(); ++joint)
        Named(bones, tailBones[joint]).rotation = Euler(sway.tail[joint]);
    // This must follow the sway, which sets the tail's angles outright. Nine steps let the root of
    // the tail lift by up to 1.8 radians, and at full Loose it does not give way.
    GiveWay(bones, skeleton.Index(tailBones[0]), tailTip, TailSteps, 1 - pose[Loose].x);

    // Down as the head sees it, so hanging ears keep to gravity when the head tilts. It needs the
    // head's final rotation, which Ground may still have changed.
    const Vec3 down = glm::inverse(WorldRotation(bones, skull.bone)) * -Up;
    // The tanh keeps fast moves from flinging the ears too far: a speed of 70 counts as 0.76, and
    // none counts as more than 1.
    const Vec3 drag = glm::tanh(sway.headVelocity / 70.0f);
    for (const float side : {-1.0f, 1.0f}) {
        const std::string prefix = side < 0 ? "Bip001_L_" : "Bip001_R_";
        const float droop = pose[Ears].x + pose[Ears].z * side, back = pose[Ears].y;
        const Vec3 pricked(-back * 40 - drag.z * 14, 0, -side * droop * 48 + drag.x * 22 + side * drag.y * -14);
        Named(bones, prefix + "Ear").rotation = Euler(pricked * 0.6f);
        Named(bones, prefix + "Ear1").rotation = Euler(pricked * 0.6f);
        // A hanging ear falls away from the cheek if it has the room, and never into it.
        const float room = glm::smoothstep(5.0f, 17.0f, World(bones, skeleton.Index(prefix + "Flap"))[3].y);
        const float out =
            glm::max(side * (down.x * 34 - drag.x * 60) - drag.y * 42 - droop * 22 + glm::max(down.y, 0.f) * 50, -3.0f);
        // The bound of -3 degrees holds the ear off the cheek. Near the floor `room` shrinks the
        // sideways swing: none with the flap at height 5, half at 11, all of it at 17.
        const Vec3 hanging(back * 28 - down.z * 30 + drag.z * 22, 0, side * out * room);
        Named(bones, prefix + "Flap").rotation = Euler(hanging * 0.7f);
        Named(bones, prefix + "Flap1").rotation = Euler(hanging * 0.5f);
        Named(bones, prefix + "Wing").rotation = Euler({0, 0, -side * pose[Wings].x});
        Named(bones, prefix + "Wing1").rotation = Euler({0, 0, -side * pose[Wings].y});
    }
}

void Rig::PoseFace(std::vector<Placement>& bones, const Pose& pose) const {
    Named(bones, "Bip001_xiaba").rotation = Euler(Right * pose[Jaw].x * 30.0f);
    Named(bones, "Bip001_tongue").position += Vec3(0, 0.25f, 3.0f) * pose[Tongue].x;
    Named(bones, "Bip001_tongue1").rotation = Euler({pose[Tongue].y, pose[Tongue].z, 0});

    // Shut and Beam can overlap while one clip fades into another, and their sum must not close
    // the eye past 1.
    const float closed = glm::min(pose[Shut].x + pose[Beam].x, 1.0f);
    // Moves a bone along its own forward axis; a negative share pushes it into the head.
    const auto bringOut = [](Placement& bone, float share) { bone.position += bone.rotation * Ahead * Tucked * share; };
    for (const float side : {-1.0f, 1.0f}) {
        const std::string prefix = side < 0 ? "L_" : "R_";
        Placement &eye = Named(bones, prefix + "eye"), &lid = Named(bones, prefix + "lid");
        // A closed eye keeps 0.15 of its height, and only from 0.6 closed does it also sink in, by
        // up to 0.6 * 2.6 = 1.56, to make way for the line of the shut eye.
        eye.scale = Vec3(1, 1 - 0.85f * closed, 1) * (1 + pose[Wide].x * 0.14f);
        bringOut(eye, -0.6f * glm::smoothstep(0.6f, 1.0f, closed));
        // Beam takes precedence: at 1 it keeps the plain shut line tucked away.
        bringOut(Named(bones, prefix + "shut"), glm::smoothstep(0.3f, 0.8f, pose[Shut].x) * (1 - pose[Beam].x));
        bringOut(Named(bones, prefix + "beam"), glm::smoothstep(0.3f, 0.8f, pose[Beam].x));
        bringOut(lid, glm::smoothstep(0.0f, 0.6f, pose[Lids].x));
        // The lid's seat goes with the eye, so that a mood laid over a clip still lets it blink and sleep.
        Named(bones, prefix + "lid_seat").position -= eye.rotation * Ahead * Tucked * closed;
        // Multiplying by the side makes the slant of the two lids mirror each other, and the brows
        // below do the same.
        lid.rotation *= Euler(Ahead * side * pose[Lids].y);
        Placement& brow = Named(bones, prefix + "mei_mao");
        brow.position += brow.rotation * Up * pose[Brows].x;
        brow.rotation *= Euler(Ahead * side * pose[Brows].y);
        Named(bones, prefix + "zui_jiao").position += Vec3(0, 0.9f, 0.1f) * pose[Smile].x;
    }
}

}  // namespace bake::dog
