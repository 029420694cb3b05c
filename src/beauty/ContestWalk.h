// The walk along the contest street, apart from how it is drawn: where the player's dog stands along the row, the
// three platforms that take turns ahead of it with the numbers that each holds and whether any has an entry, where
// the row ends, and for which entrant each number's dog was made. The contest manager keeps it as `walk`; the street
// scene moves it while a finger is held, listens and draws.
//
// Number n stands at x = 400 - 200 (n - 1) in the dogs' frame, which runs opposite to the platforms': a platform at
// x = 1000 k holds the numbers 5 k + 1 to 5 k + 5. Distances along the row are taken in the platforms' frame.
#pragma once

#include <array>
#include <functional>
#include <map>

#include "engine/core/Event.h"

namespace tamsel {

class ContestWalk {
public:
    static constexpr float PLATFORM_INTERVAL = 1000;
    static constexpr float BEAUTY_PETS_INTERVAL = 200;
    /// Where number 1 stands in the dogs' frame.
    static constexpr float FirstX = 400;
    /// A platform is moved ahead once the dog is this far from it.
    static constexpr float RecycleDistance = 1.5f * PLATFORM_INTERVAL;
    /// The row ends this far before the centre of a platform without entries.
    static constexpr float RowEnd = 100;
    static constexpr int UNIT_PET_CNT = 5;

    using Numbers = std::array<int, UNIT_PET_CNT>;

    /// One of the three platforms: which of the scene's it is (0 to 2, in the scene's own order), where it stands,
    /// its five numbers, and whether none of them has an entry.
    struct Platform {
        int unit = 0;
        float x = 0;
        Numbers numbers{};
        bool isEmpty = true;
    };

    // What the scene hears

    /// The dog and every platform stand anew, and every platform holds its numbers anew.
    engine::Event<> Placed;
    /// What the platforms hold has been read again.
    engine::Event<> Filled;
    /// The platform now at that index of the row went round to that end and holds new numbers.
    engine::Event<int> PlatformMoved;
    /// The dog has taken a step.
    engine::Event<> Moved;

    /// The x of a number in the dogs' frame.
    static float PetX(int no) { return FirstX - BEAUTY_PETS_INTERVAL * static_cast<float>(no - 1); }
    /// The numbers of a platform at that x: the nearest k, halves going to the even one.
    static Numbers NumbersAt(float x);

    /// Which numbers have an entry; without it, none has.
    void SetEntries(std::function<bool(int no)> has) { hasEntry = std::move(has); }
    /// As the street first stands: the dog at number 1, the platforms at -1000, 0 and 1000, no dog made.
    void Reset();

    /// The dog stands at number `no`, its platform in the middle and one on each side of it.
    void SetStart(int no);
    /// Every platform reads its numbers' entries again.
    void Refill();
    /// A step of `s` in the dogs' frame (a negative one heads toward higher numbers): the dog moves, a platform
    /// left far behind goes round ahead unless the row ends there, and the ends of the row are found again.
    void Walk(float s);
    /// Whether the dog may go on that way: the ends are found again only after a step.
    bool CanMove(bool headingRight) const { return headingRight ? canHeadRight : canHeadLeft; }

    /// Whether the dog of `no` must be made for the entrant of `plate`: the first time, and once the number has
    /// changed hands. It remembers the plate.
    bool TakeEntrant(int no, int plate);
    int EntrantCount() const { return static_cast<int>(entrants.size()); }

    /// The dog's x in the dogs' frame.
    float DogX() const { return dogX; }
    /// The platform at that index of the row, 0 holding the lowest numbers.
    const Platform& At(int index) const { return platforms.at(index); }

    bool canHeadRight = true, canHeadLeft = true;

private:
    void Fill(Platform& platform);
    void CheckIfCanMove(bool headingRight);

    std::array<Platform, 3> platforms;
    float dogX = FirstX;
    std::map<int, int> entrants;
    std::function<bool(int)> hasEntry;
};

}  // namespace tamsel
