// What the other features use of friends, chat and the records about other players: the friend lists and their
// operations (FrdMgr), the records (AbstractRecordData) and the friends' requests.
#pragma once

#include "social/AbstractRecordData.h"
#include "social/FrdMgr.h"
#include "social/FrdProtocol.h"
#include "social/MsgConst.h"
