/*
 * Turns the news in a poll's reply into messages waiting in three queues, from which the broadcast
 * line takes one at a time. `ParseData` reads both lists of the reply, drops what is old or
 * already seen, lets `SetContent` part each text, and queues the message by whom it concerns and
 * how big its gift is. `TakeNext` hands them out queue by queue, and `FormatMsg` makes the text
 * when it is asked for. `maxId` ties the polls together: it is loaded at the start, raised by
 * `ParseData` and saved on the main thread.
 */
#include "social/world/WorldMsgMng.h"

#include "client/BaseData.h"
#include "client/GameBridge.h"
#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "common/Text.h"
#include "engine/device/Device.h"
#include "lang/LangMgr.h"
#include "social/gift/GiftMgr.h"
#include "social/world/WorldMsgConst.h"
#include "world/items/ItemMgr.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

/// Gifts whose effect code is above this are big: they go before the other messages.
constexpr int BigGift = 100;
/// Those above this, and up to `BigGift`, go to the head of the normal queue.
constexpr int NotableGift = 10;

}  // namespace

// A message

void WorldMsgData::SetContent(const std::string& text) {
    if (text.empty()) return;
    content = text;
    DebugTool::Log("[WorldMsgData.formatMsg] content : {}", content);
    std::vector<std::string> fields = text::Split(content, '|');
    msgId = fields.front();
    paramArr.assign(fields.begin() + 1, fields.end());
    if (msgId != WorldMsgConst::GIFT_SEND_FLOWER) return;
    // Gives the fixed positions below something to read when a message comes short: with three
    // parameters, both user ids read as empty.
    paramArr.resize(std::max<std::size_t>(paramArr.size(), 5));
    for (std::size_t n : {0u, 1u}) paramArr[n] = CommonUtils::Base64Decode(paramArr[n]);
    itemId = paramArr[2];
    userId = paramArr[3];
    tUserId = paramArr[4];
    const Ptr<StdItem> item = ItemMgr::i().GetStdItem(itemId);
    // The text shows the item's name where its id stood; the id lives on in `itemId` for the gift
    // lookup.
    paramArr[2] = item ? item->Name() : std::string();
    if (const auto des = ItemMgr::i().GetItemDes(itemId)) end = des->des;
}

const std::string& WorldMsgData::FormatMsg() {
    DebugTool::Log("[WorldMsgData.formatMsg] msg id : {}", msgId);
    if (!formatMsg.empty()) return formatMsg;
    const std::string& text = LangMgr::GetMsgContent(msgId);
    if (!text.empty()) {
        try {
            formatMsg = CommonUtils::Format(text, paramArr);
        } catch (const std::exception&) {
            formatMsg = text;
        }
    }
    formatMsg += end;
    return formatMsg;
}

// The queues

void WorldMsgMng::InitMaxId() {
    if (Device::Prefs().Has(WorldMsgConst::WORLD_MSG_MAX_ID))
        maxId = Device::Prefs().GetInt(WorldMsgConst::WORLD_MSG_MAX_ID);
}

void WorldMsgMng::ParseData(const JsonTable& recd) {
    DebugTool::Log("[WorldMsgMng.ParseData] start ");
    std::vector<JsonTable> list = recd.Rows(WorldMsgConst::DATA);
    const std::size_t worldCount = list.size();
    for (const JsonTable& mine : recd.Rows(WorldMsgConst::MY_DATA)) list.push_back(mine);
    if (list.empty()) return;
    DebugTool::Log("[WorldMsgMng.ParseData] list size : {}", list.size());
    const int oldMax = maxId;
    const std::string me = UserMgr::i().strMyUserId();
    // Walks backwards, so the player's own rows, appended last, come first: a message in both
    // lists is kept as the own copy, and the world's copy is turned away by `hasAdded`. With 3
    // world rows, those from index 3 on are the player's.
    for (std::size_t n = list.size(); n-- > 0;) {
        const JsonTable& element = list[n];
        auto msg = New<WorldMsgData>();
        msg->id = element.Int(WorldMsgConst::ID);
        msg->gmtCreate = element.Text(WorldMsgConst::GMT_CREATE);
        DateTime created = CommonUtils::DateParse(msg->gmtCreate);
        if (created.IsLeast()) created = DateTime::Now();
        // Raised even for a message that is then dropped. The check below uses `oldMax` instead,
        // since the rising maximum would turn away the lower ids of this same reply.
        maxId = std::max(maxId, msg->id);
        if ((BaseData::nowServerDateTime - created).TotalMinutes() >= MaxAgeMinutes) continue;
        if (msg->id <= oldMax || hasAdded.contains(msg->id)) continue;
        hasAdded[msg->id] = true;
        msg->isMy = n >= worldCount;
        DebugTool::Log("[WorldMsgMng.ParseData] content : {}", element.Text(WorldMsgConst::CONTENT));
        msg->SetContent(element.Base64Text(WorldMsgConst::CONTENT));
        if (msg->userId == me || msg->tUserId == me) {
            // Put at the front because of the backward walk, so that the reply's first such row is
            // played first.
            myWorldDataList.push_front(msg);
            continue;
        }
        const Ptr<BagItem> gift = msg->itemId.empty() ? nullptr : GiftMgr::i().GetItem(msg->itemId);
        const int effect = gift ? gift->praticle : 0;
        if (effect > BigGift)
            world100DataList.push_back(msg);
        else if (effect > NotableGift)
            worldDataList.push_front(msg);
        else
            worldDataList.push_back(msg);
    }
    // Every id entered is now at most `maxId`, which the next poll's old maximum turns away: what was entered only
    // kept one reply's duplicates out, and kept for the run it would grow by an entry for each message.
    hasAdded.clear();
    if (!GameBridge::tsClient) return;
    // The manager may be gone by the time this runs, hence the check of `Exists` before `i()`.
    GameBridge::tsClient->DispatchToMainThread([] {
        if (!Exists()) return;
        if (i().maxId > 0) Device::Prefs().SetInt(WorldMsgConst::WORLD_MSG_MAX_ID, i().maxId);
        Arrived();
    });
}

Ptr<WorldMsgData> WorldMsgMng::TakeNext(bool playing) {
    const auto take = [](std::deque<Ptr<WorldMsgData>>& queue) {
        Ptr<WorldMsgData> head = queue.front();
        queue.pop_front();
        return head;
    };
    if (!myWorldDataList.empty()) return take(myWorldDataList);
    if (playing) return nullptr;
    if (!world100DataList.empty()) return take(world100DataList);
    if (!worldDataList.empty()) return take(worldDataList);
    return nullptr;
}

}  // namespace tamsel
