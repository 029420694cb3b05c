// Breaks a text into lines and places its characters, in design units, y down from the top left.
#pragma once

#include <glm/vec2.hpp>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Font.h"

namespace engine {

inline constexpr float Unlimited = std::numeric_limits<float>::infinity();

/// What becomes of a text that its room cannot hold.
enum class TextOverflow {
    Shrink,    ///< set smaller, down to 60%, and cut if that is not enough
    Ellipsis,  ///< cut, with three dots
    Visible,   ///< runs on below
};

struct TextStyle {
    float size = 22;
    FontWeight weight = FontWeight::Bold;
    float lineSpacing = 0;  ///< added between lines
    float letterSpacing = 0;
    int maxLines = 0;  ///< 0: any number
    TextOverflow overflow = TextOverflow::Shrink;
    bool markup = false;  ///< whether `[RRGGBB]` starts a colour and `[-]` ends it
};

struct PlacedCharacter {
    char32_t character = 0;
    float x = 0;  ///< the pen, from the start of the line
    float advance = 0;
    std::optional<uint32_t> rgb;  ///< as mark-up gave it
};

struct TextLine {
    size_t begin = 0, end = 0;  ///< its characters, with the blanks or the line feed that end it
    float width = 0;            ///< without those
    float top = 0;
};

struct TextLayout {
    std::vector<PlacedCharacter> characters;
    std::vector<TextLine> lines;  ///< never empty
    glm::vec2 size{};
    float fontSize = 0;  ///< after shrinking
    bool isCut = false;

    /// The line that holds the character, or the last one.
    const TextLine& LineOf(size_t index) const;
    /// Where a caret stands in front of the character: x within the line, and the line's top.
    glm::vec2 CaretPosition(size_t index) const;
    /// The caret place nearest to a point, for lines that start at x = 0.
    size_t CaretAt(glm::vec2 point) const;
};

TextLayout LayOutText(std::string_view text, const TextStyle& style, glm::vec2 room = {Unlimited, Unlimited});

/// Makes a player's words safe to splice into a text with mark-up; they look and measure the same.
std::string EscapeMarkup(std::string_view text);
/// The text as it reads with mark-up switched on.
std::string StripMarkup(std::string_view text);

}  // namespace engine
