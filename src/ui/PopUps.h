// Windows that come up on their own, unasked, such as a level reached, a task done or an achievement: they show one
// at a time, so that one never covers another. One that comes while another shows waits, hidden, until that one is
// closed; they show in the order they came. None breaks into what the player is busy with, such as a bath or a ball
// game: the first in turn waits, hidden, until that is over.
#pragma once

#include "common/Hook.h"
#include "ui/TsBaseUI.h"

namespace tamsel::PopUps {

/// Whether the player is in the middle of something that the window, coming up unasked, would break into.
inline Hook<bool(const Node& window)> Busy;

/// From the window's Awake.
void Join(TsBaseUI& window);
/// A reward is being taken in, and the window that says what earned it follows: those that come meanwhile, such as
/// the level it reached, wait unseen for it, or for half a second at most.
void AwaitReason();
/// From the Awake of a window that says what the player has earned: it goes ahead of those that waited for it.
void JoinAhead(TsBaseUI& window);
/// From the window's OnDestroy: the next that waits shows.
void Leave(const TsBaseUI& window);
/// It came while another showed, and its turn has not come yet.
bool IsWaiting(const Node& window);
/// Each frame: the first in turn shows while the player is not busy, and hides while he is.
void Update();

}  // namespace tamsel::PopUps
