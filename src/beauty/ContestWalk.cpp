/*
 * Keeps three platforms in ascending order around the dog and moves the one left behind to the
 * other end as the dog walks. `SetStart` places the row, `Walk` shifts it step by step, and
 * `Refill` reads the entries again when records change. A platform's emptiness decides whether the
 * row can grow past it. The dog's x is negated before it is compared with a platform's.
 */
#include "beauty/ContestWalk.h"

#include <algorithm>
#include <cmath>

namespace tamsel {

ContestWalk::Numbers ContestWalk::NumbersAt(float x) {
    const int k = static_cast<int>(std::nearbyint(x / PLATFORM_INTERVAL));  // halves go to the even one
    Numbers numbers{};
    for (int i = 0; i < UNIT_PET_CNT; ++i) numbers[i] = UNIT_PET_CNT * k + 1 + i;
    return numbers;
}

void ContestWalk::Reset() {
    // The platforms get their numbers but stay marked empty until `SetStart` or `Refill` asks for
    // entries, so until then none goes round.
    for (int index = 0; index < 3; ++index) {
        platforms[index] = {index, PLATFORM_INTERVAL * static_cast<float>(index - 1)};
        platforms[index].numbers = NumbersAt(platforms[index].x);
    }
    dogX = FirstX;
    canHeadRight = canHeadLeft = true;
    entrants.clear();
}

void ContestWalk::SetStart(int no) {
    dogX = PetX(no);
    const int idx = (no - 1) % UNIT_PET_CNT;
    // Finds the dogs'-frame x of the middle of the number's group of five. For 7, `dogX` is -800
    // and `idx` is 1, so `p` is -1000 and the middle platform stands at 1000 with 6 to 10.
    const float p = dogX - BEAUTY_PETS_INTERVAL * static_cast<float>(2 - idx);
    platforms[1].x = -p;
    platforms[2].x = -p + PLATFORM_INTERVAL;
    platforms[0].x = -p - PLATFORM_INTERVAL;
    for (Platform& platform : platforms) Fill(platform);
    Placed();
}

void ContestWalk::Refill() {
    for (Platform& platform : platforms) Fill(platform);
    Filled();
}

void ContestWalk::Fill(Platform& platform) {
    platform.numbers = NumbersAt(platform.x);
    platform.isEmpty =
        std::ranges::none_of(platform.numbers, [this](int no) { return no >= 1 && hasEntry && hasEntry(no); });
}

void ContestWalk::Walk(float s) {
    dogX += s;
    const float at = -dogX;  // in the platforms' frame
    const auto distance = [at](const Platform& platform) { return std::abs(at - platform.x); };
    // From the first layout this holds once `dogX` falls below -500, between numbers 5 and 6: the
    // platform at -1000 goes to 2000 and takes 11 to 15. At most one platform moves in a step.
    if (s < 0 && !platforms[2].isEmpty && distance(platforms[0]) > RecycleDistance) {
        std::rotate(platforms.begin(), platforms.begin() + 1, platforms.end());
        platforms[2].x = platforms[1].x + PLATFORM_INTERVAL;
        Fill(platforms[2]);
        PlatformMoved(2);
    } else if (s > 0 && !platforms[0].isEmpty && distance(platforms[2]) > RecycleDistance) {
        // Rotating by two brings the last platform to the front, keeping index 0 the lowest.
        std::rotate(platforms.begin(), platforms.begin() + 2, platforms.end());
        platforms[0].x = platforms[1].x - PLATFORM_INTERVAL;
        Fill(platforms[0]);
        PlatformMoved(0);
    }
    CheckIfCanMove(s <= 0);
    Moved();
}

// Blocks only the way being walked, so turning back stays possible. Emptiness needs no test: in
// small steps a platform with entries makes the row move on 500 past the middle, well before this
// limit at 900.
void ContestWalk::CheckIfCanMove(bool headingRight) {
    canHeadRight = canHeadLeft = true;
    const float at = -dogX;
    if (headingRight && at >= platforms[2].x - RowEnd) canHeadRight = false;
    if (!headingRight && at <= platforms[0].x + RowEnd) canHeadLeft = false;
}

// The plate is stored as the answer is given, so a second call with the same pair returns false;
// the caller must make the dog on true.
bool ContestWalk::TakeEntrant(int no, int plate) {
    const auto [made, fresh] = entrants.try_emplace(no, plate);
    if (fresh) return true;
    if (made->second == plate) return false;
    made->second = plate;
    return true;
}

}  // namespace tamsel
