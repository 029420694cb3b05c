/*
 * Keeps one drop function for each manager made, and calls them from the last entry to the first.
 */
#include "common/Manager.h"

#include <algorithm>

namespace tamsel {

std::vector<Managers::Dropper>& Managers::Made() {
    static std::vector<Dropper> made;
    return made;
}

void Managers::Add(Dropper drop) {
    std::vector<Dropper>& made = Made();
    // A manager dropped on its own stays listed, so making it again must not list it twice.
    if (std::ranges::find(made, drop) == made.end()) made.push_back(drop);
}

void Managers::DropAll() {
    std::vector<Dropper>& made = Made();
    while (!made.empty()) {
        // Taken off before the call, since a destructor may make a manager and so append to this
        // list.
        const Dropper drop = made.back();
        made.pop_back();
        drop();
    }
}

}  // namespace tamsel
