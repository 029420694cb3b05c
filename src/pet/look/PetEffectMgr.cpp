/*
 * Reads a table of effects by breed and attaches their objects to pets. SetXml fills the table,
 * getPetEffectItem looks an effect up, and AddEffect loads each of its templates and hangs it on a
 * bone or on the pet itself. Objects added with needSave are also listed under the pet's record
 * id, and ClearAllParticles destroys those.
 */
#include "pet/look/PetEffectMgr.h"

#include "client/resource/EngineTools.h"
#include "common/DebugTool.h"
#include "pet/BasePetScript.h"
#include "pet/look/PetParticle.h"
#include "world/items/ItemMgr.h"
#include "world/pet/PetData.h"
#include "world/pet/PetTypeCfgMgr.h"
#include "world/pet/StrictXml.h"

namespace tamsel {
namespace {

// "0_1.5_0,1_0_2" gives (0, 1.5, 0) and (1, 0, 2). Fewer than three numbers throw, and those past
// the third are ignored.
std::vector<Vec3> ReadPositions(const std::string& list) {
    std::vector<Vec3> positions;
    for (const std::string& position : text::Split(list, ',')) {
        const std::vector<std::string> axes = text::Split(position, '_');
        if (axes.size() < 3) throw Error("\"{}\" is not a position", position);
        positions.emplace_back(StrictNumber<float>(axes[0]), StrictNumber<float>(axes[1]),
                               StrictNumber<float>(axes[2]));
    }
    return positions;
}

/// A list counts only if the switch for it came first.
Ptr<PetEffectItem> ReadEffect(const XmlRow& row) {
    const auto effect = New<PetEffectItem>();
    effect->id = row.Text("id");
    effect->request = StrictInt(row, "request");
    effect->templateNameList = row.Texts("name");
    effect->petParent = StrictInt(row, "petParent");
    for (const auto& [name, value] : row.Attributes()) {
        if (name == "isNeedReParent") effect->isNeedReParent = StrictNumber(value) == 1;
        if (name == "isNeedRePosition") effect->isNeedReposition = StrictNumber(value) == 1;
        // Attributes are taken in the order they come. If the list precedes its switch, the names
        // are dropped while the switch still turns on, and ParentFor then chooses the pet itself.
        if (name == "parent" && effect->isNeedReParent) effect->parentNameList = text::Split(value, ',');
        if (name == "position" && effect->isNeedReposition) effect->positionList = ReadPositions(value);
    }
    return effect;
}

Ref<Node> ParentFor(Node& pet, const PetEffectItem& effect, size_t index) {
    const Ptr<StdItem> blessing = ItemMgr::i().GetStdItemByEffectId(effect.id);
    std::string boneName = effect.petParent == 1 ? "" : effect.templateNameList[index];
    // This outranks petParent. With two templates and one parent name, the first goes on the named
    // bone and the second on the pet. A bone that is not found also ends at the pet.
    if (effect.isNeedReParent || (blessing && blessing->blessingAddPos == 1))
        boneName = index < effect.parentNameList.size() ? effect.parentNameList[index] : "";
    const Ref<Node> bone = boneName.empty() ? nullptr : pet.Find("Bip001")->FindDescendant(boneName);
    return bone ? bone : Ref<Node>(pet);
}

Ref<Node> Attach(Node& pet, const PetEffectItem& effect, size_t index) {
    const std::string path = fmt::format("Template/PetEffect/{}/{}", effect.id, effect.templateNameList[index]);
    const Ref<Node> object = EngineTools::GetResources<Node>(path);
    if (!object) {
        DebugTool::LogError("eft == null path:{}", path);
        return nullptr;
    }
    // Kept inactive while it is moved, so that it does not appear at a wrong place first.
    object->SetActive(false);
    object->SetParent(ParentFor(pet, effect, index), Keep::LocalPose);
    object->SetLayerRecursively(pet.Layer());
    // Templates beyond the end of the position list keep their own local position.
    if (effect.isNeedReposition && index < effect.positionList.size())
        object->SetLocalPosition(effect.positionList[index]);
    object->SetActive(true);
    return object;
}

}  // namespace

void PetEffectMgr::SetXml(std::string_view xml) {
    // Empty text leaves the earlier table in force. Otherwise the table is cleared before parsing,
    // so an error thrown midway leaves it partly filled.
    if (xml.empty()) return;
    effectDic.clear();
    for (const XmlRow& group : XmlRows(xml)) {
        const std::vector<int> types = group.Ints("id");
        if (types.empty()) continue;
        // A group for breeds 1, 2 and 3 is stored under 1, and then all three point to the same
        // set. If breed 1 already has a set, the rows are added to that one, and a repeated effect
        // id replaces the earlier effect.
        const Ptr<Effects> effects = effectDic.emplace(types.front(), New<Effects>()).first->second;
        for (const XmlRow& row : group.Children()) (*effects)[row.Text("id")] = ReadEffect(row);
        for (const int type : types) effectDic[type] = effects;
    }
}

Ptr<PetEffectItem> PetEffectMgr::getPetEffectItem(int petType, const std::string& effectId) const {
    if (effectDic.contains(petType))
        for (const int type : {petType, CommonType})
            if (const Ptr<Effects> effects = effectDic.Get(type); effects && effects->contains(effectId))
                return effects->at(effectId);
    DebugTool::LogError("该特效不存在！ id : {}", effectId);
    return nullptr;
}

void PetEffectMgr::AddEffect(Node& pet, const std::string& effectId, int color, bool needSave) {
    const Ptr<PetData> record = BasePetScript::RecordOf(pet);
    const Ptr<PetEffectItem> effect =
        getPetEffectItem(record ? record->m_PetType() : PetTypeCfgMgr::DftTypeId, effectId);
    // An unknown effect is null and ends the loop before it starts.
    for (size_t i = 0; effect && i < effect->templateNameList.size(); ++i) {
        const Ref<Node> object = Attach(pet, *effect, i);
        if (!object) continue;
        if (const auto colors = object->GetComponent<BasePetParticleItem>()) colors->SetParticleColor(color);
        // Without a record there is no id to file the object under, so it stays on the model
        // unlisted.
        if (!record) continue;
        if (needSave) petEffectObjList[record->m_nPetId].push_back(object);
        record->AddParticleObj(object);
    }
}

void PetEffectMgr::ClearAllParticles(const Component& ai) {
    const Ptr<PetData> record = BasePetScript::RecordOf(ai.GetNode());
    if (!record) return;
    // Effects added without needSave are not in this list and stay. The lookup creates an empty
    // entry for a pet that has none, and the erase below removes it.
    EngineTools::Destroy(petEffectObjList[record->m_nPetId]);
    petEffectObjList.erase(record->m_nPetId);
}

}  // namespace tamsel
