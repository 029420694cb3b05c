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

    /// Fills the whole bound surface.
    static void Clear(const Color& color);
    /// Draws a finished list onto the bound surface; with `plain`, every call in that one material instead of its own.
    void Paint(const DrawList& list, const Material* plain = nullptr);

private:
    void BeginCamera(const DrawList& list);
    void Draw(const DrawList::Call& call, const Material* plain);
    void SetDepth(const DrawList::Call& call, const ShaderSource& source);
    bool UseMaterial(const Material& material, const DrawList::Call& call);
    PixelRect ClipArea(const Placement& placement) const;
    void ClearDepth();

    Material batchMaterial;
    MeshBuffers batchBuffers;

    const Camera* camera = nullptr;
    ViewValues view;
    PixelRect viewport;
    const ShaderProgram* programInUse = nullptr;
    bool depthIsOurs = false;  ///< whether this camera has cleared the depth buffer yet
    int64_t depthOrder = 0;    ///< of the calls that the depth buffer belongs to
};

}  // namespace engine
