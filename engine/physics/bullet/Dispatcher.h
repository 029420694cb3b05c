// Chooses how Bullet tests each kind of pair.
#pragma once

class btCollisionDispatcher;

namespace engine::bullet {

/// Has boxes meet boxes and spheres by exact formulas. Bullet's general search is too coarse for a ball on a floor a
/// thousand times its size: the ball would never lie still.
void UseExactBoxTests(btCollisionDispatcher& dispatcher);

}  // namespace engine::bullet
