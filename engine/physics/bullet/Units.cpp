/*
 * Multiplies lengths by Scale on the way into Bullet and divides by it on the way out, so 25 cm
 * becomes 2.5 units; directions and rotations pass unscaled.
 */
#include "engine/physics/bullet/Units.h"

#include <LinearMath/btTransform.h>

namespace engine::bullet {

btVector3 ToBullet(Vec3 vector) {
    return ToBulletUnscaled(vector * Scale);
}

Vec3 FromBullet(const btVector3& vector) {
    return FromBulletUnscaled(vector) / Scale;
}

btVector3 ToBulletUnscaled(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

Vec3 FromBulletUnscaled(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

Quat RotationOf(const btTransform& transform) {
    const btQuaternion rotation = transform.getRotation();
    // The engine's Quat takes w first, whereas btQuaternion takes it last.
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

}  // namespace engine::bullet
