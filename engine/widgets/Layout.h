// How large a widget wants to be, where it sits, and how it arranges its children. docs/widgets.md explains each.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// A spot within a rectangle, as fractions from its lower left corner.
struct Align {
    float x = 0.5f, y = 0.5f;

    static const Align TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight;

    Vec2 Fraction() const { return {x, y}; }
    /// The rectangle of that size which shares this spot with `outer`.
    Rect Within(const Rect& outer, Vec2 size) const;
    bool operator==(const Align&) const = default;
};
inline constexpr Align Align::TopLeft{0, 1}, Align::Top{0.5f, 1}, Align::TopRight{1, 1};
inline constexpr Align Align::Left{0, 0.5f}, Align::Center{0.5f, 0.5f}, Align::Right{1, 0.5f};
inline constexpr Align Align::BottomLeft{0, 0}, Align::Bottom{0.5f, 0}, Align::BottomRight{1, 0};

struct Edges {
    float left = 0, top = 0, right = 0, bottom = 0;

    static Edges All(float width) { return {width, width, width, width}; }
    Vec2 Sum() const { return {left + right, top + bottom}; }
    Rect Inset(const Rect& outer) const;
};

struct Length {
    enum Kind { Auto, Units, OfParent, OfScreen };

    Length() = default;
    Length(float units) : kind(Units), value(units) {}
    Length(Kind of, float fraction) : kind(of), value(fraction) {}
    static Length Fill() { return {OfParent, 1}; }

    bool IsFill() const { return kind == OfParent && value == 1; }
    bool operator==(const Length&) const = default;

    Kind kind = Auto;
    float value = 0;
};

enum class Flow { Stack, Row, Column, Grid };

struct LayoutStyle {
    // The widget itself
    std::array<Length, 2> size;
    Vec2 minSize{0}, maxSize{Unlimited};
    float grow = 0;
    Edges margin;
    std::optional<Align> alignSelf, anchor;
    Vec2 offset{0};
    Align pivot;

    // Its content
    Flow flow = Flow::Stack;
    Edges padding;
    Vec2 gap{0};
    Align align;
    int columns = 0;
    Vec2 cell{0};
};

/// The width that a widget is measured for: exactly this, or at most this.
struct Room {
    float width = Unlimited;
    bool isExact = false;

    bool operator==(const Room&) const = default;
};

void Parse(std::string_view text, Align& align);
void Parse(std::string_view text, Edges& edges);
void Parse(std::string_view text, Length& length);
void Parse(std::string_view text, std::array<Length, 2>& size);

}  // namespace engine
