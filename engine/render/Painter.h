// Turns draw lists into GL calls.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

class Painter {
public:
    Painter();

    /// Keeps what is painted from now on within `onScreen`, in the screen's pixels (for a list drawn at a lower scale,
    /// that part of its own), or lets it go anywhere.
    void SetLimit(std::optional<PixelRect> onScreen) { limit = onScreen; }
    /// Fills the bound surface, whose pixels span `scale` of the screen's, within the limit.
    void Clear(const Color& color, float scale = 1) const;
    /// Draws a finished list onto the bound surface; with `plain`, every call in that one material instead of its own.
    /// Given where on the screen each call may touch it, calls outside the limit are left out.
    void Paint(const DrawList& list, const Material* plain = nullptr, std::span<const PixelRect> areas = {});
    /// Paint in steps: the list's camera, then its calls whose mark in `marks` is `drawn`, as often as need be.
    void BeginCamera(const DrawList& list);
    void PaintMarked(const DrawList& list, std::span<const PixelRect> areas, std::span<const uint8_t> marks,
                     bool drawn);
    /// Takes the depth of the bound surface as this camera's own, as after its first call.
    void TakeDepth() { depthIsOurs = true, depthOrder = 0; }

private:
    /// Whether the call may touch the limit, given where each call may touch the screen.
    bool IsWithin(std::span<const PixelRect> areas, size_t call) const;
    void Draw(const DrawList::Call& call, const Material* plain);
    void SetDepth(const DrawList::Call& call, const ShaderSource& source);
    bool UseMaterial(const Material& material, const DrawList::Call& call);
    PixelRect ClipArea(const Placement& placement) const;
    /// The part of `area` within the limit, at the scale of the present list.
    PixelRect Limited(const PixelRect& area) const;
    void ClearDepth();

    Material batchMaterial;
    MeshBuffers batchBuffers;

    const Camera* camera = nullptr;
    ViewValues view;
    PixelRect viewport;
    std::optional<PixelRect> limit;
    float scale = 1;  ///< of the present list
    const ShaderProgram* programInUse = nullptr;
    bool depthIsOurs = false;  ///< whether this camera has cleared the depth buffer yet
    int64_t depthOrder = 0;    ///< of the calls that the depth buffer belongs to
};

}  // namespace engine
