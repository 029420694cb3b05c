#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resource/Resources.h"

namespace engine {
namespace {

void Premultiply(std::span<Pixel> pixels) {
    for (Pixel& pixel : pixels) {
        const int a = pixel.a;
        pixel = {uint8_t((pixel.r * a + 127) / 255), uint8_t((pixel.g * a + 127) / 255),
                 uint8_t((pixel.b * a + 127) / 255), pixel.a};
    }
}

/// Rows of pixels as the driver reads them, `stride` pixels apart.
struct Rows {
    const Pixel* first = nullptr;
    int stride = 0;
};

/// The pixels of `area`: the picture's own rows where they can go as they are, else a copy in `block`, which the
/// caller frees once they are sent. A block kept from call to call would hold as much memory as the largest picture
/// for as long as the program runs.
Rows Staged(const Image& image, const PixelRect& area, Texture::Alpha alpha, std::vector<Pixel>& block) {
    const auto rows = [&](int y) { return image.Pixels().subspan(size_t(y) * image.Width() + area.x, area.width); };
    if (alpha == Texture::Alpha::Straight) return {rows(area.y).data(), image.Width()};
    block.clear();
    block.reserve(size_t(area.width) * area.height);
    for (int y = area.y; y < area.y + area.height; ++y) block.insert(block.end(), rows(y).begin(), rows(y).end());
    Premultiply(block);
    return {block.data(), area.width};
}

/// Sends `area` of a level of the bound picture, from rows `stride` pixels apart: four bytes a pixel, or one of alpha.
void SendLevel(int level, const PixelRect& area, const Pixel* pixels, int stride) {
    glPixelStorei(GL_UNPACK_ROW_LENGTH, stride);
    glTexSubImage2D(GL_TEXTURE_2D, level, area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

void SendLevel(int level, const PixelRect& area, const uint8_t* alpha, int stride) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, stride);
    glTexSubImage2D(GL_TEXTURE_2D, level, area.x, area.y, area.width, area.height, GL_RED, GL_UNSIGNED_BYTE, alpha);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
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

/// Sets how the bound picture is read: see Texture::Sampling.
void SetSampling(Texture::Sampling sampling, bool mipmaps) {
    using enum Texture::Sampling;
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, sampling == Material ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    const GLint levels = sampling == Material ? GL_LINEAR_MIPMAP_NEAREST
                         : sampling == Widget ? GL_LINEAR_MIPMAP_LINEAR
                                              : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? levels : GL_LINEAR);
}

uint8_t Mean(uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
    return uint8_t((a + b + c + d + 2) / 4);
}

Pixel Mean(Pixel a, Pixel b, Pixel c, Pixel d) {
    return {Mean(a.r, b.r, c.r, d.r), Mean(a.g, b.g, c.g, d.g), Mean(a.b, b.b, c.b, d.b), Mean(a.a, b.a, c.a, d.a)};
}

/// Writes the next smaller mipmap level into `into`, which may be `pixels` themselves: each pixel is the mean of the
/// two by two beneath it, as the driver would make it, and none is written before what lies beneath it was read.
/// Worked out here, it costs a fraction of what a software driver spends.
template <class T>
void Halve(std::span<const T> pixels, int width, int height, T* into) {
    const int newWidth = std::max(width / 2, 1), newHeight = std::max(height / 2, 1);
    for (int y = 0; y < newHeight; ++y) {
        const T* above = &pixels[size_t(std::min(2 * y, height - 1)) * width];
        const T* below = &pixels[size_t(std::min(2 * y + 1, height - 1)) * width];
        for (int x = 0; x < newWidth; ++x) {
            const int left = std::min(2 * x, width - 1), right = std::min(2 * x + 1, width - 1);
            into[size_t(y) * newWidth + x] = Mean(above[left], above[right], below[left], below[right]);
        }
    }
}

/// Sends the smaller levels of a picture whose largest is `pixels`, which are not copied.
template <class T>
void SendMipmaps(std::span<const T> pixels, int width, int height) {
    std::vector<T> level, next;
    for (int index = 1; width > 1 || height > 1; ++index) {
        next.resize(size_t(std::max(width / 2, 1)) * std::max(height / 2, 1));
        Halve(level.empty() ? pixels : std::span<const T>(level), width, height, next.data());
        std::swap(level, next);
        width = std::max(width / 2, 1), height = std::max(height / 2, 1);
        SendLevel(index, {0, 0, width, height}, level.data(), width);
    }
}

/// As SendMipmaps, for pixels that are not needed afterwards: each level is made where the one before it lay.
template <class T>
void SendMipmapsInPlace(std::span<T> pixels, int width, int height) {
    for (int index = 1; width > 1 || height > 1; ++index) {
        Halve(std::span<const T>(pixels), width, height, pixels.data());
        width = std::max(width / 2, 1), height = std::max(height / 2, 1);
        SendLevel(index, {0, 0, width, height}, pixels.data(), width);
    }
}

/// How many levels a picture of that size has with all its mipmaps, down to one pixel.
int Levels(int width, int height) {
    int levels = 1;
    for (int side = std::max(width, height); side > 1; side /= 2) ++levels;
    return levels;
}

/// The opaque part of `uv` in a picture of `pictureSize` whose blocks of `side` pixels each way are `solid`: see
/// Texture::OpaquePartOf.
std::optional<Rect> OpaquePart(const std::vector<bool>& solid, int side, glm::ivec2 pictureSize, const Rect& uv,
                               float reach) {
    const int width = pictureSize.x, height = pictureSize.y;
    // A filtered read blends the pixels next to the one it falls on, and a smaller level those around it.
    const float around = 1 + std::max(reach, 1.f);
    const Vec2 size(width, height);
    const Vec2 low = glm::floor(uv.Min() * size - around), high = glm::ceil(uv.Max() * size + around);
    // In blocks, the last ones included. An edge that is not opaque, as a rounded or soft one, is cut off a row or a
    // column of blocks at a time, that which has most holes first.
    const int columns = (width + side - 1) / side, rows = (height + side - 1) / side;
    const auto isHole = [&](int column, int row) { return !solid[size_t(row) * size_t(columns) + size_t(column)]; };
    glm::ivec2 first = glm::clamp(glm::ivec2(low) / side, glm::ivec2(0), glm::ivec2(columns, rows) - 1);
    glm::ivec2 last = glm::clamp(glm::ivec2(high) / side, glm::ivec2(0), glm::ivec2(columns, rows) - 1);
    constexpr int MostCuts = 64;
    for (int cut = 0; cut <= MostCuts && first.x <= last.x && first.y <= last.y; ++cut) {
        // The share of holes along the left, right, bottom and top edges, as the picture's rows run.
        std::array<float, 4> share{};
        bool any = false;
        for (int row = first.y; row <= last.y; ++row)
            for (int column = first.x; column <= last.x; ++column) {
                if (!isHole(column, row)) continue;
                any = true;
                share[0] += column == first.x ? 1.f / float(last.y - first.y + 1) : 0;
                share[1] += column == last.x ? 1.f / float(last.y - first.y + 1) : 0;
                share[2] += row == first.y ? 1.f / float(last.x - first.x + 1) : 0;
                share[3] += row == last.y ? 1.f / float(last.x - first.x + 1) : 0;
            }
        if (!any) {
            const Vec2 from = Vec2(first * side) + around, to = Vec2((last + 1) * side) - around;
            if (!(from.x < to.x && from.y < to.y)) return std::nullopt;
            return Rect::Between(glm::max(from / size, uv.Min()), glm::min(to / size, uv.Max()));
        }
        const auto worst = std::ranges::max_element(share);
        if (*worst == 0) return std::nullopt;  // a hole within
        switch (worst - share.begin()) {
            case 0: ++first.x; break;
            case 1: --last.x; break;
            case 2: ++first.y; break;
            default: --last.y; break;
        }
    }
    return std::nullopt;
}

}  // namespace

Ptr<Texture> Texture::FromBytes(std::string_view bytes, std::string_view name) {
    return New<Texture>(Image::Decode(bytes, name), std::string(name));
}

Ptr<Texture> Texture::FromEncoded(std::string bytes, std::string_view name) {
    auto texture = New<Texture>(Image::Decode(bytes, name), std::string(name));
    texture->isFile = true;
    texture->encoded = std::move(bytes);
    return texture;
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

Texture Texture::Coverage(int width, int height, std::string name) {
    Texture texture(Image(), std::move(name));
    texture.width = width, texture.height = height;
    texture.white = texture.sparse = true;
    texture.coverage.assign(size_t(width) * height, 0);
    return texture;
}

void Texture::SetImage(Image newImage) {
    image = std::move(newImage);
    width = image.Width(), height = image.Height();
    isFile = white = sparse = false;
    // Swapped with empty ones, which free their room; assigning {} would only empty them.
    std::vector<uint8_t>().swap(coverage);
    std::string().swap(encoded);
    look.reset();
    solidBlocks.reset();
    DropUploads();
}

const Image& Texture::GetImage() const {
    if (white) throw Error("{} keeps only its alpha", name);
    Restore();
    return image;
}

Image& Texture::Edit(const PixelRect& area) {
    if (white) throw Error("{} keeps only its alpha", name);
    Restore();
    Edited(area);
    return image;
}

std::span<uint8_t> Texture::EditAlpha(const PixelRect& area) {
    if (!white) throw Error("{} keeps all four channels", name);
    Restore();
    Edited(area);
    return coverage;
}

void Texture::Edited(const PixelRect& area) {
    isFile = false;  // the pixels are no longer the file's
    std::string().swap(encoded);
    look.reset();
    solidBlocks.reset();
    revision = NewRevision();
    edited = edited.Union(area.Intersection(Area()));
    for (Upload& upload : uploads) upload.stale = upload.stale.Union(area.Intersection(Area()));
}

void Texture::Restore() const {
    if (HoldsPixels()) return;
    try {
        const auto bytes = encoded.empty() ? Resources::ReadFile(name) : encoded;
        if (!bytes) throw Error("{} is gone", name);
        image = Image::Decode(*bytes, name);
        if (image.Width() != width || image.Height() != height) throw Error("{} has changed its size", name);
    } catch (const Error& error) {
        Warn("a picture cannot be read again: {}", error.what());
        image = Image(width, height);
    }
    if (white) KeepAlpha();
}

void Texture::KeepAlpha() const {
    coverage.resize(image.Pixels().size());
    std::ranges::transform(image.Pixels(), coverage.begin(), &Pixel::a);
    image = Image();
}

const Texture::Summary& Texture::Look() const {
    if (look) return *look;
    Restore();
    if (white) {
        const bool opaque = !coverage.empty() && std::ranges::all_of(coverage, [](uint8_t a) { return a == 255; });
        look = Summary{.opaque = opaque, .blank = opaque};
    } else {
        const auto pixels = image.Pixels();
        constexpr Pixel White{255, 255, 255, 255};
        const bool some = !pixels.empty();
        look = Summary{.opaque = some && std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; }),
                       .blank = some && std::ranges::all_of(pixels, [&](Pixel pixel) { return pixel == White; })};
    }
    return *look;
}

const std::vector<bool>* Texture::SolidBlocks() const {
    if (solidBlocks) return &*solidBlocks;
    if (white || !HoldsPixels()) return nullptr;
    const int columns = (width + BlockSide - 1) / BlockSide, rows = (height + BlockSide - 1) / BlockSide;
    std::vector<bool>& solid = solidBlocks.emplace(size_t(columns) * size_t(rows), true);
    const auto pixels = image.Pixels();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (pixels[size_t(y) * size_t(width) + size_t(x)].a != 255)
                solid[size_t(y / BlockSide) * size_t(columns) + size_t(x / BlockSide)] = false;
    return &*solidBlocks;
}

std::optional<Rect> Texture::OpaquePartOf(const Rect& uv, float reach) const {
    if (white || width == 0 || height == 0) return std::nullopt;
    if (IsOpaque()) return uv;
    const std::vector<bool>* solid = SolidBlocks();
    if (!solid) return std::nullopt;
    // Widgets ask of the same parts in every frame; a revision is never given twice.
    struct Key {
        uint64_t revision;
        Rect uv;
        float reach;
        bool operator==(const Key&) const = default;
    };
    struct Hash {
        size_t operator()(const Key& key) const {
            Fingerprint print;
            print.Add(key.revision);
            print.Add(key.uv);
            print.Add(key.reach);
            return print.Value();
        }
    };
    static std::unordered_map<Key, std::optional<Rect>, Hash> known;
    const Key key{revision, uv, reach};
    if (const auto found = known.find(key); found != known.end()) return found->second;
    constexpr size_t MostKnown = 4096;
    if (known.size() >= MostKnown) known.clear();
    return known[key] = OpaquePart(*solid, BlockSide, {width, height}, uv, reach);
}

void Texture::SetMipmaps(bool on) {
    if (std::exchange(mipmaps, on) != on) DropUploads();
}

void Texture::SetWhite(bool on) {
    if (white == on) return;
    Restore();
    if (on) {
        white = true;
        KeepAlpha();
    } else {
        image = Image(width, height, {255, 255, 255, 0});
        for (size_t i = 0; i < coverage.size(); ++i) image.Pixels()[i].a = coverage[i];
        std::vector<uint8_t>().swap(coverage);
        white = sparse = false;
    }
    DropUploads();
}

void Texture::DropUploads() {
    revision = NewRevision();
    for (Upload& upload : uploads) upload.object.Release();
}

void Texture::Bind(Alpha alpha, Sampling sampling) const {
    Upload& upload = Sent(alpha);
    if (std::exchange(upload.sampling, sampling) != sampling) SetSampling(sampling, mipmaps);
}

Texture::Upload& Texture::Sent(Alpha alpha) const {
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
        if (white) SetSwizzle(alpha);
        SetSampling(upload.sampling, mipmaps);
        upload.stale = sparse ? edited : Area();  // the pixels may have been let go
    }
    if (!upload.stale.IsEmpty()) Send(upload, alpha);
    return upload;
}

void Texture::Send(Upload& upload, Alpha alpha) const {
    Restore();
    // The pixels of a file are let go, or changed in place, once they are sent: what of the scene widgets drawn with
    // them may hide is told before.
    if (isFile && !IsOpaque()) SolidBlocks();
    const PixelRect area = std::exchange(upload.stale, {}).Intersection(Area());
    // Only alpha goes to a white picture, premultiplied or not: the driver makes the two forms apart.
    if (area.IsEmpty())
        return;
    else if (white)
        SendAlpha(area);
    else
        SendColour(area, alpha);
    if (isFile) {  // the driver has them now, and the file keeps them for whatever else needs them
        image = Image();
        std::vector<uint8_t>().swap(coverage);
    }
}

void Texture::SendColour(const PixelRect& area, Alpha alpha) const {
    if (alpha == Alpha::Premultiplied && isFile) {
        // The pixels go once they are sent, so they may be changed on the way rather than copied.
        Premultiply(image.Pixels());
        alpha = Alpha::Straight;
    }
    std::vector<Pixel> block;
    Rows staged = Staged(image, area, alpha, block);
    SendLevel(0, area, staged.first, staged.stride);
    if (!mipmaps) return;
    if (isFile) {
        SendMipmapsInPlace(image.Pixels(), Width(), Height());
        return;
    }
    if (area != Area()) staged = Staged(image, Area(), alpha, block);
    SendMipmaps(std::span(staged.first, image.Pixels().size()), Width(), Height());
}

void Texture::SendAlpha(const PixelRect& area) const {
    SendLevel(0, area, coverage.data() + size_t(area.y) * width + area.x, width);
    if (!mipmaps) return;
    if (isFile)
        SendMipmapsInPlace(std::span(coverage), Width(), Height());
    else
        SendMipmaps(std::span<const uint8_t>(coverage), Width(), Height());
}

}  // namespace engine
