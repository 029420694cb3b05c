/*
 * Places boxes within boxes and reads layout attributes from their written form. An unknown place
 * name, or a wrong count of numbers or lengths, throws before the target is touched.
 */
#include "engine/widgets/Layout.h"

#include "engine/core/Log.h"
#include "engine/core/Parse.h"

namespace engine {

Rect Align::Within(const Rect& outer, Vec2 size) const {
    // A size of 40 in 100 at fraction 0.5 starts at 30. A size of 100 in 40 starts at -30 and
    // sticks out on both sides alike.
    const Vec2 min = outer.Min() + (outer.Size() - size) * Fraction();
    return {min.x, min.y, size.x, size.y};
}

Rect Edges::Inset(const Rect& outer) const {
    // Edges wider than the box leave a size of zero, not a negative one.
    const Vec2 size = glm::max(outer.Size() - Sum(), 0.f);
    return {outer.x + left, outer.y + bottom, size.x, size.y};
}

void Parse(std::string_view text, Align& align) {
    static constexpr std::pair<std::string_view, Align> Names[] = {
        {"topLeft", Align::TopLeft},        {"top", Align::Top},
        {"topRight", Align::TopRight},      {"left", Align::Left},
        {"center", Align::Center},          {"right", Align::Right},
        {"bottomLeft", Align::BottomLeft},  {"bottom", Align::Bottom},
        {"bottomRight", Align::BottomRight}};
    for (const auto& [name, value] : Names)
        if (name == text) return void(align = value);
    throw Error("expected a place such as topLeft, top or center; found \"{}\"", text);
}

void Parse(std::string_view text, Edges& edges) {
    const auto n = Parsed<std::vector<float>>(text);
    // Two numbers are taken in turn, 8 and 4 as 8, 4, 8, 4; with one number, front and back are
    // the same.
    if (n.size() == 4)
        edges = {n[0], n[1], n[2], n[3]};
    else if (n.size() == 1 || n.size() == 2)
        edges = {n.front(), n.back(), n.front(), n.back()};
    else
        throw Error("expected one, two or four numbers; found \"{}\"", text);
}

void Parse(std::string_view text, Length& length) {
    if (text == "auto")
        length = {};
    else if (text == "fill")
        length = Length::Fill();
    else if (text == "screen")
        length = {Length::OfScreen, 1};
    else if (text.ends_with('%'))
        length = {Length::OfParent, Parsed<float>(text.substr(0, text.size() - 1)) / 100};
    else
        length = Parsed<float>(text);
}

void Parse(std::string_view text, std::array<Length, 2>& size) {
    const auto words = Words(text);
    if (words.empty() || words.size() > 2) throw Error("expected one or two lengths; found \"{}\"", text);
    // With a single word, front and back are the same, so both axes get it.
    Parse(words.front(), size[0]);
    Parse(words.back(), size[1]);
}

}  // namespace engine
