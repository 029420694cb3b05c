// A bar that shows a value from 0 to 1, and one that lets the player set it.
#pragma once

#include "engine/widgets/Sprite.h"

namespace engine {

/// Its own sprite is the track. At 0 nothing of the bar shows.
class ProgressBar : public Sprite {
public:
    void Bind(Binder& bind) override;

    float Value() const { return value; }
    /// Held within 0 to 1; what is not a number, as 0 of 0 is, counts as 0.
    void SetValue(float fraction);
    void SetBar(std::string_view name) { bar = SpriteName(name); }
    void SetBarColor(Color tint) { barColor = tint; }

    Event<float> onChange;

protected:
    void Paint(Brush& brush) override;
    /// The value whose thumb would stand at the point.
    float ValueAt(Vec2 point) const;

private:
    /// The line along which the thumb's centre moves.
    Rect Travel() const;
    void PaintBar(Brush& brush, const SpriteFrame& frame) const;

    SpriteName bar, thumb;
    Color barColor;
    float value = 0;
    int steps = 0;  ///< if above 1, the number of values it can take
    bool vertical = false;
};

class Slider : public ProgressBar {
protected:
    bool IsControl() const override { return true; }
    void OnPress(bool down, Vec2 point) override;
    bool TakesDrag(Vec2) const override { return true; }
    void OnDrag(Vec2 point, Vec2 step) override;
};

}  // namespace engine
