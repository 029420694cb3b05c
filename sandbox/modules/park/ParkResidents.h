// The residents in the park: room members without a connection, who come, run, ride, fire and go on the server's
// clock, each with the first of its dogs, dressed.
#pragma once

#include <string>

#include "sandbox/modules/park/ParkRoom.h"

namespace sandbox {

/// Brings a resident into a park room, at a place of its own.
void PutResident(Request& r, User resident, const std::string& room);
void TakeResidentOut(const Actor& resident);
/// Whether the tick moves them; controls move them either way.
void SetResidentsLive(World& world, bool live);
/// Keeps a resident's dog where it is for a while: it is going through a facility, or being played with.
void HoldResident(World& world, User resident, Time seconds);
/// Above the resident's dog, where its fireworks burst.
std::string FireworkSpot(const Actor& resident);
/// Puts the residents back into the rooms that they were in when the server stopped.
void SettleResidentsInRooms(World& world);
/// A player looks at the lobby: some of the residents who are not in the park come into its lawns, so that the counts
/// show somebody, and the quick way in leads to them.
void ComeToTheLawns(Request& r);
/// The tick: a few residents come where players are, run every few seconds, now and then ride or fire, and go when
/// their stay is over.
void LiveInThePark(Request& r);

}  // namespace sandbox
