// The house as the scene items see it: the room's act scope, its floors, and the room camera.
#pragma once

#include "common/Engine.h"
#include "engine/scene/Node.h"
#include "house/House.h"

namespace tamsel::ItemScene {

/// Whether the house scene is open.
bool InHouse();
bool IsInYard();
/// The current location's act scope: x minimum, x maximum, z minimum, z maximum.
const Scope& ActScope();
const Scope& ActScopeOf(Location location);
/// The solid floor of the current room; null in the yard.
Ref<Node> CurrentFloor();
/// The thin trigger above it, on which what is put down lands.
Ref<Node> CurrentTempFloor();
/// The yard's ground, which is two objects.
bool IsYardFloor(const Node& node);
/// The local height of the ground that toys play on: the yard's in the yard, else the current floor's.
float PlayFloorY();
/// Tells the room camera where it is to glide to.
void SetCameraTargetX(float x);

}  // namespace tamsel::ItemScene
