// The touch components of the scene's doors, floors, furniture, toys and stairs, on the contract that petai/Petai.h
// gives every touchable object.
#pragma once

#include <string>

#include "common/Engine.h"
#include "petai/Petai.h"

namespace tamsel {

/// Takes taps and finger moves, and only traces them.
class TracingFG : public ItemBaseFG {
public:
    bool CallOnTap() override;
    bool CallOnFingerMove(const FingerMotionEvent&, Vec3 worldPoint) override;
};

class DoorFG final : public TracingFG {
public:
    std::string GetKey() override { return "door"; }
};

class FloorFG final : public ItemBaseFG {
public:
    std::string GetKey() override { return "floor"; }
};

class FurnitureFG final : public TracingFG {
public:
    std::string GetKey() override { return "furniture"; }
};

/// A toy of the scene that simply follows the finger.
class ToyFG final : public TracingFG {
public:
    std::string GetKey() override { return "toy"; }
    bool CallOnDrag(const DragGesture&, Vec3 worldPoint) override;
};

/// A tap takes the player down to the living room.
class StaircaseFG final : public ItemBaseFG {
public:
    bool CallOnTap() override;
};

}  // namespace tamsel
