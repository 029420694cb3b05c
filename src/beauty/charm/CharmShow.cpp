/*
 * Keeps the state of the stage and raises an event after each change that the listeners must draw.
 * A play runs from Start through repeated calls of Advance; when Advance returns true the caller
 * must call Conclude, and End closes the play.
 */
#include "beauty/charm/CharmShow.h"

#include <algorithm>

namespace tamsel {

// The dogs

void CharmShow::SetDogs(std::vector<ShowDog> mine, std::optional<ShowDog> first) {
    dogs = std::move(mine);
    // A first dog outside the list gives -1, from which NextDog reaches (-1 + 1) % size = 0.
    index = IndexOf(first ? std::optional(first->id) : std::nullopt, dogs);
    guest = nullptr;
    onStage = std::move(first);
    DogChosen(onStage);
}

void CharmShow::NextDog() {
    if (dogs.empty()) return;
    index = (index + 1) % static_cast<int>(dogs.size());
    onStage = dogs[index];
    DogChosen(onStage);
}

int CharmShow::IndexOf(std::optional<int> id, const std::vector<ShowDog>& dogs) {
    if (!id) return -1;
    const auto found = std::ranges::find(dogs, *id, &ShowDog::id);
    return found == dogs.end() ? -1 : static_cast<int>(found - dogs.begin());
}

void CharmShow::ShowGuest(const Ptr<CharmWrapItemData>& row) {
    if (!row) return;
    guest = row;
    GuestShown(*row);
}

void CharmShow::ShowOwnDog() {
    guest = nullptr;
    OwnDogBack();
}

// The play

void CharmShow::Start(const PrimpScores& scores) {
    marks = scores;
    showing = true;
    clock = 0;
    Started(marks);
}

bool CharmShow::Advance(float dt) {
    // The clock stops past the limit, so one call returns true: 14.9 + 0.2 gives 15.1, and the
    // next call fails here.
    if (!showing || clock >= ResultSeconds) return false;
    clock += dt;
    return clock >= ResultSeconds;
}

void CharmShow::Conclude(int oldRank, int newRank) {
    ResultDue(CharmResult{Score(), oldRank, newRank});
}

void CharmShow::End() {
    showing = false;
    clock = 0;
    Ended();
}

// Raises no event.
void CharmShow::Reset() {
    dogs.clear();
    index = -1;
    onStage.reset();
    guest = nullptr;
    marks = {};
    showing = false;
    clock = 0;
}

}  // namespace tamsel
