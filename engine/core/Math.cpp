/*
 * Adds geometry and angle helpers to glm, with angles in degrees and a defined answer for many
 * degenerate inputs. Normalized turns vectors too short to have a direction into zero, which
 * AngleAxis and LookRotation test for. WrapAngle serves DeltaAngle and ToEuler, and RotateTowards
 * sets its share of a Slerp by Angle. Nothing here keeps state.
 */
#include "engine/core/Math.h"

#include <climits>
#include <cmath>

namespace engine {
namespace {

constexpr float Tiny = 1e-6f;

int Saturate(double whole) {
    // Casting NaN or a value outside int's range is undefined, and clamp lets NaN through. 3e9
    // becomes 2147483647.
    return std::isnan(whole) ? 0 : static_cast<int>(std::clamp<double>(whole, INT_MIN, INT_MAX));
}

template <class V>
V NormalizedOrZero(V v) {
    const float length = glm::length(v);
    return length > Tiny ? v / length : V(0);
}

}  // namespace

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 low = glm::max(Min(), other.Min());
    // Raising the upper corner to `low` makes rectangles that lie apart give an empty one: 0 to 2
    // and 5 to 8 give 5 to 5.
    return Between(low, glm::max(low, glm::min(Max(), other.Max())));
}

bool Bounds::Contains(Vec3 point) const {
    return Intersects({point, point});
}

bool Bounds::Intersects(const Bounds& other) const {
    // Touching counts, so Contains accepts points on the faces.
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

void Bounds::Include(Vec3 point) {
    Include(Bounds{point, point});
}

void Bounds::Include(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // Absolute axes give the full extent without transforming eight corners: a box of 2 by 4 by 6,
    // turned by 90 degrees about z, becomes 4 by 2 by 6.
    const glm::mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
    return Around(Vec3(matrix * Vec4(Center(), 1)), reach * Size());
}

std::optional<Vec3> Ray::HitPlane(Vec3 point, Vec3 normal) const {
    const float approach = glm::dot(direction, normal);
    // A parallel ray gives no hit, even if it lies in the plane.
    if (std::abs(approach) < Tiny) return std::nullopt;
    const float distance = glm::dot(point - origin, normal) / approach;
    return distance < 0 ? std::nullopt : std::optional(At(distance));
}

Color Lerp(Color from, Color to, float t) {
    const Vec4 mixed = Lerp(from.ToVec4(), to.ToVec4(), t);
    return {mixed.r, mixed.g, mixed.b, mixed.a};
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

int RoundToInt(double value) {
    return Saturate(std::nearbyint(value));
}

int FloorToInt(double value) {
    return Saturate(std::floor(value));
}

int CeilToInt(double value) {
    return Saturate(std::ceil(value));
}

float MoveTowards(float from, float to, float maxStep) {
    // Ends exactly on `to` without overshooting: from 0 to 10 in steps of 3 gives 3, 6, 9, 10.
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Vec3 Normalized(Vec3 v) {
    return NormalizedOrZero(v);
}

Vec2 Normalized(Vec2 v) {
    return NormalizedOrZero(v);
}

float WrapAngle(float degrees) {
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // -90 becomes 270. A tiny negative angle such as -1e-6 rounds to 360 in the subtraction, and
    // this test makes it 0, as it does NaN.
    return wrapped > 0 && wrapped < 360 ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    const float delta = WrapAngle(to - from);
    // From 350 to 10 is 20, from 10 to 350 is -20; a half turn is 180 either way.
    return delta > 180 ? delta - 360 : delta;
}

float Angle(Vec3 a, Vec3 b) {
    if (glm::length(a) < Tiny || glm::length(b) < Tiny) return 0;
    // Unlike acos of the dot product, this stays accurate near 0 and 180 degrees and needs no unit
    // vectors.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

float Angle(Quat a, Quat b) {
    const Quat between = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; the absolute value picks the shorter
    // turn, at most 180 degrees.
    return glm::degrees(2 * std::atan2(glm::length(Vec3(between.x, between.y, between.z)), std::abs(between.w)));
}

Quat FromEuler(Vec3 degrees) {
    // The rightmost turn acts first: roll, then pitch, then yaw. ToEuler relies on this order.
    return AngleAxis(degrees.y, Axis::Up) * AngleAxis(degrees.x, Axis::Right) * AngleAxis(degrees.z, Axis::Forward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // The horizontal length of the turned forward axis; near 0 it no longer tells a yaw.
    const double level = std::hypot(m[2].x, m[2].z);
    glm::dvec3 angles(std::atan2(-m[2].y, level), 0, 0);
    if (level > 1e-5) {
        angles.y = std::atan2(m[2].x, m[2].z);
        angles.z = std::atan2(m[0].y, m[1].y);
    } else {  // straight up or down, where yaw and roll are the same turn
        // Roll stays 0 and yaw takes the whole turn.
        angles.y = std::atan2(-m[0].z, m[0].x);
    }
    // Rounding away the last digits keeps a level object's pitch from reading 359.99997.
    const Vec3 degrees = glm::round(glm::degrees(angles) * 1e4) / 1e4;
    return {WrapAngle(degrees.x), WrapAngle(degrees.y), WrapAngle(degrees.z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? NoRotation : glm::angleAxis(glm::radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return NoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // `forward` lies along `up`, so another axis that is not close to `z` stands in.
    if (x == Vec3(0)) x = Normalized(glm::cross(z, std::abs(z.z) < 0.9f ? Axis::Forward : Axis::Up));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Equal rotations return before the division by 0, given a `maxDegrees` of at least 0. With 90
    // degrees to go and 30 allowed, it turns a third of the way.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scale acts first, along the object's own axes, then rotation, then position.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace engine
