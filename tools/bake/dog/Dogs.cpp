/*
 * Registers the jobs that write the dogs' files, each listed with the text or digests of the rows
 * it is made from. A writer that starts to read another kind of row needs that kind in its list as
 * well. The jobs share ownership of one Sources object, which thus outlives the planning, and hold
 * their own copies of the rows they work on.
 */
#include "tools/bake/dog/Dogs.h"

#include <algorithm>
#include <memory>
#include <set>

#include "tools/bake/dog/Breeds.h"
#include "tools/bake/dog/Clip.h"
#include "tools/bake/dog/Wardrobe.h"
#include "tools/bake/items/Items.h"

namespace bake {
namespace {

using namespace dog;

/// The clips that the loading window's dogs play, also in a file of their own, which its first frame reads at once.
void WriteTitleClips(Output& out, const Sources& sources, const Element& build, GltfModel model) {
    std::set<std::string> names;
    for (const Element& title : sources.All("Title"))
        for (const std::string& name : Split(title.Text("clips"))) names.insert(name);
    // The model is this function's own copy, so the clips can be thinned out freely. A build with
    // none of the named clips gets no title file.
    std::erase_if(model.clips, [&](const GltfClip& clip) { return !names.contains(clip.name); });
    if (!model.clips.empty()) out.Write(DogFolder + "Title/" + build.Text("name") + ".glb", EncodeGlb(model));
}

void WriteClips(Output& out, const Sources& sources, const Element& build) {
    const Skeleton skeleton(sources, build);
    GltfModel model = skeleton.Model();
    model.clips = MakeClips(sources, skeleton);
    out.Write(ClipsPath(sources, build) + ".glb", EncodeGlb(model));
    // Gives the model away, so the full file has to be written before this.
    WriteTitleClips(out, sources, build, std::move(model));
}

}  // namespace

void PlanDogs(Plan& plan) {
    // Without the template, no dog job is planned at all.
    if (!plan.Has("dog/pet.template")) return;
    const auto sources = std::make_shared<const Sources>(plan);
    const std::string templateText = plan.Read("dog/pet.template");
    const std::string shapes = sources->Digest("Bone Build Form"), breeds = sources->Digest("Breed Eyes");
    const std::string looks = shapes + sources->Digest("Mark Eyes Pose");

    plan.Add("dog_skin", {shapes, breeds, sources->Digest("Garment")},
             [=](Output& out) { WriteWardrobe(out, *sources); });
    plan.Add("Atlas/Pets", {looks, breeds}, [=](Output& out) { WriteHeads(out, *sources); });
    for (const Element& build : sources->All("Build"))
        plan.Add(build.Where(), {ToXml(build), sources->Digest("Bone Pose Clip Title")},
                 [=](Output& out) { WriteClips(out, *sources, build); });
    for (const Element& breed : sources->All("Breed"))
        plan.Add(breed.Where(), {ToXml(breed), looks, templateText},
                 [=](Output& out) { WriteBreed(out, *sources, breed, templateText); });
    for (const Element& coat : sources->All("Coat"))
        plan.Add(coat.Where(), {ToXml(coat), looks, breeds}, [=](Output& out) { WriteCoat(out, *sources, coat); });
    for (const Element& eyes : sources->All("Eyes"))
        plan.Add(eyes.Where(), {ToXml(eyes)}, [=](Output& out) { WriteEyes(out, eyes); });

    std::vector<Element> items = ReadItems(plan);
    for (const Element& outfit : sources->All("Outfit")) {
        const auto found =
            std::ranges::find(items, outfit.Text("item"), [](const Element& row) { return row.Text("id"); });
        if (found == items.end()) outfit.Fail("content/items has no row {}", outfit.Text("item"));
        const Element& garment = sources->Get("Garment", outfit.Text("garment"), outfit);
        // The job keeps a copy of the item, because the list it was found in is cut down below and
        // ends with this function.
        plan.Add(outfit.Where(), {ToXml(outfit), ToXml(garment), ToXml(*found), shapes},
                 [=, item = *found](Output& out) { WriteOutfit(out, *sources, outfit, item); });
    }
    // Must follow the outfits, which search the whole list: one whose item has another prefix
    // would no longer be found.
    std::erase_if(items, [](const Element& item) { return !item.Text("id").starts_with("601"); });
    // Wrapping the remaining items in one element turns them into a single text, so a change to
    // any of them shows in the list of inputs.
    plan.Add("cfg_pettype", {shapes, breeds, ToXml({.name = "Items", .children = items})},
             [=](Output& out) { WriteBreedTables(out, *sources, items); });
}

}  // namespace bake
