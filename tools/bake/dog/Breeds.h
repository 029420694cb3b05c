// The files of a breed, a coat and a pair of eyes, and the two tables that list the breeds.
#pragma once

#include "tools/bake/dog/Dog.h"

namespace bake::dog {

inline const std::string DogFolder = "Fbx/Dog_new/";

/// "<id>_<name>".
std::string TemplateName(const Element& breed);
std::string BodyMaterialPath(const Element& breed);
std::string EyeMaterialPath(const Element& eyes);
std::string FurMaterialPath(const Element& breed);
std::string ClipsPath(const Sources& sources, const Element& build);
const Element& EyesOf(const Sources& sources, const Element& breed);

/// A model's reference to a material file.
GltfMaterial MaterialAt(const std::string& path);

/// Model, template (from the text of pet.template), materials, textures and icons.
void WriteBreed(Output& out, const Sources& sources, const Element& breed, const std::string& templateText);
/// A skin, a mask or a sign, and its icon.
void WriteCoat(Output& out, const Sources& sources, const Element& coat);
void WriteEyes(Output& out, const Element& eyes);
/// The breeds' heads, as the atlas "Pets" and as icons of the same names.
void WriteHeads(Output& out, const Sources& sources);
/// The breeds' names and descriptions are those of their `items`.
void WriteBreedTables(Output& out, const Sources& sources, const std::vector<Element>& items);

}  // namespace bake::dog
