#include "engine/widgets/TextInput.h"

#include <cmath>

#include "engine/scene/Binder.h"
#include "engine/text/Utf8.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetSystem.h"
#include "engine/widgets/Widgets.h"

namespace engine {

REGISTER_COMPONENT(TextInput);

namespace {

constexpr char32_t Bullet = 0x2022;
constexpr float CaretWidth = 2;
constexpr float DefaultWidth = 240;
constexpr int DefaultLines = 4;
constexpr double BlinkSeconds = 1.1;

}  // namespace

TextInput::TextInput() {
    layout.padding = {14, 10, 14, 10};
    layout.align = Align::Left;
}

void TextInput::Bind(Binder& bind) {
    Sprite::Bind(bind);
    bind.Attribute("text", [this](std::string_view written) { initialText = Widgets::Translate(written); });
    bind.Attribute("hint", [this](std::string_view written) { hint = Widgets::Translate(written); });
    bind.State(editor, hint);
    bind.Property("limit", editor.rules.limit);
    bind.Property("multiline", editor.rules.multiline);
    using enum Validation;
    bind.Enum("validation", editor.rules.validation,
              {{"none", None},
               {"integer", Integer},
               {"decimal", Decimal},
               {"alphanumeric", Alphanumeric},
               {"username", Username}});
    bind.Property("fontSize", style.size);
    BindFontWeight(bind, style.weight);
    BIND_PROPERTIES(bind, password, textColor, hintColor);
    BIND_SIGNALS(bind, onChange, onSubmit, onFocus);
}

void TextInput::Build() {
    editor.SetText(initialText);
}

template <class Change>
void TextInput::Edit(Change change) {
    const std::u32string before = editor.Characters();
    change();
    shownFor.reset();
    blinkStart = Time::Real();
    if (editor.Characters() != before) onChange();
}

void TextInput::SetText(std::string_view text) {
    if (text != Text()) Edit([&] { editor.SetText(text); });
}

void TextInput::SetHint(std::string text) {
    Edit([&] { hint = std::move(text); });
}

void TextInput::SetLimit(int characters) {
    editor.rules.limit = characters;
    Edit([&] { editor.SetText(Text()); });
}

void TextInput::SetPassword(bool on) {
    Edit([&] { password = on; });
}

void TextInput::SetFocus(bool on) {
    if (on != hasFocus) Engine::Get<WidgetSystem>().SetFocus(on ? this : nullptr);
}

void TextInput::FocusChanged(bool on) {
    hasFocus = on;
    Edit([&] {
        composing.clear();
        editor.MoveTo(Length());
    });
    onFocus(on);
}

void TextInput::Type(const TextEvent& event) {
    Edit([&] {
        composing = event.composing ? DecodeUtf8(event.text) : U"";
        if (!event.composing && !event.text.empty()) editor.Insert(event.text);
    });
}

void TextInput::Press(const KeyEvent& event) {
    if (!composing.empty()) return;  // the keys are the input method's
    if (event.key == Key::Tab) return FocusNext();
    if (event.key == Key::Escape) return SetFocus(false);
    if (event.key == Key::Enter && (!editor.rules.multiline || event.control)) return onSubmit();
    Edit([&] {
        if (event.key == KeyOf('a') && event.control) editor.SelectAll();
        switch (event.key) {
            case Key::Enter: editor.Insert("\n"); break;
            case Key::Backspace: editor.Erase(-1); break;
            case Key::Delete: editor.Erase(+1); break;
            case Key::Left: editor.Step(-1, event.shift); break;
            case Key::Right: editor.Step(+1, event.shift); break;
            case Key::Up: StepLine(-1, event.shift); break;
            case Key::Down: StepLine(+1, event.shift); break;
            case Key::Home: editor.MoveTo(0, event.shift); break;
            case Key::End: editor.MoveTo(Length(), event.shift); break;
            default: break;
        }
    });
}

void TextInput::StepLine(int direction, bool select) {
    UpdateLayout();
    const Vec2 step(0, (direction + 0.5f) * style.size * Font::LineHeight);
    editor.MoveTo(Shown().CaretAt(Shown().CaretPosition(editor.Caret()) + step), select);
}

void TextInput::FocusNext() {
    auto inputs = Node::SceneRoot().GetComponentsInChildren<TextInput>();
    std::ranges::rotate(inputs, std::ranges::find(inputs, Ref(this)));
    for (const Ref<TextInput>& input : inputs)
        if (input.Get() != this && Widgets::FindTouchPoint(*input)) return input->SetFocus(true);
}

void TextInput::OnPress(bool down, Vec2 point) {
    if (down) {
        const size_t place = CaretAt(point);
        const bool arriving = !hasFocus;
        SetFocus(true);
        Edit([&] { arriving&& selectsOnFocus ? editor.SelectAll() : editor.MoveTo(place); });
    }
    Sprite::OnPress(down, point);
}

bool TextInput::TakesDrag(Vec2 travel) const {
    return editor.rules.multiline || std::abs(travel.x) > std::abs(travel.y);
}

void TextInput::OnDrag(Vec2 point, Vec2 step) {
    Edit([&] { editor.MoveTo(CaretAt(point), true); });
    Sprite::OnDrag(point, step);
}

size_t TextInput::CaretAt(Vec2 point) {
    const TextLayout& text = Shown();
    return text.CaretAt((point - TopLeft()) * Vec2(1, -1));
}

Vec2 TextInput::MeasureContent(Room room) {
    return {std::min(room.width, DefaultWidth),
            style.size * Font::LineHeight * (editor.rules.multiline ? DefaultLines : 1)};
}

const TextLayout& TextInput::Shown() {
    const Vec2 room = ContentArea().Size();
    if (std::exchange(shownFor, room) == room) return shown;

    if (ShowsHint()) {
        TextStyle fitted = style;
        fitted.overflow = TextOverflow::Shrink;
        fitted.maxLines = editor.rules.multiline ? 0 : 1;
        shown = LayOutText(hint, fitted, room);
    } else {
        std::u32string characters = editor.Characters();
        characters.insert(editor.Caret(), composing);
        if (password) characters.assign(characters.size(), Bullet);
        shown = LayOutText(EncodeUtf8(characters), style, {editor.rules.multiline ? room.x : Unlimited, Unlimited});
    }

    const Vec2 caret = hasFocus && !ShowsHint() ? shown.CaretPosition(ShownCaret()) : Vec2(0);
    const Vec2 extent = glm::max(shown.size, caret);
    scroll = glm::min(glm::max(scroll, caret + Vec2(0, style.size * Font::LineHeight) - room), caret);
    scroll = glm::max(glm::min(scroll, extent - room), 0.f);
    return shown;
}

Vec2 TextInput::TopLeft() const {
    const Rect inner = ContentArea();
    if (editor.rules.multiline) return {inner.x, inner.Max().y + scroll.y};
    return {inner.x + std::max(0.f, inner.width - shown.size.x) * layout.align.x - scroll.x,
            inner.Center().y + shown.size.y / 2};
}

void TextInput::Paint(Brush& brush) {
    Sprite::Paint(brush);
    const TextLayout& text = Shown();
    const Rect inner = ContentArea();
    const float lineHeight = text.fontSize * Font::LineHeight;
    if (text.size.x > inner.width || text.size.y > std::max(inner.height, lineHeight))
        brush.Clip(editor.rules.multiline
                       ? Edges::All(-CaretWidth).Inset(inner)
                       : Rect{inner.x - CaretWidth, Area().y, inner.width + 2 * CaretWidth, Area().height});

    PaintRun(brush, editor.SelectionBegin(), editor.SelectionEnd(), false);
    PaintRun(brush, editor.Caret(), ShownCaret(), true);
    const Vec2 corner = TopLeft();
    brush.Text(text, style.weight, {corner.x, corner.y}, Align::TopLeft,
               {.color = ShowsHint() ? hintColor : textColor});

    if (!hasFocus || std::fmod(Time::Real() - blinkStart, BlinkSeconds) > BlinkSeconds / 2) return;
    const Vec2 caret = corner + text.CaretPosition(ShownCaret()) * Vec2(1, -1);
    brush.Rectangle({caret.x - CaretWidth / 2, caret.y - lineHeight, CaretWidth, lineHeight}, textColor);
}

void TextInput::PaintRun(Brush& brush, size_t begin, size_t end, bool asUnderline) const {
    const float lineHeight = shown.fontSize * Font::LineHeight;
    for (const TextLine& line : shown.lines) {
        const size_t first = std::max(begin, line.begin), last = std::min(end, line.end);
        if (first >= last) continue;
        const float left = shown.characters[first].x;
        const float right = shown.characters[last - 1].x + shown.characters[last - 1].advance;
        const Vec2 min = TopLeft() + Vec2(left, -line.top - lineHeight);
        brush.Rectangle({min.x, min.y, right - left, asUnderline ? CaretWidth : lineHeight},
                        textColor.WithAlpha(asUnderline ? 0.6f : 0.2f));
    }
}

}  // namespace engine
