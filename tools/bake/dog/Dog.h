// A breed's meshes, made from the forms that its row lists.
#pragma once

#include "tools/bake/dog/Layout.h"
#include "tools/bake/dog/Skeleton.h"

namespace bake::dog {

/// Skinned meshes in the space of the standard dog; `skeleton` fits them to the breed's build.
struct Dog {
    struct Surface {
        Zone zone;
        Mesh mesh;
    };

    Skeleton skeleton;
    std::map<std::string, Mesh> parts;  ///< by the name of their node under "skin"
    std::map<std::string, Mesh> fur;    ///< by the name of their form
    std::vector<Surface> surfaces;      ///< what a coat is painted on
    std::map<std::string, Field> regions;
};

/// The body of a build. Clothes follow the `bare` one, and hide the parts that carry its fluff.
struct Body {
    Form bare, furred;

    Body(const Sources& sources, const Element& build);
    /// Skins a mesh that lies on or around the body, so that it moves with the spot beneath it.
    void Bind(Mesh& mesh, const Skeleton& skeleton) const;
};

const Element& BuildOf(const Sources& sources, const Element& breed);

/// Whether a part's open edges are sunk into what it grows from, as an ear's are, rather than met by another part's.
bool HasHiddenEdges(std::string_view part);

/// Simplifies a mesh to triangles that stay short enough to bend.
void Thin(Mesh& mesh, size_t triangles);

/// The thinned surface of a field, with its normals.
Mesh Sculpt(const DistanceFn& field, const Bounds& bounds, float cell, size_t triangles);

Dog MakeDog(const Sources& sources, const Element& breed);

}  // namespace bake::dog
