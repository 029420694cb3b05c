// The <Soft> of a model recipe: shapes melted into one skin.
#pragma once

#include "tools/bake/core/Xml.h"
#include "tools/bake/mesh/Mesh.h"

namespace bake {

inline constexpr std::string_view SoftAttributes = "blend bumps bumpSize triangles";

/// In the element's own space, with the shapes' colours in its vertices.
Mesh MakeSoft(const Element& soft, float detail);

}  // namespace bake
