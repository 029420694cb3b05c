/*
 * Registers Bullet's box and sphere-box algorithms with a dispatcher, for contacts and closest
 * points alike.
 */
#include "engine/physics/bullet/Dispatcher.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletCollisionCommon.h>

namespace engine::bullet {

void UseExactBoxTests(btCollisionDispatcher& dispatcher) {
    // Static because the dispatcher keeps only pointers to these, so they have to outlive it.
    static btBoxBoxCollisionAlgorithm::CreateFunc boxAndBox;
    static btSphereBoxCollisionAlgorithm::CreateFunc sphereAndBox, boxAndSphere;
    // The algorithm expects the sphere first; this tells it that the box comes first.
    boxAndSphere.m_swapped = true;

    const auto use = [&](int first, int second, btCollisionAlgorithmCreateFunc& test) {
        dispatcher.registerCollisionCreateFunc(first, second, &test);
        dispatcher.registerClosestPointsCreateFunc(first, second, &test);
    };
    use(BOX_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, boxAndBox);
    use(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, sphereAndBox);
    use(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, boxAndSphere);
}

}  // namespace engine::bullet
