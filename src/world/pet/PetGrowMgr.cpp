/*
 * Loads the growth table by stage and looks up its rows; a level is first turned into its stage,
 * so 16 asks for stage 3.
 */
#include "world/pet/PetGrowMgr.h"

#include "common/DebugTool.h"
#include "common/Xml.h"

namespace tamsel {

void PetGrowMgr::SetXml(std::string_view xml) {
    // Cleared before the check, so a new table replaces the old one and an empty text leaves no
    // rows.
    m_dictGrow.clear();
    if (xml.empty()) return;
    for (const XmlRow& row : XmlRows(xml)) {
        m_dictGrow[row.Int("stage")] = New<PetGrowData>(PetGrowData{
            .m_nLevel = row.Int("lv"),
            .m_nStage = row.Int("stage"),
            .m_nScale = row.Int("scale"),
            .m_nEatMax = row.Int("eatM"),
            .m_nDrinkMax = row.Int("drinkM"),
            .m_nCleanMax = row.Int("cleanM"),
            .m_nEmotionMax = row.Int("emotionM"),
        });
    }
}

Ptr<PetGrowData> PetGrowMgr::GetDataByStage(int stage) const {
    if (!HasStage(stage)) DebugTool::Log("[PetGrowMgr.GetDataByStage] no row for stage {}", stage);
    return m_dictGrow.Get(stage);
}

}  // namespace tamsel
