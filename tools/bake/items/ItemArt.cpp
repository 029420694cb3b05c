/*
 * Plans and writes the pictures and models of catalogue items. PlanItemArt gathers an item's paths
 * and sources into one ItemArt and adds a job that holds a copy of it; when the job runs, Write
 * turns that copy into files. With a model, the texture is settled first, then the model is
 * written and the icon rendered from it. Without one the icon comes from the texture, and a drawn
 * icon takes precedence over both.
 */
#include "tools/bake/items/ItemId.h"
#include "tools/bake/items/Items.h"
#include "tools/bake/model/Models.h"

namespace bake {
namespace {

struct ItemArt {
    std::string iconPath, modelPath, texturePath;
    std::optional<Drawing> icon, texture;
    std::optional<ModelSource> model;

    std::vector<std::string> Inputs() const {
        std::vector<std::string> inputs = model ? model->Inputs() : std::vector<std::string>();
        // An absent drawing still adds an empty string, so these five entries keep their places
        // after the model's own inputs.
        inputs.insert(inputs.end(),
                      {iconPath, modelPath, texturePath, icon ? icon->svg : "", texture ? texture->svg : ""});
        return inputs;
    }
};

Image Centred(const Image& picture) {
    Image icon(IconPixels, IconPixels);
    icon.Draw(picture, (IconPixels - picture.width) / 2, (IconPixels - picture.height) / 2);
    icon.Bleed();
    return icon;
}

/// The game lays the item's texture on the model's first material, so the two must be the same picture.
std::string ShareTexture(GltfModel& model, const std::optional<Drawing>& texture) {
    // A reference, so that a texture drawn here is also in the model that Write passes to
    // WriteModel afterwards. The white fallback below goes to the texture file alone.
    std::string& png = model.materials.front().png;
    if (texture) png = EncodePng(texture->RenderTexture());
    return png.empty() ? EncodePng(Image(4, 4, Vec4(1))) : png;
}

void Write(Output& out, const ItemArt& art) {
    Image icon;
    if (art.model) {
        GltfModel model = BuildModel(*art.model);
        out.Write(art.texturePath + ".png", ShareTexture(model, art.texture));
        WriteModel(out, art.modelPath, *art.model, model);
        if (!art.icon) icon = RenderIcon(model, IconViewOf(*art.model));
    } else if (art.texture) {
        const Image picture = art.texture->RenderTexture();
        out.Write(art.texturePath + ".png", EncodePng(picture));
        if (!art.icon) icon = RenderSwatch(picture);
    }
    // PlanItemArt adds no job without a source, so icon has been rendered by now unless a drawing
    // takes its place.
    out.Write(art.iconPath + ".png", EncodePng(art.icon ? Centred(art.icon->RenderWithin(IconPixels)) : icon));
}

}  // namespace

void PlanItemArt(Plan& plan) {
    const Recipes recipes(plan);
    for (const Element& item : ReadItems(plan)) {
        ItemArt art{"icon/" + item.Text("id"), ItemModelPath(item), ItemTexturePath(item)};
        if (item.Has("icon")) art.icon = recipes.Art().For(item, "icon");
        if (item.Has("texture")) art.texture = recipes.Art().For(item, "texture");
        if (item.Has("model")) art.model = recipes.For(item);
        // An item with none of the three gets its icon from another maker.
        if (art.icon || art.texture || art.model)
            plan.Add(item.Where(), art.Inputs(), [art](Output& out) { Write(out, art); });
    }
}

}  // namespace bake
