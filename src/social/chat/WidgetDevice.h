// Draws the chat log's rich text as the interface's own widgets: runs as labels, images as atlas sprites, each a child
// of the log's content node, and those that are links clickable.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/richtext/RichText.h"
#include "engine/text/TextLayout.h"

namespace tamsel {

class WidgetFont final : public engine::rich::Font {
public:
    WidgetFont(int size, bool bold);

    int LineSpacing() override;
    int WhiteSize() override { return whiteSize; }
    std::pair<int, int> Measure(std::string_view text) override;
    void Draw(engine::Node& root, engine::rich::Box box, engine::rich::Rgba color, std::string_view text,
              const std::string& link) override;

    /// Whether the character is a CJK ideograph of the common block.
    static bool IsZh(char32_t c) { return c >= ZH_MIN && c <= ZH_MAX; }
    static constexpr char32_t ZH_MIN = 19968, ZH_MAX = 40869;

private:
    engine::TextStyle style;
    int whiteSize = 0, charHeight = 0;
};

class WidgetImage final : public engine::rich::Image {
public:
    /// `source` is "<atlas>/<sprite>"; an animated image goes through the sprites whose names start with its own.
    WidgetImage(std::string source, int fps);
    /// A clock that shows the local time to the millisecond, in `font`.
    explicit WidgetImage(WidgetFont& font) : timeFont(&font), fps(-1) {}

    /// Whether `source` asks for the clock rather than a picture.
    static bool IsClock(std::string_view source);

    int Width() override;
    int Height() override;
    void Draw(engine::Node& root, engine::rich::Box box, engine::rich::Rgba color, const std::string& link) override;

private:
    WidgetFont* timeFont = nullptr;
    std::string spriteName;
    int fps;
};

class WidgetDevice final : public engine::rich::Device {
public:
    engine::rich::Font& LoadFont(const std::string& face, int size, bool bold, bool italic) override;
    engine::rich::Image& LoadImage(const std::string& source, int fps) override;

private:
    std::map<std::string, std::unique_ptr<WidgetFont>> fonts;
    std::map<std::string, std::unique_ptr<WidgetImage>> images;
};

}  // namespace tamsel
