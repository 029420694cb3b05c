/*
 * Turns rectangles, sprites and text into textured quads and hands them to the draw list. Begin
 * sets the transform, shading and clip for one widget and comes before its painting; Clip, Flip,
 * UseCanvasSpace and FaceCamera then change that state for what is painted later. A painting call
 * appends corners to one shared buffer and ends in Submit, which sends and empties it. Clipping
 * goes one of two ways: quads are cut here where LocalClip gives a rectangle, otherwise the batch
 * carries the clip.
 */
#include "engine/widgets/Brush.h"

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/widgets/Canvas.h"

namespace engine {
namespace {

/// In pixels. Larger text is magnified, so that one banner cannot fill the glyph atlas.
constexpr float LargestGlyph = 192;
/// In pixels. Below it, Latin letters stand on quarter pixels, or their spacing would look uneven.
constexpr float FineGlyph = 40;
constexpr char32_t FirstWideCharacter = 0x2E80;

// One buffer serves every brush, so its memory is kept from one to the next. Submit must leave it
// empty, or the next call would draw the leftovers.
std::vector<BatchVertex>& SharedCorners() {
    static std::vector<BatchVertex> corners;
    return corners;
}

// An amount of 0.25 to the Right on a width of 200 cuts 150 from the right edge and keeps the left
// 50. The turning directions get here only with a full amount.
Rect FilledPart(Rect area, Fill fill) {
    const Vec2 gone = area.Size() * (1 - fill.amount);
    switch (fill.direction) {
        case FillDirection::Right: return Edges{.right = gone.x}.Inset(area);
        case FillDirection::Left: return Edges{.left = gone.x}.Inset(area);
        case FillDirection::Up: return Edges{.top = gone.y}.Inset(area);
        case FillDirection::Down: return Edges{.bottom = gone.y}.Inset(area);
        default: return area;
    }
}

/// A picture's UVs as seen from its lower left corner.
Rect Upright(const Rect& uv) {
    return {uv.x, uv.y + uv.height, uv.width, -uv.height};
}

}  // namespace

Brush::Brush(DrawList& list, Vec3 origin)
    : list(list),
      origin(origin),
      onCanvas(list.GetCamera().isInterface),
      pixelsPerUnit(Canvas::PixelsPerUnit()),
      corners(SharedCorners()) {
    batch.sortPoint = origin;
}

// Replaces the transform and the clip, so nothing that Clip or Flip did for the last widget
// carries over. The shift is added in world units, whatever the widget's scale.
void Brush::Begin(const Mat4& widgetToWorld, const Shading& widgetShading, const Placement& placement) {
    shading = widgetShading;
    toWorld = widgetToWorld;
    toWorld[3] += Vec4(shading.shift, 0);
    batch.grey = shading.grey;
    batch.placement.order = placement.order;
    clip = placement.clip;
}

void Brush::Clip(const Rect& area) {
    Bounds inner = Bounds{Vec3(area.Min(), 0), Vec3(area.Max(), 0)}.Transformed(toWorld);
    if (const auto& outer = clip) {
        inner.min = Vec3(glm::max(Vec2(inner.min), Vec2(outer->min)), inner.min.z);
        // Starting from the new minimum keeps the box from turning inside out: 20 to 30 within 0
        // to 10 becomes 20 to 20, which is empty.
        inner.max = glm::max(inner.min, Vec3(glm::min(Vec2(inner.max), Vec2(outer->max)), inner.max.z));
    }
    clip = inner;
}

void Brush::Flip(const Rect& area, bool x, bool y) {
    const Vec2 mirrored(x, y);
    // A mirrored axis maps x to 2 * centre - x, so in an area from 10 to 30 the point 10 lands on
    // 30. Multiplying from the right applies this before the widget's own transform.
    toWorld *= Compose(Vec3(area.Center() * mirrored * 2.f, 0), NoRotation, Vec3(1.f - mirrored * 2.f, 1));
}

void Brush::UseCanvasSpace() {
    toWorld = Compose(origin, NoRotation, Vec3(1));
}

void Brush::FaceCamera() {
    toWorld[0] = Vec4(list.Right() * glm::length(toWorld[0]), 0);
    toWorld[1] = Vec4(list.Up() * glm::length(toWorld[1]), 0);
}

// Only an unscaled, unturned widget on a canvas is snapped; others get the point back as it is.
// Pixel 10.5 becomes floor(10.99) = 10, while 10.6 becomes 11, and the difference is brought back
// into units.
Vec2 Brush::Snapped(Vec2 point) const {
    const auto isNear = [](Vec2 a, Vec2 b) { return Distance(a, b) < 1e-4f; };
    if (!onCanvas || !isNear(toWorld[0], {1, 0}) || !isNear(toWorld[1], {0, 1})) return point;
    const Vec2 pixel = (point + Vec2(toWorld[3]) - Vec2(origin)) * pixelsPerUnit + Screen::Size() / 2.f;
    // Centring often lands on half a pixel; the bias keeps rounding noise from making such an edge flicker.
    return point + (glm::floor(pixel + 0.49f) - pixel) / pixelsPerUnit;
}

/// Pixels of glyph for a unit of the widget's space. It moves in steps, so that a zoom draws few sizes.
float Brush::GlyphDensity() const {
    const float scale = glm::length(toWorld[1]);
    if (onCanvas) return pixelsPerUnit * (scale > 1.25f ? 2 : 1);
    const Camera& camera = list.GetCamera();
    const Vec3 at = toWorld[3];
    const float seen = Distance(Vec2(camera.WorldToScreen(at)), Vec2(camera.WorldToScreen(at + list.Up() * scale)));
    // Rounds up to a power of the square root of two: 20 pixels give 2^4.5, about 22.6. The lower
    // bound keeps the logarithm finite, and a distance that is not finite falls back to 1.
    return std::isfinite(seen) ? std::exp2(std::ceil(std::log2(std::max(seen, 1e-3f)) * 2) / 2) : 1;
}

Color Brush::Shaded(Color color) const {
    return color * Color{shading.brightness, shading.brightness, shading.brightness, shading.alpha};
}

/// The clip in the widget's own space, unless the widget is turned. Quads cut to it need no draw call of their own.
std::optional<Rect> Brush::LocalClip() const {
    const bool isUpright = toWorld[0].y == 0 && toWorld[1].x == 0 && toWorld[0].x != 0 && toWorld[1].y != 0;
    if (!clip || !onCanvas || !isUpright) return {};
    // A mirrored axis has a negative scale and swaps the two ends, so they are sorted again below.
    // They are snapped just as Sprite snaps its area, which keeps cut edges on whole pixels.
    const auto local = [&](Vec2 world) { return (world - Vec2(toWorld[3])) / Vec2(toWorld[0].x, toWorld[1].y); };
    const Vec2 a = Snapped(local(clip->min)), b = Snapped(local(clip->max));
    return Rect::Between(glm::min(a, b), glm::max(a, b));
}

// Texture coordinates follow the cut: if only the right half of a quad is left, they run from the
// middle of uv to its end. An empty area must return first, as its size is a divisor.
void Brush::AddQuad(const Rect& area, const Rect& uv, Color color, const std::optional<Rect>& crop) {
    const Rect part = crop ? area.Intersection(*crop) : area;
    if (area.IsEmpty() || part.IsEmpty()) return;
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        const Vec2 point = part.Min() + part.Size() * corner;
        corners.push_back({Vec3(point, 0), uv.Min() + uv.Size() * (point - area.Min()) / area.Size(), color});
    }
}

void Brush::Submit(const Texture* texture, bool isCropped) {
    batch.texture = texture;
    batch.placement.clip = isCropped ? std::nullopt : clip;
    if (!corners.empty()) list.AddQuads(batch, corners, toWorld);
    corners.clear();
}

void Brush::Rectangle(const Rect& area, Color color) {
    Sprite({}, area, color);
}

void Brush::Sprite(const SpriteFrame& frame, const Rect& area, Color color, Fill fill) {
    const Rect snapped = Rect::Between(Snapped(area.Min()), Snapped(area.Max()));
    if (snapped.IsEmpty() || color.a <= 0 || fill.amount <= 0) return;
    // Relies on the turning directions standing last in FillDirection. A full turn is drawn as
    // slices instead. A fan's corners do not pass through AddQuad, so it leaves clipping to the
    // batch.
    const bool isFan = fill.amount < 1 && fill.direction >= FillDirection::Clockwise;
    const std::optional<Rect> crop = isFan ? std::nullopt : LocalClip();
    if (isFan)
        AddFan(frame, snapped, fill, Shaded(color));
    else
        AddSlices(frame, snapped, FilledPart(snapped, fill).Intersection(crop.value_or(snapped)), Shaded(color));
    Submit(frame.texture, crop.has_value());
}

void Brush::AddSlices(const SpriteFrame& frame, const Rect& area, const Rect& shown, Color color) {
    // Borders that do not fit shrink all alike, so that round corners stay round.
    const Vec2 low(frame.border.left, frame.border.bottom), high(frame.border.right, frame.border.top);
    // Borders of 20 and 20 in a width of 30 give 0.75, and all four sides shrink to three
    // quarters. The lower bound avoids a division by zero where there are no borders.
    const Vec2 fit = area.Size() / glm::max(low + high, 1e-3f);
    const float scale = std::min({1.f, fit.x, fit.y});
    const Rect uv = Upright(frame.uv);
    const Vec2 uvPerUnit = uv.Size() / glm::max(frame.size, 1e-3f);
    const Vec2 cuts[] = {area.Min(), area.Min() + low * scale, area.Max() - high * scale, area.Max()};
    const Vec2 uvCuts[] = {uv.Min(), uv.Min() + low * uvPerUnit, uv.Max() - high * uvPerUnit, uv.Max()};
    // The stretched middle keeps half a texel away from the borders, or their colour would be smeared across it.
    const Vec2 halfTexel = frame.texture ? Vec2(0.5f, -0.5f) / frame.texture->Size() : Vec2(0);
    const Vec2 inset = halfTexel * glm::sign(low + high);

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const Vec2(&at)[4]) {
                return Rect::Between({at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y});
            };
            const Vec2 keepOff = inset * Vec2(column == 1, row == 1);
            AddQuad(cell(cuts), Rect::Between(cell(uvCuts).Min() + keepOff, cell(uvCuts).Max() - keepOff), color,
                    shown);
        }
    }
}

// Each quarter turn is one quad: the centre and three points on the rim, the middle one an eighth
// on, where a corner of the area lies. With an amount of 0.3 the second quad has rim points at
// 0.25, 0.3 and 0.3, which closes it to a triangle. Borders are ignored.
void Brush::AddFan(const SpriteFrame& frame, const Rect& area, Fill fill, Color color) {
    const Rect uv = Upright(frame.uv);
    const auto add = [&](Vec2 fraction) {
        corners.push_back({Vec3(area.Min() + area.Size() * fraction, 0), uv.Min() + uv.Size() * fraction, color});
    };
    const auto onRim = [&](float turn) {
        const float angle = std::min(turn, fill.amount) * (fill.direction == FillDirection::Clockwise ? 2 : -2) * Pi;
        const Vec2 way(std::sin(angle), std::cos(angle));
        return 0.5f + way / std::max(std::abs(way.x), std::abs(way.y)) / 2.f;
    };
    for (float turn = 0; turn < fill.amount; turn += 0.25f) {
        add(Vec2(0.5f));
        for (const float part : {0.f, 0.125f, 0.25f}) add(onRim(turn + part));
    }
}

// The passes go into one batch from back to front: shadow, outline, then the letters. Shadow and
// outline are multiplied by the text's alpha, so that all fade together.
void Brush::Text(const TextLayout& text, FontWeight weight, const Rect& area, Align align, const TextLook& look) {
    const auto add = [&](const TextPass& pass) { AddGlyphs(text, weight, area, align, look.shown, pass); };
    const Color fade = Color::White.WithAlpha(look.color.a);
    if (look.shadow != Vec2(0)) add({look.shadow, look.outline, look.shadowColor * fade});
    if (look.outline > 0) add({Vec2(0), look.outline, look.outlineColor * fade});
    add({.color = look.color, .takesMarkup = true});
    Submit(&GlyphAtlas::Shared().GetTexture(), LocalClip().has_value());
}

void Brush::AddGlyphs(const TextLayout& text, FontWeight weight, const Rect& area, Align align, size_t shown,
                      const TextPass& pass) {
    if (!(text.fontSize > 0)) return;
    // Holds glyphs between 2 and 192 pixels: a font size of 100 at density 4 is drawn at density
    // 1.92 and magnified.
    const float density = Clamp(GlyphDensity(), 2 / text.fontSize, LargestGlyph / text.fontSize);
    const float pixelSize = text.fontSize * density;
    GlyphKey key{0, weight, static_cast<uint16_t>(RoundToInt(pixelSize * 4)),
                 static_cast<uint8_t>(Clamp(RoundToInt(pass.outline * density * 4), 0, 255))};
    const std::optional<Rect> crop = LocalClip();
    const float firstBaseline = align.Within(area, text.size).Max().y - text.fontSize * Font::Ascent;

    for (const TextLine& line : text.lines) {
        const Vec2 start =
            Snapped(Vec2(area.x + (area.width - line.width) * align.x, firstBaseline - line.top) + pass.offset);
        for (size_t i = line.begin; i < std::min(line.end, shown); ++i) {
            const PlacedCharacter& placed = text.characters[i];
            const bool isFine = pixelSize < FineGlyph && placed.character < FirstWideCharacter;
            // With x at 10.3 and density 1, a fine letter gets 41 quarters: 10 whole pixels and an
            // image shifted by one quarter. Other characters get a multiple of four, so their
            // shift is 0.
            const int quarters = isFine ? RoundToInt(placed.x * density * 4) : RoundToInt(placed.x * density) * 4;
            key.character = placed.character;
            key.quarterShift = quarters & 3;
            const auto [pixels, left, top] = GlyphAtlas::Shared().Find(key);
            if (pixels.IsEmpty()) continue;

            const Vec2 size(pixels.width, pixels.height), corner(pixels.x, pixels.y);
            const Vec2 min = start + Vec2((quarters >> 2) + left, top - pixels.height) / density;
            const Color color = pass.takesMarkup && placed.rgb ? Color::Hex(*placed.rgb, pass.color.a) : pass.color;
            constexpr float Side = GlyphAtlas::Side;
            AddQuad(Rect::Between(min, min + size / density),
                    Upright(Rect::Between(corner / Side, (corner + size) / Side)), Shaded(color), crop);
        }
    }
}

}  // namespace engine
