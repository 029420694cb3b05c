// Windows that come up on their own, unasked, such as a level reached, a task done or an achievement: they show one
// at a time, so that one never covers another. One that comes while another shows waits, hidden, until that one is
// closed; they show in the order they came.
#pragma once

#include "ui/TsBaseUI.h"

namespace tamsel::PopUps {

/// From the window's Awake.
void Join(TsBaseUI& window);
/// From the window's OnDestroy: the next that waits shows.
void Leave(const TsBaseUI& window);
/// It came while another showed, and its turn has not come yet.
bool IsWaiting(const Node& window);

}  // namespace tamsel::PopUps
