// The SVG symbols of content/icons/ and content/pictures/, from which all flat art is drawn.
#pragma once

#include "tools/bake/core/Image.h"
#include "tools/bake/recipe/Cookbook.h"

namespace bake {

/// One symbol as an SVG document that needs nothing else.
struct Drawing {
    std::string svg;
    glm::vec2 size{0};  ///< in its own units
    float density = 1;  ///< pixels to the unit in a picture
    std::string where;

    /// With `scale` pixels to the unit.
    Image Render(float scale) const;
    /// As large as fits into a square of that many pixels.
    Image RenderWithin(int pixels) const { return Render(pixels / glm::max(size.x, size.y)); }
    /// For a surface in the scene, where a symbol of an icon's size would be a blur.
    Image RenderTexture() const { return Render(glm::max(density, 256 / glm::max(size.x, size.y))); }
};

class Drawings {
public:
    struct Symbol {
        std::string id;
        std::string atlas;  ///< empty unless it is a sprite
        bool isPicture = false;
        Element element;  ///< without its children
    };

    explicit Drawings(const Plan& plan);

    const std::vector<Symbol>& Symbols() const { return symbols; }
    Drawing Of(const Symbol& symbol) const;
    /// The drawing that `row` asks for by, say, icon="bowl" icon.food="$gold", where "icon" is the `attribute`.
    Drawing For(const Element& row, const std::string& attribute) const;

private:
    void AddFile(const Element& root, bool holdsIcons);
    void AddDefinitions(const Element& user, Element& definitions) const;

    Cookbook cookbook;
    std::vector<Symbol> symbols;
    std::map<std::string, Element> paints;  ///< gradients, patterns, clips and filters, by id
};

}  // namespace bake
