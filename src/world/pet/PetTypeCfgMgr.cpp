/*
 * Loads the breeds once and finds them by id or by the item that stands for them, with both
 * indexes sharing the same records. The two lookups fall back to the default breed, while HasId
 * gives a strict answer.
 */
#include "world/pet/PetTypeCfgMgr.h"

#include "common/DebugTool.h"
#include "world/pet/StrictXml.h"

namespace tamsel {

std::string PetTypeData::Log() const {
    return fmt::format("[PetType] {} {} {} {} {} {}", m_nID, m_strName, m_strRealName, m_nPrice, m_strDes,
                       m_strHeadTex);
}

void PetTypeCfgMgr::SetXml(std::string_view xml) {
    // The flag is set only after a table has been read, so an empty text leaves the way open for a
    // later one.
    if (mIsLoad || xml.empty()) return;
    for (const XmlRow& row : XmlRows(xml)) {
        const auto breed = New<PetTypeData>(PetTypeData{
            .m_nID = StrictInt(row, "petid"),
            .m_strName = row.Text("name"),
            .m_strRealName = row.Text("realname"),
            .m_strDes = row.Text("des"),
            .m_nPrice = StrictInt(row, "price"),
            .m_strHeadTex = row.Text("head"),
            .use = row.Int("use"),
            .m_ItemId = row.Text("itemid"),
            .furName = row.Text("fur"),
            .scale = row.Floats("scale"),
            .isNewStartUsed = row.Int("start_used") == 1,
        });
        mDict[breed->m_nID] = breed;
        mTypeItemIdDict[breed->m_ItemId] = breed;
    }
    mIsLoad = true;
}

bool PetTypeCfgMgr::HasId(int id) const {
    const Ptr<PetTypeData> breed = mDict.Get(id);
    // A breed that is not in use fails here, yet GetDataById still returns its row.
    return id != 0 && breed && breed->IsUse();
}

Ptr<PetTypeData> PetTypeCfgMgr::GetDataById(int id) const {
    // 0 stands for a breed not yet chosen, so it goes to the default without the warning.
    if (id == 0) id = DftTypeId;
    if (const Ptr<PetTypeData> breed = mDict.Get(id)) return breed;
    DebugTool::LogWarning("没有该宠物的类型数据 {}", id);
    return mDict.Get(DftTypeId);
}

Ptr<PetTypeData> PetTypeCfgMgr::GetDataByItemId(const std::string& itemId) const {
    // An empty item id is not looked up, since a row without an item is indexed under the empty
    // text and would match.
    const Ptr<PetTypeData> breed = itemId.empty() ? nullptr : mTypeItemIdDict.Get(itemId);
    return breed ? breed : mTypeItemIdDict.Get(DftItemId);
}

std::vector<int> PetTypeCfgMgr::GetNewStartUesdPetId() const {
    std::vector<int> ids;
    for (const auto& [id, breed] : mDict)
        if (breed->isNewStartUsed) ids.push_back(id);
    return ids;
}

}  // namespace tamsel
