/*
 * Clips, blends, multiplies and resamples pictures in memory. Drawing over an area goes through
 * ForEachPixel, which first cuts the area to the picture, so callers may pass places outside it.
 * Blending and resampling add up premultiplied floats and then return to straight alpha, so the
 * hidden colour of a transparent pixel does not tint the result.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Rounds to the nearest step, so 0.5 gives 128. Negatives and NaN fail the comparison and give 0.
uint8_t ToByte(float value) {
    return value > 0 ? uint8_t(std::min(value, 1.f) * 255 + 0.5f) : 0;
}

// Adding 127 rounds to the nearest: 255 leaves the other factor as it is, and 128 times 128 gives
// 64.
uint8_t Product(uint8_t a, uint8_t b) {
    return uint8_t((a * b + 127) / 255);
}

Vec4 Premultiplied(Pixel pixel) {
    return Vec4(Vec3(pixel.r, pixel.g, pixel.b) / 255.f, 1) * (pixel.a / 255.f);
}

Pixel FromPremultiplied(Vec4 sum) {
    if (sum.a <= 0) return {};
    return {ToByte(sum.r / sum.a), ToByte(sum.g / sum.a), ToByte(sum.b / sum.a), ToByte(sum.a)};
}

/// The source pixels, along one axis, that make up one pixel of a resized picture.
struct Footprint {
    int first = 0;
    std::vector<float> weights;
};

// Lays a window over the source for each new pixel and weighs the source pixels by their share of
// it, so the weights add up to 1. From 4 to 2, pixel 0 spans 0 to 2 and weighs 0.5 and 0.5. From 2
// to 4 it spans -0.25 to 0.75, so `first` is -1 and the weights are 0.25 and 0.75.
std::vector<Footprint> Footprints(int from, int to) {
    const float step = float(from) / float(to);
    const float reach = std::max(step, 1.f) / 2;
    std::vector<Footprint> footprints(to);
    for (int i = 0; i < to; ++i) {
        const float low = (i + 0.5f) * step - reach, high = low + 2 * reach;
        footprints[i].first = int(std::floor(low));
        for (float edge = std::floor(low); edge < high; ++edge)
            footprints[i].weights.push_back((std::min(high, edge + 1) - std::max(low, edge)) / (2 * reach));
    }
    return footprints;
}

/// Calls `visit(x, y)` for the pixels of `area` that lie in the picture.
template <class Visit>
void ForEachPixel(const Image& image, const PixelRect& area, Visit visit) {
    const PixelRect inside = area.Intersection(image.Area());
    for (int y = inside.y; y < inside.y + inside.height; ++y)
        for (int x = inside.x; x < inside.x + inside.width; ++x) visit(x, y);
}

}  // namespace

Pixel Pixel::From(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color Pixel::ToColor() const {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
}

PixelRect PixelRect::Intersection(const PixelRect& other) const {
    const int left = std::max(x, other.x), top = std::max(y, other.y);
    const int right = std::min(x + width, other.x + other.width), bottom = std::min(y + height, other.y + other.height);
    // Areas that merely touch share no pixel and give the zero rectangle.
    return left < right && top < bottom ? PixelRect{left, top, right - left, bottom - top} : PixelRect{};
}

PixelRect PixelRect::Union(const PixelRect& other) const {
    // An empty area must not count, or its position would stretch the result.
    if (IsEmpty()) return other;
    if (other.IsEmpty()) return *this;
    const int left = std::min(x, other.x), top = std::min(y, other.y);
    return {left, top, std::max(x + width, other.x + other.width) - left,
            std::max(y + height, other.y + other.height) - top};
}

Image::Image(int width, int height, Pixel fill) : width(width), height(height) {
    // Comes before the casts below, which would turn a negative side into a huge size.
    if (width < 0 || height < 0) throw Error("a picture cannot be {}x{}", width, height);
    pixels.assign(size_t(width) * size_t(height), fill);
}

Pixel Image::At(int x, int y) const {
    // Also keeps std::clamp from an upper bound of -1, which is undefined.
    if (pixels.empty()) return {};
    return pixels[size_t(std::clamp(y, 0, height - 1)) * width + std::clamp(x, 0, width - 1)];
}

void Image::Set(int x, int y, Pixel pixel) {
    if (x >= 0 && x < width && y >= 0 && y < height) pixels[size_t(y) * width + x] = pixel;
}

void Image::Fill(const PixelRect& area, Pixel pixel) {
    ForEachPixel(*this, area, [&](int x, int y) { Set(x, y, pixel); });
}

void Image::Paste(const Image& source, int left, int top) {
    ForEachPixel(*this, {left, top, source.width, source.height},
                 [&](int x, int y) { Set(x, y, source.At(x - left, y - top)); });
}

void Image::Overlay(const Image& source, int left, int top) {
    ForEachPixel(*this, {left, top, source.width, source.height}, [&](int x, int y) {
        const Vec4 over = Premultiplied(source.At(x - left, y - top));
        // Black at alpha 51 over opaque white keeps 0.8 of the white: 204, still opaque. Zero
        // alpha leaves the old bytes untouched.
        if (over.a > 0) Set(x, y, FromPremultiplied(over + Premultiplied(At(x, y)) * (1 - over.a)));
    });
}

void Image::Multiply(const Image& other) {
    // The stretched copy has exactly this size, so the call nests only once.
    if (other.Area() != Area()) return Multiply(other.Resized(width, height));
    std::ranges::transform(pixels, other.pixels, pixels.begin(), [](Pixel a, Pixel b) {
        return Pixel{Product(a.r, b.r), Product(a.g, b.g), Product(a.b, b.b), Product(a.a, b.a)};
    });
}

Image Image::Cropped(const PixelRect& area) const {
    const PixelRect inside = area.Intersection(Area());
    Image part(inside.width, inside.height);
    part.Paste(*this, -inside.x, -inside.y);
    return part;
}

Image Image::Resized(int newWidth, int newHeight) const {
    Image result(newWidth, newHeight);
    // Leaves before Footprints would divide by a side of zero.
    if (result.pixels.empty()) return result;
    const auto columns = Footprints(width, newWidth), rows = Footprints(height, newHeight);
    ForEachPixel(result, result.Area(), [&](int x, int y) {
        Vec4 sum(0);
        // Footprints may begin before the source or end past it; At then repeats the edge pixel.
        for (int row = rows[y].first; float rowWeight : rows[y].weights) {
            for (int column = columns[x].first; float weight : columns[x].weights)
                sum += Premultiplied(At(column++, row)) * (weight * rowWeight);
            ++row;
        }
        result.Set(x, y, FromPremultiplied(sum));
    });
    return result;
}

}  // namespace engine
