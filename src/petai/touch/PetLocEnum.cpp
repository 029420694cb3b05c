/*
 * Maps collider names to body parts and back through one table, and sorts the parts into head and
 * legs.
 */
#include "petai/touch/PetLocEnum.h"

#include <array>
#include <utility>

namespace tamsel {
namespace {

// The order must match PetLocEnum, since an index here is cast to a part and back: "Tail" is at 7,
// as PetLocEnum::Tail is. A part added to one has to be added at the same place in the other.
constexpr std::array<std::string_view, 15> Names = {"Head",  "LegL",  "LegR", "FootL", "FootR", "Body", "Hip", "Tail",
                                                    "HeadL", "HeadR", "EyeL", "EyeR",  "EarL",  "EarR", "Nose"};

}  // namespace

std::optional<PetLocEnum> PetLocOf(std::string_view colliderName) {
    if (colliderName == "HeadCube") return PetLocEnum::Head;
    for (size_t i = 0; i < Names.size(); ++i)
        if (Names[i] == colliderName) return static_cast<PetLocEnum>(i);
    return std::nullopt;
}

std::string_view NameOf(PetLocEnum loc) {
    return Names[static_cast<size_t>(loc)];
}

bool IsHeadPart(PetLocEnum loc) {
    using enum PetLocEnum;
    // The parts are listed because they are not one range: Head is first, and the others follow
    // Tail.
    return loc == Head || loc == HeadL || loc == HeadR || loc == EarL || loc == EarR || loc == EyeL || loc == EyeR ||
           loc == Nose;
}

bool IsLegPart(PetLocEnum loc) {
    using enum PetLocEnum;
    return loc == LegL || loc == LegR || loc == FootL || loc == FootR;
}

}  // namespace tamsel
