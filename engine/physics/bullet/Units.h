// Conversions between the engine's centimetres and Bullet's units.
#pragma once

#include "engine/core/Math.h"

class btTransform;
class btVector3;

namespace engine::bullet {

/// Bullet's margins and tolerances suit shapes of about 0.1 to 100 of its units. Counting in decimetres puts both a
/// coin and a garden into that range.
constexpr float Scale = 0.1f;

// For points, lengths and speeds:
btVector3 ToBullet(Vec3 vector);
Vec3 FromBullet(const btVector3& vector);

// For directions and turning speeds, which have no length to convert:
btVector3 ToBulletUnscaled(Vec3 vector);
Vec3 FromBulletUnscaled(const btVector3& vector);

btTransform ToBullet(Vec3 position, Quat rotation);
Quat RotationOf(const btTransform& transform);

}  // namespace engine::bullet
