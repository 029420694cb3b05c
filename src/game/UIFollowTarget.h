// Keeps a bubble, a mark or a card of the interface over a dog's head.
#pragma once

#include <optional>

#include "common/Engine.h"
#include "common/Hook.h"
#include "engine/scene/Node.h"

namespace tamsel {

class NNPetAI;

class UIFollowTarget : public Component {
public:
    /// A dog's head, and the node whose scale is the dog's.
    struct PetNodes {
        Ref<Node> head, body;
    };
    /// None for a dog without a model.
    static inline Hook<PetNodes(const Ref<NNPetAI>& petAI)> NodesOfPet;

    /// Makes `goAdd`, which stands on a canvas, follow the dog. `offX` and `offY` are interface units; `petOffX` and
    /// `petOffY` grow with the dog. Null if either is missing.
    static Ref<UIFollowTarget> AddToPetHead(Ref<NNPetAI> petAI, Ref<Node> goAdd, float offX, float offY,
                                            float petOffX = 0, float petOffY = AboveHead, bool iskeepYasFirst = false);
    /// Puts `goAdd` over the head once, and gives its local position plus the offset.
    static Vec3 GetPetHeadLocalPosition(Ref<NNPetAI> petAI, Ref<Node> goAdd, float offX, float offY);

    /// The same for any node; `petOffset` grows with the scale of `owner`.
    void Follow(Ref<Node> target, Ref<Node> owner, Vec2 offset, Vec2 petOffset = {0, AboveHead},
                bool keepsFirstHeight = false);
    /// Moves the follower that far above the point it follows, in interface units.
    void SetOffY(float offY) { off.y = offY; }

protected:
    virtual Vec3 GetTargetWorldPostion();

private:
    static constexpr float AboveHead = 5;

    void LateUpdate() override;

    Ref<Node> tfTarget, tfOwner;
    Vec2 off{0}, petOff{0};
    bool iskeepYasFirst = false;
    std::optional<float> yAtFirst;
};

}  // namespace tamsel
