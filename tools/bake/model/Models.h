// Models from the recipes in content/models/: a glTF file and, beside it, the template that the game instantiates.
#pragma once

#include "tools/bake/art/Drawings.h"
#include "tools/bake/model/Icon.h"

namespace bake {

/// A recipe with its parameters filled in and its pictures at hand: all that a model depends on.
struct ModelSource {
    Element recipe;
    std::map<std::string, Drawing> textures;  ///< by the value of the shapes' texture attribute

    std::vector<std::string> Inputs() const;
    /// The attributes and children of the recipe's own <Template> or <Icon>.
    Element Setting(std::string_view name) const;
};

class Recipes {
public:
    explicit Recipes(const Plan& plan);

    const Drawings& Art() const { return drawings; }
    /// The <Model path="..."> elements.
    const std::vector<Element>& Models() const { return models; }
    ModelSource Of(const Element& model) const;
    /// The model that `row` asks for by model="sofa" model.cloth="$sky".
    ModelSource For(const Element& row) const { return Of(cookbook.UseFor(row, "model")); }

private:
    void CollectTextures(Element& element, ModelSource& source) const;

    Drawings drawings;
    Cookbook cookbook;
    std::vector<Element> models;
};

/// The shapes outside any <Part> are the first node, ".", which the engine puts on the template's root.
GltfModel BuildModel(const ModelSource& source);

/// Writes `path`.glb and the template `path`.xml.
void WriteModel(Output& out, const std::string& path, const ModelSource& source, const GltfModel& model);

IconView IconViewOf(const ModelSource& source);

void PlanModels(Plan& plan);

}  // namespace bake
