// Eyes, lids, brows, nose, smile and tongue: small meshes of their own, so that they stay crisp under any coat.
#pragma once

#include "tools/bake/core/Image.h"
#include "tools/bake/dog/Dog.h"

namespace bake::dog {

/// Lids and the lines of shut eyes wait this deep inside the head until a clip brings them out.
inline constexpr float Tucked = 2.6f;

/// Lays the features on the surface of `head`.
void AddFace(Dog& dog, const Sources& sources, const Element& breed, const Field& head);

/// The picture for the "eyeball" mesh, from an <Eyes> row.
Image PaintEyes(const Element& eyes);

}  // namespace bake::dog
