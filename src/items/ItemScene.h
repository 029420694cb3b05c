// The house as the scene items see it: the room's act scope, its floors, the room camera and the house's editor. The
// house stands above the items and answers the hooks; until it does, the items see no house.
#pragma once

#include <array>

#include "common/Engine.h"
#include "common/Hook.h"
#include "engine/scene/Node.h"
#include "game/GlobalParameters.h"
#include "world/Location.h"

namespace tamsel {

class BagItem;

/// A place's x minimum, x maximum, z minimum and z maximum, as the house keeps them.
using Scope = std::array<int, 4>;

class ItemScene {
public:
    // What the house answers.

    static inline Hook<bool()> HouseOpen;
    static inline Hook<Scope(Location)> ScopeOf;
    /// The solid floor of the current room and the thin trigger above it; null in the yard.
    static inline Hook<Ref<Node>()> Floor, TempFloor;
    /// The yard's ground, which is two objects.
    static inline Hook<std::array<Ref<Node>, 2>()> YardGround;
    static inline Hook<Ref<Node>()> RoomCamera;
    /// Tells the room camera where it is to glide to.
    static inline Hook<void(float x)> GlideCameraTo;
    static inline Hook<void()> EnterLobby;
    /// Whether the house's editor is open.
    static inline Hook<bool()> Editing;
    /// The object of a piece that the house has placed, or null.
    static inline Hook<Ref<Node>(const Ptr<BagItem>& piece)> PlacedPiece;

    /// Whether the house scene is open.
    static bool InHouse() { return HouseOpen(); }
    static bool IsInYard() { return InHouse() && GlobalParameters::CurLocation() == Location::Yard; }
    /// The current location's act scope.
    static Scope ActScope();
    static Scope ActScopeOf(Location location) { return ScopeOf(location); }
    /// The solid floor of the current room; null in the yard.
    static Ref<Node> CurrentFloor() { return InHouse() ? Floor() : nullptr; }
    /// The thin trigger above it, on which what is put down lands.
    static Ref<Node> CurrentTempFloor() { return InHouse() ? TempFloor() : nullptr; }
    static bool IsYardFloor(const Node& node);
    /// The local height of the ground that toys play on: the yard's in the yard, else the current floor's.
    static float PlayFloorY();
    static void SetCameraTargetX(float x) { GlideCameraTo(x); }
};

}  // namespace tamsel
