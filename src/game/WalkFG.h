// The touch handler of a street that the player walks: a finger held beside the middle of the screen walks the
// player's dog that way, faster the further out it is, and a tap reaches what it went down on.
#pragma once

#include "common/Engine.h"
#include "engine/scene/Node.h"
#include "game/TsBaseFG.h"

namespace tamsel {

class WalkFG : public TsBaseFG {
public:
    /// The facings of a dog walking toward lower numbers, and toward higher ones.
    static constexpr Vec3 vLeft{0, 90, 0}, vRight{0, 270, 0};
    /// Turns a dog the way a speed goes, positive toward lower numbers; a speed of 0 leaves it as it stands.
    static void FaceTheWay(Node& dog, float speed);
    /// How far a screen x lies left of the middle, in units of that many pixels.
    static float LeftOfMiddle(float screenX, float unit);

    /// A house or a place carries its collider itself, and stands in a unit's list of places.
    template <class Place>
    static Ref<Place> PlaceInUnit(const Node& node) {
        const Ref<Node> list = node.Parent();
        const Ref<Node> unit = list ? list->Parent() : nullptr;
        if (!unit || unit->Name().find("Unit") == std::string::npos) return nullptr;
        return node.GetComponent<Place>();
    }

    void CheckEnable() override;

    bool IsMoving() const { return isMoving; }
    float FVelocity() const { return fVelocity; }
    /// Also sets the heading: a velocity of 0 or less heads right, toward higher numbers.
    void SetFVelocity(float velocity);
    /// Whether the street may move in the heading's direction.
    bool CanMove() const { return IsHeadingRight ? CanHeadRight : CanHeadLeft; }

    bool isMoving = false;
    float fVelocity = 0;
    bool IsHeadingRight = true;
    bool CanHeadRight = true, CanHeadLeft = true;
    /// What the finger went down on.
    Ref<Node> hDownTf;
};

}  // namespace tamsel
