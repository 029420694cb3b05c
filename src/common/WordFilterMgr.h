// Checks the names that players choose for themselves and their dogs.
#pragma once

#include <string>
#include <string_view>

namespace tamsel::WordFilterMgr {

/// The first forbidden word of the list that occurs anywhere in `word`, or the empty text. Case counts.
std::string FilterWord(std::string_view word);

}  // namespace tamsel::WordFilterMgr
