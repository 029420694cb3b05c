// The journey on the board, apart from how it is drawn: the checks it has settled, how often each colour was lit, the
// colour cards combined, how often power was bought, and whether the board is to open again once the one that is
// open has gone. The travel manager changes it as replies land; the board and its windows listen and draw.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine/core/Event.h"

namespace tamsel {

class JourneyModel {
public:
    /// A check was settled: its icon goes.
    engine::Event<int> CheckSettled;
    /// A colour was lit, with how often it has been on this board.
    engine::Event<int, int> ColorLit;
    /// A colour card was combined, by recipe.
    engine::Event<int> CardCombined;
    /// Power was bought, with how often on this board.
    engine::Event<int> PowerBought;

    /// The board starts again: it has settled, lit, combined and bought nothing.
    void NewBoard();

    void Settle(int checkIndex);
    bool IsSettled(int checkIndex) const;
    const std::vector<int>& Settled() const { return settled; }

    /// Lights a colour; one that is none lights nothing.
    void LightColor(int color);
    int LitCount(int color) const;
    const std::map<int, int>& LitColors() const { return lit; }

    void CombineCard(int recipe);
    bool IsCombined(int recipe) const { return combined.contains(recipe); }

    void CountPowerBought();
    int PowerBoughtCount() const { return powerBought; }
    /// Power can be bought once a board.
    bool MayBuyPower() const { return powerBought < 1; }

    /// The board is to open again as soon as the open one has gone.
    void AskReopen() { reopen = true; }
    /// Whether it was asked, and forgets it.
    bool TakeReopen();

private:
    std::vector<int> settled;
    std::map<int, int> lit;
    std::set<int> combined;
    int powerBought = 0;
    bool reopen = false;
};

}  // namespace tamsel
