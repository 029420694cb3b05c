#include "travel/JourneyModel.h"

#include <algorithm>
#include <utility>

#include "travel/TravelConst.h"

namespace tamsel {

void JourneyModel::NewBoard() {
    settled.clear();
    lit.clear();
    combined.clear();
    powerBought = 0;
}

void JourneyModel::Settle(int checkIndex) {
    settled.push_back(checkIndex);
    CheckSettled(checkIndex);
}

bool JourneyModel::IsSettled(int checkIndex) const {
    return std::ranges::find(settled, checkIndex) != settled.end();
}

void JourneyModel::LightColor(int color) {
    if (!E_MAP_CHECK_COLOR_TYPE::IsColor(color)) return;
    ColorLit(color, ++lit[color]);
}

int JourneyModel::LitCount(int color) const {
    const auto count = lit.find(color);
    return count == lit.end() ? 0 : count->second;
}

void JourneyModel::CombineCard(int recipe) {
    if (combined.insert(recipe).second) CardCombined(recipe);
}

void JourneyModel::CountPowerBought() {
    PowerBought(++powerBought);
}

bool JourneyModel::TakeReopen() {
    return std::exchange(reopen, false);
}

}  // namespace tamsel
