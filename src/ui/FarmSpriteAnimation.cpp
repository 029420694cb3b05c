/*
 * Collects the sprite names that share a prefix and steps through them by elapsed time, until
 * maxLoopCounts passes are done and the node is destroyed. With fewer than two names nothing
 * advances, so the node stays.
 */
#include "ui/FarmSpriteAnimation.h"

#include "engine/scene/Binder.h"
#include "engine/widgets/Sprite.h"

namespace tamsel {

REGISTER_COMPONENT(FarmSpriteAnimation);

void FarmSpriteAnimation::Bind(Binder& bind) {
    BIND_PROPERTIES(bind, namePrefix, framesPerSecond, maxLoopCounts);
}

void FarmSpriteAnimation::SetNamePrefix(std::string prefix) {
    if (std::exchange(namePrefix, prefix) != prefix) RebuildSpriteList();
}

void FarmSpriteAnimation::RebuildSpriteList() {
    if (!mSprite) mSprite = GetNode().GetComponent<Sprite>();
    mSpriteNames.clear();
    if (mSprite) mSpriteNames = SpriteName(mSprite->GetSprite()).Siblings(namePrefix);
}

void FarmSpriteAnimation::Update() {
    if (mSpriteNames.size() < 2) return;
    mDelta += Time::Delta();
    const float rate = framesPerSecond < 1 ? 0 : 1.f / framesPerSecond;
    if (mDelta <= rate) return;
    // Carries the surplus over and advances one sprite at most per call: at 30 a second the step
    // is about 0.033, so 0.040 leaves about 0.007.
    mDelta = rate > 0 ? mDelta - rate : 0;
    Advance();
}

void FarmSpriteAnimation::Advance() {
    if (++mIndex >= mSpriteNames.size()) {
        if (++loopCount >= maxLoopCounts) return GetNode().DestroyNow();
        mIndex = 0;
    }
    mSprite->SetSprite(mSpriteNames[mIndex]);
    mSprite->SizeToPicture();
}

}  // namespace tamsel
