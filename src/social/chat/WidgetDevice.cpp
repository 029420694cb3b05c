#include "social/chat/WidgetDevice.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "common/DateTime.h"
#include "common/Text.h"
#include "engine/richtext/RichTextView.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/FarmSpriteAnimation.h"

namespace tamsel {
namespace {

using engine::rich::Box;
using engine::rich::Rgba;

engine::Color ColorOf(Rgba rgba) {
    return {rgba.r / 255.f, rgba.g / 255.f, rgba.b / 255.f, rgba.a / 255.f};
}

/// A child of `root` whose top left corner stands at the box's.
engine::Node& Place(engine::Node& root, const char* name, Box box) {
    const Ref<engine::Node> node = engine::Node::Create(name, &root);
    node->SetLocalPosition({static_cast<float>(box.x), static_cast<float>(-box.y), 0});
    return *node;
}

/// A link turns this colour under the pointer, and this much darker while it is pressed.
constexpr engine::Color LinkHover = engine::Color::Hex(0xFF4444);
constexpr float LinkPressed = 0.5f;

/// Makes a drawn piece a link that shows the pointer over it and the finger on it.
void MarkLink(engine::Node& node, engine::Node& root, const std::string& link, engine::Color normal) {
    engine::RichTextLink::Mark(node, root, link);
    engine::Widget& widget = engine::Widget::Of(node);
    struct Touch {
        bool pressed = false, hovered = false;
    };
    const auto touch = std::make_shared<Touch>();
    const auto shade = [&widget, touch, normal] {
        if (touch->pressed)
            widget.SetColor({normal.r * LinkPressed, normal.g * LinkPressed, normal.b * LinkPressed, normal.a});
        else
            widget.SetColor(touch->hovered ? LinkHover : normal);
    };
    widget.onPress.Add(&widget, [touch, shade](bool down) {
        touch->pressed = down;
        shade();
    });
    widget.onHover.Add(&widget, [touch, shade](bool over) {
        touch->hovered = over;
        shade();
    });
}

}  // namespace

// Runs

WidgetFont::WidgetFont(int size, bool bold) {
    style.size = static_cast<float>(size);
    style.weight = bold ? engine::FontWeight::Bold : engine::FontWeight::Medium;
    style.overflow = engine::TextOverflow::Visible;
    // Blanks at a run's end print nothing, so a blank between words is as wide as the dot.
    whiteSize = Measure(".").first - Measure(" ").first;
    charHeight = Measure("国").second;
}

int WidgetFont::LineSpacing() {
    return static_cast<int>(style.size * engine::Font::LineHeight);
}

std::pair<int, int> WidgetFont::Measure(std::string_view text) {
    if (text == " " && charHeight > 0) return {whiteSize, charHeight};
    const std::size_t end = text.find_last_not_of(' ');
    const std::string_view printed = end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
    const engine::TextLayout laid = engine::LayOutText(printed.empty() ? std::string_view("国") : printed, style);
    const int width = printed.empty() ? 0 : static_cast<int>(std::ceil(laid.size.x));
    return {width, static_cast<int>(std::ceil(laid.size.y))};
}

void WidgetFont::Draw(engine::Node& root, Box box, Rgba color, std::string_view text, const std::string& link) {
    engine::Node& node = Place(root, "label", box);
    const Ref<engine::Label> label = node.AddComponent<engine::Label>();
    label->EditStyle() = style;
    label->EditStyle().maxLines = 1;
    label->SetPivot(engine::Align::TopLeft);
    label->SetAlign(engine::Align::Left);
    label->SetColor(ColorOf(color));
    // A little room to spare, so that rounding never wraps a run that was measured to fit.
    label->SetSize({static_cast<float>(box.width + 4), static_cast<float>(box.height)});
    label->SetText(text);
    if (!link.empty()) MarkLink(node, root, link, ColorOf(color));
}

// Images

namespace {

constexpr char Clock[] = "#time";
constexpr int ClockWidth = 120, ClockHeight = 20, ClockFontSize = 16;

}  // namespace

bool WidgetImage::IsClock(std::string_view source) {
    return text::ToLower(source) == Clock;
}

WidgetImage::WidgetImage(std::string source, int fps) : spriteName(std::move(source)), fps(fps) {
    // A picture that its atlas lacks is the interface's of the same name, if there is one.
    if (!engine::SpriteName::Exists(spriteName)) spriteName = spriteName.substr(spriteName.rfind('/') + 1);
}

int WidgetImage::Width() {
    if (timeFont) return ClockWidth;
    const engine::SpriteName sprite(spriteName);
    return sprite ? static_cast<int>(sprite.Frame()->size.x) : 1;
}

int WidgetImage::Height() {
    if (timeFont) return ClockHeight;
    const engine::SpriteName sprite(spriteName);
    return sprite ? static_cast<int>(sprite.Frame()->size.y) : 1;
}

void WidgetImage::Draw(engine::Node& root, Box box, Rgba color, const std::string& link) {
    if (timeFont) return timeFont->Draw(root, box, color, DateTime::Now().ToString("HH:mm:ss.fff"), link);
    if (!engine::SpriteName::Exists(spriteName)) return;
    engine::Node& node = Place(root, spriteName.substr(spriteName.rfind('/') + 1).c_str(), box);
    const Ref<engine::Sprite> sprite = node.AddComponent<engine::Sprite>();
    sprite->SetPivot(engine::Align::TopLeft);
    sprite->SetSprite(spriteName);
    sprite->SetColor(ColorOf(color));
    sprite->SetSize({static_cast<float>(std::max(box.width, 1)), static_cast<float>(std::max(box.height, 1))});
    if (fps >= 0) {
        const Ref<FarmSpriteAnimation> animation = node.AddComponent<FarmSpriteAnimation>();
        animation->framesPerSecond = fps;
        animation->maxLoopCounts = std::numeric_limits<int>::max();
        animation->SetNamePrefix(spriteName.substr(spriteName.rfind('/') + 1));
    }
    if (!link.empty()) MarkLink(node, root, link, ColorOf(color));
}

// The device

engine::rich::Font& WidgetDevice::LoadFont(const std::string& face, int size, bool bold, bool italic) {
    // The game has one typeface: "default" and every other face are it.
    std::unique_ptr<WidgetFont>& font =
        fonts[fmt::format("{}{}{}{}sx0sy0", face, size, bold ? "b" : "", italic ? "i" : "")];
    if (!font) font = std::make_unique<WidgetFont>(size, bold);
    return *font;
}

engine::rich::Image& WidgetDevice::LoadImage(const std::string& source, int fps) {
    std::unique_ptr<WidgetImage>& image = images[source];
    if (image) return *image;
    if (WidgetImage::IsClock(source))
        image = std::make_unique<WidgetImage>(static_cast<WidgetFont&>(LoadFont("code", ClockFontSize, false, false)));
    else
        image = std::make_unique<WidgetImage>(source, fps);
    return *image;
}

}  // namespace tamsel
