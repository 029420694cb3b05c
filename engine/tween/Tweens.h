// Tweens of a node's transform and of a plain number. In a template and in code:
//
//     <With.TweenScale from="0.8" to="1" duration="0.2" ease="overshoot" onFinished="OnShown"/>
//     TweenPosition::Begin(node, 0.5f, from, to)->SetOnFinished(Callback(&Toy::OnLanded));
#pragma once

#include "engine/scene/Binder.h"
#include "engine/tween/Tweener.h"

namespace engine {

/// A tween between two values. `Derived` has a `void Apply(Value)` that shows one.
template <class Derived, class Value>
class ValueTween : public Tweener {
public:
    /// See Tweener::Begin.
    static Ref<Derived> Begin(Node& node, float duration, Value from, Value to, Ease ease = Ease::Linear) {
        const Ref<Derived> tween = Tweener::Begin<Derived>(node, duration);
        tween->from = from;
        tween->to = to;
        tween->ease = ease;
        return tween;
    }

    void Bind(Binder& bind) override {
        Tweener::Bind(bind);
        BIND_PROPERTIES(bind, from, to);
    }

    Value from{0}, to{0};

private:
    void OnUpdate(float factor) final { static_cast<Derived&>(*this).Apply(from * (1 - factor) + to * factor); }
};

class TweenPosition final : public ValueTween<TweenPosition, Vec3> {
public:
    enum class Space {
        Local,
        World,
        Offset,  ///< from wherever something else, such as a layout, has put the node
    };

    void Bind(Binder& bind) override;
    void Apply(Vec3 position);

    Space space = Space::Local;

private:
    void OnRestart() override { space = Space::Local; }

    Vec3 home{0};
    std::optional<Vec3> lastSet;
};

/// Local Euler angles, each on its own: from 0 to 720 is two whole turns.
class TweenRotation final : public ValueTween<TweenRotation, Vec3> {
public:
    void Apply(Vec3 degrees) { GetNode().SetLocalEuler(degrees); }
};

class TweenScale final : public ValueTween<TweenScale, Vec3> {
public:
    TweenScale() { from = to = Vec3(1); }
    void Apply(Vec3 scale) { GetNode().SetLocalScale(scale); }
};

/// Hands each value to `onUpdate`.
class TweenFloat final : public ValueTween<TweenFloat, float> {
public:
    void Bind(Binder& bind) override;
    void Apply(float value) { onUpdate(value); }

    Event<float> onUpdate;

private:
    void OnRestart() override { onUpdate.Clear(); }
};

/// Moves at an even pace along a smooth line through some points.
class TweenPath final : public Tweener {
public:
    /// From where the node is through world points; see Tweener::Begin. A single point makes a straight move.
    static Ref<TweenPath> Begin(Node& node, float duration, std::span<const Vec3> points, Ease ease = Ease::Linear);

    void Bind(Binder& bind) override;
    void SetPoints(std::span<const Vec3> points);

    bool worldSpace = false;
    bool orientToPath = false;  ///< turns the node's +z the way it is going

private:
    struct Sample {
        Vec3 position;
        float distance;
    };

    void OnUpdate(float factor) override;
    void OnRestart() override { worldSpace = orientToPath = false; }
    Vec3 PositionAt(float distance) const;

    std::vector<Sample> samples;
};

}  // namespace engine
