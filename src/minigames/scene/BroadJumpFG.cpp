/*
 * Turns one drag into the second jump. The first motion event records where the drag began, the
 * finger-up measures its angle, and the manager turns that angle into the shares the scene
 * applies. Both handlers first ask the scene whether a second jump is open and still unused.
 */
#include "minigames/scene/BroadJumpFG.h"

#include <cmath>

#include "common/audio/AudioFactory.h"
#include "engine/core/Log.h"
#include "engine/scene/Binder.h"
#include "minigames/MiniGameMgr.h"
#include "minigames/scene/BroadJumpScene.h"

namespace tamsel {
namespace {

bool MayJumpAgain() {
    const Ref<BroadJumpScene> scene = BroadJumpScene::i();
    return scene && scene->IsCanDoubleJump() && !scene->HasDoubleJumped();
}

}  // namespace

REGISTER_COMPONENT(BroadJumpFG);

// From (0, 0) to (3, 3) the length is about 4.243, so asin(3 / 4.243) * 57.29578 gives 45 degrees.
double BroadJumpFG::Angle(Vec2 start, Vec2 end) {
    const Vec2 drag = end - start;
    const double length = std::hypot(drag.x, drag.y);
    return length == 0 ? std::nan("") : std::asin(drag.y / length) * 57.29578;
}

void BroadJumpFG::OnFingerMoveImpl(const FingerMotionEvent& e) {
    if (!MayJumpAgain() || e.phase != GesturePhase::Started || isInMove) return;
    startPos = e.position;
    isInMove = true;
}

void BroadJumpFG::OnFingerUpImpl(const FingerEvent& e) {
    if (!MayJumpAgain() || !isInMove) return;
    endPos = e.position;
    CalculateAngle();
    isInMove = false;
}

void BroadJumpFG::CalculateAngle() {
    const double angle = Angle(startPos, endPos);
    Debug("broad jump: a drag of {} degrees", angle);
    // A drag to the left or downwards ends here, before the sound, and leaves the second jump
    // unused.
    if (endPos.x < startPos.x || endPos.y < startPos.y) return;
    const auto [yPer, xPer] = MiniGameMgr::DoubleJumpShares(angle);
    AudioFactory::i()->PlaySound("Audio/Sound/broadjump_jump_again");
    if (const Ref<BroadJumpScene> scene = BroadJumpScene::i()) scene->DoDoubleJump(yPer, xPer);
}

}  // namespace tamsel
