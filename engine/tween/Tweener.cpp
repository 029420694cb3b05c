/*
 * Advances running tweens once a frame. Enabling a tween lists it with TweenSystem, which calls
 * Advance in the Tween phase; that uses up the delay, has Move shift the progress and hands the
 * eased value, passed through the curve, to OnUpdate. A tween found no longer running at the end
 * of the phase drops off the list, and OnEnable puts it back.
 */
#include "engine/tween/Tweener.h"

#include <cmath>

#include "engine/scene/Binder.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

/// Frame times are rounded, so 25 frames of 0.02 s may add up to a hair less than half a second.
constexpr double Tolerance = 1e-5;

}  // namespace

class TweenSystem final : public System {
public:
    void Add(Tweener& tween) {
        // The flag mirrors membership, so a tween enabled twice does not advance twice a frame.
        if (!std::exchange(tween.listed, true)) playing.emplace_back(tween);
    }

    void Run(Phase phase) override {
        if (phase != Phase::Tween) return;
        for (size_t i = 0, count = playing.size(); i < count; ++i) {  // what an end call-back adds starts next frame
            Tweener* tween = playing[i].Get();
            if (tween && tween->IsRunning()) tween->Guard([tween] { tween->Advance(); });
        }
        // Also resets the flag, without which a stopped tween could not be listed again.
        std::erase_if(playing,
                      [](const Ref<Tweener>& tween) { return !tween || !(tween->listed = tween->IsRunning()); });
    }

private:
    std::vector<Ref<Tweener>> playing;
};

void Tweener::Bind(Binder& bind) {
    BIND_PROPERTIES(bind, duration, delay, curve, realTime);
    bind.Enum("ease", ease,
              {{"linear", Ease::Linear},
               {"in", Ease::In},
               {"out", Ease::Out},
               {"inOut", Ease::InOut},
               {"overshoot", Ease::Overshoot},
               {"bounce", Ease::Bounce}});
    // In a template "style" names the theme's styles.
    bind.Enum("play", style,
              {{"once", TweenStyle::Once}, {"loop", TweenStyle::Loop}, {"pingPong", TweenStyle::PingPong}});
    BIND_SIGNALS(bind, onFinished);
}

// Progress is kept, so a tween turned round half way runs back from there.
void Tweener::Play(bool forwards) {
    forward = forwards;
    SetEnabled(true);
}

void Tweener::ResetToBeginning() {
    forward = true;
    waited = 0;
    SetProgress(0);
}

void Tweener::SetProgress(float place) {
    progress = Clamp01(place);
    OnUpdate(curve.At(Eased(ease, Progress())));
}

void Tweener::SetOnFinished(std::function<void()> call) {
    onFinished.Clear();
    if (call) onFinished.Add(std::move(call));
}

void Tweener::OnEnable() {
    waited = 0;
    Engine::Get<TweenSystem>().Add(*this);
}

void Tweener::Restart(float seconds) {
    duration = seconds;
    delay = 0;
    ease = Ease::Linear;
    curve = {};
    style = TweenStyle::Once;
    realTime = false;
    onFinished.Clear();
    progress = waited = 0;
    OnRestart();
    PlayForward();
}

void Tweener::Advance() {
    const double frame = realTime ? Time::RealDelta() : Time::Delta();
    // With 0.01 s of delay left in a frame of 0.02 s, the other 0.01 s already moves the tween.
    const double waiting = std::clamp(delay - waited, 0.0, frame);
    waited += waiting;
    if (waited < delay - Tolerance) return;

    const bool finished = Move(duration > 0 ? (frame - waiting) / duration : 1);
    // Comes before the call-backs, so that one which plays the tween again is not undone.
    if (finished) Stop();
    OnUpdate(curve.At(Eased(ease, Progress())));
    if (finished && IsAlive()) onFinished();
}

bool Tweener::Move(double share) {
    progress += forward ? share : -share;
    if (style == TweenStyle::Once) {
        if (forward ? progress < 1 - Tolerance : progress > Tolerance) return false;
        progress = forward ? 1 : 0;
        return true;
    }
    if (progress >= 0 && progress <= 1) return false;

    // At 1.25, laps is 1 and 0.25 remains, which ping-pong mirrors to 0.75 and sends backwards;
    // -0.25 gives laps -1 and ends as 0.25 going forwards.
    const double laps = std::floor(progress);
    progress -= laps;
    if (style == TweenStyle::PingPong && std::fmod(laps, 2) != 0) {
        progress = 1 - progress;
        forward = !forward;
    }
    return false;
}

}  // namespace engine
