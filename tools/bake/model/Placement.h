// Where the elements of a model recipe stand, and how groups, mirrors and repeats hand that down.
#pragma once

#include "tools/bake/core/Xml.h"
#include "tools/bake/mesh/Mesh.h"

namespace bake {

/// What any element may have. Children inherit the look.
inline const std::string PlaceAttributes = " at on rotate scale mirror ";
inline const std::string LookAttributes = " color color2 gloss glow texture tile map detail ";

/// One matrix for the element and one for each of its mirror images. `bottom` is the height, in the element's own
/// space, of the point that `on` places.
std::vector<Mat4> Placements(const Element& element, float bottom = 0);

/// Calls `visit(element, parentToTop)` for every element below `parent` that is not a mere group, as often as it is
/// mirrored or repeated. The element has been given the look of those around it.
void ForEachPlaced(const Element& parent, const Mat4& toTop,
                   const std::function<void(const Element&, const Mat4&)>& visit);

/// Fails on any attribute that is neither of place or look nor among `own`.
void AllowShapeAttributes(const Element& element, std::string_view own);

}  // namespace bake
