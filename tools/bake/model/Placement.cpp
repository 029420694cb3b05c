/*
 * Walks a tree of recipe elements and works out a matrix for each copy of each shape. The walk
 * carries a matrix from the current parent to the top, and recursion multiplies placements and
 * repeat rounds onto it. Look attributes are copied downwards on the way, so the visitor gets a
 * finished element. It must still apply that element's own placement itself.
 */
#include "tools/bake/model/Placement.h"

#include "tools/bake/core/Files.h"

namespace bake {
namespace {

bool IsTextureParameter(const std::string& key) {
    return key.starts_with("texture.");
}

// A child's own texture shuts out the parent's texture parameters, and its own color shuts out the
// parent's color2.
Element WithLookOf(const Element& parent, Element child) {
    const bool ownTexture = child.Has("texture"), ownColor = child.Has("color");
    for (const auto& [key, value] : parent.attributes) {
        // The spaces around the key make it match a whole word.
        const bool isLook = IsTextureParameter(key) ? !ownTexture : LookAttributes.find(' ' + key + ' ') != key.npos;
        if (isLook && !child.Has(key) && !(key == "color2" && ownColor)) child.Set(key, value);
    }
    return child;
}

/// The rounds of a repeat are centred on it, `step` apart, and each is turned by `turn` more than the one before.
Mat4 RoundMatrix(const Element& repeat, size_t round) {
    // Three rounds lie at -1, 0 and 1 steps, four at -1.5 to 1.5.
    const float fromMiddle = round - (repeat.children.size() - 1) / 2.0f;
    const Vec3 turn =
        repeat.Floats("turn").size() == 1 ? Vec3(0, repeat.Float("turn"), 0) : repeat.Vec3("turn", Vec3(0));
    return glm::translate(Mat4(1), repeat.Vec3("step", Vec3(0)) * fromMiddle) *
           glm::mat4_cast(Euler(turn * float(round)));
}

}  // namespace

std::vector<Mat4> Placements(const Element& element, float bottom) {
    const Vec3 scale = element.Vec3("scale", Vec3(1));
    if (scale.x * scale.y * scale.z == 0) element.Fail("scale must not be 0");
    if (element.Has("at") && element.Has("on")) element.Fail("give either at or on");
    const bool stands = element.Has("on");
    const Mat4 moved = glm::translate(Mat4(1), element.Vec3(stands ? "on" : "at", Vec3(0)));
    const Mat4 own = glm::scale(moved * glm::mat4_cast(Euler(element.Vec3("rotate", Vec3(0)))), scale);

    // The shift by `bottom` is innermost, so it is scaled and turned with the shape, and the
    // bottom point still lands on `on`.
    std::vector<Mat4> placements = {glm::translate(own, Vec3(0, stands ? -bottom : 0, 0))};
    for (char axis : element.Text("mirror", "")) {
        if (axis == ' ') continue;
        if (axis < 'x' || axis > 'z') element.Fail("mirror takes x, y and z");
        Mat4 mirror(1);
        mirror[axis - 'x'] *= -1;
        // Looping over a copy keeps push_back from invalidating the loop. Each axis doubles the
        // list, so "xz" gives four placements, mirrored in the parent's planes.
        for (const Mat4& placement : std::vector(placements)) placements.push_back(mirror * placement);
    }
    return placements;
}

void ForEachPlaced(const Element& parent, const Mat4& toTop,
                   const std::function<void(const Element&, const Mat4&)>& visit) {
    for (size_t i = 0; i < parent.children.size(); ++i) {
        const Element child = WithLookOf(parent, parent.children[i]);
        if (child.name == "Round") {
            ForEachPlaced(child, toTop * RoundMatrix(parent, i), visit);
        } else if (child.name == "Group" || child.name == "Use" || child.name == "Repeat") {
            AllowShapeAttributes(child, child.name == "Repeat" ? "step turn" : "");
            for (const Mat4& placement : Placements(child)) ForEachPlaced(child, toTop * placement, visit);
        } else {
            visit(child, toTop);
        }
    }
}

void AllowShapeAttributes(const Element& element, std::string_view own) {
    Element checked{element.name, element.attributes, {}, {}, element.file, element.line};
    // Texture parameters have open-ended names, so they are dropped from a copy before the check.
    std::erase_if(checked.attributes, [](const auto& attribute) { return IsTextureParameter(attribute.first); });
    checked.AllowOnly(std::string(own) + PlaceAttributes + LookAttributes);
}

}  // namespace bake
