// What the other features use of friends, chat and the records about other players: the friend lists and their
// operations (FrdMgr), the records (AbstractRecordData) with the news (FreshNewsMgr) and the system messages (MsgMgr),
// the friends' requests, the friend panel (FrdListUI), and the room's chat: its window (ChatUI), its requests and
// relays (ChatLogic, ChatAction), the faces and bubble styles, and the face and bubble over a dog.
#pragma once

#include "social/AbstractRecordData.h"
#include "social/FrdMgr.h"
#include "social/FrdProtocol.h"
#include "social/FreshNewsMgr.h"
#include "social/MsgConst.h"
#include "social/MsgMgr.h"
#include "social/chat/ChatProtocol.h"
#include "social/chat/ChatTextBuilder.h"
#include "social/chat/FaceTables.h"
#include "social/chat/ui/ChatParts.h"
#include "social/chat/ui/ChatUI.h"
#include "social/ui/FrdListUI.h"
