/*
 * Turns the Breed, coat and Eyes elements of the sources into the files that a pet is made of:
 * models, templates, materials, textures, icons, a head atlas and two tables. MakeDog builds the
 * Dog for a breed, and BreedModel, BreedTemplate, PaintCoat and Portrait then work from that one
 * Dog. The files refer to each other by path or name, so the small functions that build item ids,
 * paths and names are shared by the code that writes a file and the code that mentions it. Input
 * that breaks a rule ends in Element::Fail, which names the source line.
 */
#include "tools/bake/dog/Breeds.h"

#include <algorithm>

#include "tools/bake/dog/Coat.h"
#include "tools/bake/dog/Face.h"
#include "tools/bake/dog/Pose.h"
#include "tools/bake/items/ItemId.h"
#include "tools/bake/model/Icon.h"
#include "tools/bake/tables/Tables.h"

namespace bake::dog {
namespace {

// BreedModel fails a breed above this count, with parts and fur added up; exactly this many still
// pass.
constexpr size_t MostTriangles = 9000;
constexpr std::string_view GrowthScales = "0.6,0.7,0.8,0.9,1";

// The id is written as at least two lower-case hex digits: 10 gives 6010010a. Ids up to 255 keep
// the length at eight characters. WriteBreedTables compares the result with the item rows as text,
// so the case of the letters matters there.
std::string BreedItem(const Element& breed) {
    return fmt::format("601001{:02x}", breed.Int("id"));
}

std::string SkinItem(const Element& breed) {
    return fmt::format("1f1000{:02x}", breed.Int("id"));
}

std::string TexturePath(const std::string& item) {
    return ItemTexturePath({"Item", {{"id", item}}});
}

std::string HeadName(const Element& breed) {
    return "head_" + breed.Text("name");
}

// The inner call runs first, so the element needs a valid coat colour even where furColor is
// given.
Vec4 FurColor(const Element& breed) {
    return breed.Color("furColor", breed.Color("coat"));
}

// Neither path has an extension: ".xml" is added here for the file, while the texture is named as
// the other writers name it before they add ".png".
void WriteMaterial(Output& out, const std::string& path, const std::string& shader, const std::string& texture) {
    out.Write(path + ".xml", ToXml({"Material", {{"shader", shader}, {"_MainTex", texture}}}));
}

struct Shot {
    const char* pose;
    IconView view;
    bool headOnly = false;
};
constexpr Shot Seated{"sit", {.yaw = 22, .pitch = 6}};
constexpr Shot FromTheSide{"stand", {.yaw = -50, .pitch = 14}};
constexpr Shot FaceOnly{"stand", {.yaw = 10, .pitch = 4}, true};

Image Portrait(const Sources& sources, const Element& breed, const Dog& dog, const Image& coat, const Shot& shot) {
    const Rig rig(dog.skeleton);
    const auto bones = rig.Solve(NamedPose(sources, shot.pose, breed));
    GltfModel model;
    const auto add = [&](Mesh mesh, const Image& picture) {
        // A corner is judged by its first joint alone. The filter runs before the mesh is fitted
        // and skinned, so it sees the joints as the part was built with them.
        if (shot.headOnly)
            mesh = mesh.Filtered([&](const Vertex& corner, auto&...) { return dog.skeleton.OnHead(corner.joints[0]); });
        const int material = model.Add(GltfMaterial{.png = EncodePng(picture)});
        model.Add({.primitives = {{rig.Skinned(dog.skeleton.Fit(mesh), bones), material}}});
    };
    // The body parts share the coat texture and so become one mesh. The eyeball is kept out
    // because it has a picture of its own, and the fur likewise.
    Mesh body, fur;
    for (const auto& [name, mesh] : dog.parts)
        if (name != "eyeball") body.Append(mesh);
    for (const auto& [name, mesh] : dog.fur) fur.Append(mesh);
    add(body, coat);
    // Fur and eyes come from the breed, not from the coat passed in, so an icon of a separate coat
    // shows them as the wearing breed has them.
    add(fur, PaintFur(FurColor(breed)));
    add(dog.parts.at("eyeball"), PaintEyes(EyesOf(sources, breed)));
    return RenderIcon(model, shot.view);
}

// Builds on the skeleton's own model and hangs the parts and the fur in it as meshes. The
// materials are references by path, so the model carries no pictures, unlike the one in Portrait.
GltfModel BreedModel(const Sources& sources, const Element& breed, const Dog& dog) {
    GltfModel model = dog.skeleton.Model();
    const int skin = model.Add(GltfNode{"skin"});
    model.Add(GltfNode{"dress"});
    const int body = model.Add(MaterialAt(BodyMaterialPath(breed)));
    const int eyes = model.Add(MaterialAt(EyeMaterialPath(EyesOf(sources, breed))));
    for (const auto& [name, mesh] : dog.parts)
        dog.skeleton.AddMesh(model, name, skin, mesh, name == "eyeball" ? eyes : body, HasHiddenEdges(name));

    std::map<std::string, Mesh> furNodes;
    // Fur forms that give the same node are joined into one mesh under that name; a form without a
    // node attribute uses its own name. Two forms with node "back" thus make one mesh called back.
    for (const auto& [name, mesh] : dog.fur) furNodes[sources.Get("Form", name, breed).Text("node", name)].Append(mesh);
    // The -1 is never used as a material: it arises when furNodes is empty, and then the loop
    // below does not run.
    const int fur = furNodes.empty() ? -1 : model.Add(MaterialAt(FurMaterialPath(breed)));
    for (const auto& [name, mesh] : furNodes) dog.skeleton.AddMesh(model, name, skin, mesh, fur, true);

    size_t triangles = 0;
    for (const GltfNode& node : model.nodes)
        for (const GltfPrimitive& primitive : node.primitives) triangles += primitive.mesh.TriangleCount();
    if (triangles > MostTriangles) breed.Fail("{} triangles are more than {}", triangles, MostTriangles);
    return model;
}

// Fills in a template element and everything below it, in place. A placeholder is replaced where
// it is the whole value: "{model}" changes, "{model}/x" stays as it is.
void Adapt(Element& element, const Skeleton& skeleton, const std::map<std::string, std::string>& values) {
    for (auto& [key, value] : element.attributes)
        if (const auto found = values.find(value); found != values.end()) value = found->second;
    // The template may name a bone, whose place in the hierarchy depends on the skeleton; it
    // becomes a path here. Set may append to the attributes, so this has to stay outside the loop
    // over them.
    if (element.name == "At" && element.Has("bone")) {
        element.Set("path", skeleton.Path(skeleton.Index(element.Text("bone"))));
        element.Remove("bone");
    }
    if (!element.name.starts_with("With.")) element.Set("tag", "dog");
    for (Element& child : element.children) Adapt(child, skeleton, values);
}

// Joins the names from the root down to the node with slashes: c under b under a gives a/b/c. A
// negative parent marks a root and ends the recursion.
std::string NodePath(const GltfModel& model, const GltfNode& node) {
    return (node.parent < 0 ? "" : NodePath(model, model.nodes[node.parent]) + "/") + node.name;
}

Element BreedTemplate(Element root, const Dog& dog, const GltfModel& model, const std::string& path,
                      const std::string& clips) {
    // The right ear is the part of the ear mesh with positive x. Its centre is measured from the
    // head bone, and the left place is the same one mirrored, not measured separately.
    const Mesh rightEar =
        dog.parts.at("ear").Filtered([](const Vertex& corner, auto&...) { return corner.position.x > 0; });
    const Vec3 ear = rightEar.Extent().Centre() - dog.skeleton.Bones()[dog.skeleton.Index(HeadBone)].at;
    const auto place = [&](float side) {
        // The place lies 1.5 further out and 1 higher than the ear's centre. A centre of (4, 10,
        // 0.5) gives "5.5 11.0 0.5" on the right and "-5.5 11.0 0.5" on the left.
        return fmt::format("{:.1f} {:.1f} {:.1f}", (ear.x + 1.5f) * side, ear.y + 1, ear.z);
    };
    // The nodes are added before Adapt runs, so that these At elements get the tag as well.
    for (const GltfNode& node : model.nodes) root.children.push_back({"At", {{"path", NodePath(model, node)}}});
    Adapt(root, dog.skeleton,
          {{"{model}", path}, {"{clips}", clips}, {"{leftEar}", place(-1)}, {"{rightEar}", place(1)}});
    return root;
}

/// A coat as the pet's shader shows a mask or a sign on it.
Image Layered(Image coat, const Image& layer, bool multiplies) {
    if (!multiplies) coat.Draw(layer, 0, 0);
    // The pixels are paired by index, so the layer needs at least as many as the coat. WriteCoat
    // paints both with PaintCoat for the same dog.
    for (size_t i = 0; multiplies && i < coat.pixels.size(); ++i) coat.pixels[i] *= layer.pixels[i];
    return coat;
}

}  // namespace

// The id is used as it is spelt, whereas the item ids go through Int: "007" stays 007 here but
// ends an item id in 07.
std::string TemplateName(const Element& breed) {
    return breed.Text("id") + "_" + breed.Text("name");
}

std::string BodyMaterialPath(const Element& breed) {
    return DogFolder + "Materials/body/" + TemplateName(breed);
}

std::string EyeMaterialPath(const Element& eyes) {
    return DogFolder + "Materials/eyeball/" + eyes.Text("name");
}

std::string FurMaterialPath(const Element& breed) {
    return DogFolder + "Materials/fur/" + TemplateName(breed) + "_fur";
}

std::string ClipsPath(const Sources& sources, const Element& build) {
    // Whoever loads the whole of clips/ must find each clip once.
    return DogFolder + (build.Text("name") == sources.Standard("Build").Text("name") ? "clips/" : "Builds/") +
           build.Text("name");
}

// The result refers to an element held by the sources, so they have to outlive it.
const Element& EyesOf(const Sources& sources, const Element& breed) {
    return breed.Has("eyes") ? sources.Get("Eyes", breed.Text("eyes"), breed) : sources.Standard("Eyes");
}

GltfMaterial MaterialAt(const std::string& path) {
    // The name is what follows the last slash. Without a slash rfind gives npos, and adding 1
    // wraps it to 0, so the whole path is the name.
    return {.name = path.substr(path.rfind('/') + 1), .extras = {{"material", path}}};
}

void WriteBreed(Output& out, const Sources& sources, const Element& breed, const std::string& templateText) {
    breed.AllowOnly(
        "id name price starter build head ears tail snout eyes eyeSize nose tongue fur furColor coat brows marks");
    const Dog dog = MakeDog(sources, breed);
    const GltfModel model = BreedModel(sources, breed, dog);
    const std::string path = DogFolder + "Template/pets/" + TemplateName(breed);
    out.Write(path + ".glb", EncodeGlb(model));
    // The template is parsed again for each breed, because BreedTemplate fills in the tree that it
    // is given. The file name here serves for error messages.
    out.Write(path + ".xml", ToXml(BreedTemplate(ParseXml(templateText, "content/dog/pet.template"), dog, model, path,
                                                 ClipsPath(sources, BuildOf(sources, breed)))));

    // The coat is painted once and used for the texture and for both icons.
    const Image coat = PaintCoat(sources, breed, dog);
    const std::string skin = TexturePath(SkinItem(breed)), fur = "Texture/dogfur/" + TemplateName(breed) + "_fur";
    out.Write(skin + ".png", EncodePng(coat));
    out.Write(fur + ".png", EncodePng(PaintFur(FurColor(breed))));
    WriteMaterial(out, BodyMaterialPath(breed), "Pet", skin);
    WriteMaterial(out, FurMaterialPath(breed), "PetFur", fur);
    out.Write("icon/" + BreedItem(breed) + ".png", EncodePng(Portrait(sources, breed, dog, coat, Seated)));
    out.Write("icon/" + SkinItem(breed) + ".png", EncodePng(Portrait(sources, breed, dog, coat, FromTheSide)));
}

void WriteCoat(Output& out, const Sources& sources, const Element& row) {
    row.AllowOnly("item path fur coat brows furColor marks grain lays shows");
    const Element& breed = sources.Get("Breed", row.Text("shows", "labrador"), row);
    const Dog dog = MakeDog(sources, breed);
    Image coat = PaintCoat(sources, row, dog);
    // An item's texture path follows from its id, while a row without an item has to give its
    // path. The layer is written before it is laid over a coat below, so the file holds the layer
    // alone.
    out.Write((row.Has("item") ? TexturePath(row.Text("item")) : row.Text("path")) + ".png", EncodePng(coat));
    if (row.Has("fur")) out.Write(row.Text("fur") + ".png", EncodePng(PaintFur(FurColor(row))));
    if (!row.Has("item")) return;
    // A row with lays is shown over the wearing breed's own coat. "multiply" darkens or tints that
    // coat pixel by pixel; any other value draws the layer on top.
    if (row.Has("lays")) coat = Layered(PaintCoat(sources, breed, dog), coat, row.Text("lays") == "multiply");
    out.Write("icon/" + row.Text("item") + ".png", EncodePng(Portrait(sources, breed, dog, coat, FromTheSide)));
}

void WriteEyes(Output& out, const Element& eyes) {
    const std::string texture = TexturePath(eyes.Text("item"));
    out.Write(texture + ".png", EncodePng(PaintEyes(eyes)));
    const Element material{
        "Material", {{"shader", "Lit"}, {"_MainTex", texture}, {"_Gloss", "0.5"}, {"_Glow", "0.6"}, {"_Rim", "0.2"}}};
    // BreedModel refers to this same path through EyesOf, so a change of EyeMaterialPath reaches
    // both ends.
    out.Write(EyeMaterialPath(eyes) + ".xml", ToXml(material));
}

void WriteHeads(Output& out, const Sources& sources) {
    constexpr int Columns = 6;
    const auto& breeds = sources.All("Breed");
    // The number of rows is rounded up: 13 breeds give (13 + 5) / 6 = 3 rows.
    Image sheet(Columns * IconPixels, int(breeds.size() + Columns - 1) / Columns * IconPixels);
    Element index{"Atlas", {{"scale", "2"}}};
    for (const Element& breed : breeds) {
        const Dog dog = MakeDog(sources, breed);
        const Image head = Portrait(sources, breed, dog, PaintCoat(sources, breed, dog), FaceOnly);
        // The sprites listed so far give the next free cell, so this comes before the push below.
        // The eighth breed finds seven and lands in column 1 of row 1, counted from 0.
        const int cell = int(index.children.size()), x = cell % Columns * IconPixels, y = cell / Columns * IconPixels;
        const std::string size = std::to_string(IconPixels);
        sheet.Draw(head, x, y);
        index.children.push_back({"Sprite",
                                  {{"name", HeadName(breed)},
                                   {"x", std::to_string(x)},
                                   {"y", std::to_string(y)},
                                   {"width", size},
                                   {"height", size}}});
        out.Write("icon/Pets/" + HeadName(breed) + ".png", EncodePng(head));
    }
    // Runs once the last head is drawn, on the sheet alone; the separate icons have been written
    // without it.
    sheet.Bleed();
    out.Write("Atlas/Pets.png", EncodePng(sheet));
    out.Write("Atlas/Pets.xml", ToXml(index));
}

// Gathers one row per breed for both tables, linked by petid, and writes them after the loop. A
// breed that fails therefore leaves neither table written.
void WriteBreedTables(Output& out, const Sources& sources, const std::vector<Element>& items) {
    Element types{"PetTypes"}, parts{"PetParts"};
    for (const Element& breed : sources.All("Breed")) {
        const auto item = std::ranges::find(items, BreedItem(breed), [](const Element& row) { return row.Text("id"); });
        if (item == items.end()) breed.Fail("content/items has no row {} for this breed", BreedItem(breed));
        const std::string id = breed.Text("id"), name = breed.Text("name"), build = breed.Text("build");
        // Ears and tail are listed by the letter of their form, while the other shaped parts take
        // the name of the build.
        const auto letter = [&](const char* part) {
            return sources.Get("Form", breed.Text(part), breed).Text("letter");
        };
        types.children.push_back({"Pet",
                                  {{"petid", id},
                                   {"itemid", BreedItem(breed)},
                                   {"name", name},
                                   {"realname.en", item->Text("name.en")},
                                   {"realname.zh", item->Text("name.zh")},
                                   {"des.en", item->Text("des.en")},
                                   {"des.zh", item->Text("des.zh")},
                                   {"price", breed.Text("price")},
                                   {"head", "Pets/" + HeadName(breed)},
                                   {"fur", TemplateName(breed) + "_fur"},
                                   {"scale", std::string(GrowthScales)},
                                   {"use", "1"},
                                   {"start_used", breed.Bool("starter") ? "1" : "0"},
                                   {"skin", SkinItem(breed)},
                                   {"eyeball", EyesOf(sources, breed).Text("item")}}});
        parts.children.push_back({"Pet",
                                  {{"petid", id},
                                   {"name", name},
                                   {"eyeball", EyesOf(sources, breed).Text("name")},
                                   {"eye_ball_lid", build},
                                   {"ear", letter("ears")},
                                   {"head", build},
                                   {"tongue", build},
                                   {"chest_bottom", build},
                                   {"arm_leg_foot", build},
                                   {"tail", letter("tail")},
                                   {"fur", breed.Has("fur") ? "1" : "0"}}});
    }
    WriteTable(out, "xml/cfg_pettype", types);
    WriteTable(out, "xml/cfg_petpart", parts);
}

}  // namespace bake::dog
