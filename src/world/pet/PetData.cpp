/*
 * Fills a pet's record from the server's JSON and answers questions about its care, growth,
 * keeper, clothes and training. SetPetType and SetLevel have to come before ParseDataJson, because
 * parsing clamps care values to the level's maxima and reads the breed's row for scale and blood
 * line. Adoption, clothes and the boon are kept with their end dates and compared with
 * nowServerDateTime when asked about, so nothing has to be reset when they run out. Training
 * lookups share one search over idToPractice, which ParsePracticeData fills.
 */
#include "world/pet/PetData.h"

#include <algorithm>

#include "common/CommonUtils.h"
#include "common/Constants.h"
#include "common/DebugTool.h"
#include "common/Value.h"
#include "engine/scene/Node.h"
#include "lang/LocalLang.h"
#include "world/items/ItemMgr.h"
#include "world/pet/PetDataMgr.h"
#include "world/pet/PetGrowMgr.h"
#include "world/pet/PetTypeCfgMgr.h"
#include "world/pet/PracticeData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

std::string DescribeBlood(const Ptr<PetTypeData>& breed, int percent) {
    if (!breed) return {};
    const Ptr<StdItem> item = ItemMgr::i().GetStdItem(breed->m_ItemId);
    return LocalLang::BLOOD_LINE_DESC(item ? item->Name() : breed->m_strRealName, fmt::format("{}%", percent));
}

/// A relative, of whom only the id and the name are known.
Ptr<PetData> Relative(int petId, std::string name) {
    const auto relative = New<PetData>();
    relative->m_nPetId = petId;
    relative->m_NickName = std::move(name);
    return relative;
}

Ptr<PracticeData> FindPractice(const PetData& pet, auto test) {
    // The test may be a member function or a lambda, as invoke takes both. The first match in the
    // map's order wins, and null means none.
    for (const auto& [id, practice] : pet.idToPractice)
        if (std::invoke(test, *practice)) return practice;
    return nullptr;
}

std::array<int, 4> NeedStages(const PetData& pet) {
    return {pet.m_eat.GetStage(), pet.m_drink.GetStage(), pet.m_clean.GetStage(), pet.m_emotion.GetStage()};
}

}  // namespace

// Reading

void PetData::ParseDataJson(const JsonTable& json) {
    if (!json) return DebugTool::Log("[PetData.ParseDataJson] petTable is empty.");
    // SetValue clamps to the maximum, which is 0 until SetLevel has run; a reply read before that
    // would leave the needs at 0.
    m_health.SetValue(json.Int("health"));
    m_eat.SetValue(json.Int("eat"));
    m_drink.SetValue(json.Int("drink"));
    m_clean.SetValue(json.Int("clean"));
    m_emotion.SetValue(json.Int("emotion"));
    SetGeneration(json.Int("generation"));
    m_AdoptUserId = json.Int("adopt_user_id");
    m_AdoptUserName = json.Base64Text("adopt_user_name");
    m_AdoptEndTime = json.Date("adopt_end_time");
    // IsAdopted asks for an end later than now, so a missing date turned into now counts as over.
    if (m_AdoptEndTime.IsLeast()) m_AdoptEndTime = nowServerDateTime;
    SetFbxScaleStage(json.Int("fbx_scale"));
    m_bGrow = json.Bool("b_grow");
    hunXue = json.Int("hunxue");
    chunZhong = json.Int("chunzhong");
    sendCode = json.Text("send_code");
    sickSleepTime = json.Text("sick_sleep_time");
    babyTime = json.Int("baby_time", PetConst::BABY_TIME_NONE);
    careType = json.Int(PetConst::ADOPT_CARE_TYPE);
    SetShitTime(json.Text("shit_time"));
    chgedSex = json.Int("chged_sex");
    ParseSkin(json.Table("skin"));
    ParseBloodLine(json);
    ParsePartner(json);
    ParseParents(json.Table("parents_data"));
    ParsePracticeData(json.Table("practice_data"));
    ParseBaby(json.Table("baby_data"));
    boonExpire = json.Date("boon_expire");
    _strCloth = json.Text("clothes");
    if (json.Has("pre_transfer_time")) m_lastTransferTime = json.Date("pre_transfer_time");
}

void PetData::ParseSkin(const JsonTable& skin) {
    if (!skin) return;
    skinBase = skin.Text("base");
    skinBlend = skin.Text("blend");
    eyeBall = skin.Text("eyeball");
    alpha = skin.Int("alpha");
    mask = skin.Text("mask");
    sign = skin.Text("sign");
    particle = skin.Text("particle");
    particleColor = skin.Text("particle_color");
    footPrintColor = skin.Text("foot_color");
}

void PetData::ParseBloodLine(const JsonTable& json) {
    const JsonTable shares = json.Table("blood_line_data");
    // No shares at all mean a pure pet of its own breed. Otherwise the text starts as unblooded,
    // and the loop replaces it if a breed reaches 51 percent.
    BloodLine = shares.IsEmpty() ? DescribeBlood(petCfgData, 100) : LocalLang::UNBLOODED();
    for (const auto& [breed, hundredths] : shares.Entries()) {
        // Shares come in hundredths of a percent: 7550 is 75.5 and shows as "75%", while 5099 is
        // 50.99 and stays below the limit. If the shares add up to 100, only one breed can reach
        // 51, so the first hit ends the search.
        const float percent = std::min(hundredths.As<float>() / 100, 100.0f);
        if (percent >= 51) {
            const auto row = PetTypeCfgMgr::i().GetDataById(CommonUtils::ParseInt(breed));
            BloodLine = DescribeBlood(row, static_cast<int>(percent));
            return;
        }
    }
}

void PetData::ParsePartner(const JsonTable& json) {
    if (json.Has("par_pet_id")) partner = Relative(json.Int("par_pet_id"), json.Base64Text("par_pet_name"));
}

void PetData::ParseParents(const JsonTable& parentsData) {
    parents.clear();
    for (const auto& [petId, value] : parentsData.Entries()) {
        const auto parent = value.As<JsonTable>();
        parents.push_back(Relative(CommonUtils::ParseInt(petId), parent.Base64Text("pets_name")));
        parents.back()->IsDead = ParseDead(parent);
    }
}

bool PetData::ParseDead(const JsonTable& dataJson) {
    return dataJson.Text("die") == "1";
}

void PetData::ParsePracticeData(const JsonTable& practiceData) {
    // The configured practices lead, not the reply: each gets an entry even without progress, and
    // progress for an unknown id is ignored.
    for (const auto& [practiceId, row] : PracticeMgr::i().idToData) {
        // An entry made earlier is cleared and refilled, so whoever holds its pointer sees the new
        // progress. A new one takes weak_from_this, which refers back to the pet only if a shared
        // pointer already owns it.
        Ptr<PracticeData>& practice = idToPractice[practiceId];
        if (!practice) practice = New<PracticeData>(weak_from_this(), row);
        practice->Clear();
        const JsonTable progress = practiceData.Table(practiceId);
        if (!progress) continue;
        practice->SetSoundTrain(progress.Int(PetConst::SOUND_PERCENT));
        if (row->HasGesture()) practice->SetGestureTrain(progress.Int(PetConst::GESTURE_PERCENT));
        practice->soundKey = progress.Base64Text(PetConst::SOUND_KEY);
    }
    _HasActiveSoundData = FindPractice(*this, &PracticeData::HasTrainSound) != nullptr;
    _HasActiveGestureData = FindPractice(*this, &PracticeData::HasTrainGesture) != nullptr;
}

void PetData::ParseBaby(const JsonTable& babyData) {
    if (!babyData) return;
    babyState = babyData.Int("baby");
    for (const auto& [key, record] : babyData.Table(PetConst::DATA).Entries())
        if (const auto baby = PetDataMgr::i().ParsePetData(record.As<JsonTable>(), false)) babys[baby->m_nPetId] = baby;
}

JsonTable PetData::ToBaseInfo() const {
    return {{"pets_id", m_nPetId},
            {"pets_name", CommonUtils::Base64Encode(m_NickName)},
            {"pets_sex", m_Gender()},
            {"type", m_petType}};
}

std::string PetData::ToString() const {
    if (!DebugTool::IsDebug()) return {};
    return fmt::format("user {} pet {} \"{}\" type {} sex {} born {} level {} clothes {}", m_strUserId, m_nPetId,
                       m_NickName, m_petType, m_Gender(), m_Birthday, _level, _strCloth);
}

// Who it is

const std::string& PetData::PetKey() const {
    // Built at the first call and then kept, so the user id and pet id must be set before anyone
    // asks.
    if (_petKey.empty()) _petKey = fmt::format("{}_{}", m_strUserId, m_nPetId);
    return _petKey;
}

void PetData::SetPetType(int type) {
    m_petType = type;
    petCfgData = PetTypeCfgMgr::i().GetDataById(type);
}

std::string PetData::Age() const {
    const DateTime born = CommonUtils::DateParse(m_Birthday);
    return std::to_string(born.IsLeast() ? 0 : (DateTime::Now() - born).Days());
}

// Growth

void PetData::SetLevel(int value) {
    // Levels below 1 count as 1. The maxima follow the level, so call this before setting care
    // values that may exceed the old ones.
    _level = std::max(value, 1);
    const std::array<BaseCareState*, 6> states = {&m_eat, &m_drink, &m_clean, &m_emotion, &m_health, &m_affection};
    for (BaseCareState* state : states) state->InitMaxValue(_level);
}

int PetData::nowLvlExp() const {
    return petExp - Constants::LVL_EXP_ARR[std::clamp<int>(_level, 1, Constants::LVL_EXP_ARR.size()) - 1];
}

float PetData::lvlExpPercent() const {
    const int span = Constants::GetLvlExp(_level);
    // Whole percents, rounded toward zero: 50 of 300 gives 16 and so 0.16. The 64-bit product
    // keeps large experience from overflowing, and a span of 0 gives 0 instead of a division by
    // zero.
    return span == 0 ? 0 : static_cast<float>(std::int64_t{nowLvlExp()} * 100 / span) / 100;
}

void PetData::SetFbxScaleStage(int stage) {
    _fbxScaleStage = std::clamp(stage, 1, PetGrowMgr::LastStage);
    // Stage 0 has become 1 and reads scale[0]. A missing breed or a scale list that is too short
    // leaves FbxScale as it was.
    if (petCfgData && std::ssize(petCfgData->scale) >= _fbxScaleStage) FbxScale = petCfgData->scale[_fbxScaleStage - 1];
}

// Care

bool PetData::IsAllStateGood() const {
    return std::ranges::count(NeedStages(*this), BaseCareState::BestStage) == 4;
}

PetSpriteState PetData::m_Spirit() const {
    if (IsAllStateGood()) return PetSpriteState::Happy;
    const auto stages = NeedStages(*this);
    if (std::ranges::count(stages, 3) >= 3) return PetSpriteState::Normal;
    return std::ranges::count(stages, 2) >= 2 ? PetSpriteState::Unhappy : PetSpriteState::Dispirited;
}

void PetData::FillCareValues() {
    if (const Ptr<PetGrowData> full = PetGrowMgr::i().GetDataByLv(_level)) {
        m_eat.SetValue(full->m_nEatMax);
        m_drink.SetValue(full->m_nDrinkMax);
        m_clean.SetValue(full->m_nCleanMax);
        m_emotion.SetValue(full->m_nEmotionMax);
    }
    SetSick(false);
}

void PetData::SetSick(bool sick) {
    // Health changes only when the state does, so a pet that is not sick keeps its exact health
    // instead of jumping to the maximum.
    if (sick != m_IsSick()) m_health.SetValue(sick ? 0 : PetConst::MAX_HEALTH);
}

int PetData::sickSleepMinute() const {
    const DateTime start = CommonUtils::DateParse(sickSleepTime);
    return start.IsLeast() ? -1 : static_cast<int>((nowServerDateTime - start).TotalMinutes());
}

bool PetData::IsShitToday() const {
    return CommonUtils::IsSameDay(_shitTime, nowServerDateTime);
}

void PetData::SetShitTime(std::string_view text) {
    // An empty text becomes a day long past, so IsShitToday answers no.
    _shitTime = CommonUtils::DateParse(text.empty() ? "2014-01-01" : text);
}

// Where it lives

bool PetData::IsMy() const {
    return IsBelong(UserMgr::i().MyUserId());
}

bool PetData::IsAdopted() const {
    return m_AdoptUserId != 0 && m_AdoptEndTime > nowServerDateTime;
}

bool PetData::IsVisible(int tUserId, bool containsTrade) const {
    return KeeperId() == tUserId && !IsInStorage() && (containsTrade || store != PetConst::STORE_TRADE);
}

// Looks

std::vector<std::string> PetData::Cloths() const {
    const std::vector<std::string> parts = text::Split(_strCloth, '_');
    std::vector<std::string> worn;
    // The text alternates item and end date, as in "12_date_15_date". An item without a date at
    // the end is dropped, and testing i + 1 also copes with an empty list, where size - 1 would
    // wrap around.
    for (size_t i = 0; i + 1 < parts.size(); i += 2)
        if (CommonUtils::DateParse(parts[i + 1]) > nowServerDateTime) worn.push_back(parts[i]);
    return worn;
}

bool PetData::IsBomed() const {
    return boonExpire > nowServerDateTime;
}

void PetData::ClearParticleObj() {
    // The list is emptied before the first Destroy, so nothing that runs meanwhile finds a node on
    // its way out.
    for (const Ref<Node>& obj : std::exchange(particleObjList, {})) Destroy(obj);
}

// Training

bool PetData::ShowPractice() const {
    return IsMy() && UserMgr::i().IsMyRoom() && IsInTrainingRoom();
}

std::vector<Ptr<PracticeData>> PetData::GetPracticeData(std::string_view rank) const {
    std::vector<Ptr<PracticeData>> ofRank = idToPractice.Values();
    std::erase_if(ofRank, [&](const Ptr<PracticeData>& practice) { return practice->cfgData->rank != rank; });
    return ofRank;
}

int PetData::GetFinishActionNum() const {
    return static_cast<int>(std::ranges::count_if(idToPractice.Values(), &PracticeData::IsLearned));
}

bool PetData::IsFinishRankActionNum(std::string_view strRank) const {
    // A rank without practices counts as finished, because all_of is true for an empty list.
    return std::ranges::all_of(GetPracticeData(strRank), &PracticeData::IsLearned);
}

Ptr<PracticeData> PetData::GetPracticeDataByRealSoundKey(std::string_view soundKey) const {
    return FindPractice(*this, [&](const PracticeData& it) { return it.HasTrainSound() && it.soundKey == soundKey; });
}

Ptr<PracticeData> PetData::GetPracticeDataByFuzzySoundKey(std::string_view soundKey) const {
    return FindPractice(*this, [&](const PracticeData& it) { return it.MatchSoundKey(soundKey); });
}

Ptr<PracticeData> PetData::GetPracticeDataByGestureName(std::string_view gestureName) const {
    // The name is matched with Contains, not for equality, so several practices may fit; the first
    // in the map's order is returned.
    return FindPractice(*this, [&](const PracticeData& it) {
        return it.HasTrainGesture() && text::Contains(gestureName, it.cfgData->gesture_name);
    });
}

}  // namespace tamsel
