// Paints coats, masks and signs: markings are regions in space, laid into the shared texture layout.
#pragma once

#include "tools/bake/core/Image.h"
#include "tools/bake/dog/Dog.h"

namespace bake::dog {

/// From the row's `coat` colour and its `marks`, "name:#colour" each, later ones on top. A row with `grain="0"` has no
/// strokes of fur: masks and signs multiply the coat, so their white must be pure.
Image PaintCoat(const Sources& sources, const Element& row, const Dog& dog);

/// A small picture of one colour with the grain of fur, for the separate fur meshes.
Image PaintFur(Vec4 color);

}  // namespace bake::dog
