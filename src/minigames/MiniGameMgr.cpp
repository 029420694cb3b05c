/*
 * Loads the mini-games' XML tables into the maps that the games look up and draw from. `SetXml`
 * empties its maps and lets `ReadGames` send each top-level row, by its id, to the map of one
 * game; `SetTravelXml` does the same for the travel board's prizes. Most numbers pass through
 * `TableReading::Strict`, which throws on malformed text, so a bad row ends the load with the
 * earlier rows kept. `GetTravelMiniGameItem` reads what `SetTravelXml` stored.
 */
#include "minigames/MiniGameMgr.h"

#include <algorithm>
#include <charconv>

#include "common/CommonUtils.h"
#include "common/Xml.h"
#include "engine/core/Log.h"
#include "minigames/TableReading.h"

namespace tamsel {
namespace {

using TableReading::Number;

// The ids of the table's top-level rows; `Prices` is also the key under which `miniGameDic` holds
// the prices.
enum TableGame { Prices = 1, FanFanLe = 2, WishFountain = 3, LuckyNumber = 4 };

/// A chance such as "0.25", exactly in hundredths: 25. More decimals, or none of a number, are a table error.
int Hundredths(const XmlRow& row) {
    const std::string text = row.Text("probality");
    const size_t point = text.find('.');
    const std::string whole = text.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
    const bool digits = std::ranges::all_of(whole + fraction, [](char c) { return c >= '0' && c <= '9'; });
    // One side of the point may be empty: ".5" is 50 and "1" is 100, but "." alone throws. A
    // second point lands in the fraction and fails the digit check.
    if (!digits || (whole.empty() && fraction.empty()) || fraction.size() > 2)
        throw Error("the chance \"{}\" of a lucky number is no whole number of hundredths", text);
    // Padded on the right, so that "0.5" counts as 50 and not 5.
    fraction.resize(2, '0');
    return (whole.empty() ? 0 : std::stoi(whole)) * 100 + std::stoi(fraction);
}

void ReadNumbers(const XmlRow& game, OrderedMap<int, int>& numbers) {
    for (const XmlRow& row : game.Children()) {
        const int id = Number(row, "id");
        // The first row of an id wins; a later row with that id is skipped without its number
        // being read.
        if (!numbers.contains(id)) numbers[id] = Number(row, "number");
    }
}

}  // namespace

int TableReading::Strict(std::string_view text, std::string_view what) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // `from_chars` stops at the first character that does not fit, so the end is compared too:
    // "12a" throws, as do " 12", "+12" and a value beyond int. "-3" passes.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw Error("{} is \"{}\", not a whole number", what, text);
    return value;
}

int TableReading::Number(const XmlRow& row, std::string_view name) {
    return Strict(row.Text(name), fmt::format("the attribute {} of a mini-game row", name));
}

std::vector<int> TableReading::Numbers(const std::string& text, char separator) {
    std::vector<int> numbers;
    // An empty text is an empty list, not an error.
    if (text.empty()) return numbers;
    for (const std::string& part : CommonUtils::Split(text, separator))
        numbers.push_back(Strict(part, "a number of a mini-game list"));
    return numbers;
}

void MiniGameMgr::SetXml(std::string_view xml) {
    // Returning before the clearing is what keeps the loaded tables when the text is empty.
    if (xml.empty()) return;
    Debug("loading the mini-games' table");
    // The maps must be emptied before reading: prices and lucky numbers left from an earlier load
    // would count as given twice, and old fan-fan-le and fountain numbers would win over new ones.
    miniGameDic.clear();
    fanfanleNumberDic = {};
    wishNumberDic = {};
    luckyNumberProDic = {};
    unluckyNumberProDic = {};
    ReadGames(xml);
}

void MiniGameMgr::ReadGames(std::string_view xml) {
    for (const XmlRow& game : XmlRows(xml)) {
        switch (game.Int("id")) {
            case Prices: {
                std::map<int, MiniGameItem>& prices = miniGameDic[Prices];
                for (const XmlRow& row : game.Children()) {
                    const MiniGameItem price{Number(row, "id"), Number(row, "gold"), Number(row, "bone")};
                    if (!prices.emplace(price.id, price).second)
                        throw Error("the turn cards' price {} is given twice", price.id);
                }
                break;
            }
            case FanFanLe: ReadNumbers(game, fanfanleNumberDic); break;
            case WishFountain: ReadNumbers(game, wishNumberDic); break;
            case LuckyNumber: {
                // The rows are collected first because the mirrored weights below need the row
                // count and the later rows.
                std::vector<int> nums, weights;
                for (const XmlRow& row : game.Children()) {
                    nums.push_back(Number(row, "num"));
                    weights.push_back(Hundredths(row));
                }
                for (size_t i = 0; i < nums.size(); ++i) {
                    if (luckyNumberProDic.contains(nums[i])) throw Error("the lucky number {} is given twice", nums[i]);
                    luckyNumberProDic[nums[i]] = weights[i];
                    // Weights 10, 20 and 70 in row order become 70, 20 and 10 here, so the first
                    // prize takes the last one's chance.
                    unluckyNumberProDic[nums[i]] = weights[nums.size() - 1 - i];
                }
                break;
            }
            default: break;
        }
    }
}

void MiniGameMgr::SetTravelXml(std::string_view xml) {
    if (xml.empty()) return;
    Debug("loading the travel board's mini-game table");
    travelMiniGameDic.clear();
    for (const XmlRow& element : XmlRows(xml)) {
        if (element.Int("id") != 1) continue;
        // A further element with id 1 starts the prizes afresh, dropping those of the one before.
        std::map<int, TravelMiniGame>& prizes = travelMiniGameDic[1] = {};
        for (const XmlRow& row : element.Children()) {
            TravelMiniGame prize{Number(row, "id"), row.Text("item"), Number(row, "num"), row.Int("prop")};
            // `std::move` is only a cast, so `prize.id` is still intact when it picks the slot. A
            // repeated id replaces the earlier prize.
            prizes[prize.id] = std::move(prize);
        }
    }
}

// The pointer leads into the map itself, so it must not be kept across a `SetTravelXml` that
// reloads the table.
const TravelMiniGame* MiniGameMgr::GetTravelMiniGameItem(int id) const {
    const auto element = travelMiniGameDic.find(1);
    if (element == travelMiniGameDic.end()) return nullptr;
    const auto prize = element->second.find(id);
    return prize == element->second.end() ? nullptr : &prize->second;
}

}  // namespace tamsel
