/*
 * Runs a burst as a routine that draws its pictures at random from a bag, refilled whenever it is
 * found empty. SimulateSpark starts the routine and keeps its handle, through which the next burst
 * stops it. The sprite's node is switched on only while a flash lasts.
 */
#include "game/FlashEffect.h"

#include "common/CommonUtils.h"
#include "common/audio/AudioConst.h"
#include "common/audio/AudioFactory.h"
#include "engine/scene/Binder.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/widgets/Sprite.h"

namespace tamsel {
namespace {

constexpr const char* RampNames[] = {"ramp_01", "ramp_02", "ramp_03"};

}  // namespace

REGISTER_COMPONENT(FlashEffect);

void FlashEffect::Bind(Binder& bind) {
    BIND_FIELDS(bind, sprRamp);
}

void FlashEffect::Awake() {
    if (sprRamp) HideRamp();
}

void FlashEffect::ResetSparkSprite() {
    sprRampName.assign(std::begin(RampNames), std::end(RampNames));
}

void FlashEffect::SimulateSpark(int num, std::function<void()> done) {
    if (num <= 0) return;
    // Stopped before the refill, since two routines would draw from the same bag and switch the
    // same sprite.
    burst.Stop();
    ResetSparkSprite();
    burst = StartRoutine(RealSimulate(num, std::move(done)));
}

Routine FlashEffect::RealSimulate(int num, std::function<void()> done) {
    co_await Seconds(FirstDelay);
    for (int n = 0; n < num; ++n) {
        if (sprRampName.empty()) ResetSparkSprite();
        const auto drawn = sprRampName.begin() + CommonUtils::GetRandomInt(0, static_cast<int>(sprRampName.size()));
        sprRamp->SetSprite(*drawn);
        // Erased only after SetSprite has read the name, as erasing invalidates the iterator.
        sprRampName.erase(drawn);
        sprRamp->GetNode().SetActive(true);
        if (const auto audio = AudioFactory::i()) audio->PlaySound(AudioConst::MLXC_FLASH_LAMP);
        TweenAlpha::Begin(sprRamp->GetNode(), FadeSeconds, 1.f, 0.f);
        // Longer than the fade, which leaves a dark pause: three flashes take 0.1 + 3 * 0.2 = 0.7
        // seconds, as Duration tells.
        co_await Seconds(FlashSeconds);
        HideRamp();
    }
    if (done) done();
}

void FlashEffect::HideRamp() {
    sprRamp->GetNode().SetActive(false);
    sprRamp->SetSprite("");
}

}  // namespace tamsel
