// What happened in the game, said once where it happened, for those who count it.
#pragma once

#include "common/Engine.h"

namespace tamsel {

/// A feature tells what happened as a plain struct of its public header, and knows nothing of who listens:
///
///     struct RaceFinished { RaceType type; int place; };      // race/Race.h
///     Facts::Tell(RaceFinished{type, place});                  // where the race ends
///
/// The tasks, the achievements and the guide hear it in their own folder and count it in their own terms
/// (src/tasks/facts/). A fact has at most one listener for each owner, so that hearing again replaces it.
class Facts {
public:
    template <class Fact>
    static void Tell(const Fact& fact) {
        Heard<Fact>(fact);
    }

    /// Listens for `Fact` for as long as `owner` lives, in place of what `owner` listened with before.
    template <class Fact, class Call>
    static void Hear(Tracked& owner, Call call) {
        Heard<Fact>.Remove(&owner);
        Heard<Fact>.Add(&owner, std::move(call));
    }

private:
    template <class Fact>
    static inline Event<const Fact&> Heard;
};

}  // namespace tamsel
