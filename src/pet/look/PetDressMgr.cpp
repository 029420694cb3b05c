/*
 * Dresses a pet by building garment meshes under its "dress" node, bound to the pet's own bones,
 * and then merging them to save draw calls. Parts can be changed just while the meshes are apart,
 * so the flow is PutOnDress to split, then the changes, then CombineMeshes to hide covered body
 * parts and merge again. The state lives in an Outfit component on the model: garments by slot,
 * garments on show, and the nodes that merging or covering has switched off. Recorded garments can
 * be swapped or taken off, while those on show just pile up.
 */
#include "pet/look/PetDressMgr.h"

#include <optional>

#include "client/resource/EngineTools.h"
#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "engine/render/ModelData.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/resource/Resources.h"
#include "game/tool/ItemPaths.h"
#include "pet/BasePetScript.h"
#include "petai/scene/PetAICtrl.h"
#include "world/items/BagItem.h"
#include "world/items/ItemMgr.h"
#include "world/pet/PetData.h"
#include "world/pet/PetPartCfgMgr.h"
#include "world/pet/PetTypeCfgMgr.h"

namespace tamsel {
namespace {

/// Each garment's model, in each of its cuts, is a file of its own, read when a pet first wears it.
constexpr char GarmentFolder[] = "Fbx/Dog_new/FBX/dress/";

/// What the manager knows of one model.
struct Outfit final : Component {
    DressSlots petDressConfig;
    std::vector<Ptr<StdItem>> onShow;     ///< Garments that were put on without a record.
    std::vector<Ref<Node>> petHidedPart;  ///< The parts that a merged mesh draws.
    std::vector<Ref<Node>> covered;       ///< The body parts that garments hide.
    // While this is set CoverBody hides nothing, so the body is whole under the hidden clothes.
    bool isHidden = false;
};

// Adds the component on first use, so callers can rely on having one. GetPetDressInfo looks
// without adding.
Outfit& OutfitOf(Node& pet) {
    return *pet.GetOrAddComponent<Outfit>();
}

/// A garment's models in the cut for one breed, with a texture for each.
struct Cut {
    std::vector<std::string> models, textures;
};

// Gives nothing, after logging the reason, when the garment is unknown, has no model for the
// breed, or has unequal numbers of models and textures. Callers then leave the pet's clothes as
// they are.
std::optional<Cut> CutFor(const Ptr<StdItem>& garment, int petType) {
    const auto refuse = [&](std::string_view why) {
        DebugTool::LogError("{} {}", why, garment ? garment->sId : "");
        return std::nullopt;
    };
    if (!garment) return refuse("没有该物品！");

    std::vector<std::string> variants = text::Split(garment->fbxId, ',');
    // A single name serves all breeds. Of several, those containing the breed's letter stay and
    // the first of them is used: with "coatA,coatB" and the letter B, that is coatB.
    if (variants.size() > 1) {
        const std::string letter = PetPartCfgMgr::i().GetDataById(petType)->GetModelTypeStrByPart(PetPartType::arm);
        std::erase_if(variants, [&](const std::string& name) { return !text::Contains(name, letter); });
    }
    if (variants.empty()) return refuse("模型名称错误！");

    // The main model comes first and the extra ones follow, and textures are matched by position.
    // A garment with two extra models therefore needs three textures.
    Cut cut{CommonUtils::MergerArray({variants.front()}, CommonUtils::Split(garment->emboitement, ',')),
            text::Split(garment->pngId, ',')};
    if (cut.models.size() != cut.textures.size()) return refuse("模型与贴图不匹配！");
    return cut;
}

const ModelData::Part* MeshPart(const ModelData& model, const std::string& name) {
    const auto found = std::ranges::find(model.parts, name, &ModelData::Part::name);
    return found != model.parts.end() && found->mesh ? &*found : nullptr;
}

/// The slots that cannot be worn together with this one.
std::vector<int> RivalsOf(int slot) {
    // A dress displaces both top and trousers, while a top and trousers displace a dress but not
    // each other.
    if (slot == ClothSubs::Dress) return {ClothSubs::Cloth, ClothSubs::Trousers};
    if (slot == ClothSubs::Cloth || slot == ClothSubs::Trousers) return {ClothSubs::Dress};
    return {};
}

/// A texture that has to be downloaded reaches the material later, wherever that is drawn by then.
void Paint(const std::vector<Ref<SkinnedMeshRenderer>>& parts, const Cut& cut, int slot) {
    const bool isDecoration = slot >= ClothSubs::Decoration && slot <= ClothSubs::DecorationHead;
    for (size_t i = 0; i < parts.size(); ++i) {
        // BuildParts leaves a null in place of a model it could not build, so index i still points
        // at the right texture.
        if (!parts[i]) continue;
        const auto cloth = New<Material>(isDecoration ? "PetDress" : "Custom/Unlit/Transparent Cutout Double Side");
        // The one new material fills all the part's material slots. Being new, it can take a
        // texture without recolouring another pet's garment.
        parts[i]->SetMaterials(Materials(parts[i]->SharedMaterials().size(), cloth));
        const std::string& png = cut.textures[i];
        // The callback holds the material and not the renderer, so the part may be merged or
        // destroyed before the texture arrives.
        EngineTools::GetRes<Texture>(
            GameTool::GetTexturePathByItemIdPngId(png, png), png,
            [cloth](auto&, auto&, const Ptr<Texture>& texture) { cloth->SetMainTexture(texture); });
    }
}

/// Hides the body parts that lie under the clothes, and no others. The meshes must be apart.
void CoverBody(Node& pet) {
    Outfit& outfit = OutfitOf(pet);
    // Shows what the last call hid before working out the new set. Otherwise a body part would
    // stay hidden after its garment came off.
    EngineTools::SetActive(true, std::exchange(outfit.covered, {}));
    if (outfit.isHidden) return;
    std::vector<Ptr<StdItem>> garments = outfit.onShow;
    for (const auto& [slot, worn] : outfit.petDressConfig) garments.push_back(worn.dressItem->Std());
    for (const Ptr<StdItem>& garment : garments)
        for (const std::string& name : garment->mHidenBodyPart)
            if (!name.empty()) outfit.covered.push_back(pet.Find("skin/" + name));
    EngineTools::SetActive(false, outfit.covered);
}

std::vector<Ref<Node>> PutOnParticle(Node& pet, const BagItem& item) {
    std::vector<Ref<Node>> particles;
    if (item.Std()->particleId.empty()) return particles;
    for (const std::string& boneName : item.Std()->particlePartArr) {
        // An empty or unknown bone name, or a missing template, skips that particle and the rest
        // are still made.
        const Ref<Node> bone = boneName.empty() ? nullptr : pet.Find("Bip001")->FindDescendant(boneName);
        const Ref<Node> particle =
            bone ? EngineTools::GetResources<Node>("Template/PaintParticle/" + item.sId) : nullptr;
        if (!particle) continue;
        particle->SetName(item.sId);
        particle->SetParent(bone, Keep::LocalPose);
        particle->SetLocalPose(Vec3(0), NoRotation, Vec3(1));
        particle->SetLayerRecursively(pet.Layer());
        particles.push_back(particle);
    }
    return particles;
}

void RemoveParticle(ModelItem& worn) {
    EngineTools::Destroy(std::exchange(worn.particles, {}));
}

/// Takes the item out of its slot, but leaves its meshes.
void Release(ModelItem& worn, PetDressMgr::Items& getOff) {
    RemoveParticle(worn);
    // An id of 0 marks the item as worn by no pet, which React reads as taken off.
    worn.dressItem->SetPetsId(0);
    getOff.push_back(worn.dressItem);
}

void MergeGroup(Ref<Node> group, SkinnedMeshRenderer::MergeMode mode, std::vector<Ref<Node>>& merged) {
    if (!group) return;
    std::vector<Ref<SkinnedMeshRenderer>> parts;
    for (const Ref<Node>& child : group->Children()) {
        const auto part = child->GetComponent<SkinnedMeshRenderer>();
        const bool staysApart =
            child->Name() == PET_PART_DEF::eyeball || text::Contains(child->Name(), PET_PART_DEF::fur);
        // Inactive children are left out, which keeps covered body parts from being drawn. This is
        // why CoverBody has to run before the merge.
        if (!part || !child->ActiveSelf() || staysApart) continue;
        parts.push_back(part);
        merged.push_back(child);
        // The merged mesh now draws this part, so the part itself is switched off. The list lets
        // PutOnDress switch it on again.
        child->SetActive(false);
    }
    if (!parts.empty()) group->AddComponent<SkinnedMeshRenderer>()->Merge(parts, mode);
}

/// In dress mode the pet looks at what it has been given, or has lost.
void React(const PetDressMgr::Items& items) {
    const Ref<PetAICtrl> scene = PetAICtrl::i();
    if (!scene) return;
    // Several items at once, or none, are reported as Skin because no single slot describes them.
    const int sub = items.size() == 1 ? items[0]->Sub() : ClothSubs::Skin;
    scene->TriggerPetDress(sub, !items.empty() && items[0]->PetsId() != 0);
}

}  // namespace

Ref<PetDressMgr> PetDressMgr::i() {
    // Awake sets the instance as the template is instantiated, so the return below has it.
    if (!instance) Instantiate("Template/PetDressMgr");
    return instance;
}

void PetDressMgr::Awake() {
    instance = this;
    GetNode().SurviveSceneLoads();
}

// Dressing with records

void PetDressMgr::HandleDressEvent(Node& pet, const Items& items, const DressCallBackDelegate& callBack,
                                   bool isCreate) {
    const Items putOn = items;  // the caller's list may be the one that dressing changes
    // The garments removed here go into a list of GetOffAllDress's own, so the callback's list of
    // what came off does not include them.
    if (isCreate) GetOffAllDress(pet);
    // Split once before the loop and merge once after it, so that several items cost a single
    // merge.
    PutOnDress(pet);
    Items getOff;
    for (const Ptr<BagItem>& item : putOn) HandleDressEvent(pet, item, getOff);
    CombineMeshes(pet);
    if (callBack) callBack(putOn, getOff);
    React(putOn);
}

void PetDressMgr::HandleDressEvent(Node& pet, const std::vector<std::string>& itemIds) {
    // Each id is a full pass that keeps what is already worn. An id given twice goes on and comes
    // off again, since both items have idx 1 and so count as the same one.
    for (const std::string& itemId : itemIds)
        if (!itemId.empty()) HandleDressEvent(pet, itemId, false);
}

void PetDressMgr::HandleDressEvent(Node& pet, const std::string& itemId, bool isCreate) {
    const auto item = New<BagItem>(itemId);
    item->idx = 1;
    item->isMy = false;
    HandleDressEvent(pet, Items{item}, {}, isCreate);
}

void PetDressMgr::HandleDressEvent(Node& pet, const Ptr<BagItem>& item, Items& getOff) {
    const Ptr<PetData> record = BasePetScript::RecordOf(pet);
    // A pet without a record is dressed in the cut of the default breed.
    const std::optional<Cut> cut = CutFor(item->Std(), record ? record->m_PetType() : PetTypeCfgMgr::DftTypeId);
    if (!cut) return;
    const int slot = item->Sub();
    const std::string part = text::Join(cut->models, ",");
    DressSlots& slots = OutfitOf(pet).petDressConfig;

    // The same models in the slot mean either the same item, which comes off, or another item that
    // shares the meshes. For the latter the old item is released and the meshes are kept and
    // repainted below.
    if (ModelItem* worn = slots.Find(slot); worn && worn->modelPart == part) {
        if (worn->dressItem->sId == item->sId && worn->dressItem->idx == item->idx)
            return GetOffDress(pet, slot, getOff);
        Release(*worn, getOff);
    } else {
        // Rivals go as well as the slot's own garment: putting on trousers removes old trousers
        // and a dress, but leaves a top.
        GetOffDress(pet, slot, getOff);
        for (const int rival : RivalsOf(slot)) GetOffDress(pet, rival, getOff);
        slots[slot].smr = BuildParts(pet, cut->models);
    }
    ModelItem& worn = slots[slot];
    worn.modelPart = part;
    worn.dressItem = item;
    worn.particles = PutOnParticle(pet, *item);
    Paint(worn.smr, *cut, slot);
    if (record) item->SetPetsId(record->m_nPetId);
}

std::vector<Ref<SkinnedMeshRenderer>> PetDressMgr::BuildParts(Node& pet, const std::vector<std::string>& models) const {
    std::vector<Ref<SkinnedMeshRenderer>> parts(models.size());
    for (size_t i = 0; i < models.size(); ++i) parts[i] = BuildPart(pet, models[i]);
    return parts;
}

Ref<SkinnedMeshRenderer> PetDressMgr::BuildPart(Node& pet, const std::string& model) const {
    const Ptr<ModelData> source = Resources::Find<ModelData>(GarmentFolder + model);
    const ModelData::Part* part = source ? MeshPart(*source, model) : nullptr;
    if (!part) {
        DebugTool::LogError("[PetDressMgr.BuildPart] there is no garment model {}", model);
        return nullptr;
    }
    const auto worn = Node::Create(model, pet.Find("dress"))->AddComponent<SkinnedMeshRenderer>();
    worn->SetMesh(part->mesh);
    worn->SetMaterials(part->materials);
    std::vector<Ref<Node>> bones;
    // The model file stores bones as indexes into its parts. Their names are looked up in the
    // pet's own skeleton, in the same order, because the mesh's weights refer to bones by
    // position. The garment then moves with the pet.
    for (const int bone : part->bones) bones.push_back(pet.FindDescendant(source->parts.at(bone).name));
    worn->SetBones(std::move(bones));
    return worn;
}

void PetDressMgr::GetOffDress(Node& pet, int subType, Items& getOff) {
    DressSlots& slots = OutfitOf(pet).petDressConfig;
    ModelItem* worn = slots.Find(subType);
    if (!worn) return;
    // The meshes must be apart. The nodes are destroyed at once because CombineMeshes may walk the
    // children of "dress" within the same call and would otherwise merge them again.
    for (const Ref<SkinnedMeshRenderer>& part : worn->smr)
        if (part) part->GetNode().DestroyNow();
    // Must come before the erase, as worn points into the entry that is erased.
    Release(*worn, getOff);
    slots.erase(subType);
}

void PetDressMgr::GetOffAllDress(Node& pet) {
    // A copy of the keys, because GetOffDress erases from the map during the loop.
    const std::vector<int> slots = OutfitOf(pet).petDressConfig.Keys();
    // With no recorded garment it returns early, and merged meshes stay merged.
    if (slots.empty()) return;
    PutOnDress(pet);
    Items getOff;
    for (const int slot : slots) GetOffDress(pet, slot, getOff);
    CoverBody(pet);
}

std::string PetDressMgr::WornPart(const Node& pet, int slot) const {
    const DressSlots* worn = GetPetDressInfo(pet);
    const ModelItem* part = worn ? worn->Find(slot) : nullptr;
    // A garment with models a and b gives "a,b", the same joined form that decides whether two
    // items share meshes.
    return part ? part->modelPart : std::string();
}

const DressSlots* PetDressMgr::GetPetDressInfo(const Node& pet) const {
    if (const Ref<Outfit> outfit = pet.GetComponent<Outfit>()) return &outfit->petDressConfig;
    DebugTool::Log("没有{}的穿着信息!", pet.Name());
    return nullptr;
}

void PetDressMgr::ClearDressParticle(Node& pet) {
    // The garments stay on. Their particle lists are emptied, so taking one off later does not
    // destroy the particles twice.
    for (auto& [slot, worn] : OutfitOf(pet).petDressConfig) RemoveParticle(worn);
}

// Pets on show

void PetDressMgr::HandleDressEvent(Node& pet, int petType, const std::vector<std::string>& itemIds) {
    for (const std::string& itemId : itemIds) HandleDressEvent(pet, petType, itemId);
    CombineMeshes(pet);
}

void PetDressMgr::HandleDressEvent(Node& pet, int petType, const std::string& itemId) {
    const Ptr<StdItem> garment = ItemMgr::i().GetStdItem(itemId);
    const std::optional<Cut> cut = CutFor(garment, petType);
    if (!cut) return;
    PutOnDress(pet);
    Paint(BuildParts(pet, cut->models), *cut, garment->Sub());
    // No slot is checked, so two garments for the same slot are both drawn. The list is what tells
    // CoverBody which body parts they hide.
    OutfitOf(pet).onShow.push_back(garment);
    CoverBody(pet);
}

// The meshes

void PetDressMgr::PutOnDress(Node& pet) {
    // Removed at once and not later, since CombineMeshes goes on to add a new renderer to the same
    // node.
    for (const char* name : {"skin", "dress"})
        if (const Ref<Node> group = pet.Find(name))
            if (const auto merged = group->GetComponent<SkinnedMeshRenderer>()) merged->RemoveNow();
    // The list is emptied as it is used, so a second call in a row changes nothing.
    EngineTools::SetActive(true, std::exchange(OutfitOf(pet).petHidedPart, {}));
}

void PetDressMgr::CombineMeshes(Node& obj) {
    // Splitting first lets this be called on a pet that is already merged. Covering comes next, so
    // that hidden body parts miss the merge.
    PutOnDress(obj);
    CoverBody(obj);
    std::vector<Ref<Node>>& merged = OutfitOf(obj).petHidedPart;
    MergeGroup(obj.Find("skin"), SkinnedMeshRenderer::MergeMode::OneMaterial, merged);
    // Garments keep their materials because Paint gave each its own texture, while the body is
    // merged into one material.
    MergeGroup(obj.Find("dress"), SkinnedMeshRenderer::MergeMode::KeepMaterials, merged);
}

void PetDressMgr::HidePetAllDress(Node& pet) {
    // Set before CombineMeshes, whose CoverBody reads it. The garments are still merged, but onto
    // a node that is inactive.
    OutfitOf(pet).isHidden = true;
    SetActive(pet.Find("dress"), false);
    CombineMeshes(pet);
}

void PetDressMgr::RecoverPetAllDress(Node& pet) {
    // With the flag cleared, CombineMeshes hides the covered body parts again, so they do not show
    // through the clothes.
    OutfitOf(pet).isHidden = false;
    SetActive(pet.Find("dress"), true);
    CombineMeshes(pet);
}

REGISTER_COMPONENT(PetDressMgr);

}  // namespace tamsel
