#include "common/Constants.h"

#include <algorithm>

#include "engine/core/Screen.h"

namespace tamsel::Constants {
namespace {

/// A run of levels: the span of its first, and by how much each further one is longer.
struct LevelRun {
    int firstLevel, span, growth = 0;
};

constexpr LevelRun LevelRuns[] = {
    {1, 20},      {2, 30},      {3, 50},          {4, 150},      {5, 250},
    {8, 500},     {16, 1000},   {23, 2000, 2000}, {33, 22000},   {46, 24000},
    {50, 30000},  {59, 40000},  {69, 60000},      {79, 70000},   {89, 80000, 10000},
    {96, 150000}, {98, 180000}, {99, 200000},     {100, 276000}, {101, 300000, 100000},
};

constexpr std::array<int, 301> MakeLevelTable() {
    std::array<int, 301> table{};
    size_t current = 0;
    for (int level = 1; level < std::ssize(table); ++level) {
        if (current + 1 < std::size(LevelRuns) && LevelRuns[current + 1].firstLevel == level) ++current;
        const LevelRun& run = LevelRuns[current];
        table[level] = table[level - 1] + run.span + run.growth * (level - run.firstLevel);
    }
    return table;
}

int SpanOf(const auto& table, int level) {
    level = std::clamp(level, 1, static_cast<int>(table.size()) - 1);
    return table[level] - table[level - 1];
}

}  // namespace

constinit const std::array<int, 301> LVL_EXP_ARR = MakeLevelTable();

float screenWidth() {
    return engine::Screen::Width();
}
float screenHeight() {
    return engine::Screen::Height();
}

int GetLvlExp(int level) {
    return SpanOf(LVL_EXP_ARR, level);
}

int GetTravelLv(int exp) {
    return static_cast<int>(std::ranges::lower_bound(LVL_TRAVEL_EXP_ARR, exp) - LVL_TRAVEL_EXP_ARR.begin());
}

int GetTravelLvlExp(int lv) {
    return lv < 1 ? LVL_TRAVEL_EXP_ARR.front() : SpanOf(LVL_TRAVEL_EXP_ARR, lv);
}

}  // namespace tamsel::Constants
