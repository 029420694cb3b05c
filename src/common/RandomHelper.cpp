/*
 * Draws by running totals for keys and by random scores for places in a list, with all chance
 * taken from `CommonUtils`.
 */
#include "common/RandomHelper.h"

#include <algorithm>
#include <climits>
#include <numeric>

#include "common/CommonUtils.h"

namespace tamsel::RandomHelper {

int GetRandomSeed() {
    return CommonUtils::GetRandomInt(INT_MAX);
}

int RandomResult(const Weights& pro) {
    int sum = 0;
    for (const auto& [key, weight] : pro) sum += weight;
    // The upper bound is exclusive, hence the + 1.
    return ResultOf(pro, CommonUtils::GetRandomInt(1, sum + 1));
}

int ResultOf(const Weights& pro, int r) {
    int total = 0;
    // With weights 2, 0 and 3, draws 1 and 2 land on the first key and 3 to 5 on the third. A
    // weight of 0 adds no width, so it is never hit.
    for (const auto& [key, weight] : pro) {
        total += weight;
        if (total >= r) return key;
    }
    return -1;
}

int NormalResult(const std::vector<int>& keys) {
    return keys.empty() ? -1 : keys[CommonUtils::GetRandomInt(0, static_cast<int>(keys.size()))];
}

std::vector<size_t> Draw(const std::vector<int>& weights, size_t count, Ties ties) {
    // Starts from the number of weights, so the random range is not empty even if all are 0.
    // Weights 1 and 3 give 6, hence scores from 1 to 6 and from 3 to 8.
    const int total = std::accumulate(weights.begin(), weights.end(), static_cast<int>(weights.size()));
    std::vector<std::int64_t> scores;
    for (const std::int64_t weight : weights) scores.push_back(weight + CommonUtils::GetRandomInt(total));

    // Shuffled first, so that equal scores favour nobody, unless the earlier of them is to win.
    std::vector<size_t> places;
    for (int place = 0; place < std::ssize(weights); ++place)
        places.insert(places.begin() + (ties == Ties::ByChance ? CommonUtils::GetRandomInt(place + 1) : place), place);
    // Must be stable: equal scores keep the order that the loop above gave them.
    std::ranges::stable_sort(places, std::greater(), [&](size_t place) { return scores[place]; });
    places.resize(std::min(count, places.size()));
    return places;
}

}  // namespace tamsel::RandomHelper
