#include "engine/widgets/ProgressBar.h"

#include <cmath>

#include "engine/scene/Binder.h"

namespace engine {

REGISTER_COMPONENT(ProgressBar);
REGISTER_COMPONENT(Slider);

void ProgressBar::Bind(Binder& bind) {
    Sprite::Bind(bind);
    BIND_PROPERTIES(bind, value, bar, barColor, thumb, steps, vertical);
    BIND_SIGNALS(bind, onChange);
}

void ProgressBar::SetValue(float fraction) {
    fraction = std::isnan(fraction) ? 0 : Clamp01(fraction);
    if (steps > 1) fraction = std::round(fraction * (steps - 1)) / (steps - 1);
    if (std::exchange(value, fraction) != fraction) onChange(fraction);
}

Rect ProgressBar::Travel() const {
    const Rect inner = ContentArea();
    // The thumb stops at the centres of the track's round ends.
    const float ends = thumb ? std::min(inner.width, inner.height) : 0;
    return Align::Center.Within(inner, vertical ? Vec2(0, inner.height - ends) : Vec2(inner.width - ends, 0));
}

float ProgressBar::ValueAt(Vec2 point) const {
    const Rect travel = Travel();
    return (point - travel.Min())[vertical] / std::max(1.f, travel.Size()[vertical]);
}

void ProgressBar::Paint(Brush& brush) {
    Sprite::Paint(brush);
    if (bar && value > 0) PaintBar(brush, *bar.Frame());
    if (!thumb) return;
    const Vec2 center = Travel().Min() + Travel().Size() * value;
    brush.Sprite(*thumb.Frame(), Align::Center.Within({center.x, center.y}, thumb.Frame()->size), Color::White);
}

void ProgressBar::PaintBar(Brush& brush, const SpriteFrame& frame) const {
    const Rect inner = ContentArea();
    const float wanted = inner.Size()[vertical] * value;
    // A sliced bar keeps its round end until it is too short for one; any other is cropped.
    Vec2 size = inner.Size();
    if (frame.IsSliced()) size[vertical] = std::max(wanted, std::min(size.x, size.y));
    brush.Sprite(frame, Align::BottomLeft.Within(inner, size), barColor,
                 {wanted / size[vertical], vertical ? FillDirection::Up : FillDirection::Right});
}

void Slider::OnPress(bool down, Vec2 point) {
    if (down) SetValue(ValueAt(point));
    ProgressBar::OnPress(down, point);
}

void Slider::OnDrag(Vec2 point, Vec2 step) {
    SetValue(ValueAt(point));
    ProgressBar::OnDrag(point, step);
}

}  // namespace engine
