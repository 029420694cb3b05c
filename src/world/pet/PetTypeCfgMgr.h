// The table of breeds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/Manager.h"

namespace tamsel {

/// The breeds' ids. Tables and records hold them as plain numbers.
namespace PetType {
enum : int {
    shiba = 1,
    chineseRural,
    husky,
    samoye,
    scotlandShepherd,
    borderCollie,
    greatPyrenees,
    kingCharlesSpaniel,
    goldenRetriever,
    labrador,
    beagle,
    oldEnglishShepherd,
    schnauzer,
    bichonFrise,
    poodle,
    teddy,
    dalmatian,
    tibetanMastiff,
    chow,
    pomeranian,
    chihuahua,
    labradorBlack,
    shunsuke,
    borderCollieBlack,
    shihTzu,
    grayTeddy,
    breeds,
    blackTeddy,
};
}

struct PetTypeData {
    int m_nID = 0;
    std::string m_strName;      ///< Of the model.
    std::string m_strRealName;  ///< As the player reads it.
    std::string m_strDes;
    int m_nPrice = 0;
    std::string m_strHeadTex;
    int use = 0;
    std::string m_ItemId;  ///< Stands for the breed in bags and shops.
    std::string furName;
    std::vector<float> scale;  ///< Of the model, by growth stage.
    bool isNewStartUsed = false;

    int m_petType() const { return m_nID; }
    std::string m_strID() const { return std::to_string(m_nID); }
    std::string mTemplateName() const { return m_strID() + "_" + m_strName; }
    bool IsUse() const { return use == 1; }
    std::string Log() const;
};

class PetTypeCfgMgr : public Manager<PetTypeCfgMgr> {
public:
    static constexpr char XML_PATH[] = "xml/cfg_pettype";
    static constexpr int DftTypeId = PetType::shiba;
    static constexpr char DftItemId[] = "60100101";

    /// Only the first table counts.
    void SetXml(std::string_view xml);
    static void GC() { Drop(); }

    /// Whether the breed exists and is in use.
    bool HasId(int id) const;
    /// Both give the default breed for one that they do not know.
    Ptr<PetTypeData> GetDataById(int id) const;
    Ptr<PetTypeData> GetDataByItemId(const std::string& itemId) const;
    /// The breeds that a new player may choose from.
    std::vector<int> GetNewStartUesdPetId() const;

    const OrderedMap<int, Ptr<PetTypeData>>& allPetTypeDict() const { return mDict; }
    int mTotalTypeCount() const { return static_cast<int>(mDict.size()); }

private:
    OrderedMap<int, Ptr<PetTypeData>> mDict;
    OrderedMap<std::string, Ptr<PetTypeData>> mTypeItemIdDict;
    bool mIsLoad = false;
};

}  // namespace tamsel
