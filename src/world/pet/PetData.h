// The record of one dog: its owner, breed, care values, place, family, looks, clothes and training.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "client/BaseData.h"
#include "common/CommonUtils.h"
#include "common/Engine.h"
#include "common/Hook.h"
#include "world/pet/CareState.h"
#include "world/pet/PetConst.h"

namespace engine {
class Node;
}

namespace tamsel {

class BagItem;
class JsonTable;
class PracticeData;
struct PetTypeData;

/// One record is shared by the pet table, its keeper's user record, its model and the windows that show it, and
/// replies update it in place. Whatever depends on time follows the server's clock.
class PetData : public BaseData, public std::enable_shared_from_this<PetData> {
public:
    /// Reads the inner record, "pets_data_json". PetDataMgr reads the outer one.
    void ParseDataJson(const JsonTable& petsDataJSON);
    /// The short form in which other modules' requests name a pet.
    JsonTable ToBaseInfo() const;
    /// For the log; empty unless this is a debug build.
    std::string ToString() const;

    // Who it is

    int m_PetId() const { return m_nPetId; }
    const std::string& m_UserId() const { return m_strUserId; }
    void SetUserId(std::string text) {
        userId = CommonUtils::ParseInt(text);
        m_strUserId = std::move(text);
    }
    /// The owner's id, "_" and the pet's id. It names the model, so it stays as it was when first read.
    const std::string& PetKey() const;
    /// 0 while a new player has not chosen a breed.
    int m_PetType() const { return m_petType; }
    void SetPetType(int type);
    std::string m_Gender() const { return Sex == SexDef::Male ? "1" : "2"; }
    void SetGender(std::string_view text) { Sex = text == "1" ? SexDef::Male : SexDef::Female; }
    bool changedSex() const { return chgedSex == PetConst::PETS_CHGED_SEX_YES; }
    /// In whole days.
    std::string Age() const;

    int m_nPetId = 0;
    SexDef Sex{};
    int chgedSex = PetConst::PETS_CHGED_SEX_NO;
    std::string m_NickName;
    std::string m_Birthday;
    Ptr<PetTypeData> petCfgData;

    // Growth

    int level() const { return _level; }
    /// Also sets the maxima of the care values.
    void SetLevel(int value);
    int PetExp() const { return petExp; }
    void SetPetExp(int value) { petExp = std::max(value, 0); }
    /// The experience gained within the level, and its share of the level in whole hundredths.
    int nowLvlExp() const;
    float lvlExpPercent() const;
    int mFbxScaleStage() const { return _fbxScaleStage; }
    /// Also sets FbxScale, from the breed's row.
    void SetFbxScaleStage(int stage);

    float FbxScale = 1;
    bool m_bGrow = false;

    // Care

    bool IsAllStateGood() const;
    PetSpriteState m_Spirit() const;
    /// Meets every need and cures it, as the care robot and some items do.
    void FillCareValues();
    bool m_IsSick() const { return m_health.mValue() != PetConst::MAX_HEALTH; }
    void SetSick(bool sick);
    /// The whole minutes since the healing sleep began, or -1.
    int sickSleepMinute() const;
    bool IsSleepTime() const { return sickSleepMinute() > 0; }
    bool IsShitToday() const;
    void SetShitTime(std::string_view text);
    void SetDateTimeShitTime(DateTime time) { _shitTime = time; }

    EatState m_eat;
    DrinkState m_drink;
    CleanState m_clean;
    EmotionState m_emotion;
    HealthState m_health;
    AffectionState m_affection;
    int preHealth = 0;           ///< Its health before the server's last update.
    PetSpriteState initState{};  ///< Its spirit when the player came in.
    std::string sickSleepTime;

    // Where it lives, and with whom

    bool IsMy() const;
    bool IsBelong(int tUserId) const { return tUserId == userId; }
    /// Whether another player is looking after it.
    bool IsAdopted() const;
    /// The user in whose house it is: its adopter, or else its owner.
    int KeeperId() const { return IsAdopted() ? m_AdoptUserId : userId; }
    bool IsInStorage() const { return store == PetConst::STORE_STORE || store == PetConst::STORE_FAMILY_STORE; }
    bool IsVisible(int tUserId, bool containsTrade) const;
    bool IsOccupyAdoptCard() const { return !IsInStorage(); }
    bool IsMyOccupyAdoptCard() const { return IsOccupyAdoptCard(); }

    int store = PetConst::STORE_FLOOR_1;
    int tempStore = 0;  ///< The family depot's working copy of `store`.
    int careType = PetConst::ADOPT_CARE_TYPE_NONE;
    int m_AdoptUserId = 0;
    std::string m_AdoptUserName;
    DateTime m_AdoptEndTime;
    DateTime m_lastTransferTime{2014, 1, 1};
    std::string sendCode;  ///< With this code another player can ask for the pet.

    // Family. These records belong to this one and are not in the pet table.

    int Generation() const { return _generation; }
    void SetGeneration(int value) { _generation = std::max(value, 1); }
    bool HasPartner() const { return partner && partner->m_nPetId != 0; }
    bool IsConceive() const { return babyTime <= PetConst::BABY_TIME_VAL; }

    std::string BloodLine;          ///< As the player reads it.
    int hunXue = 0, chunZhong = 0;  ///< Its grades as a mixed breed and as a purebred.
    Ptr<PetData> partner;
    std::vector<Ptr<PetData>> parents;  ///< The mother, then the father.
    bool IsDead = true;                 ///< Known for parents only.
    int babyState = 0;
    int babyTime = PetConst::BABY_TIME_NONE;  ///< Minutes until the birth.
    OrderedMap<int, Ptr<PetData>> babys;

    // Looks. Textures and effects are item and effect ids, several of them joined by "_".

    /// The ids of the garments that the server says it wears and that have not expired.
    std::vector<std::string> Cloths() const;
    /// Whether it is still sooty from a bomb.
    bool IsBomed() const;
    void AddParticleObj(Ref<Node> obj) { particleObjList.push_back(obj); }
    void ClearParticleObj();

    std::string skinBase, skinBlend, eyeBall, mask, sign;
    int alpha = 0;  ///< How strongly skinBlend shows, in percent.
    std::string particle, particleColor, footPrintColor;
    bool m_IsShowParticle = true;
    DateTime boonExpire;
    std::vector<Ptr<BagItem>> cloths;  ///< The bag's entries that it wears.
    std::vector<Ref<Node>> particleObjList;

    // Training. A search gives the first match in the order of the command table, or null.

    /// Whether it can be trained here and now.
    bool ShowPractice() const;
    /// Whether the player stands in a room of a house where dogs train: a living room or the yard.
    static inline Hook<bool()> IsInTrainingRoom;
    bool HasActiveSoundData() const { return _HasActiveSoundData; }
    bool HasActiveGestureData() const { return _HasActiveGestureData; }
    std::vector<Ptr<PracticeData>> GetPracticeData(std::string_view rank) const;
    Ptr<PracticeData> GetHuHuanPracticeData(const std::string& practiceId) const {
        return idToPractice.Get(practiceId);
    }
    int GetFinishActionNum() const;
    bool IsFinishRankActionNum(std::string_view strRank) const;
    Ptr<PracticeData> GetPracticeDataByRealSoundKey(std::string_view soundKey) const;
    Ptr<PracticeData> GetPracticeDataByFuzzySoundKey(std::string_view soundKey) const;
    Ptr<PracticeData> GetPracticeDataByGestureName(std::string_view gestureName) const;

    OrderedMap<std::string, Ptr<PracticeData>> idToPractice;

private:
    void ParseSkin(const JsonTable& skin);
    void ParseBloodLine(const JsonTable& json);
    void ParsePartner(const JsonTable& json);
    void ParseParents(const JsonTable& parentsData);
    void ParsePracticeData(const JsonTable& practiceData);
    void ParseBaby(const JsonTable& babyData);
    static bool ParseDead(const JsonTable& dataJson);

    std::string m_strUserId;
    mutable std::string _petKey;
    int m_petType = PetConst::TYPE_NONE;
    int _level = 0, petExp = 0, _generation = 1, _fbxScaleStage = 1;
    DateTime _shitTime;
    std::string _strCloth;
    bool _HasActiveSoundData = false, _HasActiveGestureData = false;
};

}  // namespace tamsel
