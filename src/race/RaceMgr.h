// What the client knows of the races: the tables and the course that it shares (RaceTables), the server's counts,
// points, record and rankings, the houses that opponents are drawn from, the friends' dogs fetched for a challenge, the
// race being run (its model), and the requests with what each takes ahead and changes (RaceRequests.cpp). It knows no
// window and no scene: the race's scene and window listen to its events and submit to it.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/BaseDto.h"
#include "common/Engine.h"
#include "common/Manager.h"
#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Node.h"
#include "race/RaceConst.h"
#include "race/RaceData.h"
#include "race/RaceModel.h"
#include "race/RaceTables.h"

namespace tamsel {

class HomeInfoData;
class JsonTable;
class PetData;

/// Whether the player may go on with a race, a bet's currency or a bet: `Go`, or why not.
enum class RaceVerdict {
    Go,
    Tired,
    NoPower,
    ChallengesDone,
    PromotionsDone,
    HurdlesDone,
    NoBones,
    NoAmount,
    NoSlot,
    FewRacers,
};

class RaceMgr : public Manager<RaceMgr>, public RaceTables {
public:
    using RankDic = OrderedMap<int, Ptr<RaceRank>>;
    using RankList = std::vector<Ptr<RaceRank>>;
    using StreetCache = std::map<int, std::map<int, Ptr<HomeInfoData>>>;

    // The tables and the course (RaceTables), and where the race being run ends

    using RaceTables::GetTerminalPositionX;
    float GetTerminalPositionX() const { return GetTerminalPositionX(race.CurrentRaceType()); }
    /// The x in the racers' frame at which a racer has arrived.
    float FinishX() const { return -GetTerminalPositionX() - racerIntervalTerminal; }

    RaceMgr();

    // A race

    /// A new race: the per-race state goes, the server's numbers, the rankings and the pool stay.
    void InitRace();
    /// The race is given up before it is run: a new race, and the scene lays its course out afresh.
    void GiveUpRace();
    /// Back to the choice of a race after one: the dogs wake into the race's ways again, and the race is given up.
    void RaceAgain();
    /// The race scene closes: the same, and the dog and the friends' dogs are forgotten too.
    void GC();
    /// The race is over: the model tells the scene and the window, and the race is reported to tasks and
    /// achievements.
    void DoRaceEnd();

    // The requests. The Action takes each reply in, whether or not the window that asked is still open; `shown` is
    // that window's and only shows.

    /// The day's counts, points and record (1).
    void SendRaceInitMsg(ParamDtoDelegate shown);
    /// Reports the place of a challenge or promotion race (2), counting the race for the day's tasks.
    void SendRaceResultMsg(RaceType type, int place, ParamDtoDelegate shown);
    /// A ranking (3): `RACE_RANK_ALL` or `RACE_RANK_FRIEND`.
    void SendGetRankMsg(int rankType, ParamDtoDelegate shown);
    /// Bets `amount` of bones or gold on the slot (4), the stake taken ahead. A bet that stands sets the race up by
    /// its place (`RaceModel::BetRacePlanned`). A refused bet, or one whose place the race cannot be run to, gives
    /// the stake back and the race up. Anything but `Go` (`CanBet`) sent nothing.
    RaceVerdict SendBetRaceMsg(int slot, bool inBones, int amount, ParamDtoDelegate shown);
    /// Whether the bet's place is one that the race can be run to.
    bool BetStands() const { return race.betResult >= 1 && race.betResult <= 3; }
    /// Reports the endless race just run (5), with what it collected.
    void SendHurdleRaceMsg(ParamDtoDelegate shown);
    /// Takes the power that a challenge or promotion race of `type` costs as it starts, with `racers` in the slots.
    /// Anything but `Go` (`CanStart`) took nothing.
    RaceVerdict SpendRacePower(RaceType type, int racers);

    // The checks, which take and send nothing

    /// Whether the dog may run a race of that kind today: it is cared for, the player has the power that a challenge
    /// or promotion costs, and the day's races of the kind are not all run.
    RaceVerdict CanRace(RaceType type) const;
    /// Whether the bet may change to bones (the purse holds some) or to gold.
    RaceVerdict CanBetIn(bool inBones) const;
    /// Whether a race of `type` may start with `racers` in the slots: a challenge needs all three.
    RaceVerdict CanStart(RaceType type, int racers) const;
    /// Whether the bet being placed has an amount and a slot.
    RaceVerdict CanBet() const;
    /// Whether a bet of `amount` on `slot` has both, and the purse holds bones for one in bones.
    RaceVerdict CanBet(int slot, bool inBones, int amount) const;

    // Opponents

    /// Replaces the pool with every house of the street's cache, in its order.
    void InitHomeDataList(const StreetCache& cache);
    /// Appends up to `num` racers drawn from the pool, each of an owner not yet in the list; fewer when the pool has
    /// no more such owners. Returns how many were added.
    int GetRandomRacerData(std::vector<RandomRacerData>& list, int num) const;
    static bool IsRacerDataValid(const std::vector<RandomRacerData>& list, const RandomRacerData& racer);
    /// A breed from 1 to 21 that the table knows and uses, leaving out breed 18 for a dog made up for an owner.
    static int DrawPetType(bool leaveOut18);

    // The replies, on their thread

    void ParseRaceInitMsg(BaseDto& dto);
    void ParseRaceResultMsg(BaseDto& dto);
    void ParseRaceRankMsg(BaseDto& dto);
    void ParseRaceBetMsg(BaseDto& dto);
    void ParseRaceHurdleMsg(BaseDto& dto);
    static void ParseRaceRankData(const JsonTable& recd, RankDic& dic);
    static RankList SortRankDic(const RankDic& dic);
    /// Keeps the first dog of a pets reply under its owner's id; false when it holds none.
    bool ParseFrdPetsData(const JsonTable& recd);
    /// "NO." and the place of a 0-based rank, or "NO.>100".
    static std::string RankText(int rank);

    // The race being run

    Ptr<PetData> currentPet;
    RaceModel race;

    // What the server said

    float raceHurdleRecord = 0;
    int raceHurdleRank = 10000;
    int raceChallengeNum = 0, racePromotionNum = 0, raceHurdleNum = 0;
    int championPoints = 0;
    RankDic frdRankDic, wholeRankDic;
    RankList frdRankList, wholeRankList;
    std::vector<Ptr<HomeInfoData>> homeDataList;
    std::map<int, Ptr<PetData>> frdPetDataDic;

private:
    RandomRacerData DrawRacer(const HomeInfoData& home) const;
};

}  // namespace tamsel
