#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resource/Resources.h"

namespace engine {
namespace {

/// The pixels of `area` in one block, as the driver takes them: the picture's own rows where they can go as they
/// are, else a copy in `block`, which the caller frees once they are sent. A block kept from call to call would hold
/// as much memory as the largest picture for as long as the program runs.
const Pixel* Staged(const Image& image, const PixelRect& area, Texture::Alpha alpha, std::vector<Pixel>& block) {
    const auto rows = [&](int y) { return image.Pixels().subspan(size_t(y) * image.Width() + area.x, area.width); };
    if (alpha == Texture::Alpha::Straight && area.x == 0 && area.width == image.Width()) return rows(area.y).data();
    block.clear();
    block.reserve(size_t(area.width) * area.height);
    for (int y = area.y; y < area.y + area.height; ++y) block.insert(block.end(), rows(y).begin(), rows(y).end());
    if (alpha == Texture::Alpha::Premultiplied)
        for (Pixel& pixel : block) {
            const int a = pixel.a;
            pixel = {uint8_t((pixel.r * a + 127) / 255), uint8_t((pixel.g * a + 127) / 255),
                     uint8_t((pixel.b * a + 127) / 255), pixel.a};
        }
    return block.data();
}

/// Sends pixels to a level of the bound picture, as one byte of alpha each if it keeps no more.
void SendLevel(int level, const PixelRect& area, const Pixel* pixels, bool alphaOnly) {
    if (!alphaOnly) {
        glTexSubImage2D(GL_TEXTURE_2D, level, area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels);
        return;
    }
    std::vector<uint8_t> alpha(size_t(area.width) * area.height);
    for (size_t i = 0; i < alpha.size(); ++i) alpha[i] = pixels[i].a;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, level, area.x, area.y, area.width, area.height, GL_RED, GL_UNSIGNED_BYTE,
                    alpha.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

/// Where only alpha is kept, the driver reads white in the straight form and alpha in all four in the
/// premultiplied one.
void SetSwizzle(Texture::Alpha alpha) {
    const GLint colour = alpha == Texture::Alpha::Premultiplied ? GL_RED : GL_ONE;
    for (GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
        glTexParameteri(GL_TEXTURE_2D, channel, colour);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
}

/// The next smaller mipmap level: each pixel the mean of the two by two beneath it, as the driver would make it.
/// Worked out here, it costs a fraction of what a software driver spends.
std::vector<Pixel> Halved(std::span<const Pixel> pixels, int width, int height) {
    const int newWidth = std::max(width / 2, 1), newHeight = std::max(height / 2, 1);
    std::vector<Pixel> half(size_t(newWidth) * newHeight);
    for (int y = 0; y < newHeight; ++y) {
        const Pixel* above = &pixels[size_t(std::min(2 * y, height - 1)) * width];
        const Pixel* below = &pixels[size_t(std::min(2 * y + 1, height - 1)) * width];
        for (int x = 0; x < newWidth; ++x) {
            const int left = std::min(2 * x, width - 1), right = std::min(2 * x + 1, width - 1);
            const auto mean = [&](uint8_t Pixel::*channel) {
                return uint8_t(
                    (above[left].*channel + above[right].*channel + below[left].*channel + below[right].*channel + 2) /
                    4);
            };
            half[size_t(y) * newWidth + x] = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

/// Sends the smaller levels of a picture whose largest is `pixels`.
void SendMipmaps(std::span<const Pixel> pixels, int width, int height, bool alphaOnly) {
    std::vector<Pixel> level;  // the first is halved straight from `pixels`, which are not copied
    for (int index = 1; width > 1 || height > 1; ++index) {
        level = Halved(level.empty() ? pixels : std::span<const Pixel>(level), width, height);
        width = std::max(width / 2, 1), height = std::max(height / 2, 1);
        SendLevel(index, {0, 0, width, height}, level.data(), alphaOnly);
    }
}

/// How many levels a picture of that size has with all its mipmaps, down to one pixel.
int Levels(int width, int height) {
    int levels = 1;
    for (int side = std::max(width, height); side > 1; side /= 2) ++levels;
    return levels;
}

}  // namespace

Ptr<Texture> Texture::FromBytes(std::string_view bytes, std::string_view name) {
    return New<Texture>(Image::Decode(bytes, name), std::string(name));
}

Ptr<Texture> Texture::FromFile(std::string_view bytes, std::string_view file) {
    return FromPrepared(Prepare(bytes, file), file);
}

Ptr<Texture> Texture::FromPrepared(Image image, std::string_view file) {
    auto texture = New<Texture>(std::move(image), std::string(file));
    texture->isFile = true;
    return texture;
}

const Ptr<Texture>& Texture::White() {
    static const auto white = New<Texture>(Image(1, 1, {255, 255, 255, 255}), "White");
    return white;
}

Texture::Texture(Image image, std::string name)
    : image(std::move(image)), name(std::move(name)), width(this->image.Width()), height(this->image.Height()) {}

Texture::Texture(int width, int height, const Color& fill) : Texture(Image(width, height, Pixel::From(fill))) {}

void Texture::SetImage(Image newImage) {
    image = std::move(newImage);
    width = image.Width(), height = image.Height();
    isFile = false;
    look.reset();
    DropUploads();
}

const Image& Texture::GetImage() const {
    Restore();
    return image;
}

Image& Texture::Edit(const PixelRect& area) {
    Restore();
    isFile = false;  // the pixels are no longer the file's
    look.reset();
    for (Upload& upload : uploads) upload.stale = upload.stale.Union(area.Intersection(image.Area()));
    return image;
}

void Texture::Restore() const {
    if (HoldsPixels()) return;
    try {
        const auto bytes = Resources::ReadFile(name);
        if (!bytes) throw Error("{} is gone", name);
        image = Image::Decode(*bytes, name);
        if (image.Width() != width || image.Height() != height) throw Error("{} has changed its size", name);
    } catch (const Error& error) {
        Warn("a picture cannot be read again: {}", error.what());
        image = Image(width, height);
    }
}

const Texture::Summary& Texture::Look() const {
    if (!look) {
        const auto pixels = GetImage().Pixels();
        constexpr Pixel White{255, 255, 255, 255};
        const bool some = !pixels.empty();
        look = Summary{.opaque = some && std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; }),
                       .blank = some && std::ranges::all_of(pixels, [&](Pixel pixel) { return pixel == White; })};
    }
    return *look;
}

void Texture::SetMipmaps(bool on) {
    if (std::exchange(mipmaps, on) != on) DropUploads();
}

void Texture::SetWhite(bool on) {
    if (std::exchange(white, on) != on) DropUploads();
}

void Texture::DropUploads() {
    for (Upload& upload : uploads) upload.object.Release();
}

void Texture::Bind(Alpha alpha, bool repeat) const {
    if (IsOpaque()) alpha = Alpha::Straight;
    Upload& upload = uploads[size_t(alpha)];
    if (upload.object) {
        glBindTexture(GL_TEXTURE_2D, upload.object.Id());
    } else {
        glBindTexture(GL_TEXTURE_2D, upload.object.Create(GpuObject::Kind::Texture));
        // Storage for every level at once: a driver given one level at a time may keep each apart and then copy
        // them all into one block as well.
        glTexStorage2D(GL_TEXTURE_2D, mipmaps ? Levels(Width(), Height()) : 1, white ? GL_R8 : GL_RGBA8, Width(),
                       Height());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
        if (white) SetSwizzle(alpha);
        upload.stale = {0, 0, width, height};  // the pixels may have been let go
        upload.repeats = true;
    }
    if (!upload.stale.IsEmpty()) Send(upload, alpha);
    if (std::exchange(upload.repeats, repeat) != repeat)
        for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glTexParameteri(GL_TEXTURE_2D, axis, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void Texture::Send(Upload& upload, Alpha alpha) const {
    Restore();
    const PixelRect area = std::exchange(upload.stale, {}).Intersection(image.Area());
    // Only alpha goes to a white picture, premultiplied or not: the driver makes the two forms apart.
    const Alpha form = white ? Alpha::Straight : alpha;
    std::vector<Pixel> block;
    const Pixel* staged = Staged(image, area, form, block);
    SendLevel(0, area, staged, white);
    if (mipmaps) {
        if (area != image.Area()) staged = Staged(image, image.Area(), form, block);
        SendMipmaps(std::span(staged, image.Pixels().size()), Width(), Height(), white);
    }
    if (isFile) image = Image();  // the driver has them now, and the file keeps them for whatever else needs them
}

}  // namespace engine
