// The play-time limit for minors. It has no effect unless the channel has set `GlobalParameters::cmFlag`.
#pragma once

namespace tamsel::CallFunctions {

/// Counts the time since the last call, and warns.
void CmCheck();
/// Shows the warning that today's minutes call for, while the game has the focus. With `once`, not if it has been
/// shown in this run.
void TipFCM(bool once);
/// The factor on rewards: 1, 0.5 or 0.
float OffRate();
/// Today's minutes.
float GetOnlineTime();
/// Adds the minutes since the last count to those spent offline.
void CalcOfflineTime();

}  // namespace tamsel::CallFunctions
