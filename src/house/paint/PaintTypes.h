// The small types that the decoration editor, its window and the placed pieces share.
#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Node;
}

namespace tamsel {

/// A step of the move pad or of a drag; the numbers are compared with those of `OperationType`.
enum class MoveDirection { None = 0, Forward = 1, Back = -1, Left = 3, Right = -3 };

/// The last step of the editor, so that a contact can be traced to the step that made it.
enum class OperationType {
    None = 0,
    Move_forward = 1,
    Move_back = -1,
    Move_left = 3,
    Move_right = -3,
    Rotate_left = 101,
    Rotate_right = 102,
};

enum class RotateType { None = 100, Left = 101, Right = 102 };

/// One piece touching another thing while it is being placed.
struct CollisionInfo {
    OperationType lastOptType = OperationType::None;
    bool isInCollision = false;
    engine::Ref<engine::Node> collisionTarget;
};

}  // namespace tamsel
