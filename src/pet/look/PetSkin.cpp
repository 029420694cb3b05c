/*
 * Gives a breed's default skin and eyes as JSON text, and dresses two materials from texture
 * names. The defaults come from a constant table, while the materials stay on the component
 * between calls and are changed piece by piece.
 */
#include "pet/look/PetSkin.h"

#include "client/resource/EngineTools.h"
#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "engine/render/Material.h"

namespace tamsel {
namespace {

/// By breed: the numbers of the skin and of the eyes.
constexpr std::array<std::pair<int, int>, 9> STD_SKINS = {
    {{1, 1}, {1, 1}, {6, 1}, {4, 2}, {2, 1}, {7, 1}, {3, 1}, {5, 3}, {8, 1}}};

/// Coats and eyes lie with the items that sell them.
Ptr<Texture> Load(std::string_view folder, const std::string& name) {
    return EngineTools::GetResources<Texture>(fmt::format("ItemRes/Clothes/{}/{}", folder, name));
}

}  // namespace

std::string StdSkins::GetStdSkin(int type) {
    // Type 3 takes {4, 2} and gives skin 11300004 with eyes 11100002; 9 or -1 falls back to entry
    // 1.
    const auto [skin, eyes] = STD_SKINS[type >= 0 && type < std::ssize(STD_SKINS) ? type : 1];
    return fmt::format(R"({{"s":"1130000{}","e":"1110000{}"}})", skin, eyes);
}

void StdSkins::InitSkin(std::string_view skin, int type) {
    petType = type;
    DebugTool::Log("[PetSkinMgr.InitSkin] skin : {}  petType : {}", skin.empty() ? GetStdSkin(type) : skin, type);
}

void PetSkin::TestInit(const std::string& mainTex, const std::string& blendTex, const std::string& alpha,
                       const std::string& eyeId) {
    // Made once and reused, so a texture that a later call leaves out stays as it was.
    if (!skinMat) skinMat = New<Material>("Mask with Alpha");
    if (!mainTex.empty()) skinMat->SetMainTexture(Load("Skin", mainTex));
    if (!blendTex.empty()) {
        skinMat->SetTexture("_BlendTex", Load("Skin", blendTex));
        skinMat->SetFloat("_BlendPercent", 1);
    }
    // The first mask has no number in its slot: "a_b_c" fills _MaskTex, _MaskTex1 and _MaskTex2.
    for (int index = 0; const std::string& mask : CommonUtils::Split(alpha, '_')) {
        skinMat->SetTexture(index == 0 ? "_MaskTex" : fmt::format("_MaskTex{}", index), Load("Alpha", mask));
        ++index;
    }
    if (eyeId.empty()) return;
    if (!eyeMat) eyeMat = New<Material>("Unlit/Texture");
    eyeMat->SetMainTexture(Load("EyeBall", eyeId));
}

REGISTER_COMPONENT(PetSkin);

}  // namespace tamsel
