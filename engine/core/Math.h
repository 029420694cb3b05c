// Vectors, rotations and the small shapes. Space is left-handed: y up, +z forward, angles in degrees.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <optional>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;
inline const Quat NoRotation{1, 0, 0, 0};

namespace Axis {
inline const Vec3 Right{1, 0, 0}, Up{0, 1, 0}, Forward{0, 0, 1};
}

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(unsigned rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }
    static const Color White, Black, Clear;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec4 ToVec4() const { return {r, g, b, a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};
inline constexpr Color Color::White{1, 1, 1, 1}, Color::Black{0, 0, 0, 1}, Color::Clear{0, 0, 0, 0};

/// `x` and `y` are the lower left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    Rect Intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// A box along the axes.
struct Bounds {
    Vec3 min{0}, max{0};

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2.f, center + size / 2.f}; }
    Vec3 Center() const { return (min + max) / 2.f; }
    Vec3 Size() const { return max - min; }
    bool Contains(Vec3 point) const;
    bool Intersects(const Bounds& other) const;
    void Include(Vec3 point);
    void Include(const Bounds& other);
    Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};

    Vec3 At(float distance) const { return origin + direction * distance; }
    /// Where the ray meets the plane through `point`, if it does.
    std::optional<Vec3> HitPlane(Vec3 point, Vec3 normal) const;
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

/// Unlike std::clamp, this accepts `low` above `high`, as limits that come from data can be.
template <class T>
T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}

/// `t` is held within 0 to 1.
template <class T>
T Lerp(T from, T to, float t) {
    return from + (to - from) * Clamp01(t);
}
Color Lerp(Color from, Color to, float t);
Quat Slerp(Quat from, Quat to, float t);

/// Halves go to the even neighbour. Like its two siblings it saturates, and gives 0 for what is not a number.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

inline float Distance(Vec3 a, Vec3 b) {
    return glm::distance(a, b);
}
inline float Distance(Vec2 a, Vec2 b) {
    return glm::distance(a, b);
}

/// The zero vector stays zero.
Vec3 Normalized(Vec3 v);
Vec2 Normalized(Vec2 v);

/// The same angle in [0, 360).
float WrapAngle(float degrees);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
/// From 0 to 180; 0 if a vector has no length.
float Angle(Vec3 a, Vec3 b);
float Angle(Quat a, Quat b);

/// Rolls about z, then pitches about x, then yaws about y.
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation that turns +z to `forward`; none for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace engine
