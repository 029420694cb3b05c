// Item icons drawn from models, on the processor, so that they are the same on every machine.
#pragma once

#include "tools/bake/core/Image.h"
#include "tools/bake/mesh/Gltf.h"

namespace bake {

inline constexpr int IconPixels = 160;

/// The camera, in degrees from the model's front (+z).
struct IconView {
    float yaw = 28, pitch = 22, roll = 0;
    int pixels = IconPixels;
};

/// The model in its nodes' own pose, filling the picture, with the outline of the drawn icons.
Image RenderIcon(const GltfModel& model, const IconView& view = {});

/// A picture as a rounded, outlined sample: the icon of a wallpaper or a floor.
Image RenderSwatch(const Image& picture);

}  // namespace bake
