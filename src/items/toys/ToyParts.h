// What the toys share: a round shadow on the floor under them, the height of the floor they play on, and the pets'
// places around a game.
#pragma once

#include "common/Engine.h"
#include "engine/scene/Node.h"

namespace tamsel {

class NNPetAI;

namespace ToyParts {

/// A shadow beside the toy, under the same parent; null without the shadow resource.
Ref<Node> MakeShadow(Node& toy, float scale);
/// The local height of the floor in the current location: the yard's ground in the yard.
float FloorY();
/// The other pets stand in a row and watch the toy.
void LineUpWatchers(const Ref<NNPetAI>& player, Ref<Node> toy, float x, float z);
/// Every pet of the scene goes back to choosing for itself.
void FreeAllPets();

}  // namespace ToyParts
}  // namespace tamsel
