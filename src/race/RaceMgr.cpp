/*
 * Keeps the state around a race: it starts and ends the race model, draws opponents from a pool of
 * houses, and turns the server's replies into counts, records and rankings. InitHomeDataList has
 * to fill the pool before GetRandomRacerData can add anyone. Race ends and first places in the
 * hurdle ranking go out through Facts, so the code that counts them is not called from here
 * directly.
 */
#include "race/RaceMgr.h"

#include <algorithm>
#include <set>

#include "client/BaseDto.h"
#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "game/GlobalParameters.h"
#include "petai/scene/PetAICtrl.h"
#include "race/RaceFacts.h"
#include "street/Street.h"
#include "world/Facts.h"
#include "world/pet/PetConst.h"
#include "world/pet/PetDataMgr.h"
#include "world/pet/PetTypeCfgMgr.h"
#include "world/user/UserConst.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

// The draw tries types 1 to 21 inclusive, so a table row above 21 is not drawn until this bound
// grows.
constexpr int LastPetType = 21, LeftOutPetType = 18;
/// Ranks from this on show as "NO.>100".
constexpr int ShownRanks = 100;

}  // namespace

// A race

RaceMgr::RaceMgr() = default;

void RaceMgr::InitRace() {
    // A dog already chosen stays for the next race; the selected one is taken only when none is
    // set, as after GC.
    if (!currentPet) currentPet = GlobalParameters::CurSelectedMyPetData();
    race.Reset();
}

void RaceMgr::GiveUpRace() {
    // The reset comes before StartedOver, so whatever that sets off meets the new race's state.
    InitRace();
    race.StartedOver();
}

void RaceMgr::RaceAgain() {
    // Without a PetAICtrl the waking is skipped, but the race is still given up.
    if (const Ref<PetAICtrl> pets = PetAICtrl::i()) pets->InitAI(AILocation::Race, true);
    GiveUpRace();
}

void RaceMgr::GC() {
    // Resets the model directly, because InitRace would also pick a dog again. The pool, counts
    // and rankings stay.
    race.Reset();
    currentPet = nullptr;
    frdPetDataDic.clear();
}

void RaceMgr::DoRaceEnd() {
    race.DoRaceEnd();
    // Read after the model has ended the race. Only bet result 1 is a win: 2 and 3 are told as
    // betWon false.
    Facts::Tell(RaceFinished{race.CurrentRaceType(), race.PlayerPlace(), race.betResult == 1});
}

// Opponents

void RaceMgr::InitHomeDataList(const StreetCache& cache) {
    homeDataList.clear();
    for (const auto& [record, block] : cache)
        for (const auto& [plate, home] : block)
            if (home) homeDataList.push_back(home);
}

int RaceMgr::DrawPetType(bool leaveOut18) {
    const PetTypeCfgMgr& types = PetTypeCfgMgr::i();
    std::vector<int> usable;
    for (int type = 1; type <= LastPetType; ++type) {
        if (leaveOut18 && type == LeftOutPetType) continue;
        if (const auto row = types.GetDataById(type); row && row->IsUse()) usable.push_back(type);
    }
    // A table without such a breed would have the draw go on for ever.
    if (usable.empty()) return 1;
    // Relies on GetRandomInt leaving out its upper bound: with 3 usable types the index must be 0,
    // 1 or 2.
    return usable[CommonUtils::GetRandomInt(0, static_cast<int>(usable.size()))];
}

RandomRacerData RaceMgr::DrawRacer(const HomeInfoData& home) const {
    RandomRacerData racer;
    const Ptr<UserData>& owner = home.m_userdata;
    racer.userData = owner->CopyBaseInfo();
    if (Ptr<PetData> pet = owner->m_MainPetData()) {
        // The owner's id, and a name or type the dog lacks, are written to the very object that
        // m_MainPetData returns. An unnamed dog runs under its owner's name.
        pet->SetUserId(owner->strUserId());
        if (pet->m_NickName.empty()) pet->m_NickName = owner->m_NickName;
        if (pet->m_PetType() == 0) pet->SetPetType(DrawPetType(false));
        // Looked up only once the type is settled, since a type of 0 has just been replaced by a
        // drawn one.
        pet->petCfgData = PetTypeCfgMgr::i().GetDataById(pet->m_PetType());
        racer.petData = std::move(pet);
        return racer;
    }
    // An owner without a main dog gets a made-up one, with breed 18 left out of its draw.
    racer.petData->SetUserId(owner->strUserId());
    racer.petData->SetPetType(DrawPetType(true));
    racer.petData->petCfgData = PetTypeCfgMgr::i().GetDataById(racer.petData->m_PetType());
    racer.petData->m_NickName = owner->m_NickName;
    return racer;
}

// Refuses a racer whose user is already listed, or whose dog belongs to a listed user. The dog
// keeps its owner's id as text, hence the conversion: with user 7 listed, a dog owned by "7" is
// refused.
bool RaceMgr::IsRacerDataValid(const std::vector<RandomRacerData>& list, const RandomRacerData& racer) {
    const int userId = racer.userData->userId;
    const std::string& petOwner = racer.petData->m_UserId();
    return std::ranges::none_of(list, [&](const RandomRacerData& other) {
        const int otherId = other.userData->userId;
        return otherId == userId || std::to_string(otherId) == petOwner;
    });
}

int RaceMgr::GetRandomRacerData(std::vector<RandomRacerData>& list, int num) const {
    // Only owners not yet in the list can be drawn; with fewer of them than asked for, every one of them is taken.
    std::vector<const HomeInfoData*> owners;
    std::set<int> seen;
    // Seeding `seen` with the listed users shuts them out, and insert's `second` lets an owner of
    // several houses in only once, so each owner has the same chance.
    for (const RandomRacerData& racer : list) seen.insert(racer.userData->userId);
    for (const Ptr<HomeInfoData>& home : homeDataList)
        if (home && home->m_userdata && seen.insert(home->m_userdata->userId).second) owners.push_back(home.get());
    int added = 0;
    while (added < num && !owners.empty()) {
        const int index = CommonUtils::GetRandomInt(0, static_cast<int>(owners.size()));
        const HomeInfoData* home = owners[index];
        // Removed before the check below, so a refused owner cannot be drawn again and the loop
        // ends even if all are refused.
        owners.erase(owners.begin() + index);
        RandomRacerData racer = DrawRacer(*home);
        // A refused racer does not count towards `num`: asked for 3 with 4 owners left, one
        // refusal still gives 3.
        if (!IsRacerDataValid(list, racer)) continue;
        list.push_back(std::move(racer));
        ++added;
    }
    return added;
}

// The replies

void RaceMgr::ParseRaceInitMsg(BaseDto& dto) {
    const JsonTable data = dto.Recd().Table(RaceConst::DATA);
    // The record sits in the outer table and the counts in the nested one. A missing count keeps
    // its former value, while a missing record becomes 0.
    raceHurdleRecord = data.Float(RaceConst::RACE_HURDLE_BEST_DISTANCE, 0);
    const JsonTable counts = data.Table(RaceConst::DATA_JSON);
    raceChallengeNum = counts.Int(RaceConst::RACE_CHALLENGE_LAST_NUM, raceChallengeNum);
    raceHurdleNum = counts.Int(RaceConst::RACE_HURDlE_LAST_NUM, raceHurdleNum);
    racePromotionNum = counts.Int(RaceConst::RACE_PROMOTION_LAST_NUM, racePromotionNum);
    championPoints = counts.Int(RaceConst::RACE_PROMOTION_POINT, championPoints);
}

void RaceMgr::ParseRaceResultMsg(BaseDto& dto) {
    if (dto.RecHasKey(UserConst::DATA) && dto.resposeJSON) UserMgr::i().ParseUserData(*dto.resposeJSON);
}

void RaceMgr::ParseRaceRankMsg(BaseDto& dto) {
    // The kind comes from the request, which decides the ranking that the reply fills.
    const int kind = dto.Sent().Int(RaceConst::RACE_RANK_TYPE);
    const bool received = dto.RecHasKey(RaceConst::DATA);
    if (kind == RaceConst::RACE_RANK_ALL) {
        // A reply without data leaves the former entries, and the list is sorted from them again.
        if (received) ParseRaceRankData(dto.Recd(), wholeRankDic);
        wholeRankList = SortRankDic(wholeRankDic);
        if (!wholeRankList.empty() && wholeRankList.front()->userData->userId == UserMgr::i().MyUserId())
            Facts::Tell(HurdleRankingTopped{});
    } else if (kind == RaceConst::RACE_RANK_FRIEND) {
        if (received) ParseRaceRankData(dto.Recd(), frdRankDic);
        frdRankList = SortRankDic(frdRankDic);
    }
}

void RaceMgr::ParseRaceRankData(const JsonTable& recd, RankDic& dic) {
    // Cleared before the table is checked, so data that is no table leaves the ranking empty.
    dic.clear();
    const JsonTable data = recd.Table(RaceConst::DATA);
    if (!data) return;
    for (const auto& [key, value] : data.Entries()) {
        const JsonTable row = value.As<JsonTable>();
        const auto entry = New<RaceRank>();
        UserData& user = *entry->userData;
        user.m_nHeadImgVer = row.Int("head_img_ver");
        user.m_NickName = row.Base64Text("nick_name");
        user.m_strHeadImg = row.Text("head_img");
        user.nPlate = row.Int("plate");
        user.userId = row.Int(RaceConst::USER_ID);
        user.m_nGender = row.Int("user_gender");
        entry->record = row.Float(RaceConst::RACE_HURDLE_BEST_DISTANCE);
        // Keyed by user, so a second row for the same user replaces the first.
        dic[user.userId] = entry;
    }
}

RaceMgr::RankList RaceMgr::SortRankDic(const RankDic& dic) {
    RankList list;
    for (const auto& [userId, entry] : dic) {
        // Before the first that is not better: of two equal records the later stands first.
        const auto at = std::ranges::find_if(list, [&](const auto& shown) { return shown->record <= entry->record; });
        list.insert(at, entry);
    }
    // Ranks count places, not distances: records 300, 120 and 120 get 1, 2 and 3. The entries are
    // shared with the dictionary, so the rank shows there too.
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->rank = static_cast<int>(i) + 1;
    return list;
}

void RaceMgr::ParseRaceBetMsg(BaseDto& dto) {
    // A reply without a place counts as 3, which BetStands accepts and DoRaceEnd tells as a lost
    // bet.
    race.betResult = dto.Recd().Int(RaceConst::RACE_PLACE, 3);
}

void RaceMgr::ParseRaceHurdleMsg(BaseDto& dto) {
    // The server keeps the longer run as the best, and the record shown follows at once.
    raceHurdleRecord = std::max(raceHurdleRecord, dto.Sent().Float(RaceConst::RACE_HURDLE_BEST_DISTANCE, 0));
    // This rank counts from 0, as RankText expects, whereas RaceRank::rank counts from 1; hence 0
    // means first place below.
    raceHurdleRank = dto.Recd().Int(RaceConst::HURDLE_RANK, 0);
    if (raceHurdleRank == 0) Facts::Tell(HurdleRankingTopped{});
}

bool RaceMgr::ParseFrdPetsData(const JsonTable& recd) {
    const JsonTable pets = recd.Table(PetConst::DATA);
    // Taking the first entry needs at least one, so an empty table has to leave here.
    if (!pets || pets.IsEmpty()) return false;
    const auto [key, value] = pets.Entries().front();
    const Ptr<PetData> pet = PetDataMgr::i().ParsePetData(value.As<JsonTable>(), false);
    if (!pet) return false;
    // The entry's key is the owner's id, and a dog fetched earlier for that owner is replaced.
    frdPetDataDic[CommonUtils::ParseInt(key)] = pet;
    return true;
}

std::string RaceMgr::RankText(int rank) {
    // Rank 0 gives "NO.1" and 99 gives "NO.100"; from 100 on it is "NO.>100", which also covers
    // raceHurdleRank's initial 10000.
    return rank < ShownRanks ? fmt::format("NO.{}", rank + 1) : "NO.>100";
}

}  // namespace tamsel
