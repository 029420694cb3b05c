// The five stages through which a pet grows, and the care values that count as full in each.
#pragma once

#include <string_view>

#include "common/Manager.h"

namespace tamsel {

struct PetGrowData {
    int m_nLevel = 0, m_nStage = 0, m_nScale = 0;
    int m_nEatMax = 0, m_nDrinkMax = 0, m_nCleanMax = 0, m_nEmotionMax = 0;
};

class PetGrowMgr : public Manager<PetGrowMgr> {
public:
    static constexpr char XML_PATH[] = "xml/cfg_petgrow";
    static constexpr int LastStage = 5;

    void SetXml(std::string_view xml);
    static void GC() { Drop(); }

    static int GetGrowStage(int level) { return 1 + (level > 10) + (level > 15) + (level > 20) + (level > 24); }
    bool HasStage(int stage) const { return m_dictGrow.contains(stage); }
    /// Null if the table has no such row.
    Ptr<PetGrowData> GetDataByStage(int stage) const;
    Ptr<PetGrowData> GetDataByLv(int level) const { return GetDataByStage(GetGrowStage(level)); }

private:
    OrderedMap<int, Ptr<PetGrowData>> m_dictGrow;
};

}  // namespace tamsel
