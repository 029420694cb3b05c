// A node's rectangle in the interface: its size and place, its share in the drawing, and the touches it takes.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Layout.h"

namespace engine {

class Brush;
class Camera;

/// What a widget hands down to all below it when they are drawn.
struct Shading {
    float alpha = 1;
    float brightness = 1;
    bool grey = false;
    Vec3 shift{0};  ///< in world space; it moves the picture, not the node
};

/// The topmost widget of a tree, usually a Canvas, lays out and draws all of it.
class Widget : public Drawable, public DrawScope {
public:
    Widget();
    ~Widget() override;
    void Bind(Binder& bind) override;

    /// The node's widget. A node that has none gets a see-through one, so that any node can be faded.
    static Widget& Of(Node& node);

    // Size and place. Whatever reads them brings the layout up to date first, shown or not.

    Vec2 Size();
    float Width() { return Size().x; }
    float Height() { return Size().y; }
    void SetSize(Vec2 units);
    void SetWidth(Length width);
    void SetHeight(Length height);
    void SetPivot(Align pivot) { EditLayout().pivot = pivot; }
    const LayoutStyle& Layout() const { return layout; }
    /// For a change of any other part of the layout: `row->EditLayout().gap.x = 8;`
    LayoutStyle& EditLayout();

    /// Does now what the frame's end would do; for code that is about to read a node's position.
    void UpdateLayout();
    /// Puts the children back in their places, also those that code has moved.
    void Reposition();

    /// The rectangle around the node's position, in its own space.
    Rect LocalRect();
    /// In screen pixels, less what is clipped or off the screen; empty while it is hidden.
    Rect VisibleRect();
    /// Where a screen point lies in its own space; none if it is seen edge on or by no camera.
    std::optional<Vec2> FromScreen(Vec2 point);

    // Look

    Color GetColor() const { return color; }
    void SetColor(Color tint) { color = tint; }
    /// Alpha and grey reach all widgets below this one. At alpha 0 they take no touches.
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }
    bool IsGrey() const { return grey; }
    void SetGrey(bool on) { grey = on; }
    /// The drawing order among its siblings.
    int Depth() const { return depth; }
    void SetDepth(int value);
    void SetClip(bool on) { clips = on; }
    /// Whether it is active and not faded out. It may still be clipped or covered.
    bool IsShown();

    // Touch

    /// Whether a touch ends here instead of passing through. It says nothing about the look.
    bool IsTouchable() const;
    void SetTouchable(bool on) { touch = on ? Touch::On : Touch::Off; }
    /// One that is not swallows touches without answering them.
    virtual bool IsInteractable() const { return true; }
    bool IsPressed() const { return pressed; }
    bool IsHovered() const { return hovered; }

    Event<> onClick, onDoubleClick, onLongPress, onDragStart, onDragEnd;
    Event<bool> onPress, onHover;
    /// The finger's step, in the widget's own space.
    Event<Vec2> onDrag;

    void Draw(DrawList& list) override;
    Placement Place(int sortDepth) const override;

protected:
    void OnEnable() override;

    /// Call it when something has changed that MeasureContent depends on.
    void InvalidateLayout();
    /// The size without padding that it needs for what it shows; by default, for its children.
    virtual Vec2 MeasureContent(Room room);
    /// The axis along which the children may be longer than the widget.
    virtual std::optional<int> ScrollAxis() const { return {}; }
    /// Told the children's extent as they are being placed; returns how far to move them.
    virtual Vec2 ShiftContent(Vec2 /*extent*/) { return Vec2(0); }
    bool HasFlowingChildren() const;
    /// The rectangle, and the same less padding, as last laid out.
    Rect Area() const;
    Rect ContentArea() const { return layout.padding.Inset(Area()); }
    virtual Rect ClipArea() const { return Area(); }

    virtual void Paint(Brush&) {}
    virtual void Shade(Shading&) const {}
    /// The camera that it is seen and touched through.
    virtual Ref<Camera> FindCamera();
    /// Whether, as the top of a tree, it belongs to an interface camera rather than to the scene.
    virtual bool IsCanvas() const { return false; }

    /// Whether it answers touches even without listeners.
    virtual bool IsControl() const { return false; }
    /// Whether it stops touches that it does not answer.
    virtual bool IsSolid() const { return false; }
    virtual bool CoversScreen() const { return false; }
    // Points are in its own space. The overrides call these, which raise the events.
    virtual void OnPress(bool down, Vec2 point);
    virtual void OnClick() { onClick(); }
    /// Asked from the touched widget upwards, with the way the finger has gone so far.
    virtual bool TakesDrag(Vec2 travel) const;
    virtual void OnDragStart() { onDragStart(); }
    virtual void OnDrag(Vec2 /*point*/, Vec2 step) { onDrag(step); }
    virtual void OnDragEnd() { onDragEnd(); }
    /// These two are asked from the touched widget upwards, and return whether they have used the event up.
    virtual bool OnWheel(float /*notches*/) { return false; }
    virtual bool CatchTouch() { return false; }

    LayoutStyle layout;
    Color color;
    bool clips = false;

private:
    friend class Arranger;
    friend class WidgetSystem;
    friend class WidgetTree;

    enum class Touch { Auto, On, Off };

    /// Its place in the tree of widgets, which WidgetTree derives from the nodes.
    struct Links {
        uint64_t version = ~uint64_t{0};
        Widget* top = nullptr;
        Ref<Widget> parent;
        std::vector<Widget*> children;  ///< the active ones, in tree order
        std::vector<Widget*> byDepth;
        int order = 0;
    };
    /// What the Arranger remembers.
    struct Box {
        Vec2 size{0};
        Vec2 planned{0};
        std::array<std::optional<float>, 2> slot;
        /// A row asks its children about several widths, so several answers are kept.
        std::array<std::optional<std::pair<Room, Vec2>>, 4> measures;
        size_t nextMeasure = 0;
        Vec2 screen{0};
        bool isStale = true;
    };

    bool AnswersTouches() const;

    Links links;
    Box box;
    float alpha = 1, touchMargin = 0;
    int depth = 0;
    Touch touch = Touch::Auto;
    bool grey = false, pressed = false, hovered = false;
    bool seeThrough = false;
};

}  // namespace engine
