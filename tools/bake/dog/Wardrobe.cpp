/*
 * Builds the dog's models from the source rows and writes them as files. SpareParts makes each
 * breed's dog at most once and hands its meshes, still in standard shape, to a Skeleton that fits
 * and binds them. Garments go through one Skeleton per build instead. The names that WriteGarments
 * gives its files are the ones that WriteOutfit demands of an item, so the two must change
 * together.
 */
#include "tools/bake/dog/Wardrobe.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "tools/bake/dog/Breeds.h"
#include "tools/bake/dog/Garment.h"
#include "tools/bake/items/ItemId.h"
#include "tools/bake/model/Icon.h"

namespace bake::dog {
namespace {

// Each letter is looked up like the name of a build; one that no breed uses falls back to the
// standard dog.
constexpr std::string_view PlainSources = "ABC";

/// The breed that lends its parts to a letter: the first for which `letterOf` gives it, or else the standard dog.
const Element& Lender(const Sources& sources, const std::string& letter, const auto& letterOf) {
    const auto& breeds = sources.All("Breed");
    const auto found = std::ranges::find(breeds, letter, letterOf);
    return found == breeds.end() ? sources.Standard("Breed") : *found;
}

// Keeps the dogs it has made, so one object should serve a whole run. It holds a reference to the
// sources, which must outlive it.
class SpareParts {
public:
    explicit SpareParts(const Sources& sources) : sources(sources), skeleton(sources, sources.Standard("Build")) {}

    /// The parts of one letter. All are bound to the standard skeleton, so that any of them fit together.
    void Add(GltfModel& model, int parent, const std::string& letter, const std::string& suffix) {
        // The breed's attribute names a Form row, and that row's letter is compared, not the
        // breed's own build.
        const auto byForm = [&](const char* part) -> const Element& {
            return Lender(sources, letter, [&](const Element& breed) {
                return sources.Get("Form", breed.Text(part), breed).Text("letter");
            });
        };
        // One letter may draw on three breeds: one for the body, one for the ears and one for the
        // tail.
        const Element& breed = Lender(sources, letter, [](const Element& row) { return row.Text("build"); });
        // This has to be a copy, since parts are replaced and taken out below while the cached dog
        // is used again.
        std::map<std::string, Mesh> parts = Of(breed).parts;
        parts["ear"] = Of(byForm("ears")).parts.at("ear");
        parts["tail"] = Of(byForm("tail")).parts.at("tail");
        if (suffix.empty()) {
            // The scene that uses the plain sources knows no "arm" and no "leg".
            for (const char* limb : {"arm", "leg"}) parts["foot"].Append(parts.extract(limb).mapped());
        }
        const int body = model.Add(MaterialAt(BodyMaterialPath(breed)));
        const int eyes = model.Add(MaterialAt(EyeMaterialPath(EyesOf(sources, breed))));
        // Ears and tail lent by another breed still wear the material of the breed that lends the
        // body.
        for (const auto& [name, mesh] : parts)
            skeleton.AddMesh(model, name + suffix, parent, mesh, name == "eyeball" ? eyes : body, HasHiddenEdges(name));
    }

    void AddFur(GltfModel& model, int parent) {
        for (const Element& breed : sources.All("Breed")) {
            for (const std::string& name : Split(breed.Text("fur", ""))) {
                // The first breed that lists a fur supplies both mesh and material; later ones of
                // the same name are skipped because the model already has that node.
                if (name.find("fur") == name.npos || std::ranges::count(model.nodes, name, &GltfNode::name)) continue;
                skeleton.AddMesh(model, name, parent, Of(breed).fur.at(name),
                                 model.Add(MaterialAt(FurMaterialPath(breed))), true);
            }
        }
    }

    GltfModel EmptyModel() const { return skeleton.Model(); }

private:
    // The key is the row's address, so pass rows from the sources, not copies. Dogs added later
    // leave earlier references valid, as a map does not move its entries.
    const Dog& Of(const Element& breed) {
        const auto found = dogs.find(&breed);
        return (found != dogs.end() ? found : dogs.emplace(&breed, MakeDog(sources, breed)).first)->second;
    }

    const Sources& sources;
    Skeleton skeleton;
    std::map<const Element*, Dog> dogs;
};

/// Each garment in each cut in a file of its own, on the bones of its build, so that the game reads only those worn.
void WriteGarments(Output& out, const Sources& sources) {
    for (const Element& garment : sources.All("Garment")) {
        const bool tailored = IsTailored(garment);
        Mesh mesh;
        for (const Element& build : sources.All("Build")) {
            const Skeleton skeleton(sources, build);
            // The bare body is the same under every build.
            if (mesh.indices.empty() || garment.Bool("overFur"))
                mesh = MakeGarment(garment, Body(sources, build), skeleton);
            GltfModel model = skeleton.Model();
            const int parent = model.Add(GltfNode{"dress"}), material = model.Add(GltfMaterial{"cloth"});
            const std::string name = garment.Text("name") + (tailored ? build.Text("name") : "");
            // AddMesh fits a copy, which leaves the mesh in standard shape for the next build.
            skeleton.AddMesh(model, name, parent, mesh, material, true);
            out.Write(DogFolder + "FBX/dress/" + name + ".glb", EncodeGlb(model));
            // An untailored garment gets one file, on the first build and without a letter.
            if (!tailored) break;
        }
    }
}

/// What an item's fbx_id must say.
std::string ModelNames(const Sources& sources, const Element& garment) {
    // With builds A and B, a tailored "coat" gives "coatA,coatB", and an untailored one just
    // "coat".
    const std::string name = garment.Text("name");
    if (!IsTailored(garment)) return name;
    if (name.find_first_of("ABCDEFGHI") != name.npos) garment.Fail("a capital in the name would be taken for a build");
    std::vector<std::string> names;
    for (const Element& build : sources.All("Build")) names.push_back(name + build.Text("name"));
    return fmt::format("{}", fmt::join(names, ","));
}

}  // namespace

void WriteWardrobe(Output& out, const Sources& sources) {
    SpareParts spares(sources);
    // The bones must be the first nodes, since skins refer to them by index; "skin" and the meshes
    // follow.
    GltfModel wardrobe = spares.EmptyModel();
    const int skin = wardrobe.Add(GltfNode{"skin"});
    for (const Element& build : sources.All("Build"))
        spares.Add(wardrobe, skin, build.Text("name"), build.Text("name"));
    spares.AddFur(wardrobe, skin);
    out.Write(DogFolder + "FBX/dog_skin.glb", EncodeGlb(wardrobe));
    WriteGarments(out, sources);

    for (char letter : PlainSources) {
        GltfModel model = spares.EmptyModel();
        // The empty suffix is what makes Add merge the limbs into the feet.
        spares.Add(model, model.Add(GltfNode{"skin"}), {letter}, "");
        out.Write(DogFolder + "FBX/dog_" + letter + ".glb", EncodeGlb(model));
    }
}

void WriteOutfit(Output& out, const Sources& sources, const Element& outfit, const Element& item) {
    outfit.AllowOnly("item garment cloths");
    const Element& garment = sources.Get("Garment", outfit.Text("garment"), outfit);
    // Checked before anything is painted or written, so an item with a wrong id leaves no files
    // behind.
    if (const std::string names = ModelNames(sources, garment); item.Text("fbx_id", "") != names)
        item.Fail("fbx_id must be \"{}\"", names);
    const std::string png = EncodePng(PaintCloths(outfit));
    out.Write(ItemTexturePath(item) + ".png", png);

    const Element& build = sources.Standard("Build");
    Mesh mesh = MakeGarment(garment, Body(sources, build), Skeleton(sources, build));
    // Four shoes, far apart, would be specks.
    const float from = garment.Float("iconFrom", -100);
    // Only corners with z above the limit pass; at iconFrom 5, one at exactly 5 is dropped.
    mesh = mesh.Filtered([&](const Vertex& corner, auto&...) { return corner.position.z > from; });
    GltfModel model;
    // The mesh goes in without bones or skin, so the icon shows it just as MakeGarment shaped it,
    // with the same image that was written as the texture.
    model.Add({.primitives = {{mesh, model.Add(GltfMaterial{.png = png, .doubleSided = true})}}});
    const Vec2 view = garment.Vec2("view", Vec2(28, 18));
    out.Write("icon/" + item.Text("id") + ".png", EncodePng(RenderIcon(model, {.yaw = view.x, .pitch = view.y})));
}

}  // namespace bake::dog
