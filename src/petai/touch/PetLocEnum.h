// The parts of a dog's body that answer a touch. The colliders of the pet template are named after them.
#pragma once

#include <optional>
#include <string_view>

namespace tamsel {

enum class PetLocEnum { Head, LegL, LegR, FootL, FootR, Body, Hip, Tail, HeadL, HeadR, EyeL, EyeR, EarL, EarR, Nose };

/// The part that a collider of this name stands for: "HeadCube" is the Head.
std::optional<PetLocEnum> PetLocOf(std::string_view colliderName);
std::string_view NameOf(PetLocEnum loc);

/// The parts of the head, on which a drag may be a trained gesture.
bool IsHeadPart(PetLocEnum loc);
bool IsLegPart(PetLocEnum loc);

}  // namespace tamsel
