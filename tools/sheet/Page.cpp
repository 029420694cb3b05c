/*
 * Draws captioned pictures into one grid image. LayOutPage sizes the page, then shrinks, centres
 * and captions cell after cell; captions are drawn glyph by glyph at quarter-pixel positions.
 */
#include "tools/sheet/Page.h"

#include "engine/text/TextLayout.h"

namespace sheet {

using namespace engine;

namespace {

constexpr int CaptionHeight = 24;
constexpr float CaptionSize = 14;
constexpr Color Ink = Color::Hex(0x5b3a29);

void DrawGlyph(Image& page, const GlyphBitmap& glyph, int penX, int baseline) {
    Image ink(glyph.width, glyph.height, Pixel::From(Ink));
    // The image is solid ink, and the glyph's coverage becomes its alpha, which gives smooth edges
    // when overlaid.
    for (size_t i = 0; i < glyph.coverage.size(); ++i) ink.Pixels()[i].a = glyph.coverage[i];
    page.Overlay(ink, penX + glyph.left, baseline - glyph.top);
}

void DrawCaption(Image& page, const std::string& text, const PixelRect& area) {
    const TextLayout layout = LayOutText(text, {.size = CaptionSize, .maxLines = 1}, {area.width - 4, area.height});
    const float left = area.x + (area.width - layout.size.x) / 2;
    for (const PlacedCharacter& placed : layout.characters) {
        // At x 10.3 this is 41 quarters: whole pixel 10 and a shift of 1 quarter.
        const int quarters = RoundToInt((left + placed.x) * 4);
        const GlyphKey key{.character = placed.character,
                           .quarterSize = uint16_t(layout.fontSize * 4),
                           .quarterShift = uint8_t(quarters % 4)};
        DrawGlyph(page, Font::Get(key.weight).Rasterise(key), quarters / 4, area.y + int(CaptionSize) + 2);
    }
}

Image Fitted(const Image& picture, int size) {
    const int longest = std::max(picture.Width(), picture.Height());
    // Small pictures are not enlarged. At size 200, one of 800 x 400 becomes 200 x 100.
    if (longest <= size) return picture;
    return picture.Resized(picture.Width() * size / longest, picture.Height() * size / longest);
}

}  // namespace

Image LayOutPage(const std::vector<Cell>& cells, int columns, int size, Color paper) {
    const int count = int(cells.size()), rowHeight = size + CaptionHeight;
    // Needs at least one cell. Columns beyond the number of cells would only add empty paper.
    columns = Clamp(columns, 1, count);
    // Rows are rounded up: 7 cells in 3 columns give 3 rows.
    Image page(columns * size, (count + columns - 1) / columns * rowHeight, Pixel::From(paper));
    for (int i = 0; i < count; ++i) {
        const int x = i % columns * size, y = i / columns * rowHeight;
        const Image picture = Fitted(cells[i].picture, size);
        page.Overlay(picture, x + (size - picture.Width()) / 2, y + (size - picture.Height()) / 2);
        DrawCaption(page, cells[i].caption, {x, y + size, size, CaptionHeight});
    }
    return page;
}

}  // namespace sheet
