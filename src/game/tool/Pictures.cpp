/*
 * Turns item ids, head pictures and colours into textures, and puts them on widgets or on the
 * models of nodes. Loads by item id take their path from ItemPaths and end in LoadTexture, while
 * players' head pictures go through EngineTools::GetWWW with a version. Since a picture may arrive
 * later, the target is bound into the call-back. The made pictures share LayersOf and Product,
 * whether they are multiplied at once or on a worker.
 */
#include "game/tool/Pictures.h"

#include "client/GameBridge.h"
#include "client/resource/EngineTools.h"
#include "common/Constants.h"
#include "common/DateTime.h"
#include "common/Guards.h"
#include "engine/core/Background.h"
#include "engine/render/Renderer.h"
#include "engine/resource/Resources.h"
#include "engine/widgets/Sprite.h"
#include "game/tool/ItemPaths.h"
#include "world/pet/PetData.h"
#include "world/pet/PetTypeCfgMgr.h"
#include "world/user/UserData.h"

namespace tamsel::GameTool {
namespace {

void LoadTexture(const std::string& path, TextureCallBack callBack) {
    EngineTools::GetRes<Texture>(
        path, "", [callBack](const auto&, const auto&, const Ptr<Texture>& texture) { callBack(texture); });
}

void LoadOnto(Ref<Picture> widget, const std::string& path) {
    // Without a widget nothing is loaded at all.
    if (widget) LoadTexture(path, widget->Callback(&Picture::SetTexture));
}

void SetMainTexture(const Ref<Node>& node, Ptr<Texture> texture) {
    // The node, its renderer and its material may each be missing, and then the texture is
    // dropped.
    const Ref<Renderer> renderer = node ? node->GetComponent<Renderer>() : nullptr;
    if (const Ptr<Material> material = renderer ? renderer->OwnMaterial() : nullptr)
        material->SetMainTexture(std::move(texture));
}

/// Copies of the layers that can be multiplied, or none without a first one.
std::vector<Image> LayersOf(const std::vector<Ptr<Texture>>& textures) {
    std::vector<Image> layers;
    // The first texture sets the size for the rest, so without it there is nothing to compare
    // with.
    if (textures.empty() || !textures.front()) return layers;
    // With sizes 256x256, 128x128 and 256x256, the first and third are kept.
    for (const Ptr<Texture>& texture : textures)
        if (texture && texture->Size() == textures.front()->Size()) layers.push_back(texture->GetImage());
    return layers;
}

Image Product(const std::vector<Image>& layers) {
    // The list must not be empty, which both callers check beforehand. The first layer is the
    // starting value, so the loop begins at the second.
    Image product = layers.front();
    for (const Image& layer : std::span(layers).subspan(1)) product.Multiply(layer);
    return product;
}

}  // namespace

void GetTextureByItemId(const std::string& itemId, bool isDay, TextureCallBack callBack) {
    // The night picture has the day picture's name with "_1" added.
    LoadTexture(GetTexturePathByItemId(itemId) + (isDay ? "" : "_1"), std::move(callBack));
}

void LoadAndSetTexture(const std::string& itemId, Ref<Picture> widget) {
    LoadOnto(widget, GetTexturePathByItemId(itemId));
}

void LoadAndSetIconTexure(const std::string& itemId, Ref<Picture> widget) {
    LoadOnto(widget, GetIcon(itemId));
}

void LoadAndSetTextureByItemId(const std::string& itemId, Ref<Node> node) {
    LoadAndSetTextureByPath(GetTexturePathByItemId(itemId), node);
}

void LoadAndSetTextureByPath(const std::string& path, Ref<Node> node) {
    // The node is tested now to spare a useless load, and again in SetMainTexture when the texture
    // arrives.
    if (node) LoadTexture(path, [node](const Ptr<Texture>& texture) { SetMainTexture(node, texture); });
}

void GetHeadImg(const Ptr<UserData>& user, TextureCallBack callBack) {
    if (user) GetHeadImg(user->m_strHeadImg, user->m_nHeadImgVer, std::move(callBack));
}

void GetHeadImg(const std::string& headImg, int version, TextureCallBack callBack) {
    if (headImg.empty()) return;
    const bool absolute = headImg.find("http") != std::string::npos;
    // The name is another player's, and becomes part of a local path.
    if (absolute ? !IsWebLink(headImg) : !ConfinedPath("img", headImg)) return callBack(nullptr);
    // Unwraps the download's data, so that the caller gets a plain texture as from the other
    // loaders.
    const auto deliver = [callBack](const Ptr<DownLoadData>& data) { callBack(data->Obj<Texture>()); };
    // A full link is fetched as it stands; a bare name is put behind the client's image folder.
    EngineTools::GetWWW<Texture>(absolute ? headImg : GameBridge::tsClient->imgFolder + headImg, version, deliver,
                                 absolute);
}

void InitDefaultUserHeadImg(const Ptr<UserData>& user, Ref<Picture> widget) {
    if (user) InitDefaultUserHeadImg(user->m_IsBoy(), widget);
}

void InitDefaultUserHeadImg(bool isBoy, Ref<Picture> widget) {
    LoadOnto(widget, isBoy ? "Texture/npc_photo_b" : "Texture/npc_photo_g");
}

void InitDefaultFamilyImg(Ref<Picture> widget) {
    LoadOnto(widget, "Texture/family_default_icon");
}

std::string GetPetIconSpriteName(const Ptr<PetData>& pet) {
    return pet && pet->petCfgData ? pet->petCfgData->m_strHeadTex : "";
}

std::string GetPetIconSpriteName(int petTypeId) {
    const Ptr<PetTypeData> breed = PetTypeCfgMgr::i().GetDataById(petTypeId);
    return breed ? breed->m_strHeadTex : "";
}

std::string GetPetSexIconSpriteName(const Ptr<PetData>& pet) {
    // Every other case is "female", a null pet included.
    return pet && pet->m_Gender() == Constants::STR_GENDER_BOY ? "male" : "female";
}

std::string GetRelationIconSpriteName(int relationIndex, bool isSame) {
    if (relationIndex > 7) return "";
    // The last two relations have two pictures each: 6 gives "bar_sign_5_0" if isSame and
    // "bar_sign_5_1" if not, and 7 gives "bar_sign_6_0" or "bar_sign_6_1".
    if (relationIndex >= 6) return fmt::format("bar_sign_{}_{}", relationIndex - 1, isSame ? 0 : 1);
    // Relations 1 and 2 share "bar_sign_1", so from 2 on the number is one less than the index: 3
    // gives "bar_sign_2" and 5 gives "bar_sign_4".
    return fmt::format("bar_sign_{}", relationIndex == 0 || relationIndex == 1 ? relationIndex : relationIndex - 1);
}

void SetMoonTexture(Ref<Node> go, Ptr<Texture> texture) {
    const DateTime now = DateTime::Now();
    // The end date is not included: the moon shows through 29 September. On other days the node
    // keeps the texture it has.
    if (now > DateTime(2015, 9, 25) && now < DateTime(2015, 9, 30)) SetMainTexture(go, std::move(texture));
}

Ptr<Texture> Bld1PxTt(Color color) {
    const Ptr<Texture> texture = GenTextureWithColor(1, 1, color);
    texture->SetMipmaps(false);
    return texture;
}

Ptr<Texture> GenTextureWithColor(int width, int height, Color color) {
    return New<Texture>(width, height, color);
}

Ptr<Texture> Combine2Textures(const Ptr<Texture>& tex1, const Ptr<Texture>& tex2) {
    return CombineTexture({tex1, tex2});
}

Ptr<Texture> CombineTexture(const std::vector<Ptr<Texture>>& textures) {
    const std::vector<Image> layers = LayersOf(textures);
    if (layers.empty()) return nullptr;
    // A single layer can only be the first texture, which is returned itself and not as a copy; a
    // change to the result would then change the source.
    return layers.size() == 1 ? textures.front() : New<Texture>(Product(layers));
}

void CombineMask(const std::vector<Ptr<Texture>>& textures, TextureCallBack callBack) {
    // The pixels are copied here, before the work is handed over, so the worker reads these images
    // and does not touch the textures. The shared pointer keeps them alive until it is done.
    const auto layers = New<const std::vector<Image>>(LayersOf(textures));
    // Even the null result is posted, so a caller may rely on the call-back not running inside
    // this call.
    if (layers->empty()) return Background::Post([callBack] { callBack(nullptr); });
    // A single layer also gives a new texture here, unlike in CombineTexture.
    Background::Compute([layers] { return Product(*layers); },
                        [callBack](Image product) { callBack(New<Texture>(std::move(product))); });
}

Color GetRGBFromHSV(float hue, float saturation, float value, float alpha) {
    // The colour circle has six sectors of 60 degrees, and f is the way through the current one.
    // Hue 90, saturation 1 and value 255 give sector 1, f 0.5, v 1, p 0 and q 0.5, hence red 0.5,
    // green 1 and blue 0.
    const int sector = FloorToInt(hue / 60);
    const float s = saturation, v = value / 255, f = hue / 60 - sector;
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    // Without saturation the colour is a grey, whatever the hue, even one outside the circle.
    if (s == 0) return {v, v, v, alpha};
    switch (sector) {
        case 0: return {v, t, p, alpha};
        case 1: return {q, v, p, alpha};
        case 2: return {p, v, t, alpha};
        case 3: return {p, q, v, alpha};
        case 4: return {t, p, v, alpha};
        case 5: return {v, p, q, alpha};
        // A hue of 360 gives sector 6 and ends here as black instead of wrapping round to red; so
        // does a negative one.
        default: return Color::Black.WithAlpha(alpha);
    }
}

}  // namespace tamsel::GameTool
