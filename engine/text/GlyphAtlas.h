// The one texture that holds every character on the screen, each drawn at the very size it is shown at.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/text/Font.h"

namespace engine {

class GlyphAtlas {
public:
    static constexpr int Side = 2048;

    struct Glyph {
        PixelRect area;         ///< empty for a blank
        int left = 0, top = 0;  ///< from the pen to the area's top left corner, y up
    };

    static GlyphAtlas& Shared();
    GlyphAtlas();

    /// Draws the glyph on first use. If there is no room it comes back blank, until MakeRoom.
    Glyph Find(const GlyphKey& key);
    /// Starts afresh if it is nearly full. Call it between frames: all glyphs found so far are void.
    void MakeRoom();

    const Texture& GetTexture() const { return texture; }

private:
    struct Shelf {
        int y = 0, height = 0, used = 0;
    };
    int UsedHeight() const { return shelves.empty() ? 0 : shelves.back().y + shelves.back().height; }
    PixelRect Reserve(int width, int height);

    Texture texture;
    std::unordered_map<uint64_t, Glyph> glyphs;
    std::vector<Shelf> shelves;
    bool isFull = false;
};

}  // namespace engine
