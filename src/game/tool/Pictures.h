// GameTool: loading pictures onto widgets and models, the names of icons, and pictures made at run time.
// A picture arrives at once if it is built in or cached, and otherwise after its download.
#pragma once

#include <string>
#include <vector>

#include "common/Delegates.h"
#include "common/Engine.h"
#include "ui/WidgetTypes.h"

namespace engine {
class Node;
class Texture;
}  // namespace engine

namespace tamsel {

class PetData;
class UserData;

namespace GameTool {

/// The picture is null if it could not be loaded.
using TextureCallBack = std::function<void(const Ptr<Texture>&)>;

void GetTextureByItemId(const std::string& itemId, bool isDay, TextureCallBack callBack);

// A widget whose picture cannot be loaded is cleared.
void LoadAndSetTexture(const std::string& itemId, Ref<Picture> widget);
void LoadAndSetIconTexure(const std::string& itemId, Ref<Picture> widget);
// These set the main texture of the node's renderer.
void LoadAndSetTextureByItemId(const std::string& itemId, Ref<Node> node);
void LoadAndSetTextureByPath(const std::string& path, Ref<Node> node);

/// Fetches a player's own picture. For a player who has none, nothing happens and the call-back is not run.
void GetHeadImg(const Ptr<UserData>& user, TextureCallBack callBack);
void GetHeadImg(const std::string& headImg, int version, TextureCallBack callBack);

void InitDefaultUserHeadImg(const Ptr<UserData>& user, Ref<Picture> widget);
void InitDefaultUserHeadImg(bool isBoy, Ref<Picture> widget);
void InitDefaultFamilyImg(Ref<Picture> widget);

std::string GetPetIconSpriteName(const Ptr<PetData>& pet);
std::string GetPetIconSpriteName(int petTypeId);
std::string GetPetSexIconSpriteName(const Ptr<PetData>& pet);
std::string GetRelationIconSpriteName(int relationIndex, bool isSame);

/// Puts the festival's moon on a node, during the mid-autumn days of 2015 only.
void SetMoonTexture(Ref<Node> go, Ptr<Texture> texture);

// Made pictures. Layers are multiplied; one that is missing, or not of the first one's size, is left out.

Ptr<Texture> Bld1PxTt(Color color);
Ptr<Texture> GenTextureWithColor(int width, int height, Color color);
Ptr<Texture> Combine2Textures(const Ptr<Texture>& tex1, const Ptr<Texture>& tex2);
/// Null if the first is.
Ptr<Texture> CombineTexture(const std::vector<Ptr<Texture>>& textures);
/// The same on a worker; the result arrives in a later frame.
void CombineMask(const std::vector<Ptr<Texture>>& textures, TextureCallBack callBack);

/// The hue is in degrees below 360, the saturation from 0 to 1, the value from 0 to 255.
Color GetRGBFromHSV(float hue, float saturation, float value, float alpha);

}  // namespace GameTool
}  // namespace tamsel
