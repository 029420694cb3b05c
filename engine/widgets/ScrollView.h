// Content that is longer than its window on it, the bar that shows how far it has gone, and a scrolling text.
#pragma once

#include "engine/widgets/ScrollMotion.h"
#include "engine/widgets/Sprite.h"

namespace engine {

/// A column, a row or a grid that clips its children and moves them. A row scrolls sideways, the others up and down.
class ScrollView : public Sprite {
public:
    ScrollView();
    void Bind(Binder& bind) override;

    bool IsHorizontal() const { return layout.flow == Flow::Row; }
    /// The length that shows at once, without the padding.
    float ViewLength();
    /// The largest offset at rest; 0 if all fits.
    float Range();
    /// For content that code places itself, as a recycled list does; none: as long as the children.
    void SetContentLength(std::optional<float> length);

    /// How far the view has gone from the top or left. It is below 0 or above Range while pulled past an end.
    float Offset() const { return motion.Offset(); }
    void SetOffset(float offset);
    /// The same as a fraction of the range.
    float Progress();
    void SetProgress(float fraction) { SetOffset(fraction * Range()); }

    /// These glide.
    void ScrollTo(float offset);
    void ScrollBy(float distance) { ScrollTo(motion.Destination() + distance); }
    /// Moves no further than it takes to show the whole of a widget inside it.
    void ScrollIntoView(Widget& inside);
    void Stop() { motion.Stop(); }
    bool IsDragging() const { return motion.IsHeld(); }
    bool IsMoving() const { return motion.IsMoving(); }

    bool dragWhenFits = true;

    /// The offset has changed, for whatever reason.
    Event<> onScroll;
    /// The finger has lifted; the offset is still where it left it.
    Event<> onDragFinished;

protected:
    void OnDisable() override;
    std::optional<int> ScrollAxis() const override { return IsHorizontal() ? 0 : 1; }
    Vec2 ShiftContent(Vec2 extent) override;
    Rect ClipArea() const override;
    bool IsControl() const override { return true; }
    bool TakesDrag(Vec2 travel) const override;
    void OnDragStart() override;
    void OnDrag(Vec2 point, Vec2 step) override;
    void OnDragEnd() override;
    bool OnWheel(float notches) override;
    bool CatchTouch() override;

private:
    void Update() override;
    void FollowMotion();

    ScrollMotion motion;
    std::optional<float> contentLength;
    float reportedOffset = 0;
};

/// Its own sprite is the track. It serves the scroll view that is its parent, or else the first among its siblings.
class ScrollBar : public Sprite {
public:
    void Bind(Binder& bind) override;

protected:
    void Paint(Brush& brush) override;
    void Shade(Shading& shading) const override;
    bool IsControl() const override;
    void OnPress(bool down, Vec2 point) override;
    bool TakesDrag(Vec2) const override { return true; }
    void OnDrag(Vec2 point, Vec2 step) override;

private:
    Ref<ScrollView> View() const;
    Rect ThumbArea(ScrollView& view) const;
    void MoveThumb(Vec2 center);

    SpriteName thumb{"solid"};
    Color thumbColor;
    Vec2 grip{0};  ///< from the finger to the thumb's centre
};

class TextList : public ScrollView {
public:
    void Bind(Binder& bind) override;

    /// Adds a paragraph at the end, and drops the first once there are too many.
    void Add(std::string_view paragraph);
    void Clear();
    int Count() const { return static_cast<int>(paragraphs.size()); }

private:
    std::vector<Ref<Node>> paragraphs;
    TextStyle style{.weight = FontWeight::Medium};
    Color textColor = Color::Black;
    int maxParagraphs = 200;
};

}  // namespace engine
