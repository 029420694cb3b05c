/*
 * Resamples, layers and converts pictures held as straight-alpha floats. Reduced, Draw and Bleed
 * add colours up in premultiplied form, so that a clear pixel's hidden colour weighs nothing, and
 * turn the result back to straight alpha. Sample blends the stored values as they are. Floats
 * become 8-bit channels only in EncodePng, and DecodePng reverses that.
 */
#include "tools/bake/core/Image.h"

#include <png.h>

#include <glm/gtc/type_precision.hpp>

#include "tools/bake/core/Error.h"

namespace bake {
namespace {

glm::vec4 Premultiplied(glm::vec4 color) {
    return {glm::vec3(color) * color.a, color.a};
}

glm::vec4 Straight(glm::vec4 color) {
    // With no alpha there is no colour to recover, and dividing would give no number, so the
    // result is clear black.
    return color.a > 0 ? glm::vec4(glm::vec3(color) / color.a, color.a) : glm::vec4(0);
}

}  // namespace

glm::vec4 Image::Sample(glm::vec2 uv) const {
    // Pixel centres lie at halves, hence the 0.5. At width 4, u = 0 gives the point -0.5, halfway
    // between columns 3 and 0.
    const glm::vec2 point = glm::fract(uv) * glm::vec2(width, height) - 0.5f;
    const glm::vec2 share = glm::fract(point);
    // Adding the size keeps the corner from being negative, as % would keep the sign: -1 becomes 3
    // at width 4.
    const glm::ivec2 corner = glm::ivec2(glm::floor(point)) + glm::ivec2(width, height);
    const auto at = [&](int dx, int dy) { return At((corner.x + dx) % width, (corner.y + dy) % height); };
    return glm::mix(glm::mix(at(0, 0), at(1, 0), share.x), glm::mix(at(0, 1), at(1, 1), share.x), share.y);
}

Image Image::Reduced(int factor) const {
    Image small(width / factor, height / factor);
    // Covers whole blocks only: at width 10 and factor 4, the last two columns are dropped.
    for (int y = 0; y < small.height * factor; ++y)
        for (int x = 0; x < small.width * factor; ++x) small.At(x / factor, y / factor) += Premultiplied(At(x, y));
    // One opaque red pixel among three clear ones averages to alpha 0.25 and stays fully red.
    for (glm::vec4& pixel : small.pixels) pixel = Straight(pixel / float(factor * factor));
    return small;
}

void Image::Draw(const Image& top, int x, int y) {
    // Clips `top` to this picture: at y = -3 drawing starts with its row 3, and parts outside are
    // skipped.
    for (int row = std::max(0, -y); row < std::min(top.height, height - y); ++row) {
        for (int column = std::max(0, -x); column < std::min(top.width, width - x); ++column) {
            const glm::vec4 over = top.At(column, row);
            glm::vec4& under = At(x + column, y + row);
            under = Straight(Premultiplied(over) + Premultiplied(under) * (1 - over.a));
        }
    }
}

void Image::Bleed() {
    constexpr int Reach = 2;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Working in place is sound: a filled pixel keeps alpha 0, so it adds nothing to the
            // sums of its neighbours.
            if (At(x, y).a > 0) continue;
            glm::vec4 sum(0);
            for (int row = std::max(0, y - Reach); row <= std::min(height - 1, y + Reach); ++row)
                for (int column = std::max(0, x - Reach); column <= std::min(width - 1, x + Reach); ++column)
                    sum += Premultiplied(At(column, row));
            At(x, y) = {glm::vec3(Straight(sum)), 0};
        }
    }
}

std::string EncodePng(const Image& image) {
    std::vector<glm::u8vec4> bytes;
    bytes.reserve(image.pixels.size());
    // The conversion cuts off fractions, so 0.5 is added to round: 0.5 becomes 128, and 1 stays
    // 255.
    for (const glm::vec4& pixel : image.pixels) bytes.emplace_back(glm::clamp(pixel, 0.0f, 1.0f) * 255.0f + 0.5f);

    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = png_uint_32(image.width),
                  .height = png_uint_32(image.height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound for the buffer; the write puts the true length into `size`, to which the
    // result is cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string file(size, '\0');
    if (!png_image_write_to_memory(&png, file.data(), &size, 0, bytes.data(), 0, nullptr))
        throw Error("cannot encode a picture: {}", png.message);
    return file.substr(0, size);
}

Image DecodePng(std::string_view file) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&png, file.data(), file.size())) throw Error("not a PNG: {}", png.message);
    // Set after the header is read and before the pixels are, this makes libpng deliver four bytes
    // per pixel whatever the file holds.
    png.format = PNG_FORMAT_RGBA;
    Image image(png.width, png.height);
    std::vector<glm::u8vec4> bytes(image.pixels.size());
    if (!png_image_finish_read(&png, nullptr, bytes.data(), 0, nullptr)) throw Error("a bad PNG: {}", png.message);
    for (size_t i = 0; i < bytes.size(); ++i) image.pixels[i] = glm::vec4(bytes[i]) / 255.0f;
    return image;
}

}  // namespace bake
