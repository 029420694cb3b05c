// The rules of the four games of the street's question marks, and of the travel board's lucky numbers.
#include <algorithm>
#include <charconv>

#include "client/BaseDto.h"
#include "common/CommonUtils.h"
#include "engine/core/Log.h"
#include "minigames/MiniGameConst.h"
#include "minigames/MiniGameMgr.h"
#include "minigames/MinigamesFacts.h"
#include "world/Facts.h"
#include "world/items/BagMgr.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

// A deal must have exactly these sizes; the parsers below refuse a reply with more or fewer.
constexpr size_t TurnCardsDealt = 6, FanFanLePots = 9;
constexpr int LuckyBoxes = 4;

/// The parts of an "_"-joined list of numbers; false for any part that is not a whole number.
bool ReadIds(const std::string& text, std::vector<int>& ids) {
    for (const std::string& part : CommonUtils::Split(text, '_')) {
        // Empty parts are skipped, so "4__7_" gives 4 and 7.
        if (part.empty()) continue;
        int id = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), id);
        // Both tests are needed: from_chars stops quietly at the first foreign character, so "12x"
        // gives 12 without an error. On false, `ids` still holds the parts read before, and the
        // caller must discard them.
        if (error != std::errc() || end != part.data() + part.size()) return false;
        ids.push_back(id);
    }
    return true;
}

// Takes out the first match only, so a value held twice stays once. The result tells whether there
// was one.
template <class List, class Value>
bool RemoveOne(List& list, const Value& value) {
    const auto found = std::ranges::find(list, value);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

/// The numbers whose count has reached `needed`; they leave the counts.
std::vector<int> TakeReached(std::map<int, int>& counts, int needed) {
    // The test is for equality, so the counts must be checked before one can pass `needed`.
    std::vector<int> reached;
    for (auto count = counts.begin(); count != counts.end();)
        if (count->second == needed) {
            reached.push_back(count->first);
            // erase returns the next entry, which is why the loop itself advances only in the
            // other branch.
            count = counts.erase(count);
        } else {
            ++count;
        }
    return reached;
}

}  // namespace

// Turn cards

void MiniGameMgr::InitTurnCardsInfo() {
    // Starts the round with nothing set aside. From here on validCards plus the cards set aside
    // equals maxCards, which SetCost relies on.
    itemList.clear();
    abandonItemList.clear();
    awardItemId.clear();
    costGold = costBone = 0;
    validCards = maxCards = static_cast<int>(TurnCardsDealt);
}

bool MiniGameMgr::DoAbandon(const std::string& id) {
    // At least one card must stay in play. The test comes before RemoveOne, so a refusal changes
    // nothing.
    if (validCards <= 1 || !RemoveOne(itemList, id)) return false;
    abandonItemList.push_back(id);
    --validCards;
    SetCost();
    return true;
}

// Undoes DoAbandon and lowers the cost again. The card returns at the end of itemList, not at its
// old place.
void MiniGameMgr::DoRecover(const std::string& id) {
    if (!RemoveOne(abandonItemList, id)) return;
    itemList.push_back(id);
    ++validCards;
    SetCost();
}

// Works the cost out anew from the number of cards set aside, so setting aside and taking back
// cannot drift apart. With 6 cards and 4 still valid, the prices of rows 1 and 2 are added up; a
// missing row adds nothing.
void MiniGameMgr::SetCost() {
    costGold = costBone = 0;
    const auto prices = miniGameDic.find(1);
    for (int k = 1; k <= maxCards - validCards && prices != miniGameDic.end(); ++k)
        if (const auto price = prices->second.find(k); price != prices->second.end()) {
            costGold += price->second.costGold;
            costBone += price->second.costBone;
        }
}

std::string MiniGameMgr::AbandonItems() const {
    return fmt::format("{}", fmt::join(abandonItemList, "_"));
}

bool MiniGameMgr::ParseGetItem(const JsonTable& recd) {
    InitTurnCardsInfo();
    const std::string dealt = recd.Text(MiniGameConst::ALL_ITEM);
    Debug("turn cards dealt: {}", dealt);
    for (const std::string& id : CommonUtils::Split(dealt, '_'))
        if (!id.empty()) itemList.push_back(id);
    // Anything but six cards empties the list, and an empty list marks the round as not ready.
    if (itemList.size() == TurnCardsDealt) return true;
    itemList.clear();
    return false;
}

void MiniGameMgr::ParseGetAward(BaseDto& dto) {
    awardItemId = dto.Recd().Text(MiniGameConst::AWARD_ITEM);
    Debug("turn cards award: {}", awardItemId);
    if (CommonUtils::Split(dto.Sent().Text(MiniGameConst::ABANDON_ITEM), '_').size() == 3)
        Facts::Tell(CardLeftUnturned{});
    if (dto.RecHasKey("bag_data"))
        BagMgr::i().ParseDataAndAddItem(dto.Recd().Table("bag_data"), UserMgr::i().strMyUserId());
}

// Removes one copy of the award, so that DrawRemaining hands out only the other cards.
void MiniGameMgr::TakeAward() {
    RemoveOne(itemList, awardItemId);
}

// Draws without putting back: each call shortens itemList, and an empty text says that no card is
// left.
std::string MiniGameMgr::DrawRemaining() {
    if (itemList.empty()) return {};
    const auto drawn = itemList.begin() + CommonUtils::GetRandomInt(0, static_cast<int>(itemList.size()));
    std::string id = *drawn;
    itemList.erase(drawn);
    return id;
}

// Fan-fan-le

void MiniGameMgr::FanFanLeInit() {
    isLastWin = false;
    winNumbers.clear();
    numberList.clear();
    fanfanleAwardNumbers.clear();
    openedPot = 0;
}

bool MiniGameMgr::ParseFanFanLeInit(const JsonTable& recd) {
    FanFanLeInit();
    std::vector<int> ids;
    const bool read = ReadIds(recd.Text(MiniGameConst::FANFANLE_ALL_NUMBERS), ids);
    for (const int id : ids)
        if (const int* number = fanfanleNumberDic.Find(id)) numberList.push_back(*number);
    // Both sizes count. Ten ids of which one is unknown would still give nine numbers, and only
    // the size of `ids` reveals it.
    if (read && numberList.size() == FanFanLePots && ids.size() == FanFanLePots) return true;
    numberList.clear();
    return false;
}

void MiniGameMgr::AddNumber(int number) {
    ++winNumbers[number];
    ++openedPot;
}

// A triple leaves the counts as it is reported, so a second call does not report it again. If it
// is found when all pots are open, it is the round's last win.
std::vector<int> MiniGameMgr::CheckFanFanLeNumber() {
    std::vector<int> triples = TakeReached(winNumbers, 3);
    if (!triples.empty() && AllPotsOpened()) isLastWin = true;
    Debug("fan-fan-le: {} pots open", openedPot);
    return triples;
}

// Searches the table backwards, from number to id; 0 means that no row has the number.
int MiniGameMgr::GetFanFanLeNumberId(int number) const {
    for (const auto& [id, value] : fanfanleNumberDic)
        if (value == number) return id;
    return 0;
}

void MiniGameMgr::ParseFanFanLeAward(BaseDto& dto) {
    // The number comes from what was sent, since the claim named the id.
    const int* number = fanfanleNumberDic.Find(dto.Sent().Int(MiniGameConst::FANFANLE_AWARD_NUMBER));
    if (!number) return;
    fanfanleAwardNumbers.push_back(*number);
    Facts::Tell(CardsAwarded{});
}

// The wish fountain

void MiniGameMgr::InitWishFrountain() {
    wishWinNumbersDic.clear();
    winBones = currentNumber = 0;
}

// A reply without the list leaves both lists as they were. The original list stays whole for
// CheckIfCanShow, while throws use up the other one.
bool MiniGameMgr::ParseWishFountainStart(const JsonTable& recd) {
    if (recd.Has(MiniGameConst::XYC_NUMBER)) {
        std::vector<int> ids;
        // A damaged list counts as empty, so the start returns false instead of playing with a
        // part of it.
        if (!ReadIds(recd.Text(MiniGameConst::XYC_NUMBER), ids)) ids.clear();
        wishNumberList = originalWishNumberList = ids;
    }
    InitWishFrountain();
    Facts::Tell(FountainPlayed{});
    return !originalWishNumberList.empty();
}

void MiniGameMgr::ParseWishFountain(const JsonTable& recd) {
    const int id = CommonUtils::ParseInt(recd.Text(MiniGameConst::XYC_NUMBER));
    const int* number = wishNumberDic.Find(id);
    // An id counts only if the table knows it and it is still among those left; otherwise the
    // throw gives 0. An unknown id takes nothing from the list.
    currentNumber = number && RemoveOne(wishNumberList, id) ? *number : 0;
    AddWinNumbers(currentNumber);
    Facts::Tell(FountainWished{});
}

void MiniGameMgr::AddWinNumbers(int number) {
    ++wishWinNumbersDic[number];
}

std::vector<int> MiniGameMgr::CheckWishFountainNumber() {
    std::vector<int> pairs = TakeReached(wishWinNumbersDic, 2);
    // Throws that gave 0 are counted like numbers, so two of them form a pair too. That pair
    // leaves the counts but is no win. With counts of 0 twice and 5 twice, only 5 is returned and
    // winBones grows by 5.
    std::erase(pairs, 0);
    for (const int number : pairs) winBones += number;
    return pairs;
}

// True only for a number whose id was dealt exactly twice, that is, one that can form a pair.
bool MiniGameMgr::CheckIfCanShow(int number) const {
    for (const auto& [id, value] : wishNumberDic)
        if (value == number) return std::ranges::count(originalWishNumberList, id) == 2;
    return false;
}

// Keeps a false pair from being shown: a number dealt once appears the first time and gives 0
// after that, while one dealt twice may appear again.
int MiniGameMgr::ShowWishNumber(int number) {
    const int shown = showBoneDic.contains(number) && !CheckIfCanShow(number) ? 0 : number;
    if (shown != 0) ++showBoneDic[shown];
    return shown;
}

// Lucky numbers

void MiniGameMgr::InitLuckyNumber() {
    winBoxNum = myBoxesNumber = 0;
    hasShowMyBox = false;
    luckyNumbers.clear();
    luckyNumbersIdx.clear();
}

// Shared by both lucky games, which differ in how `filler` draws the prizes for the boxes that do
// not win. On failure everything is reset, so no half-read round remains.
bool MiniGameMgr::ReadLuckyStart(const JsonTable& recd, const std::function<int()>& filler) {
    InitLuckyNumber();
    std::vector<int> prizes;
    myBoxesNumber = CommonUtils::ParseInt(recd.Text(MiniGameConst::XYSZ_MY_BOX_NUM));
    Debug("lucky numbers: the own box is {}", myBoxesNumber);
    const bool read = ReadIds(recd.Text(MiniGameConst::XYSZ_OTHER_BOX), prizes);
    if (!read || myBoxesNumber < 1 || myBoxesNumber > maxBoxes || std::ssize(prizes) > maxClickBox) {
        InitLuckyNumber();
        return false;
    }
    // Taken before the fillers are added. The server's prizes come first in luckyNumbers, and
    // ShowBox tells a win by this count.
    winBoxNum = static_cast<int>(prizes.size());
    luckyNumbers = prizes;
    while (std::ssize(luckyNumbers) < LuckyBoxes) luckyNumbers.push_back(filler());
    return true;
}

bool MiniGameMgr::ParseLuckyNumberInit(const JsonTable& recd) {
    return ReadLuckyStart(recd, [this] { return RandomHelper::RandomResult(unluckyNumberProDic); });
}

bool MiniGameMgr::ParseTravelLuckyNumberInit(const JsonTable& recd) {
    std::vector<int> ids;
    if (const auto prizes = travelMiniGameDic.find(1); prizes != travelMiniGameDic.end())
        for (const auto& [id, prize] : prizes->second) ids.push_back(id);
    // Without rows the filler would have nothing to draw from, so the start is refused before the
    // reply is read.
    if (ids.empty()) {
        InitLuckyNumber();
        return false;
    }
    if (!ReadLuckyStart(recd, [&ids] { return RandomHelper::NormalResult(ids); })) return false;
    // The server's ids may be missing from the table, so each one is looked up before the round
    // counts as ready.
    const bool known = std::ranges::all_of(luckyNumbers, [this](int id) { return GetTravelMiniGameItem(id); });
    if (!known) InitLuckyNumber();
    return known;
}

std::optional<MiniGameMgr::OpenedBox> MiniGameMgr::ShowBox() {
    if (AllBoxesOpened() || luckyNumbers.size() < static_cast<size_t>(maxClickBox)) return std::nullopt;
    int slot = 0;
    // Draws again until the slot is a new one. The check of AllBoxesOpened above must come first,
    // or the loop could find no free slot.
    do slot = CommonUtils::GetRandomInt(0, maxClickBox);
    while (std::ranges::count(luckyNumbersIdx, slot) > 0);
    luckyNumbersIdx.push_back(slot);
    // With two prizes, slots 0 and 1 win and show the player's own box number; the later slots
    // show some other number.
    const bool lucky = slot < winBoxNum;
    return OpenedBox{luckyNumbers[slot], lucky ? myBoxesNumber : GetBoxNumber(myBoxesNumber), lucky};
}

// Not a plain getter: asking for the number also records that it has been shown.
int MiniGameMgr::MyBoxesNumber() {
    hasShowMyBox = true;
    return myBoxesNumber;
}

// Draws from 1 to maxBoxes until the number differs from `except`, so a losing box cannot look
// like a win.
int MiniGameMgr::GetBoxNumber(int except) const {
    int number = 0;
    do number = CommonUtils::GetRandomInt(1, maxBoxes + 1);
    while (number == except);
    return number;
}

void MiniGameMgr::ParseLuckyNumberAward(BaseDto&) {
    Facts::Tell(LuckyNumberAwarded{});
}

}  // namespace tamsel
