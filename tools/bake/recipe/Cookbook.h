// Named recipes that take parameters and use one another. Drawings and models share this language.
#pragma once

#include "tools/bake/core/Plan.h"
#include "tools/bake/recipe/Expression.h"

namespace bake {

inline const std::string ThemeSource = "templates/Template/Theme.xml";

class Cookbook {
public:
    /// What one kind of source calls things.
    struct Dialect {
        std::string use, reference;  ///< the element that uses a recipe, and its attribute that names it
        std::string repeat;
        /// Whether a recipe's attributes, besides being parameters, stay on the element that uses it.
        bool keepsParameters = false;
    };

    /// Takes the $colours from the theme.
    Cookbook(const Plan& plan, Dialect dialect);

    /// A recipe's attributes are its parameters' defaults.
    void Add(const std::string& name, const Element& recipe);
    bool Has(std::string_view name) const { return recipes.contains(name); }

    /// `source` with nothing left to look up. Parameters and colours are filled in and elements whose `if` is 0, false
    /// or empty are gone. Each use has its recipe's children, and each repeat has one <Round> for each count.
    Element Expand(const Element& source) const { return Expand(source, {}, 0); }

    /// The use that `row` asks for by, say, model="sofa" model.cloth="$sky", where "model" is the `attribute`.
    Element UseFor(const Element& row, const std::string& attribute) const;

private:
    Element Expand(const Element& source, const Parameters& parameters, int depth) const;
    void AddChildren(Element& to, const Element& from, const Parameters& parameters, int depth) const;
    void AddRecipe(Element& use, int depth) const;
    void AddRounds(Element& repeat, const Element& source, Parameters parameters, int depth) const;
    std::string Resolve(const Element& owner, std::string_view text, const Parameters& parameters) const;
    std::string ResolveColor(const std::string& text) const;

    Dialect dialect;
    Parameters constants;
    std::map<std::string, Element, std::less<>> recipes;
};

}  // namespace bake
