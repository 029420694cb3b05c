// A picture in memory. It is a plain value, so workers may decode, combine and encode it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// One pixel, with straight (not premultiplied) alpha.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(const Color& color);
    Color ToColor() const;
    bool operator==(const Pixel&) const = default;
};

/// Whole pixels. In a picture they count from the top left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    PixelRect Intersection(const PixelRect& other) const;
    PixelRect Union(const PixelRect& other) const;
    bool operator==(const PixelRect&) const = default;
};

/// Rows run from the top down, and UV (0, 0) is the top left corner.
class Image {
public:
    /// The longest side that Decode accepts.
    static constexpr int MaxSide = 4096;

    Image() = default;
    Image(int width, int height, Pixel fill = {});

    /// Reads a PNG or JPEG file. Throws an Error that begins with `name` if it is neither, is broken or is too large;
    /// the size is checked before anything is decoded.
    static Image Decode(std::string_view bytes, std::string_view name);
    std::string EncodePng() const;
    /// What is transparent comes out white.
    std::string EncodeJpeg(int quality = 88) const;
    /// Replaces the file in one step; throws a FileError.
    void SavePng(const std::string& file) const;

    int Width() const { return width; }
    int Height() const { return height; }
    PixelRect Area() const { return {0, 0, width, height}; }
    std::span<Pixel> Pixels() { return pixels; }
    std::span<const Pixel> Pixels() const { return pixels; }

    /// A place outside the picture reads as the nearest edge.
    Pixel At(int x, int y) const;
    /// A place outside the picture is ignored, here and below.
    void Set(int x, int y, Pixel pixel);
    void Fill(const PixelRect& area, Pixel pixel);
    /// Replaces the pixels under `source`, whose top left corner goes to (x, y).
    void Paste(const Image& source, int x, int y);
    /// Lays `source` over this picture by its alpha.
    void Overlay(const Image& source, int x, int y);
    /// Multiplies all four channels by those of `other`, which is stretched to this size if need be.
    void Multiply(const Image& other);

    Image Cropped(const PixelRect& area) const;
    /// Averages when it shrinks and interpolates when it grows.
    Image Resized(int newWidth, int newHeight) const;

    bool operator==(const Image&) const = default;

private:
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace engine
