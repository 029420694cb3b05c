// The mini-games' tables, the state of the game being played and the parsers of the server's replies. It knows no
// window: the windows read it and call it, and src/app/hooks/Minigames.cpp connects its hooks.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/Engine.h"
#include "common/Manager.h"
#include "engine/core/OrderedMap.h"
#include "minigames/MiniGameItem.h"

namespace tamsel {

class MiniGameMgr : public Manager<MiniGameMgr> {
public:
    /// Key → weight, walked in the order the keys were added.
    using Weights = OrderedMap<int, int>;

    // The tables, read once at start. Setting one again reads it afresh; an empty text leaves it as it is. A table
    // that is not sound throws, keeping the rows read before the fault.

    /// "xml/miniGames": the turn cards' prices (game 1), the numbers of fan-fan-le (2) and of the fountain (3), and
    /// the lucky numbers' weights (4).
    void SetXml(std::string_view xml);
    /// "xml/travelMiniGames": the travel board's prizes.
    void SetTravelXml(std::string_view xml);

    /// A key drawn by weight, or -1 when there is none to draw (no keys, or all of weight 0).
    static int RandomResult(const Weights& pro);
    /// The key that a draw `r` from 1 to the sum of the weights lands on, or -1.
    static int ResultOf(const Weights& pro, int r);

    /// The travel prize with this id, or null.
    const TravelMiniGame* GetTravelMiniGameItem(int id) const;

    // The tables

    std::map<int, std::map<int, MiniGameItem>> miniGameDic;  ///< Only game 1: ordinal → price.
    std::map<int, std::map<int, TravelMiniGame>> travelMiniGameDic;  ///< Only element 1: id → prize.
    OrderedMap<int, int> fanfanleNumberDic;  ///< Id → number.
    OrderedMap<int, int> wishNumberDic;  ///< Id → number.
    Weights luckyNumberProDic;  ///< Number → weight in hundredths.
    Weights unluckyNumberProDic;  ///< The same numbers with the weights in reverse row order.

private:
    void ReadGames(std::string_view xml);
};

}  // namespace tamsel
