/*
 * Draws SVG symbols as pixel images through librsvg and cairo. The constructor files the symbols
 * of both folders in the cookbook and their shared paints in a map. A request then has the
 * cookbook expand a use of one symbol, flattens the result to plain groups, and adds the paints
 * that it refers to. The finished document carries its own size and source place, so rendering it
 * needs nothing from the object that made it.
 */
#include "tools/bake/art/Drawings.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <memory>

namespace bake {
namespace {

constexpr std::string_view OutlineColor = "$ink";
constexpr float OutlineWidth = 3;
constexpr int MaxPixels = 4096;

/// Turns what the cookbook leaves of uses and repeats into plain groups. A scaled use keeps the outline's width.
void ToPlainSvg(Element& element, float scale) {
    // Only a use moves its content. A repeat or a Round is merely renamed below, and the scale
    // handed to the children is the product of the uses around them.
    if (element.name == "use") {
        const float own = element.Float("scale", 1);
        if (own <= 0) element.Fail("scale must be positive");
        const glm::vec2 centre = element.Vec2("size") / 2.0f;
        // SVG applies these from right to left: rotate about the symbol's own centre, then scale,
        // then move. A use of size 64 64 with x 10, scale 0.5 and rotate 90 gets translate(10 0)
        // scale(0.5) rotate(90 32 32). A transform that the element already has stays in front,
        // and so applies last.
        element.Set("transform",
                    fmt::format("{} translate({} {}) scale({}) rotate({} {} {})", element.Text("transform", ""),
                                element.Float("x", 0), element.Float("y", 0), own, element.Float("rotate", 0), centre.x,
                                centre.y));
        scale *= own;
        // The stroke is itself scaled by the transform, so it is widened beforehand by the square
        // root of the total scale. At 0.25 the width is set to 6 and shows as 1.5, where an
        // uncorrected 3 would show as 0.75.
        if (!element.Bool("outline"))
            element.Inherit({.attributes = {{"stroke", "none"}}});
        else
            element.Inherit({.attributes = {{"stroke-width", fmt::format("{}", OutlineWidth / glm::sqrt(scale))}}});
    }
    if (element.name == "use" || element.name == "repeat" || element.name == "Round") element.name = "g";
    for (Element& child : element.children) ToPlainSvg(child, scale);
}

Image FromCairo(cairo_surface_t* surface) {
    // Cairo may hold back drawing until a flush, so this must come before the pixels are read
    // directly.
    cairo_surface_flush(surface);
    Image image(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    // ARGB32 is one native-endian word to a pixel, with no padding at the end of a row, so a
    // single pointer can run through the whole image.
    const auto* words = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
    for (glm::vec4& pixel : image.pixels) {
        const uint32_t word = *words++;
        const float alpha = word >> 24;
        // Cairo multiplies colour by alpha, and this undoes it: alpha 128 with red 64 becomes red
        // 0.5 and alpha 0.502. Fully transparent pixels keep their initial value, which avoids
        // dividing by zero.
        if (alpha > 0) pixel = {glm::vec3(word >> 16 & 255, word >> 8 & 255, word & 255) / alpha, alpha / 255};
    }
    return image;
}

}  // namespace

Image Drawing::Render(float scale) const {
    const glm::ivec2 pixels = glm::round(size * scale);
    // Checked after rounding, so a side that comes to less than half a pixel is refused as 0.
    if (glm::min(pixels.x, pixels.y) < 1 || glm::max(pixels.x, pixels.y) > MaxPixels)
        throw Error("{}: cannot be drawn {} by {} pixels large", where, pixels.x, pixels.y);

    const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels.x, pixels.y), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, void (*)(cairo_t*)> canvas(cairo_create(surface.get()), cairo_destroy);
    GError* failure = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(void*)> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &failure), g_object_unref);
    const RsvgRectangle viewport{0, 0, double(pixels.x), double(pixels.y)};
    if (!document || !rsvg_handle_render_document(document.get(), canvas.get(), &viewport, &failure)) {
        // Whichever of the two calls failed has filled in the error. It is owned here so that it
        // is freed after its message has been copied into the exception.
        const std::unique_ptr<GError, void (*)(GError*)> owned(failure, g_error_free);
        throw Error("{}: {}", where, failure->message);
    }
    Image image = FromCairo(surface.get());
    image.Bleed();
    return image;
}

Drawings::Drawings(const Plan& plan) : cookbook(plan, {"use", "href", "repeat", true}) {
    for (const std::string& source : plan.List("icons", ".svg")) AddFile(plan.Xml(source), true);
    for (const std::string& source : plan.List("pictures", ".svg")) AddFile(plan.Xml(source), false);
}

void Drawings::AddFile(const Element& root, bool holdsIcons) {
    // What stands on the root serves all symbols of the file, and the built-in values come after
    // it. xmlns must not pass down to the symbols as an attribute of theirs.
    Element defaults{.attributes = root.attributes};
    defaults.Remove("xmlns");
    defaults.Inherit({.attributes = {{"size", holdsIcons ? "64" : "256"},
                                     {"outline", holdsIcons ? "true" : "false"},
                                     {"atlas", holdsIcons ? "UI" : ""}}});
    for (Element child : root.children) {
        if (child.name == "defs") {
            // The paints of all files share one map, so an id must be unique across both folders.
            for (const Element& paint : child.children)
                if (!paints.emplace(paint.Text("id"), paint).second)
                    paint.Fail("\"{}\" is already defined", paint.Text("id"));
            continue;
        }
        if (child.name != "symbol") child.Fail("only <symbol> and <defs> belong here");
        const std::string id = child.Text("id");
        // Without its id, the element's attributes are just the parameters that For() accepts.
        child.Remove("id");
        child.Inherit(defaults);
        if (child.Bool("outline")) child.Inherit({.attributes = {{"stroke", std::string(OutlineColor)}}});
        // The cookbook must get the symbol before its children are cleared, since the list of
        // symbols keeps the attributes only.
        cookbook.Add(id, child);
        child.children.clear();
        symbols.push_back({id, child.Text("atlas"), !holdsIcons && id.find('/') != id.npos, child});
    }
}

Drawing Drawings::Of(const Symbol& symbol) const {
    // A row made up on the spot, with the symbol's own file and line so that messages point there.
    return For({.attributes = {{"id", symbol.id}}, .file = symbol.element.file, .line = symbol.element.line}, "id");
}

Drawing Drawings::For(const Element& row, const std::string& attribute) const {
    const Element use = cookbook.UseFor(row, attribute);
    const auto symbol = std::ranges::find(symbols, row.Text(attribute), &Symbol::id);
    // A parameter must be an attribute that the symbol has, itself or by default, so a misspelt
    // one is reported at the row that wrote it.
    for (const auto& [key, value] : use.attributes)
        if (symbol != symbols.end() && key != "href" && !symbol->element.Has(key))
            row.Fail("\"{}\" has no parameter {}", symbol->id, key);

    Element art = cookbook.Expand(use);
    const glm::vec2 size = art.Vec2("size");
    ToPlainSvg(art, 1);
    Element definitions{.name = "defs"};
    AddDefinitions(art, definitions);
    // The viewBox is stretched to the viewport without keeping its proportions, because rounding
    // to whole pixels can change them: 64 by 30 units at a scale of 0.3 are 19 by 9 pixels.
    const Element document{"svg",
                           {{"xmlns", "http://www.w3.org/2000/svg"},
                            {"viewBox", fmt::format("0 0 {} {}", size.x, size.y)},
                            {"preserveAspectRatio", "none"},
                            {"fill", "none"},
                            {"stroke-linecap", "round"},
                            {"stroke-linejoin", "round"}},
                           {definitions, art}};
    return {ToXml(document), size, art.Float("density", 1), row.Where()};
}

/// Adds what `user` refers to by url(#id), unless it is there already or the drawing defines it itself.
void Drawings::AddDefinitions(const Element& user, Element& definitions) const {
    const auto defines = [](const Element& tree, const std::string& id) {
        bool found = false;
        tree.Walk([&](const Element& element) { found |= element.Text("id", "") == id; });
        return found;
    };
    user.Walk([&](const Element& element) {
        for (const auto& [key, value] : element.attributes) {
            if (!value.starts_with("url(#")) continue;
            // Cuts out what lies between the five characters of "url(#" and the bracket, so
            // "url(#sky)" gives "sky".
            const std::string id = value.substr(5, value.find(')') - 5);
            if (defines(user, id) || defines(definitions, id)) continue;
            if (!paints.contains(id)) element.Fail("\"{}\" is not defined anywhere", id);
            Element paint = cookbook.Expand(paints.at(id));
            ToPlainSvg(paint, 1);
            // Added before its own references are followed, so that paints that refer to each
            // other in a circle are found here and the recursion ends.
            definitions.children.push_back(paint);
            AddDefinitions(paint, definitions);
        }
    });
}

}  // namespace bake
