// The broad jump's rules: energy, speeds, the second jump's shares, the record and the rank list.
#include <algorithm>
#include <array>
#include <cmath>

#include "common/CommonUtils.h"
#include "engine/core/Log.h"
#include "minigames/MiniGameConst.h"
#include "minigames/MiniGameMgr.h"
#include "minigames/MinigamesFacts.h"
#include "world/Facts.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

/// By tenths of full energy above a fifth: 21-30 is band 0, ..., 91-100 band 7.
constexpr std::array<int, 7> LossPerSecond = {1, 2, 3, 4, 5, 6, 8};
constexpr int TopLoss = 10;
// Nine entries here and in `RunAnimSpeeds`, because both are indexed directly by what `Band`
// returns, 0 to 8.
constexpr std::array<float, 9> TakeOffSpeeds = {81.25f,   89.375f, 97.5f,    105.625f, 113.75f,
                                                121.875f, 130.0f,  138.125f, 146.25f};
/// There is no 2.0: 1.8 is followed by 2.2.
constexpr std::array<float, 9> RunAnimSpeeds = {1.0f, 1.2f, 1.4f, 1.6f, 1.8f, 2.2f, 2.4f, 2.8f, 3.0f};

/// 0 up to a fifth of full energy, then one band a tenth, the last from nine tenths up.
int Band(int energy, int maxEnergy) {
    // Both sides are multiplied out so that integer division cannot shift a boundary: of 100, 20
    // is band 0, 21 and 30 are band 1, 90 is band 7 and 91 is band 8.
    if (energy * 5 <= maxEnergy) return 0;
    for (int band = 1; band < 8; ++band)
        if (energy * 10 <= maxEnergy * (band + 2)) return band;
    return 8;
}

}  // namespace

int MiniGameMgr::GetAddedEnergy() const {
    return currentEnergy * 5 <= maxEnergy ? 4 : 2;
}

// The gain depends on the energy before the tap: of 100, 20 rises to 24, but 24 only to 26, and 99
// stops at 100.
void MiniGameMgr::AddEnergy() {
    currentEnergy = std::clamp(currentEnergy + GetAddedEnergy(), 0, maxEnergy);
}

int MiniGameMgr::GetReduceEnergy() const {
    const int band = Band(currentEnergy, maxEnergy);
    if (band == 0) return 0;
    // Band 0 has already returned, so the index stays within 0 to 6. Energy 45 of 100 is band 3
    // and loses 3.
    return band == 8 ? TopLoss : LossPerSecond[band - 1];
}

// With a maximum of 100 and no taps, energy above 20 sinks to exactly 20 and rests there: 21 loses
// 1, and band 0 loses nothing.
void MiniGameMgr::UpdateEnergy() {
    currentEnergy = std::clamp(currentEnergy - GetReduceEnergy(), 0, maxEnergy);
}

float MiniGameMgr::GetJumpSpeed() const {
    return TakeOffSpeeds[Band(currentEnergy, maxEnergy)];
}

float MiniGameMgr::GetAnimSpeed() const {
    return RunAnimSpeeds[Band(currentEnergy, maxEnergy)];
}

std::pair<int, int> MiniGameMgr::DoubleJumpShares(double angle) {
    // The comparison is negated so that a NaN angle gets no shares either.
    if (!(angle > 0) || angle > 90) return {0, 0};
    int step = 0;
    // Valid angles give a step from 0 to 10, and the two shares then add up to 40. An angle of 8
    // gives {0, 40}, 40 gives {16, 24}, 45 gives {20, 20}, 60 gives step 7 and {28, 12}, and 90
    // gives {40, 0}.
    if (angle < 36)
        step = static_cast<int>(angle / 9);
    else if (angle < 44)
        step = 4;
    else if (angle <= 46)
        step = 5;
    else if (angle <= 54)
        step = 6;
    else
        step = 6 + static_cast<int>(std::ceil((angle - 54) / 9));
    return {4 * step, 40 - 4 * step};
}

std::string MiniGameMgr::LengthText(float metres) {
    // A hair above the value, so that a length already rounded to hundredths does not fall a hundredth short.
    const double shown = metres > 0 ? std::floor(static_cast<double>(metres) * 100 + 1e-3) / 100 : metres;
    std::string text = fmt::format("{:.2f}", shown);
    // The decimal point stops the erasing, so "10.00" becomes "10." and keeps its whole part; the
    // next line drops the point.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

int BroadJumpInfoData::Compare(const BroadJumpInfoData* l, const BroadJumpInfoData* r) {
    // Null comes before any entry, and two nulls are equal. Otherwise the higher score comes
    // first.
    if (!l) return r ? -1 : 0;
    if (!r) return 1;
    return l->score > r->score ? -1 : l->score < r->score ? 1 : 0;
}

void MiniGameMgr::ParseJumpRankData(const JsonTable& recd) {
    const JsonTable rankData = recd.Table(MiniGameConst::RANK_DATA);
    // A reply without the list leaves the rows already held untouched.
    if (!rankData || !rankData.Has(MiniGameConst::DATA_JSON)) return;
    jumpRankDataLst.clear();
    for (const auto& [key, value] : rankData.Table(MiniGameConst::DATA_JSON).Entries()) {
        const JsonTable row = value.As<JsonTable>();
        if (!row) continue;
        const auto info = New<BroadJumpInfoData>();
        info->userData = UserMgr::i().ParseUserData(row, false);
        info->userId = info->userData ? info->userData->userId : 0;
        info->score = RoundTo2(row.Float(MiniGameConst::JUMP_LENGTH));
        jumpRankDataLst.push_back(info);
    }
    // Rows that compare equal keep the reply's order and still get consecutive places, not a
    // shared one.
    std::ranges::stable_sort(jumpRankDataLst, [](const auto& l, const auto& r) { return l->CompareTo(r.get()) < 0; });
    for (size_t place = 0; place < jumpRankDataLst.size(); ++place)
        jumpRankDataLst[place]->rank = static_cast<int>(place) + 1;
}

void MiniGameMgr::ParseJumpMsg(const JsonTable& recd) {
    // The list must be parsed first, since `GetMyRank` reads the places just assigned.
    ParseJumpRankData(recd);
    const int rank = GetMyRank();
    if (rank >= 1 && rank <= 100) Facts::Tell(JumpRanked{rank});
}

void MiniGameMgr::RaiseJumpRecord(float length) {
    if (length <= jumpRecord) return;
    // Stored before the event, so that listeners read the new record.
    jumpRecord = length;
    JumpRecordRaised();
}

void MiniGameMgr::ParseJumpRecord(const JsonTable& recd) {
    if (const JsonTable data = recd.Table(MiniGameConst::DATA)) jumpRecord = data.Float(MiniGameConst::JUMP_LENGTH);
}

int MiniGameMgr::GetMyRank() const {
    const int me = UserMgr::i().MyUserId();
    const auto mine = std::ranges::find_if(jumpRankDataLst, [me](const auto& row) { return row->userId == me; });
    return mine == jumpRankDataLst.end() ? 0 : (*mine)->rank;
}

}  // namespace tamsel
