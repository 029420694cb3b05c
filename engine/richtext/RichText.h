// Rich text: a small mark-up of paragraphs, fonts, colours, links and images, laid out within a width and drawn
// through a device that the program supplies. The mark-up:
//
//     <p align=left><img src='Atlas/icon'><font size= 32 color=#EC7D18>Robin:</font><a href='0001'>link</a></p>
//
// Values are bare or single-quoted; "&nbsp;", "&lt;", "&gt;", "&amp;", "&quot;" and "&#39;" stand for their characters.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace engine::rich {

/// Y grows downwards from the top of the text.
struct Box {
    int x = 0, y = 0, width = 0, height = 0;
};

struct Rgba {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Rgba&) const = default;
};

enum class Align { Left, Center, Right };

/// A stretch of text in one font and colour, or an image; both may be a link.
struct Run {
    bool isImage = false;
    std::string text;  ///< the characters, or the image's source
    std::string face = "default";
    int size = 22;
    bool bold = false, italic = false;
    Rgba color;
    std::string link;
    int fps = -1;  ///< an image's frames a second; below 0 it is still
};

struct Paragraph {
    Align align = Align::Left;
    std::vector<Run> runs;
};

std::vector<Paragraph> Parse(std::string_view markup);
/// "#rrggbb" or a colour's name; white for anything else.
Rgba ParseColor(std::string_view value);

// The device

class Font {
public:
    virtual ~Font() = default;
    virtual int LineSpacing() = 0;
    /// The width that a blank between words takes.
    virtual int WhiteSize() = 0;
    /// The printed size of a run, without blanks at its end.
    virtual std::pair<int, int> Measure(std::string_view text) = 0;
    /// Draws a run under `root`, at `box` within it.
    virtual void Draw(Node& root, Box box, Rgba color, std::string_view text, const std::string& link) = 0;
};

class Image {
public:
    virtual ~Image() = default;
    virtual int Width() = 0;
    virtual int Height() = 0;
    virtual void Draw(Node& root, Box box, Rgba color, const std::string& link) = 0;
};

/// Hands out fonts and images by name, each made once, and draws their runs as the program's widgets.
class Device {
public:
    virtual ~Device() = default;
    virtual Font& LoadFont(const std::string& face, int size, bool bold, bool italic) = 0;
    virtual Image& LoadImage(const std::string& source, int fps) = 0;
};

// Layout

struct Placed {
    const Run* run = nullptr;
    std::string text;  ///< the part of a text run on this line
    Box box;
};

struct Laid {
    std::vector<Placed> pieces;
    int height = 0;
};

/// Breaks the paragraphs into lines of at most `width`: at blanks, between CJK characters, and inside a word that is
/// wider than a line by itself. The pieces point into `paragraphs`, which must outlive them.
Laid LayOut(const std::vector<Paragraph>& paragraphs, int width, Device& device);
void Draw(const Laid& laid, Device& device, Node& root);

/// Whether a line may break before or after the character (CJK ideographs, kana, hangul and their punctuation).
bool BreaksAnywhere(char32_t character);

}  // namespace engine::rich
