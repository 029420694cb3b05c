// The base of the components that carry a value from a start to an end over time.
#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/scene/Node.h"
#include "engine/tween/Easing.h"

namespace engine {

enum class TweenStyle { Once, Loop, PingPong };

/// It plays while it is enabled, and switches itself off when it has played once. So one that a template declares plays
/// as soon as its node is active, unless it says enabled="false".
class Tweener : public Component {
public:
    /// Starts the node's tween of that class afresh, adding one if there is none. Whatever it was doing is forgotten,
    /// end call-backs included. Set further values on the result: nothing moves before the frame's tween phase.
    template <class T>
    static Ref<T> Begin(Node& node, float duration) {
        const Ref<T> tween = node.GetOrAddComponent<T>();
        tween->Restart(duration);
        return tween;
    }

    void Bind(Binder& bind) override;

    /// These go on from wherever it is, after the delay if it was at rest.
    void Play(bool forwards);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Stop() { SetEnabled(false); }
    /// Goes to the start, facing forwards, and shows it at once. It neither starts nor stops.
    void ResetToBeginning();
    /// Jumps to a place from 0 to 1 and shows it at once.
    void SetProgress(float place);

    bool IsPlaying() const { return Enabled(); }
    bool IsForward() const { return forward; }
    float Progress() const { return static_cast<float>(progress); }

    /// Makes `call` the only end call-back; an empty one leaves none.
    void SetOnFinished(std::function<void()> call);

    float duration = 1, delay = 0;
    Ease ease = Ease::Linear;
    Curve curve;  ///< applied after the easing
    TweenStyle style = TweenStyle::Once;
    bool realTime = false;  ///< goes on at time scale 0
    /// At each end of a play in the style Once, in either direction. It may start the tween again or destroy its node.
    Event<> onFinished;

protected:
    /// Shows the value for a factor: 0 at the start, 1 at the end, and beyond them if the curve overshoots.
    virtual void OnUpdate(float factor) = 0;
    /// Puts a subclass's own options back to their defaults, for Begin.
    virtual void OnRestart() {}

    void OnEnable() override;

private:
    friend class TweenSystem;

    void Restart(float seconds);
    void Advance();
    /// Moves the progress on by a share of the duration, and tells whether that ended the play.
    bool Move(double share);

    double progress = 0, waited = 0;
    bool forward = true, listed = false;
};

}  // namespace engine
