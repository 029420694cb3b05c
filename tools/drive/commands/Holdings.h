// The money and the bag as the game shows them, noted in the shots folder so that a later process can compare.
#pragma once

#include "tools/drive/Driver.h"

namespace drive {

/// Whether somebody is logged in and so has holdings.
bool HasHoldings();
/// Waits for the replies to what was sent, unless the game has quit; a note taken with something still unsent or
/// unanswered is marked so, since the server may or may not carry it out.
void NoteHoldings(Driver& driver);
/// Throws unless the game shows what was noted. A note marked as unsettled is passed over, with a line that says so,
/// unless `strictly`.
void CompareHoldings(const Driver& driver, bool strictly = false);
/// Waits until nothing is on its way, then throws unless the game shows the money that the server holds.
void CompareWithServer(Driver& driver);

}  // namespace drive
