// The draws by weight that the games and the race's racers make: they know no scene.
#include "common/CommonUtils.h"
#include "minigames/MiniGameMgr.h"

namespace tamsel {

int MiniGameMgr::RandomResult(const Weights& pro) {
    int sum = 0;
    for (const auto& [key, weight] : pro) sum += weight;
    return ResultOf(pro, CommonUtils::GetRandomInt(1, sum + 1));
}

int MiniGameMgr::ResultOf(const Weights& pro, int r) {
    int total = 0;
    for (const auto& [key, weight] : pro) {
        total += weight;
        if (total >= r) return key;
    }
    return -1;
}

int MiniGameMgr::NormalResult(const std::vector<int>& keys) {
    return keys.empty() ? -1 : keys[CommonUtils::GetRandomInt(0, static_cast<int>(keys.size()))];
}

}  // namespace tamsel
