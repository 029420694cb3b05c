// Draws among weighted candidates. A weight lifts a candidate's chance, but not in proportion to it.
#pragma once

#include <optional>
#include <vector>

namespace tamsel {

struct RandomObject {
    int Weight = 0;
};

/// A list holds records that derive from RandomObject, or pointers to such records.
namespace RandomHelper {

int GetRandomSeed();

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
