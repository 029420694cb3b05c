// The game's typeface: a round Latin face with a CJK face behind it. Measuring needs no GL.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

enum class FontWeight : uint8_t { Bold, Medium };

/// One character at one size on the screen.
struct GlyphKey {
    char32_t character = 0;
    FontWeight weight = FontWeight::Bold;
    uint16_t quarterSize = 0;    ///< the em, in quarter pixels
    uint8_t quarterOutline = 0;  ///< how far the shape is grown all round, in quarter pixels
    uint8_t quarterShift = 0;    ///< how far the pen stands right of a pixel's edge, 0 to 3
};

/// A character's coverage, top row first.
struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0, top = 0;  ///< from the pen to the top left corner, y up
    std::vector<uint8_t> coverage;
};

/// Measures are in ems and unhinted, so a text breaks at the same places at every density.
class Font {
public:
    static constexpr float LineHeight = 1.25f;
    /// From a line's top to its baseline; it puts capitals and ideographs in the middle of the line.
    static constexpr float Ascent = 0.99f;

    /// Opens the faces on first use; throws if the machine has no font at all.
    static Font& Get(FontWeight weight);
    /// Opens both weights' faces on another thread, for text that is about to be shown.
    static void ReadAhead();
    ~Font();

    float Advance(char32_t character);
    GlyphBitmap Rasterise(const GlyphKey& key);

private:
    struct Faces;
    explicit Font(FontWeight weight);

    std::unique_ptr<Faces> faces;
};

}  // namespace engine
