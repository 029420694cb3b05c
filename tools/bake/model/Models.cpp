/*
 * Expands the recipes in the plan into models and plans one job for each. A model element becomes
 * a self-contained recipe, whose textures are renamed after the content of their drawings; that
 * recipe and the drawings are also the job's inputs. The job builds the meshes and writes the glTF
 * file along with a template, whose collider and shadow are sized from the finished geometry.
 */
#include "tools/bake/model/Models.h"

#include <algorithm>

namespace bake {
namespace {

std::string Numbers(Vec3 vector) {
    // Adding zero turns -0 into 0; otherwise -0.001 would be written as "-0".
    const Vec3 rounded = glm::round(vector * 100.0f) / 100.0f + 0.0f;
    return fmt::format("{} {} {}", rounded.x, rounded.y, rounded.z);
}

Bounds ExtentOf(const GltfModel& model) {
    Bounds bounds;
    for (int node = 0; node < std::ssize(model.nodes); ++node)
        for (const GltfPrimitive& primitive : model.nodes[node].primitives)
            for (const Vertex& vertex : primitive.mesh.vertices)
                bounds.Add(Vec3(model.WorldMatrix(node) * Vec4(vertex.position, 1)));
    return bounds;
}

std::optional<Element> Collider(const Element& setting, const Bounds& bounds) {
    const std::string kind = setting.Text("collider", "box");
    const Vec3 size = bounds.Size();
    if (kind == "none") return {};
    if (kind == "mesh") return Element{"With.MeshCollider"};
    if (kind == "box")
        return Element{"With.BoxCollider", {{"center", Numbers(bounds.Centre())}, {"size", Numbers(size)}}};
    if (kind != "sphere") setting.Fail("collider is box, sphere, mesh or none");
    // Half the longest side: 40 by 60 by 20 gives 30.00, which leaves the corners of the box
    // outside.
    const std::string radius = fmt::format("{:.2f}", std::max({size.x, size.y, size.z}) / 2);
    return Element{"With.SphereCollider", {{"center", Numbers(bounds.Centre())}, {"radius", radius}}};
}

/// What stands on the floor has a shadow, unless it is as flat as a rug.
std::optional<Element> Shadow(const Element& setting, const Bounds& bounds) {
    const Vec3 size = bounds.Size(), centre = bounds.Centre();
    // Without the attribute, a shadow needs a bottom within 2 of the floor and a height above 5;
    // the attribute overrules this either way.
    if (!setting.Bool("shadow", glm::abs(bounds.min.y) < 2 && size.y > 5)) return {};
    // A footprint of 100 by 40 gets 115 + 6 by 46 + 6, so 121.0 by 52.0.
    const Vec2 spread = Vec2(size.x, size.z) * 1.15f + 0.15f * std::min(size.x, size.z);
    return Element{
        "BlobShadow",
        {{"size", fmt::format("{:.1f} {:.1f}", spread.x, spread.y)}, {"position", Numbers({centre.x, 0, centre.z})}}};
}

Element TemplateFor(const std::string& path, const Element& setting, const Bounds& bounds) {
    Element root{"Model", {{"name", Path(path).filename()}, {"src", path}}};
    for (const auto& [key, value] : setting.attributes)
        if (key != "collider" && key != "shadow" && key != "occlusion") root.Set(key, value);
    for (const std::optional<Element>& extra : {Collider(setting, bounds), Shadow(setting, bounds)})
        if (extra) root.children.push_back(*extra);
    root.children.insert(root.children.end(), setting.children.begin(), setting.children.end());
    return root;
}

}  // namespace

std::vector<std::string> ModelSource::Inputs() const {
    // The recipe holds only a short digest of each drawing, so the full drawings count as inputs
    // too.
    std::vector<std::string> inputs = {ToXml(recipe)};
    for (const auto& [key, drawing] : textures) inputs.push_back(drawing.svg);
    return inputs;
}

Element ModelSource::Setting(std::string_view name) const {
    // A model that only uses one recipe is that recipe.
    const Element* owner = &recipe;
    while (!owner->Child(name) && owner->children.size() == 1 && owner->Child("Use")) owner = owner->Child("Use");
    // An empty element stands in for a missing one, so callers get their defaults; it keeps the
    // recipe's place in its file.
    return owner->Child(name) ? *owner->Child(name) : Element{.file = recipe.file, .line = recipe.line};
}

Recipes::Recipes(const Plan& plan) : drawings(plan), cookbook(plan, {"Use", "recipe", "Repeat"}) {
    for (Element& row : plan.Rows("models")) {
        if (row.name == "Model") {
            models.push_back(std::move(row));
            continue;
        }
        if (row.name != "Recipe") row.Fail("only <Recipe> and <Model> belong here");
        const std::string name = row.Text("name");
        row.Remove("name");
        cookbook.Add(name, row);
    }
}

ModelSource Recipes::Of(const Element& model) const {
    Element top = model;
    // The path is kept out of the recipe; PlanModels adds it to the inputs itself.
    top.Remove("path");
    top.name = top.Has("recipe") ? "Use" : "Group";
    ModelSource source{cookbook.Expand(top)};
    CollectTextures(source.recipe, source);
    return source;
}

void Recipes::CollectTextures(Element& element, ModelSource& source) const {
    if (!element.Text("texture", "").empty()) {
        Drawing drawing = drawings.For(element, "texture");
        // The drawing is made from the whole element, so one texture name may give several
        // drawings; the digest keeps them apart, while equal ones share an entry.
        const std::string key = element.Text("texture") + '-' + Digest(drawing.svg).substr(0, 6);
        source.textures.emplace(key, std::move(drawing));
        element.Set("texture", key);
    }
    // Children of a <Template> go into the written template, so their texture attributes keep
    // their values.
    for (Element& child : element.children)
        if (child.name != "Template") CollectTextures(child, source);
}

void WriteModel(Output& out, const std::string& path, const ModelSource& source, const GltfModel& model) {
    out.Write(path + ".glb", EncodeGlb(model));
    out.Write(path + ".xml", ToXml(TemplateFor(path, source.Setting("Template"), ExtentOf(model))));
}

IconView IconViewOf(const ModelSource& source) {
    const Element icon = source.Setting("Icon");
    icon.AllowOnly("yaw pitch roll");
    const IconView usual;
    // `pixels` is left out and keeps its default.
    return {icon.Float("yaw", usual.yaw), icon.Float("pitch", usual.pitch), icon.Float("roll", usual.roll)};
}

void PlanModels(Plan& plan) {
    const Recipes recipes(plan);
    for (const Element& model : recipes.Models()) {
        const ModelSource source = recipes.Of(model);
        const std::string path = model.Text("path");
        std::vector<std::string> inputs = source.Inputs();
        inputs.push_back(path);
        // Copies `path` and `source`, so the job does not depend on variables that end with this
        // turn of the loop.
        plan.Add(model.Where(), inputs, [=](Output& out) { WriteModel(out, path, source, BuildModel(source)); });
    }
}

}  // namespace bake
