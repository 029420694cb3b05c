/*
 * Evaluates soft shapes as signed distances and offers the tools that work on them. A Shape stores
 * a map from world to local space; Distance sends a point through it, measures in local space and
 * scales the result back. Field runs through its terms in order and blends each into the distance
 * so far, so the order of terms affects the result. Each change to a shape's placement must end in
 * Measure, which refreshes the bounding ball that Field uses to skip distant shapes. The free
 * functions need only a distance function and find normals, surface points and openness by
 * sampling it.
 */
#include "tools/bake/mesh/Field.h"

namespace bake {
namespace {

constexpr float FarAway = 1e6f;

float EllipsoidDistance(Vec3 point, Vec3 radii) {
    // Dividing by the radii turns the ellipsoid into a unit ball, and the slope converts the
    // result back to length. For radii of 2 and a point 3 away, level is 1.5 and slope 0.75,
    // giving 1.5 * 0.5 / 0.75 = 1. At the centre the slope vanishes, so the smallest radius is
    // used.
    const Vec3 scaled = point / radii;
    const float level = glm::length(scaled), slope = glm::length(scaled / radii);
    return slope > 1e-9f ? level * (level - 1) / slope : -glm::min(radii.x, glm::min(radii.y, radii.z));
}

float CapsuleDistance(Vec3 point, Vec3 axis, Vec2 radii) {
    const float length = glm::length(axis), taper = radii.x - radii.y;
    // Here one ball holds the other and there is no cone between them. Leaving early also keeps
    // the square root below away from zero and negative values.
    if (length <= glm::abs(taper) + 1e-5f)
        return glm::min(glm::length(point) - radii.x, glm::distance(point, axis) - radii.y);
    // The nearest ball of the sweep lies where the cone's normal through the point meets the axis.
    const float along = glm::dot(point, axis) / length;
    const float across = glm::sqrt(glm::max(glm::dot(point, point) - along * along, 0.0f));
    // With length 5 and radii 4 and 1, the taper is 3 and the root is 4. A point 3 along and 4
    // across shifts back by 3 to t = 0, so the start ball decides: 5 - 4 = 1.
    const float t =
        glm::clamp((along - across * taper / glm::sqrt(length * length - taper * taper)) / length, 0.f, 1.f);
    return glm::distance(point, axis * t) - (radii.x - taper * t);
}

/// The distance to a box's corner region, given how far the point lies beyond each pair of faces.
float CornerDistance(Vec3 beyond) {
    // Outside, only the positive parts count: (3, 4, -1) gives 5. Inside, the nearest face
    // decides: (-2, -1, -3) gives -1.
    return glm::length(glm::max(beyond, 0.0f)) + glm::min(glm::max(beyond.x, glm::max(beyond.y, beyond.z)), 0.0f);
}

uint32_t Hash(glm::ivec3 cell) {
    uint32_t hash = uint32_t(cell.x) * 0x8da6b343u + uint32_t(cell.y) * 0xd8163841u + uint32_t(cell.z) * 0xcb1ab31fu;
    hash = (hash ^ (hash >> 15)) * 0x2c1b3c6du;
    hash = (hash ^ (hash >> 12)) * 0x297a2d39u;
    return hash ^ (hash >> 15);
}

}  // namespace

Shape::Shape(Kind kind, Vec3 origin, Quat rotation, Vec3 size, Vec2 radii)
    : kind(kind), origin(origin), toLocal(glm::mat3_cast(glm::conjugate(rotation))), size(size), radii(radii) {
    Measure();
}

Shape Shape::Ellipsoid(Vec3 centre, Vec3 radii, Quat rotation) {
    return {Kind::Ellipsoid, centre, rotation, radii, {}};
}

Shape Shape::Capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius) {
    return {Kind::Capsule, from, NoRotation, to - from, {fromRadius, toRadius}};
}

Shape Shape::Box(Vec3 centre, Vec3 halfSize, float rounding, Quat rotation) {
    const float most = glm::min(halfSize.x, glm::min(halfSize.y, halfSize.z));
    // More rounding than the smallest half side would shrink the inner box of LocalDistance below
    // nothing.
    return {Kind::Box, centre, rotation, halfSize, Vec2(glm::min(rounding, most))};
}

Shape Shape::Cylinder(Vec3 centre, float radius, float halfHeight, float rounding, Quat rotation) {
    const float most = glm::min(radius, halfHeight);
    return {Kind::Cylinder, centre, rotation, {radius, halfHeight, radius}, Vec2(glm::min(rounding, most))};
}

Shape Shape::Torus(Vec3 centre, float radius, float thickness, Quat rotation) {
    return {Kind::Torus, centre, rotation, {radius + thickness, thickness, radius + thickness}, {radius, thickness}};
}

Shape Shape::Scaled(Vec3 factors) const {
    Shape scaled = *this;
    // Dividing a column by all three factors scales the local axes, whichever way the shape is
    // turned. Distances then take the smallest factor, so that they err on the short side: with
    // factors (2, 1, 1), a true gap of 2 along x reads as 1. The factors must be positive.
    for (int column = 0; column < 3; ++column) scaled.toLocal[column] /= factors;
    scaled.distanceScale *= glm::min(factors.x, glm::min(factors.y, factors.z));
    scaled.Measure();
    return scaled;
}

Shape Shape::Placed(Vec3 offset, Quat rotation) const {
    Shape placed = *this;
    placed.origin = rotation * origin + offset;
    placed.toLocal = toLocal * glm::mat3_cast(glm::conjugate(rotation));
    placed.Measure();
    return placed;
}

Shape Shape::Mirrored() const {
    Shape mirrored = *this;
    mirrored.origin.x = -origin.x;
    // Flipping the first column negates the world's x before the old map applies, so the shape
    // itself needs no mirrored variant.
    mirrored.toLocal[0] = -toLocal[0];
    mirrored.Measure();
    return mirrored;
}

Bounds Shape::LocalExtent() const {
    if (kind != Kind::Capsule) return {-size, size};
    return {glm::min(Vec3(-radii.x), size - radii.y), glm::max(Vec3(radii.x), size + radii.y)};
}

Bounds Shape::Extent() const {
    const Bounds local = LocalExtent();
    const glm::mat3 toWorld = glm::inverse(toLocal);
    Bounds bounds;
    // The three bits of the counter pick the low or high side on each axis: corner 5 is high in x
    // and z, low in y. Bounding all eight turned corners holds the turned shape.
    for (int corner = 0; corner < 8; ++corner)
        bounds.Add(origin + toWorld * glm::mix(local.min, local.max, Vec3(corner & 1, corner >> 1 & 1, corner >> 2)));
    return bounds;
}

void Shape::Measure() {
    const glm::mat3 toWorld = glm::inverse(toLocal);
    // The columns of toWorld are as long as the scale factors, so the longest one stretches the
    // local radius far enough in every direction.
    const float stretch = glm::max(glm::length(toWorld[0]), glm::max(glm::length(toWorld[1]), glm::length(toWorld[2])));
    middle = kind == Kind::Capsule ? origin + toWorld * size * 0.5f : origin;
    switch (kind) {
        case Kind::Capsule: reach = glm::length(size) * 0.5f + glm::max(radii.x, radii.y); break;
        case Kind::Box:
        case Kind::Cylinder: reach = glm::length(size); break;
        default: reach = glm::max(size.x, glm::max(size.y, size.z));
    }
    reach *= stretch;
}

float Shape::LocalDistance(Vec3 point) const {
    const auto fromAxis = [&] { return glm::length(Vec2(point.x, point.z)); };
    switch (kind) {
        case Kind::Ellipsoid: return EllipsoidDistance(point, size);
        case Kind::Capsule: return CapsuleDistance(point, size, radii);
        // The box is shrunk by the rounding and the result grown again, which rounds its edges.
        // With half size 2 and rounding 0.5, a point at x = 3 gives 1.5 - 0.5 = 1.
        case Kind::Box: return CornerDistance(glm::abs(point) - size + radii.x) - radii.x;
        case Kind::Cylinder:
            // A cylinder is a box in two dimensions, radius and height. The hugely negative third
            // part never wins a maximum, so it drops out.
            return CornerDistance(Vec3(fromAxis(), glm::abs(point.y), -FarAway) - size + radii.x) - radii.x;
        case Kind::Torus: return glm::length(Vec2(fromAxis() - radii.x, point.y)) - radii.y;
    }
    return FarAway;
}

float Shape::Distance(Vec3 point) const {
    // Squashed shapes report too little from afar; the bounding ball keeps that, and skipping by it, consistent.
    return glm::max(LocalDistance(toLocal * (point - origin)) * distanceScale, RoughDistance(point));
}

float Field::operator()(Vec3 point) const {
    float distance = FarAway;
    // Skipping is exact: once the bounding ball is at least the blend width out of reach, the
    // smooth minimum or maximum returns the old distance unchanged. At distance 2 and blend 1, an
    // added shape is skipped from a rough distance of 3. Intersections are always evaluated,
    // because a distant shape is what cuts everything away.
    for (const auto& [shape, op, blend] : terms) {
        if (op == Op::Intersect)
            distance = SmoothMax(distance, shape.Distance(point), blend);
        else if (op == Op::Add && shape.RoughDistance(point) < distance + blend)
            distance = SmoothMin(distance, shape.Distance(point), blend);
        else if (op == Op::Subtract && shape.RoughDistance(point) < blend - distance)
            distance = SmoothMax(distance, -shape.Distance(point), blend);
    }
    return distance;
}

Bounds Field::Extent() const {
    Bounds bounds;
    // Subtracting and intersecting only take material away. A blend lowers the distance by at most
    // a quarter of its width, so growing by half leaves a margin.
    for (const Term& term : terms)
        if (term.op == Op::Add) bounds.Add(term.shape.Extent().Grown(term.blend * 0.5f));
    return bounds;
}

size_t Field::Nearest(Vec3 point) const {
    size_t nearest = 0;
    float least = FarAway;
    for (size_t i = 0; i < terms.size(); ++i) {
        // The absolute value lets a subtracted shape win on the surface it has carved. On a tie
        // the earlier term stays.
        const float distance = glm::abs(terms[i].shape.Distance(point));
        if (distance < least) nearest = i, least = distance;
    }
    return nearest;
}

Vec3 Normal(const DistanceFn& field, Vec3 point, float step) {
    Vec3 slope;
    for (int axis = 0; axis < 3; ++axis) {
        Vec3 offset(0);
        offset[axis] = step;
        // Both sides are sampled around the point. The missing division by twice the step does not
        // matter, as the result is normalised; where the field is flat, up is returned.
        slope[axis] = field(point + offset) - field(point - offset);
    }
    return glm::length(slope) > 1e-9f ? glm::normalize(slope) : Vec3(0, 1, 0);
}

Vec3 Project(const DistanceFn& field, Vec3 point) {
    // Distances may be estimates, so one step need not land on the surface. The loop stops within
    // 0.01 of it or after eight steps.
    for (int step = 0; step < 8; ++step) {
        const float distance = field(point);
        if (glm::abs(distance) < 0.01f) break;
        point -= Normal(field, point) * distance;
    }
    return point;
}

float Openness(const DistanceFn& field, Vec3 point, Vec3 normal, float reach) {
    constexpr int Steps = 5;
    float open = 0;
    for (int step = 1; step <= Steps; ++step) {
        const float height = reach * float(step) / Steps;
        // Above an open flat surface the distance grows as fast as the height, so the ratio is 1;
        // nearby matter lowers it. Two fully open samples and three buried ones give 0.4. The
        // reach must be above zero.
        open += glm::clamp(field(point + normal * height) / height, 0.0f, 1.0f);
    }
    return open / Steps;
}

float Noise(Vec3 point) {
    const glm::ivec3 cell = glm::floor(point);
    // The eased weights are flat at cell borders, so neighbouring cells join without a crease. The
    // eight shares sum to 1, and sixteen hash bits, 0 to 65535, become -1 to 1 at the end.
    const Vec3 ease = glm::smoothstep(0.0f, 1.0f, point - Vec3(cell));
    float sum = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::ivec3 offset(corner & 1, corner >> 1 & 1, corner >> 2);
        const Vec3 share = glm::mix(1.0f - ease, ease, Vec3(offset));
        sum += share.x * share.y * share.z * float(Hash(cell + offset) & 0xffff);
    }
    return sum / 32767.5f - 1;
}

float CellNoise(Vec3 point) {
    // Picks the two nearest cells on each axis: 3.3 looks at cells 2 and 3, while 3.7 looks at 3
    // and 4.
    const glm::ivec3 first = glm::floor(point - 0.5f);
    float least = FarAway;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::ivec3 cell = first + glm::ivec3(corner & 1, corner >> 1 & 1, corner >> 2);
        const uint32_t hash = Hash(cell);
        const Vec3 jitter = Vec3(hash & 1023, hash >> 10 & 1023, hash >> 20 & 1023) / 1023.0f;
        // Each cell holds one point between 0.22 and 0.78 of its width, which keeps points of
        // neighbouring cells from touching. The three offsets come from separate ten-bit parts of
        // one hash.
        const Vec3 offset = Vec3(cell) + 0.22f + jitter * 0.56f - point;
        least = glm::min(least, glm::dot(offset, offset));
    }
    return glm::sqrt(least);
}

}  // namespace bake
