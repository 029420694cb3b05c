// Draws among weighted candidates: keys drawn in proportion to their weights, and candidates whose weight lifts their
// chance, but not in proportion to it.
#pragma once

#include <optional>
#include <vector>

#include "common/Engine.h"

namespace tamsel {

struct RandomObject {
    int Weight = 0;
};

/// A list holds records that derive from RandomObject, or pointers to such records.
namespace RandomHelper {

int GetRandomSeed();

/// Key → weight, in the order in which the weights add up.
using Weights = OrderedMap<int, int>;

/// A key drawn by weight, or -1 when there is none to draw (no keys, or all of weight 0).
int RandomResult(const Weights& pro);
/// The key that a draw `r` from 1 to the sum of the weights lands on, or -1.
int ResultOf(const Weights& pro, int r);
/// One of the keys, each as likely as the others; -1 for none.
int NormalResult(const std::vector<int>& keys);

/// Which of the candidates that share the best score wins: any of them by chance, or the one earliest in the list.
enum class Ties { ByChance, EarlierWins };

/// The places of `count` winners among `weights`, the best first.
std::vector<size_t> Draw(const std::vector<int>& weights, size_t count, Ties ties = Ties::ByChance);

/// `count` candidates. Asking for none, or for all, gives the whole list in its own order.
template <class T>
std::vector<T> GetRandomList(const std::vector<T>& list, int count, Ties ties = Ties::ByChance) {
    if (count <= 0 || count >= std::ssize(list)) return list;
    std::vector<int> weights;
    for (const T& candidate : list) {
        if constexpr (requires { candidate->Weight; })
            weights.push_back(candidate->Weight);
        else
            weights.push_back(candidate.Weight);
    }
    std::vector<T> winners;
    for (const size_t place : Draw(weights, count, ties)) winners.push_back(list[place]);
    return winners;
}

/// One candidate, or none from an empty list.
template <class T>
std::optional<T> GetRandomObj(const std::vector<T>& list, Ties ties = Ties::ByChance) {
    return list.empty() ? std::nullopt : std::optional(GetRandomList(list, 1, ties).front());
}

}  // namespace RandomHelper
}  // namespace tamsel
