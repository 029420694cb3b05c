// Keeps the dogs' walkable ground in step with the furniture.
#pragma once

#include "common/Engine.h"
#include "engine/scene/Node.h"

namespace tamsel {

/// Both calls pass over a node that has no collider or is not on the layer "Obstacle".
class AstarTool {
public:
    static void PlaceObject(Ref<Node> obj);
    /// Destroys the node too.
    static void RemoveObject(Ref<Node> obj);

    /// Whether the ground is updated at all, and whether at once instead of at the frame's end.
    static inline bool issueGUOs = true, direct = false;

private:
    static void UpdateGround(const Bounds& area);
};

}  // namespace tamsel
