// The commands that a pet can be taught, and how far one pet has come with one of them.
#pragma once

#include <string>
#include <string_view>

#include "common/Delegates.h"
#include "common/Manager.h"

namespace tamsel {

class PetData;
class XmlRow;

enum class TrainType { SOUND, GESTURE };

/// One row of the command table.
struct PracticeCfgData {
    std::string id;  ///< Also the sprite of its icon.
    std::string name;
    std::string sound_id, gesture_id;
    std::string gesture_name;  ///< Empty for a command that is taught by voice only.
    std::string train_max;
    std::string action_id, action;  ///< The behaviour that performs it.
    std::string rank;               ///< Its stars.
    int trainMaxInt = 0;            ///< The points at which a way of training is finished.
    std::string pre_practice;       ///< The command that must be learned first.
    int levelMin = 0;
    std::string level;

    static Ptr<PracticeCfgData> ParseToData(const XmlRow& node);

    bool HasGesture() const { return !gesture_name.empty(); }
    /// Whether it cannot be trained on this platform at all.
    bool IsInValid() const;
    bool NotHasPre() const;
    bool IsLock(const Ptr<PetData>& petData) const;
    /// Tells the player what unlocks it.
    std::string GetOpenHint(const Ptr<PetData>& petData) const;
    int GetPercent(int train) const;
    std::string GetPercentStr(int train) const { return std::to_string(GetPercent(train)) + "%"; }
    std::string ToString() const;
};

class PracticeMgr : public Manager<PracticeMgr> {
public:
    void SetXml(std::string_view xml);
    /// Null for an unknown id.
    Ptr<PracticeCfgData> GetPracticeData(const std::string& id) const { return idToData.Get(id); }

    OrderedMap<std::string, Ptr<PracticeCfgData>> idToData;
};

/// The server counts the points. Its replies refresh these records in place, so a window may hold on to one.
class PracticeData {
public:
    PracticeData(std::weak_ptr<PetData> pet, Ptr<PracticeCfgData> row)
        : cfgData(std::move(row)), owner(std::move(pet)) {}

    /// Null once the pet's record is gone.
    Ptr<PetData> petData() const { return owner.lock(); }
    void Clear();

    int soundTrain() const { return soundPoints; }
    int gestureTrain() const { return gesturePoints; }
    void SetSoundTrain(int points) { soundPoints = Capped(points); }
    void SetGestureTrain(int points) { gesturePoints = Capped(points); }
    std::string SoundPercent() const { return cfgData->GetPercentStr(soundPoints); }
    std::string GesturePercent() const { return cfgData->GetPercentStr(gesturePoints); }

    bool IsTrainSound() const { return curTrainType == TrainType::SOUND; }
    bool IsTrainGesture() const { return curTrainType == TrainType::GESTURE; }
    bool HasTrainSound() const { return soundPoints >= 0 && !soundKey.empty(); }
    bool HasTrainGesture() const { return cfgData->HasGesture() && gesturePoints > 0; }
    bool IsFinishSound() const;
    bool IsFinishGesture() const { return !cfgData->HasGesture() || gesturePoints >= cfgData->trainMaxInt; }
    bool IsLearned() const { return IsFinishGesture() && IsFinishSound(); }
    /// Whether a recognised text holds the registered word and not much else.
    bool MatchSoundKey(std::string_view word) const;

    // The recording of the registered word. The paths lie under the read-write folder; FilePath is the server's too.
    std::string FileKey() const;
    std::string FilePath() const;
    std::string TempFilePath() const;
    static void DownLoadRecord(const Ptr<PracticeData>& practiceData, DownLoadCallBack callback = {});

    std::string ToString() const;

    Ptr<PracticeCfgData> cfgData;
    std::string soundKey;  ///< The word that the player registered.
    TrainType curTrainType = TrainType::SOUND;

private:
    int Capped(int points) const { return cfgData ? std::min(points, cfgData->trainMaxInt) : points; }

    std::weak_ptr<PetData> owner;
    int soundPoints = 0, gesturePoints = 0;
};

}  // namespace tamsel
