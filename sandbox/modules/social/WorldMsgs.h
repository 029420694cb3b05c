// The world messages, for the modules that post them or list them: short news for every player, each under an id that
// outlives restarts, shown for fifteen minutes.
#pragma once

#include <vector>

#include "sandbox/core/Request.h"

namespace sandbox {

/// A message of `content` ("MSG_ID|param|param..."), about the users named.
void PostWorldMsg(World& world, const std::string& content, std::vector<int> about = {});
/// The messages above `aboveId` that are younger than fifteen minutes, in the wire's keys, oldest first.
std::vector<Json> RecentWorldMsgs(World& world, int aboveId, int aboutUser = 0);

}  // namespace sandbox
