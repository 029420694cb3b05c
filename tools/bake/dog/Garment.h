// What a dog wears: pieces that ride on a bone, and shells that follow the body.
#pragma once

#include "tools/bake/core/Image.h"
#include "tools/bake/dog/Dog.h"

namespace bake::dog {

/// Whether a <Garment> is cut for each build, and so has a model for each, named with the build's letter at the end.
bool IsTailored(const Element& garment);

/// Skinned, in the space of the standard dog.
Mesh MakeGarment(const Element& garment, const Body& body, const Skeleton& skeleton);

/// A garment's picture: one tile for each of the up to four `cloths`, "#colour" or "pattern:#colour:#colour".
Image PaintCloths(const Element& outfit);

}  // namespace bake::dog
