#include "engine/tween/Tweens.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

namespace engine {

REGISTER_COMPONENT(TweenPosition);
REGISTER_COMPONENT(TweenRotation);
REGISTER_COMPONENT(TweenScale);
REGISTER_COMPONENT(TweenFloat);
REGISTER_COMPONENT(TweenPath);

void TweenPosition::Bind(Binder& bind) {
    ValueTween::Bind(bind);
    bind.Enum("space", space, {{"local", Space::Local}, {"world", Space::World}, {"offset", Space::Offset}});
    bind.State(home, lastSet);
}

void TweenPosition::Apply(Vec3 position) {
    Node& node = GetNode();
    if (space == Space::World) return node.SetPosition(position);
    if (space == Space::Offset) {
        if (lastSet != node.LocalPosition()) home = node.LocalPosition();
        lastSet = position += home;
    }
    node.SetLocalPosition(position);
}

void TweenFloat::Bind(Binder& bind) {
    ValueTween::Bind(bind);
    BIND_SIGNALS(bind, onUpdate);
}

Ref<TweenPath> TweenPath::Begin(Node& node, float duration, std::span<const Vec3> points, Ease ease) {
    std::vector<Vec3> path{node.Position()};
    path.insert(path.end(), points.begin(), points.end());
    const Ref<TweenPath> tween = Tweener::Begin<TweenPath>(node, duration);
    tween->SetPoints(path);
    tween->worldSpace = true;
    tween->ease = ease;
    return tween;
}

void TweenPath::Bind(Binder& bind) {
    Tweener::Bind(bind);
    BIND_PROPERTIES(bind, worldSpace, orientToPath);
    bind.Attribute("points", [this](std::string_view text) { SetPoints(Parsed<std::vector<Vec3>>(text)); });
    bind.State(samples);
}

void TweenPath::SetPoints(std::span<const Vec3> points) {
    constexpr int SamplesPerLeg = 24;
    const int last = static_cast<int>(points.size()) - 1;
    const auto point = [&](int index) { return points[std::clamp(index, 0, last)]; };
    samples.clear();
    for (int i = 0; i <= last * SamplesPerLeg; ++i) {
        const int leg = i / SamplesPerLeg;
        const float share = static_cast<float>(i % SamplesPerLeg) / SamplesPerLeg;
        const Vec3 position = glm::catmullRom(point(leg - 1), point(leg), point(leg + 1), point(leg + 2), share);
        samples.push_back(
            {position, i == 0 ? 0 : samples.back().distance + Distance(samples.back().position, position)});
    }
}

void TweenPath::OnUpdate(float factor) {
    if (samples.empty()) return;
    const float length = samples.back().distance, distance = Clamp01(factor) * length, look = length / 50;
    Node& node = GetNode();
    worldSpace ? node.SetPosition(PositionAt(distance)) : node.SetLocalPosition(PositionAt(distance));

    if (!orientToPath || length < 1e-3f) return;
    const Vec3 heading = PositionAt(distance + look) - PositionAt(distance - look);
    const Quat rotation = LookRotation(IsForward() ? heading : -heading);
    worldSpace ? node.SetRotation(rotation) : node.SetLocalRotation(rotation);
}

Vec3 TweenPath::PositionAt(float distance) const {
    const auto next = std::ranges::upper_bound(samples, distance, {}, &Sample::distance);
    if (next == samples.begin()) return samples.front().position;
    if (next == samples.end()) return samples.back().position;
    const Sample& before = next[-1];
    return Lerp(before.position, next->position, (distance - before.distance) / (next->distance - before.distance));
}

}  // namespace engine
