// What the other features use of friends, chat and the records about other players: the friend lists and their
// operations (FrdMgr), the records (AbstractRecordData) with the news (FreshNewsMgr) and the system messages (MsgMgr),
// the friends' requests, the friend panel (FrdListUI), and the room's chat: its window (ChatUI), its requests and
// relays (ChatLogic, ChatAction), the faces and bubble styles, and the face and bubble over a dog; the houses' message
// boards (MsgBoradMgr), the public notices (PublicNoticeMgr) and the leader boards (PhbMgr) with their requests. The
// gifts: their table, records and delivery (GiftMgr), their requests, and the windows that send and receive them; the
// world messages (WorldMsgMng) with their broadcast line (BrodcastUI).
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
#include "social/gift/GiftMgr.h"
#include "social/gift/GiftProtocol.h"
#include "social/gift/ui/GiftReceiveUI.h"
#include "social/gift/ui/GiftUI.h"
#include "social/gift/ui/ReceivePetFromGiftUI.h"
#include "social/news/MsgBoradMgr.h"
#include "social/news/MsgBoradProtocol.h"
#include "social/news/ui/MsgBoradUI.h"
#include "social/news/ui/NewsAndBoradUI.h"
#include "social/notice/PublicNoticeMgr.h"
#include "social/notice/PublicNoticeProtocol.h"
#include "social/notice/ui/ADUI.h"
#include "social/notice/ui/PublicNoticeUI.h"
#include "social/rank/PhbMgr.h"
#include "social/rank/PhbProtocol.h"
#include "social/rank/ui/PhbUI.h"
#include "social/ui/FrdListUI.h"
#include "social/world/WorldMsgConst.h"
#include "social/world/WorldMsgMng.h"
#include "social/world/ui/BrodcastUI.h"
