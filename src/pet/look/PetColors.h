// The nine colours of effects and footprints, numbered from 1.
#pragma once

#include <array>

#include "engine/core/Math.h"

namespace tamsel {

// Callers test with this before PetColor, which throws for a number outside the range.
constexpr bool IsPetColor(int number) {
    return number >= 1 && number <= 9;
}

/// Blue, green, cyan, orange, red, purple, silver, gold, pink.
inline engine::Color PetColor(int number) {
    constexpr std::array<std::array<int, 3>, 9> Colors = {{{35, 97, 209},
                                                           {36, 151, 46},
                                                           {35, 169, 159},
                                                           {207, 115, 32},
                                                           {189, 42, 45},
                                                           {126, 34, 182},
                                                           {224, 214, 223},
                                                           {228, 198, 30},
                                                           {231, 136, 131}}};
    // Number 1 reads row 0, giving 35, 97, 209, or about 0.14, 0.38, 0.82 after the division.
    // Number 0 would turn into a huge index, and at() throws for it as it does for 10. Alpha
    // starts at 1, and a caller may change it.
    const auto [red, green, blue] = Colors.at(number - 1);
    return {red / 255.0f, green / 255.0f, blue / 255.0f, 1};
}

}  // namespace tamsel
