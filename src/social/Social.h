// What the other features use of friends, chat and the records about other players: the friend lists and their
// operations (FrdMgr), the records (AbstractRecordData) with the news (FreshNewsMgr) and the system messages (MsgMgr),
// the friends' requests, and the friend panel (FrdListUI).
#pragma once

#include "social/AbstractRecordData.h"
#include "social/FrdMgr.h"
#include "social/FrdProtocol.h"
#include "social/FreshNewsMgr.h"
#include "social/MsgConst.h"
#include "social/MsgMgr.h"
#include "social/ui/FrdListUI.h"
