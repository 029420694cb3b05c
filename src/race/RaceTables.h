// The race's tables and its course: how clever the computer racers are and how their levels are drawn by race kind,
// what each place is awarded, and the fixed numbers of the course and the motion. The race's model reads them and the
// race's manager shares them; they know no scene.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string_view>

#include "common/Engine.h"
#include "race/RaceConst.h"
#include "race/RaceData.h"

namespace tamsel {

class RaceTables {
public:
    // The tables, shared by every player of the run

    /// "xml/race": group 1 the AI levels, group 2 the weights of the levels by race kind. Throws on a value that is
    /// not a whole number or on an id given twice in a group.
    static void SetXml(std::string_view xml);
    /// "xml/race_award": one group of places per race kind; a group without an id is kind 1.
    static void SetXmlAward(std::string_view xml);

    static inline std::map<int, AIIntelligence> aiIntelligenceDic;
    static inline std::map<int, AIDistribution> aiDistributionDic;
    static inline std::map<int, std::map<int, RaceAwardItem>> raceAwardDic;

    /// The award of a place in a race kind, or none.
    static std::optional<RaceAwardItem> GetRaceAward(int type, int place);

    // The course and the motion, in scene units and seconds

    static constexpr float speedFactor = 0.6f;
    static constexpr float minFSpeed = 1.3f, maxFSpeed = 2.6f;
    /// A first tap this long after "GO" is a special start.
    static constexpr float specialMinTime = 0.1f, specialMaxTime = 0.5f;
    static constexpr float aiStartMinTime = 0.2f, aiStartMaxTime = 1.0f;
    static constexpr int perScreenLength = 360;
    static constexpr int speedAccelerate = 60;
    static constexpr int specialStartSpeed = 100;
    static constexpr int raceMaxSpeed = 300;
    static constexpr int trackInterval = 780;
    static constexpr int surroundingInterval = 1000;
    static constexpr int terminalIntervalTrack = 425;
    static constexpr int cameraIntervalRacer = 50;
    static constexpr int cameraIntervalTerminal = 110;
    static constexpr int cameraIntervalBackground = 550;
    static constexpr int racerIntervalTerminal = 45;
    static constexpr Vec3 firstTrackPosition{-670, 0, 0};
    static constexpr Vec3 trackEuler{0}, trackScale{1};
    static constexpr Vec3 firstSurroundingPosition{0}, surroundingEuler{0}, surroundingScale{1};
    static constexpr Vec3 cameraStartPosition{38, 363, -785};
    /// Where the racers of lanes 1 to 5 start, in the racers' frame.
    static constexpr std::array<Vec3, 5> petsStartPosition{
        {{-58, 0, 115}, {-58, 0, 58}, {-58, 0, 0}, {-58, 0, -56}, {-58, 0, -114}}};
    /// The z of the lanes under the turned course: lane 1 first, mirrored.
    static constexpr std::array<int, 5> barrierPositionZ{-114, -56, 0, 58, 115};
    static constexpr int primaryTarckNumber = 3, intermediateTarckNumber = 5, advancedTarckNumber = 8,
                         professionTarckNumber = 12;
    static constexpr int raceItemOffsetX = -100;
    static constexpr int primaryItemNum = 6, primaryItemInterval = 350;
    static constexpr int intermediateItemNum = 12, intermediateItemInterval = 300;
    static constexpr int advancedItemNum = 20, advancedItemInterval = 300;
    static constexpr int professionItemNum = 30, professionItemInterval = 300;
    /// Screen pixels: a vertical swipe this long changes lane, a touch that moves this little is a tap.
    static constexpr int validMoveDistance = 50, jumpOffset = 10;
    static constexpr int jumpSpeedY = 320;
    static constexpr int hurdlesInterval = 250;
    /// Metres between the endless course's accelerator rows, one after the other.
    static constexpr std::array<int, 6> acceleratorInterval{100, 120, 140, 160, 180, 200};
    static constexpr int acceleratedSpeed = 50;
    /// Scene units a metre.
    static constexpr int convertFactor = 20;

    /// Item rows, their spacing and the track pieces of a race kind.
    static int GetItemCount(RaceType type);
    static int GetItemInterval(RaceType type);
    static int GetTrackNumber(RaceType type);
    /// The x of the finish gate of a race kind, under the course.
    static float GetTerminalPositionX(RaceType type);
    static float Clamp(float rate);
};

}  // namespace tamsel
