// Which variant of each body part a breed has. Garments that come in several cuts are matched to it.
#pragma once

#include <string>
#include <string_view>

#include "common/Manager.h"

namespace tamsel {

enum class PetModelType { None, Z, A, B, C, D, E, F, G, H, I };
enum class PetPartType { None, eye, eyeball, eyelid, ear, tongue, head, chest, bottom, arm, leg, foot, tail, fur };

/// The meshes below a model's "skin" node.
namespace PET_PART_DEF {
inline constexpr char eye[] = "eye", eyeball[] = "eyeball", eyelid[] = "eyelid", ear[] = "ear", tongue[] = "tongue";
inline constexpr char head[] = "head", chest[] = "chest", bottom[] = "bottom", tail[] = "tail";
inline constexpr char arm[] = "arm", leg[] = "leg", foot[] = "foot";
inline constexpr char fur[] = "fur", fur1[] = "fur1", fur2[] = "fur2";
}  // namespace PET_PART_DEF

namespace PET_MODEL_DEF {
inline constexpr char A[] = "A", B[] = "B", C[] = "C", D[] = "D", E[] = "E", F[] = "F", G[] = "G", H[] = "H", I[] = "I";
}

struct PetPartData {
    int m_nID = 0;
    std::string m_strName;
    std::string eyeball;  ///< A material of the developer scenes.
    PetModelType m_eye_ball_lid{}, m_ear{}, m_head{}, m_tongue{}, m_chest_bottom{}, m_arm_leg_foot{}, m_tail{}, m_fur{};

    PetModelType GetModelTypeByPart(PetPartType part) const;
    std::string GetModelTypeStrByPart(PetPartType part) const;
    std::string Log() const;
};

class PetPartCfgMgr : public Manager<PetPartCfgMgr> {
public:
    static constexpr char XML_PATH[] = "xml/cfg_petpart";

    /// Only the first table counts.
    void SetXml(std::string_view xml);
    static void GC() { Drop(); }

    bool HasId(int id) const { return mDict.contains(id); }
    /// The default breed's row stands in for one that is missing.
    Ptr<PetPartData> GetDataById(int id) const;

    static PetModelType GetPetModelType(std::string_view letter);
    /// Z is cut like A.
    static std::string GetPetModelTypeStr(PetModelType type);

private:
    OrderedMap<int, Ptr<PetPartData>> mDict;
    bool mIsLoad = false;
};

}  // namespace tamsel
