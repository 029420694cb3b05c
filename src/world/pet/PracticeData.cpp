/*
 * Holds the rules of each command and a dog's progress in it. PracticeMgr keeps the configured
 * rows by id, and a PracticeData refers to its row through cfgData and adds the trained word and
 * the points. To decide whether a command is locked, the row names its prerequisite and the dog's
 * own entries tell whether that is learned. The web player changes the rules: sound counts as
 * finished there.
 */
#include "world/pet/PracticeData.h"

#include "client/resource/EngineTools.h"
#include "common/DebugTool.h"
#include "common/Text.h"
#include "common/Xml.h"
#include "lang/LocalLang.h"
#include "world/pet/PetData.h"
#include "world/platform/TsPlat.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

int MyUserId() {
    return UserMgr::i().MyUserId();
}

}  // namespace

Ptr<PracticeCfgData> PracticeCfgData::ParseToData(const XmlRow& node) {
    if (!node) return nullptr;
    // The maximum and the level are kept as text and as numbers; the checks below use the numbers.
    return New<PracticeCfgData>(PracticeCfgData{
        .id = node.Text("id"),
        .name = node.Text("name"),
        .sound_id = node.Text("sound_id"),
        .gesture_id = node.Text("gesture_id"),
        .gesture_name = node.Text("gesture_name"),
        .train_max = node.Text("train_max"),
        .action_id = node.Text("action_id"),
        .action = node.Text("action_id"),
        .rank = node.Text("rank"),
        .trainMaxInt = node.Int("train_max"),
        .pre_practice = node.Text("pre_practice"),
        .levelMin = node.Int("level"),
        .level = node.Text("level"),
    });
}

bool PracticeCfgData::IsInValid() const {
    // As sound counts as finished on the web player, a command without a gesture leaves nothing to
    // train there.
    return !HasGesture() && TsPlat::IsWebPlayer();
}

bool PracticeCfgData::NotHasPre() const {
    // A prerequisite that is unknown, or invalid on this platform, counts as none; otherwise the
    // command behind it could stay locked for good.
    if (pre_practice.empty() || pre_practice == "0") return true;
    const Ptr<PracticeCfgData> pre = PracticeMgr::i().GetPracticeData(pre_practice);
    return !pre || pre->IsInValid();
}

bool PracticeCfgData::IsLock(const Ptr<PetData>& petData) const {
    // The level is checked first: with levelMin 10, a dog of level 9 is locked out whatever it has
    // learned.
    if (!petData || petData->level() < levelMin) return true;
    if (NotHasPre()) return false;
    const Ptr<PracticeData> pre = petData->idToPractice.Get(pre_practice);
    // A dog without an entry for the prerequisite has not learned it.
    return !pre || !pre->IsLearned();
}

std::string PracticeCfgData::GetOpenHint(const Ptr<PetData>& petData) const {
    std::vector<std::string> lines;
    if (petData && petData->level() < levelMin) lines.push_back(LocalLang::HINT_MIN_LEVEL(levelMin) + "\n");
    // The row can be used unchecked, because NotHasPre() is false only when it was found. The hint
    // appears even if the dog has already learned the prerequisite.
    if (!NotHasPre()) lines.push_back(LocalLang::HINT_PRE_ACTION(PracticeMgr::i().GetPracticeData(pre_practice)->name));
    return text::Join(lines, "\n");
}

int PracticeCfgData::GetPercent(int train) const {
    // Tested before the maximum, so an untrained command shows 0 even where the maximum is 0.
    if (train == 0) return 0;
    if (train >= trainMaxInt) return 100;
    // Rounds down, so 7 of 30 gives 23 and 100 appears only at the maximum.
    return trainMaxInt > 0 ? train * 100 / trainMaxInt : 0;
}

std::string PracticeCfgData::ToString() const {
    return fmt::format("id: {}, name:{}, sound_id:{}, gesture_id:{}, rank: {}, train_max:{}", id, name, sound_id,
                       gesture_id, rank, train_max);
}

void PracticeMgr::SetXml(std::string_view xml) {
    // Rows are not cleared: a further table replaces those with the same id and leaves the rest.
    if (xml.empty()) return;
    for (const XmlRow& node : XmlRows(xml))
        if (const auto row = PracticeCfgData::ParseToData(node); !row->id.empty()) idToData[row->id] = row;
}

void PracticeData::Clear() {
    // cfgData stays, so the entry still knows its command and can be trained afresh.
    soundKey.clear();
    soundPoints = gesturePoints = 0;
}

bool PracticeData::IsFinishSound() const {
    return TsPlat::IsWebPlayer() || soundPoints >= cfgData->trainMaxInt;
}

bool PracticeData::MatchSoundKey(std::string_view word) const {
    if (!HasTrainSound() || !text::Contains(word, soundKey)) return false;
    const size_t keyLength = text::ToUtf16(soundKey).size();
    // The word may hold more than the key, but at most the square of its length: a key of 2
    // characters accepts up to 4, one of 3 up to 9, and one of 1 only itself. Lengths are in
    // UTF-16 units, since a Chinese character takes three bytes in UTF-8 and would distort the
    // limit.
    return text::ToUtf16(word).size() <= keyLength * keyLength;
}

std::string PracticeData::FileKey() const {
    return fmt::format("record_{}_{}", petData()->m_nPetId, cfgData->id);
}

std::string PracticeData::FilePath() const {
    // Users are grouped by ten thousands: for user 1234567, pet 57 and command 3 the path is
    // "practice/123/1234567/record_57_3". The id is the current player's, not one read from the
    // dog.
    return fmt::format("practice/{}/{}/{}", MyUserId() / 10000, MyUserId(), FileKey());
}

std::string PracticeData::TempFilePath() const {
    return fmt::format("practice/{}/Temp/{}", MyUserId(), FileKey());
}

void PracticeData::DownLoadRecord(const Ptr<PracticeData>& practiceData, DownLoadCallBack callback) {
    // The callback is not called in this case, so a caller must not wait for it.
    if (!practiceData) return DebugTool::LogError("[PracticeData.DownLoadRecord] no record");
    EngineTools::DownloadFile(New<DownLoadData>(practiceData->FilePath(), 0, ResType::RES_DFT, std::move(callback)));
}

std::string PracticeData::ToString() const {
    return fmt::format("cfgData: {}, soundPercent:{}, gesturePercent:{}", cfgData->ToString(), soundPoints,
                       gesturePoints);
}

}  // namespace tamsel
