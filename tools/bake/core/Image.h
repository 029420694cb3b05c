// A picture in memory, and its PNG form.
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// RGBA from 0 to 1 with straight alpha, in rows from the top left.
struct Image {
    int width = 0, height = 0;
    std::vector<glm::vec4> pixels;

    Image() = default;
    Image(int width, int height, glm::vec4 fill = glm::vec4(0))
        : width(width), height(height), pixels(size_t(width) * height, fill) {}

    glm::vec4& At(int x, int y) { return pixels[size_t(y) * width + x]; }
    const glm::vec4& At(int x, int y) const { return pixels[size_t(y) * width + x]; }
    /// Bilinear and repeating; (0, 0) is the top left corner.
    glm::vec4 Sample(glm::vec2 uv) const;
    /// Each pixel of the result is the average of `factor` by `factor` pixels.
    Image Reduced(int factor) const;
    /// Lays `top` over this picture with its corner at (x, y).
    void Draw(const Image& top, int x, int y);
    /// Gives the clear pixels next to visible ones their colour, so that filtering draws no dark fringe.
    void Bleed();
};

std::string EncodePng(const Image& image);
Image DecodePng(std::string_view bytes);

}  // namespace bake
