/*
 * Builds the model of a dog, from a breed alone or from a record. GeneratePetByData takes the bare
 * model from GeneratePetByType, ties the record to its script, lets InitPetBodyMaterial share out
 * the materials, and paints the coat into them. Particles, clothes, soot and the state bar follow
 * in that order. Because body parts share one set of materials, and fur parts another, writing to
 * the first material of a set changes the parts that use it.
 */
#include "pet/PetFactory.h"

#include "client/resource/EngineTools.h"
#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Template.h"
#include "game/tool/ItemPaths.h"
#include "game/tool/Pictures.h"
#include "pet/look/PetDressMgr.h"
#include "pet/look/PetEffectMgr.h"
#include "pet/ui/SickUI.h"
#include "petai/NNPetAI.h"
#include "world/items/BaseItem.h"
#include "world/pet/PetData.h"
#include "world/pet/PetPartCfgMgr.h"
#include "world/pet/PetTypeCfgMgr.h"

namespace tamsel::PetFactory {
namespace {

constexpr char ModelFolder[] = "Fbx/Dog_new/Template/pets/";
constexpr float ShadowHeight = 0.1f;

template <class T>
bool IsOneOf(const T& value, std::initializer_list<std::type_identity_t<T>> values) {
    return std::ranges::find(values, value) != values.end();
}

bool IsCollie(int type) {
    return type == PetType::borderCollie || type == PetType::borderCollieBlack;
}

Ptr<Texture> LoadTexture(const std::string& itemId) {
    // An empty id means that the slot is unused, and gives null without a lookup.
    return itemId.empty() ? nullptr : EngineTools::GetResources<Texture>(GameTool::GetTexturePathByItemId(itemId));
}

/// The bichon has two sets of fur materials, and every other breed one.
void ShareFur(SkinnedMeshRenderer& mesh, int type, std::vector<Materials>& furMat) {
    const bool isBichon = type == PetType::bichonFrise;
    const bool isCurls = isBichon && IsOneOf(mesh.GetNode().Name(), {"bichonFrise_fur", "headA_bichonFrise_fur"});
    // The size is the same for every mesh of a pet, so sets that earlier meshes filled are kept.
    furMat.resize(isBichon ? 2 : 1);
    Materials& shared = furMat[isCurls ? 1 : 0];
    // The first mesh of a set supplies the materials and sets the shader; later ones just receive
    // them.
    if (!shared.empty()) return mesh.SetMaterials(shared);

    shared = mesh.OwnMaterials();
    Material& fur = *shared.at(0);
    if (isBichon || IsCollie(type)) return fur.SetShader(isCurls ? "BichonFriseFur" : "BichonFriseFurAlpha");
    fur.SetShader("PetFur");
    fur.SetFloat("_Cutoff", 0.95f);
}

/// The long fur of some breeds takes on the colour of the coat that is blended in.
void TintFur(const PetData& pet, const Texture& blend, const std::vector<Materials>& furs) {
    using namespace PetType;
    const int type = pet.m_PetType();
    const bool byChest = IsCollie(type) || type == bichonFrise;
    if (!byChest && !IsOneOf(type, {teddy, grayTeddy, blackTeddy, shihTzu, tibetanMastiff, schnauzer, greatPyrenees}))
        return;
    const int x = byChest ? 165 : 35, fromBottom = byChest ? 385 : 375;
    // The row is given from the bottom and turned round here: in a picture 512 high, 385 becomes
    // row 512 - 1 - 385 = 126. That one pixel becomes the whole tint.
    const Ptr<Texture> tint = GameTool::Bld1PxTt(blend.GetImage().At(x, blend.Height() - 1 - fromBottom).ToColor());
    for (const Materials& fur : furs) {
        if (fur.empty()) continue;
        // The share runs opposite to that of the body: an alpha of 30 gives 0.7 here and a
        // _BlendPercent of 0.3 there.
        fur.front()->SetColor("_BlendColor", {1, 1, 1, (100 - pet.alpha) / 100.0f});
        fur.front()->SetTexture("_BlendTex", tint);
    }
}

void PaintCoat(const PetData& pet, const BasePetScript& script) {
    // Needs at least one body material; the caller checks that.
    Material& body = *script.mPetMaterials.front();
    const Ptr<Texture> base = LoadTexture(pet.skinBase), blend = LoadTexture(pet.skinBlend);
    if (base) body.SetMainTexture(base);
    if (!pet.skinBlend.empty()) {
        body.SetTexture("_BlendTex", blend);
        body.SetFloat("_BlendPercent", pet.alpha / 100.0f);
    }
    std::vector<Ptr<Texture>> masks;
    // The ids are joined by '_'. Those without a texture are skipped, and the rest merged, as the
    // material has one slot for masks.
    for (const std::string& itemId : CommonUtils::Split(pet.mask, '_'))
        if (const Ptr<Texture> mask = LoadTexture(itemId)) masks.push_back(mask);
    if (!masks.empty()) body.SetTexture("_MaskTex", GameTool::CombineTexture(masks));
    FreshSign(pet.sign, script.mPetMaterials);
    // Needs both pictures loaded and different, as blending a coat with itself gives no second
    // colour to take on.
    if (base && blend && pet.skinBase != pet.skinBlend) TintFur(pet, *blend, script.mPetFurMaterials);
}

bool IsColorLayer(const std::string& itemId) {
    const BaseItem item(itemId);
    return item.Is(ItemTypes::Cloth, ClothSubs::Sign_Color) || item.Is(ItemTypes::Cloth, ClothSubs::Sign_Color_Custom);
}

}  // namespace

Ref<Node> GeneratePetByType(int typeId, Ref<Node> tfParent, float fScale, bool bShadow, bool isCombine) {
    const PetTypeCfgMgr& breeds = PetTypeCfgMgr::i();
    // An unknown breed is logged and replaced by the default one, so the lookup below finds an
    // entry.
    if (!breeds.HasId(typeId)) {
        DebugTool::LogWarning("typeId有误 生成默认狗 {}", typeId);
        typeId = PetTypeCfgMgr::DftTypeId;
    }
    const std::string name = breeds.GetDataById(typeId)->mTemplateName();
    const Ref<Node> model = EngineTools::GetResources<Node>(ModelFolder + name);
    model->SetName(name);
    model->SetParent(tfParent, Keep::LocalPose);
    model->SetLocalPose(Vec3(0), NoRotation, Vec3(fScale));
    if (bShadow) GenShadow(*model);
    if (isCombine) PetDressMgr::i()->CombineMeshes(*model);
    return model;
}

Ref<Node> GeneratePetByData(const Ptr<PetData>& petData, Ref<Node> tfParent, float fScale, bool bShadow,
                            bool isNeedDress) {
    if (!petData) {
        DebugTool::LogError("PetData为空");
        return nullptr;
    }
    const Ref<Node> model =
        GeneratePetByType(petData->m_PetType(), tfParent, petData->FbxScale * fScale, bShadow, false);
    // Replaces the template's name, by which GeneratePetByType had called the model.
    model->SetName(petData->PetKey());
    BasePetScript& script = *model->GetComponent<BasePetScript>();
    script.mPetData = petData;
    script.mPetMaterials = InitPetBodyMaterial(*model, *petData, script.mPetFurMaterials);
    if (script.mPetMaterials.empty())
        DebugTool::LogError("Pet 材质有误！");
    else
        PaintCoat(*petData, script);

    if (petData->m_IsShowParticle) FreshParticle(*model, *petData);
    if (isNeedDress) PetDressMgr::i()->HandleDressEvent(*model, petData->cloths, {}, true);
    // Comes after the painting and the dressing: SetToBomed saves the blend and mask that
    // PaintCoat has set, and the clothes just put on have to be hidden too.
    if (petData->IsBomed()) {
        PetDressMgr::i()->HidePetAllDress(*model);
        script.SetToBomed();
    }
    const Ref<NNPetAI> ai = model->GetComponent<NNPetAI>();
    // A connected hook takes over the bar; otherwise the sick bar is opened directly.
    if (OpenStateBar.IsConnected())
        OpenStateBar(ai);
    else
        SickUI::Open(ai);
    return model;
}

void GenShadow(Node& tfParent) {
    const Ref<Node> shadow = Instantiate("Template/Shadow", tfParent);
    shadow->SetLocalPosition({0, ShadowHeight, 0});
    if (const auto points = tfParent.GetComponent<PetModelCtrl>()) points->mTfShadow = shadow;
}

Materials InitPetBodyMaterial(Node& obj, const PetData& petData, std::vector<Materials>& furMat) {
    // Sets left from an earlier call would be handed to the new meshes by ShareFur.
    furMat.clear();
    const Ref<Node> skin = obj.Find("skin");
    if (!skin) return {};
    // The arm's materials serve as the set for the whole body, so a skin must have an arm with a
    // renderer.
    const Materials body = skin->Find(PET_PART_DEF::arm)->GetComponent<SkinnedMeshRenderer>()->OwnMaterials();
    for (const Ref<SkinnedMeshRenderer>& mesh : skin->GetComponentsInChildren<SkinnedMeshRenderer>(Search::All)) {
        const std::string& name = mesh->GetNode().Name();
        // Fur is sorted out by name before the body parts; the eyeball keeps the materials it came
        // with.
        if (text::Contains(name, PET_PART_DEF::fur))
            ShareFur(*mesh, petData.m_PetType(), furMat);
        else if (name != PET_PART_DEF::eyeball)
            mesh->SetMaterials(body);
    }
    return body;
}

void FreshSign(const std::string& sign, const Materials& mats) {
    if (mats.empty()) return;
    std::vector<Ptr<Texture>> signs, colors;
    for (const std::string& itemId : CommonUtils::Split(sign, '_'))
        if (const Ptr<Texture> texture = LoadTexture(itemId))
            (IsColorLayer(itemId) ? colors : signs).push_back(texture);

    Material& body = *mats.front();
    if (sign.empty()) body.SetTexture("_SignTex", nullptr);
    if (!signs.empty()) body.SetTexture("_SignTex", GameTool::CombineTexture(signs));
    // Pads with null, so that a colour slot no longer used is cleared; a third colour would be
    // dropped.
    colors.resize(2);
    body.SetTexture("_ColorTex1", colors[0]);
    body.SetTexture("_ColorTex2", colors[1]);
}

void FreshParticle(Node& obj, PetData& mPetData) {
    if (mPetData.particle.empty()) return;
    mPetData.ClearParticleObj();
    const auto effects = CommonUtils::Split(mPetData.particle, '_');
    const auto colors = CommonUtils::Split(mPetData.particleColor, '_');
    for (size_t i = 0; i < effects.size(); ++i) {
        // Colours belong to effects by position, so they count only if the two lists are equally
        // long. Two effects with one colour are both added without any.
        if (colors.size() != effects.size())
            PetEffectMgr::i().AddEffect(obj, effects[i], false);
        else if (const int color = CommonUtils::ParseInt(colors[i]); IsPetColor(color))
            PetEffectMgr::i().AddEffect(obj, effects[i], color, false);
    }
}

void UpdatePetFbxScale(Ref<Component> petAi) {
    const Ptr<PetData> record = petAi ? BasePetScript::RecordOf(petAi->GetNode()) : nullptr;
    if (record) petAi->GetNode().SetLocalScale(Vec3(record->FbxScale));
}

bool IsSkinPartName(std::string_view skin) {
    using namespace PET_PART_DEF;
    // Fur parts are named after the breed and cannot be listed, so the ending decides:
    // "headA_bichonFrise_fur" passes.
    return IsOneOf(skin, {eye, eyelid, ear, tongue, head, chest, bottom, arm, leg, foot, tail}) ||
           text::Contains(skin, "_fur");
}

}  // namespace tamsel::PetFactory
