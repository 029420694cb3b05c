// The picture that a frame is drawn into. It exists apart from any window, so it can have any size.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/render/GpuObject.h"
#include "engine/render/Image.h"

namespace engine {

/// It has a surface that meshes are drawn on, whose edges are then smoothed into a plain one that holds the result.
/// Widgets go straight onto the plain one. All of this needs a GL context.
///
/// On a software renderer multisampling made smooth edges two thirds of a frame; smoothing the finished picture costs
/// one pass over it.
class RenderTarget {
public:
    /// Throws if the driver cannot hold that size.
    void Resize(int newWidth, int newHeight);
    int Width() const { return width; }
    int Height() const { return height; }

    /// The size of the lower left corner of the smooth surface that meshes are drawn on at that scale of the picture.
    glm::ivec2 ScaledSize(float scale) const;

    void BindSmooth() const;
    void BindPlain() const;
    /// Smooths the edges of the smooth surface into the plain one, and binds that. Below a scale of 1 the meshes were
    /// drawn in the corner of ScaledSize, which is smoothed at that size and stretched over the whole plain surface.
    /// Within `limit`, in the screen's pixels, if one is given.
    void Resolve(float scale = 1, std::optional<PixelRect> limit = {});

    /// Keeps a copy of the colour and depth of the smooth surface's corner at that scale, below 1, as they stand.
    void Keep(float scale);
    /// Puts the kept copy back within `limit`, in the screen's pixels, if one is given, and binds the smooth surface.
    /// The scissor is left on, as a camera's calls want it.
    void PutBack(std::optional<PixelRect> limit);
    /// Whether a copy of that scale is kept, since the surface last changed its size.
    bool HasKept(float scale) const { return kept.framebuffer && keptSize == ScaledSize(scale); }

    /// What the picture was painted from, as Graphics::DrawIfChanged tells it (none: unknown); a new size forgets it.
    void Hold(std::optional<uint64_t> fingerprint) { held = fingerprint; }
    bool Holds(uint64_t fingerprint) const { return held == fingerprint; }

    Image Read() const;
    /// Copies the picture to the window.
    void Show() const;

private:
    struct Surface {
        GpuObject framebuffer, color, depth;
    };
    struct Pass {
        GpuObject program;
        bool fails = false;
    };
    void Allocate(Surface& surface, bool readable, bool hasDepth = true) const;
    void Allocate(Surface& surface, glm::ivec2 size, bool readable, bool hasDepth) const;
    bool Smooth(float scale, std::optional<PixelRect> limit);
    void Stretch(glm::ivec2 region, std::optional<PixelRect> limit);
    void Copy(unsigned from, unsigned to, std::optional<PixelRect> limit = {}) const;
    /// Copies the colour and depth of a scene drawn at a lower scale, and binds the smooth surface.
    void CopyScene(unsigned from, unsigned to, glm::ivec2 region) const;

    int width = 0;
    int height = 0;
    Surface smooth, plain;
    Surface smoothed;  ///< a scaled scene once smoothed, made when first needed at its size
    glm::ivec2 smoothedSize{0};
    Surface kept;  ///< a copy of a scaled scene's colour and depth
    glm::ivec2 keptSize{0};
    std::optional<uint64_t> held;
    bool smoothIsReadable = false;    ///< its colour and depth are pictures that a shader can read
    Pass smoothing, smoothingMeshes;  ///< among widgets, and of meshes alone
};

}  // namespace engine
