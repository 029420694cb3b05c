/*
 * Keeps the variant of each body part for every breed and converts variants between letters and
 * PetModelType. One table of letters serves both directions, with the enum's value as its index,
 * so the enum and the table must change together. SetXml turns letters into values as it loads,
 * and the queries by part turn them back into text.
 */
#include "world/pet/PetPartCfgMgr.h"

#include "common/DebugTool.h"
#include "world/pet/PetTypeCfgMgr.h"
#include "world/pet/StrictXml.h"

namespace tamsel {
namespace {

/// In the order of PetModelType.
constexpr std::string_view Letters[] = {"",
                                        "Z",
                                        PET_MODEL_DEF::A,
                                        PET_MODEL_DEF::B,
                                        PET_MODEL_DEF::C,
                                        PET_MODEL_DEF::D,
                                        PET_MODEL_DEF::E,
                                        PET_MODEL_DEF::F,
                                        PET_MODEL_DEF::G,
                                        PET_MODEL_DEF::H,
                                        PET_MODEL_DEF::I};

}  // namespace

PetModelType PetPartData::GetModelTypeByPart(PetPartType part) const {
    using enum PetPartType;
    // Parts that share a cut share a field: chest and bottom give the same variant, as do arm, leg
    // and foot. A part without a field gives None, whose letter is empty.
    switch (part) {
        case eye:
        case PetPartType::eyeball:
        case eyelid: return m_eye_ball_lid;
        case ear: return m_ear;
        case tongue: return m_tongue;
        case head: return m_head;
        case chest:
        case bottom: return m_chest_bottom;
        case arm:
        case leg:
        case foot: return m_arm_leg_foot;
        case tail: return m_tail;
        case fur: return m_fur;
        default: return PetModelType::None;
    }
}

std::string PetPartData::GetModelTypeStrByPart(PetPartType part) const {
    // Fur is loaded as Z or None, so for it this gives "A" or an empty text.
    return PetPartCfgMgr::GetPetModelTypeStr(GetModelTypeByPart(part));
}

std::string PetPartData::Log() const {
    std::string line = fmt::format("[PetPart] {} {}", m_nID, m_strName);
    for (const PetModelType type :
         {m_eye_ball_lid, m_ear, m_head, m_tongue, m_chest_bottom, m_arm_leg_foot, m_tail, m_fur})
        line += " " + PetPartCfgMgr::GetPetModelTypeStr(type);
    return line;
}

void PetPartCfgMgr::SetXml(std::string_view xml) {
    // An empty text does not count as a load, so a later call can still fill the table.
    if (mIsLoad || xml.empty()) return;
    for (const XmlRow& row : XmlRows(xml)) {
        const auto variant = [&](std::string_view name) { return GetPetModelType(row.Text(name)); };
        // The fur column is a number where the others hold letters: 0 means None and anything else
        // Z.
        const auto parts = New<PetPartData>(PetPartData{
            .m_nID = StrictInt(row, "petid"),
            .m_strName = row.Text("name"),
            .eyeball = row.Text("eyeball"),
            .m_eye_ball_lid = variant("eye_ball_lid"),
            .m_ear = variant("ear"),
            .m_head = variant("head"),
            .m_tongue = variant("tongue"),
            .m_chest_bottom = variant("chest_bottom"),
            .m_arm_leg_foot = variant("arm_leg_foot"),
            .m_tail = variant("tail"),
            .m_fur = StrictInt(row, "fur") != 0 ? PetModelType::Z : PetModelType::None,
        });
        // If two rows have the same id, the later one stays.
        mDict[parts->m_nID] = parts;
    }
    mIsLoad = true;
}

Ptr<PetPartData> PetPartCfgMgr::GetDataById(int id) const {
    if (const Ptr<PetPartData> parts = mDict.Get(id)) return parts;
    DebugTool::LogWarning("没有该宠物各部位的配置数据 {}", id);
    // Still null when the default breed has no row, as before the table is loaded.
    return mDict.Get(PetTypeCfgMgr::DftTypeId);
}

PetModelType PetPartCfgMgr::GetPetModelType(std::string_view letter) {
    // The position found is the value: "C" stands at index 4, which is PetModelType::C. An empty
    // text matches index 0 and so gives None, like an unknown letter.
    const auto found = std::ranges::find(Letters, letter);
    return found == std::end(Letters) ? PetModelType::None : static_cast<PetModelType>(found - Letters);
}

std::string PetPartCfgMgr::GetPetModelTypeStr(PetModelType type) {
    // Because Z takes A's letter, "Z" does not survive a round trip: it is read as Z and written
    // as "A". The range check gives an empty text for a value outside the table.
    const auto index = static_cast<size_t>(type == PetModelType::Z ? PetModelType::A : type);
    return std::string(index < std::size(Letters) ? Letters[index] : "");
}

}  // namespace tamsel
