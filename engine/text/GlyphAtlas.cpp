/*
 * Caches drawn characters in one texture, set side by side on shelves stacked from the top. Find
 * looks a key up and, on a miss, rasterises it, reserves an area and copies the coverage in. A
 * glyph that finds no space stays cached as a blank until MakeRoom empties both the map and the
 * shelves.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>

namespace engine {
namespace {

/// Every glyph has a clear rim of its own, so that filtering never reaches a neighbour.
constexpr int Rim = 1;
constexpr int ShelfStep = 8;

// The fields take separate bits, so different keys stay different: character from bit 32, size
// from 16, outline from 8, shift (at most 3) from 4, weight below.
uint64_t Pack(const GlyphKey& key) {
    return uint64_t{key.character} << 32 | uint64_t{key.quarterSize} << 16 | key.quarterOutline << 8 |
           key.quarterShift << 4 | static_cast<int>(key.weight);
}

}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas;
    return atlas;
}

GlyphAtlas::GlyphAtlas() : texture(Texture::Coverage(Side, Side, "glyphs")) {
    texture.SetMipmaps(false);
}

void GlyphAtlas::MakeRoom() {
    if (!isFull && UsedHeight() < Side * 7 / 8) return;
    glyphs.clear();
    shelves.clear();
    isFull = false;
}

PixelRect GlyphAtlas::Reserve(int width, int height) {
    // Rounded up so that glyphs of nearly the same height share a shelf: 21 becomes 24.
    const int shelfHeight = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
    auto shelf = std::ranges::find_if(
        shelves, [&](const Shelf& each) { return each.height == shelfHeight && each.used + width <= Side; });
    if (shelf == shelves.end()) {
        const int y = UsedHeight();
        if (y + shelfHeight > Side || width > Side) return {};
        shelf = shelves.insert(shelves.end(), {y, shelfHeight, 0});
    }
    shelf->used += width;
    return {shelf->used - width, shelf->y, width, height};
}

GlyphAtlas::Glyph GlyphAtlas::Find(const GlyphKey& key) {
    const auto [known, isNew] = glyphs.try_emplace(Pack(key));
    Glyph& glyph = known->second;
    if (!isNew) return glyph;

    const GlyphBitmap bitmap = Font::Get(key.weight).Rasterise(key);
    // A blank keeps its entry with an empty area, so it is not rasterised again.
    if (bitmap.coverage.empty()) return glyph;
    glyph = {Reserve(bitmap.width + 2 * Rim, bitmap.height + 2 * Rim), bitmap.left - Rim, bitmap.top + Rim};
    if (glyph.area.IsEmpty()) {
        isFull = true;
        return glyph;
    }

    const std::span<uint8_t> alpha = texture.EditAlpha(glyph.area);
    const auto row = [&](int y) {
        return alpha.subspan(size_t(glyph.area.y + y) * Side + glyph.area.x, glyph.area.width);
    };
    // MakeRoom leaves old pixels in the texture, so the whole area, rim included, is wiped first.
    for (int y = 0; y < glyph.area.height; ++y) std::ranges::fill(row(y), 0);
    for (int y = 0; y < bitmap.height; ++y) {
        const auto source = std::span(bitmap.coverage).subspan(size_t(y) * bitmap.width, bitmap.width);
        std::ranges::copy(source, row(Rim + y).begin() + Rim);
    }
    return glyph;
}

}  // namespace engine
