// The effects that a blessing puts on a pet: which objects make up each one, and on which bones they sit.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/Manager.h"
#include "engine/scene/Node.h"
#include "pet/look/PetColors.h"

namespace tamsel {

struct PetEffectItem {
    std::string id;  ///< Also the folder of its templates.
    int request = 0;
    /// Each names a template and the bone that it goes on.
    std::vector<std::string> templateNameList;
    bool isNeedReParent = false;
    /// The bones that they go on instead; none is the pet itself.
    std::vector<std::string> parentNameList;
    bool isNeedReposition = false;
    std::vector<Vec3> positionList;
    int petParent = 0;  ///< 1 puts them on the pet itself.
};

class PetEffectMgr : public Manager<PetEffectMgr> {
public:
    void SetXml(std::string_view xml);

    /// The breed's own, or else the common one. A breed without a group in the table has none at all.
    Ptr<PetEffectItem> getPetEffectItem(int petType, const std::string& effectId) const;

    /// With `needSave`, ClearAllParticles removes it again.
    void AddEffect(Node& pet, const std::string& effectId, bool needSave) { AddEffect(pet, effectId, 0, needSave); }
    void AddEffect(Node& pet, const std::string& effectId, int color, bool needSave);
    /// `ai` is any component on the pet's model.
    void ClearAllParticles(const Component& ai);

private:
    using Effects = OrderedMap<std::string, Ptr<PetEffectItem>>;
    static constexpr int CommonType = 0;

    OrderedMap<int, Ptr<Effects>> effectDic;  ///< Breeds may share theirs.
    std::map<int, std::vector<Ref<Node>>> petEffectObjList;
};

}  // namespace tamsel
