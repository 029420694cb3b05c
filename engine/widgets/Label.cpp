/*
 * Lays out text, keeps the result while text, style and room stay the same, and paints it through
 * the brush. Setters that alter the lines go through Changed, which drops that result; Paint and
 * GetTextLayout get it back through SetInArea. During typing, Update counts up the characters that
 * have appeared and Paint holds back the rest.
 */
#include "engine/widgets/Label.h"

#include "engine/core/Time.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Widgets.h"

namespace engine {

REGISTER_COMPONENT(Label);
REGISTER_COMPONENT(SceneText);

void BindFontWeight(Binder& bind, FontWeight& weight) {
    bind.Enum("font", weight, {{"bold", FontWeight::Bold}, {"medium", FontWeight::Medium}});
}

void Label::Bind(Binder& bind) {
    Widget::Bind(bind);
    bind.Attribute("text", [this](std::string_view written) { text = Widgets::Translate(written); });
    bind.State(text);
    bind.Property("fontSize", style.size);
    BindFontWeight(bind, style.weight);
    bind.Property("lineSpacing", style.lineSpacing);
    bind.Property("letterSpacing", style.letterSpacing);
    bind.Property("lines", style.maxLines);
    bind.Property("markup", style.markup);
    using enum TextOverflow;
    bind.Enum("overflow", style.overflow, {{"shrink", Shrink}, {"ellipsis", Ellipsis}, {"visible", Visible}});
    bind.Property("outline", look.outline);
    bind.Property("outlineColor", look.outlineColor);
    bind.Property("shadow", look.shadow);
    bind.Property("shadowColor", look.shadowColor);
    BIND_PROPERTIES(bind, typewriter);
    BIND_SIGNALS(bind, onTyped);
}

void Label::Awake() {
    RestartTyping();
}

// Setting the same text again returns early, so its typing does not start over.
void Label::SetText(std::string_view value) {
    if (text == value) return;
    text = value;
    Changed();
    RestartTyping();
}

TextStyle& Label::EditStyle() {
    // The old layout is dropped before the caller writes, so the reference is for use at once, not
    // for keeping.
    Changed();
    return style;
}

void Label::SetOutline(float width, Color outlineColor) {
    look.outline = width;
    look.outlineColor = outlineColor;
}

void Label::Changed() {
    setFor.reset();
    InvalidateLayout();
}

// Two lines shrunk from size 20 to 16 are given 4 * 2 * LineHeight of extra height.
Vec2 Label::MeasureContent(Room room) {
    // A holder without width is a point to hang things on, not a column to wrap in.
    const TextLayout lines = LayOutText(text, style, {room.width > 0 ? room.width : Unlimited, Unlimited});
    // A text that has shrunk keeps its height, so that cards side by side stay alike.
    return lines.size + Vec2(0, (style.size - lines.fontSize) * Font::LineHeight * lines.lines.size());
}

const TextLayout& Label::SetInArea() {
    Vec2 room = ContentArea().Size();
    // A label whose height follows its text must not have the text fitted to that height, so it is
    // laid out without a limit until it reaches maxSize.
    const bool grows = layout.size[1].kind == Length::Auto && layout.grow == 0 && Area().height < layout.maxSize.y;
    if (grows) room.y = Unlimited;
    if (setFor != room) set = LayOutText(text, style, room);
    setFor = room;
    return set;
}

const TextLayout& Label::GetTextLayout() {
    UpdateLayout();
    return SetInArea();
}

void Label::Paint(Brush& brush) {
    if (text.empty()) return;
    look.color = color;
    look.shown = typed ? static_cast<size_t>(*typed) : SIZE_MAX;
    const TextLayout& lines = SetInArea();
    Align align = layout.align;
    // Text too high for its area starts at the top, so that it spills out below and not on both
    // sides.
    if (style.overflow == TextOverflow::Visible && lines.size.y > ContentArea().height) align.y = 1;
    brush.Text(lines, style.weight, ContentArea(), align, look);
}

void Label::SetTypewriter(float charactersPerSecond) {
    typewriter = charactersPerSecond;
    RestartTyping();
}

void Label::RestartTyping() {
    typed = typewriter > 0 && !text.empty() ? std::optional(0.f) : std::nullopt;
}

void Label::FinishTyping() {
    // The count is cleared before onTyped is raised, so a handler may set a new text and its
    // typing is kept. A second call raises nothing.
    if (std::exchange(typed, std::nullopt)) onTyped();
}

void Label::Update() {
    if (!typed) return;
    *typed += typewriter * Time::RealDelta();
    if (*typed >= GetTextLayout().characters.size()) FinishTyping();
}

void SceneText::Bind(Binder& bind) {
    Label::Bind(bind);
    BIND_PROPERTIES(bind, billboard);
}

void SceneText::Paint(Brush& brush) {
    if (billboard) brush.FaceCamera();
    Label::Paint(brush);
}

}  // namespace engine
