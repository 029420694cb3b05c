#include "engine/text/Font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/resource/Resources.h"

namespace engine {
namespace {

/// Stands in for a character that no face has.
constexpr char32_t WhiteSquare = 0x25A1;
/// FreeType counts 64ths of a pixel.
constexpr int PerQuarter = 16;

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;
using Face = Owned<FT_FaceRec, FT_Done_Face>;
using Pattern = Owned<FcPattern, FcPatternDestroy>;

/// Tried in order for every character. The Latin face's medium weight is installed as a family of its own.
std::array<const char*, 2> Families(FontWeight weight) {
    return {weight == FontWeight::Bold ? "Quicksand" : "Quicksand Medium", "Noto Sans CJK SC"};
}

/// The machine's font configuration, which both weights read: building it reads every font folder's list.
FcConfig* Configuration() {
    static const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    return config.get();
}

Face OpenFace(FT_Library library, FcConfig* config, const char* family, FontWeight weight) {
    const Pattern wanted(FcPatternCreate());
    FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, weight == FontWeight::Bold ? FC_WEIGHT_BOLD : FC_WEIGHT_MEDIUM);
    FcConfigSubstitute(config, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result{};
    const Pattern match(FcFontMatch(config, wanted.get(), &result));
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
        throw Error("no font is installed that could stand in for {}", family);
    int index = 0;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);

    const auto* path = reinterpret_cast<const char*>(file);
    FT_Face face = nullptr;
    if (FT_New_Face(library, path, index, &face) != 0) throw Error("{}: the font cannot be read", path);
    return Face(face);
}

/// The full-width marks that the Chinese face draws in the left half of their cell, as narrow as the Latin ones, so
/// that "吗？" reads as a word and a half-width mark: they are drawn in the middle of the cell that they take.
bool IsCentredMark(char32_t c) {
    return c == U'！' || c == U'？' || c == U'：' || c == U'；';
}

/// How far, in ems, a glyph moves right to stand in the middle of its advance.
float CentringShift(FT_Face face, FT_UInt index, FT_Fixed advance) {
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) != 0) return 0;
    const FT_Glyph_Metrics& metrics = face->glyph->metrics;
    const float ink = static_cast<float>(metrics.horiBearingX) + static_cast<float>(metrics.width) / 2;
    return (static_cast<float>(advance) / 2 - ink) / static_cast<float>(face->units_per_EM);
}

bool IsInvisible(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) ||
           (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF;
}

/// Grows a glyph by `radius` 64ths of a pixel, with round corners.
void Grow(FT_Library library, FT_Glyph& glyph, int radius) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

GlyphBitmap CopyBitmap(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    if (source.pixel_mode != FT_PIXEL_MODE_GRAY) return {};
    GlyphBitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows), glyph.left, glyph.top};
    bitmap.coverage.resize(size_t{source.width} * source.rows);
    for (int y = 0; y < bitmap.height; ++y)
        std::copy_n(source.buffer + y * source.pitch, bitmap.width, bitmap.coverage.begin() + y * bitmap.width);
    return bitmap;
}

}  // namespace

struct Font::Faces {
    struct Shape {
        FT_Face face = nullptr;  ///< null for a character that leaves no mark and takes no room
        FT_UInt index = 0;
        float advance = 0;
        float shift = 0;  ///< in ems, rightwards, where the glyph is drawn off the place that its face gives it
    };

    const Shape& ShapeOf(char32_t character) {
        const auto [known, isNew] = shapes.try_emplace(character);
        if (isNew && !IsInvisible(character)) known->second = Search(character);
        return known->second;
    }

    Shape Search(char32_t character) const {
        for (const Face& face : list) {
            const FT_UInt index = FT_Get_Char_Index(face.get(), character);
            FT_Fixed advance = 0;
            if (index == 0 || FT_Get_Advance(face.get(), index, FT_LOAD_NO_SCALE, &advance) != 0) continue;
            const float shift = IsCentredMark(character) ? CentringShift(face.get(), index, advance) : 0;
            return {face.get(), index, static_cast<float>(advance) / face->units_per_EM, shift};
        }
        return character == WhiteSquare ? Shape{} : Search(WhiteSquare);
    }

    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    std::vector<Face> list;
    std::unordered_map<char32_t, Shape> shapes;
};

Font& Font::Get(FontWeight weight) {
    if (weight == FontWeight::Bold) {
        static Font bold(weight);
        return bold;
    }
    static Font medium(weight);
    return medium;
}

void Font::ReadAhead() {
    Resources::RunAhead([] {
        try {
            Get(FontWeight::Medium);
            Get(FontWeight::Bold);
        } catch (const std::exception&) {
            // Get throws again where the text is first measured.
        }
    });
}

Font::Font(FontWeight weight) : faces(std::make_unique<Faces>()) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw Error("the font library does not start");
    faces->library.reset(library);
    for (const char* family : Families(weight))
        faces->list.push_back(OpenFace(library, Configuration(), family, weight));
}

Font::~Font() = default;

float Font::Advance(char32_t character) {
    return faces->ShapeOf(character).advance;
}

GlyphBitmap Font::Rasterise(const GlyphKey& key) {
    const Faces::Shape& shape = faces->ShapeOf(key.character);
    FT_Glyph glyph = nullptr;
    // Light hinting snaps heights to pixels and leaves widths as they were measured.
    if (!shape.face || FT_Set_Char_Size(shape.face, 0, key.quarterSize * PerQuarter, 72, 72) != 0 ||
        FT_Load_Glyph(shape.face, shape.index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(shape.face->glyph, &glyph) != 0)
        return {};

    if (key.quarterOutline > 0) Grow(faces->library.get(), glyph, key.quarterOutline * PerQuarter);
    const auto centring = static_cast<FT_Pos>(std::lround(shape.shift * key.quarterSize * PerQuarter));
    FT_Vector shift{key.quarterShift * PerQuarter + centring, 0};
    const bool drawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &shift, true) == 0;
    const Owned<FT_GlyphRec, FT_Done_Glyph> owner(glyph);
    return drawn ? CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphBitmap{};
}

}  // namespace engine
