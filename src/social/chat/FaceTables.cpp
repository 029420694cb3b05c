/*
 * Reads the face and bubble tables from XML into maps by id, and carries out a player's choice of
 * bubble style. A choice is checked against the player's present style and VIP level, written to
 * the player's data, and only then sent through ChatLogic. Loading adds to a map without clearing
 * it.
 */
#include "social/chat/FaceTables.h"

#include <cmath>

#include "client/GameBridge.h"
#include "common/CommonUtils.h"
#include "common/Xml.h"
#include "social/chat/ChatProtocol.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

Vec2 RoundedUp(Vec2 size) {
    return {std::ceil(size.x), std::ceil(size.y)};
}

}  // namespace

std::vector<Ptr<FaceData>> FacePrototypeTable::ReadFaces(std::string_view xml) {
    std::vector<Ptr<FaceData>> faces;
    if (xml.empty()) return faces;
    for (const XmlRow& row : XmlRows(xml)) {
        auto face = New<FaceData>();
        face->id = CommonUtils::ParseInt(row.Text("id"));
        face->name = row.Text("name");
        face->iconName = row.Text("iconName");
        faces.push_back(std::move(face));
    }
    return faces;
}

void FacePrototypeTable::SetXml(std::string_view xml) {
    // A repeated id keeps its last row. The move is only a cast until the assignment runs, so
    // face->id is still readable as the key.
    for (Ptr<FaceData>& face : ReadFaces(xml)) faceDict[face->id] = std::move(face);
}

Ptr<FaceData> FacePrototypeTable::GetPrototype(int id) const {
    const auto found = faceDict.find(id);
    return found == faceDict.end() ? nullptr : found->second;
}

void BubbleMgr::SetXml(std::string_view xml) {
    if (xml.empty()) return;
    for (const XmlRow& row : XmlRows(xml)) {
        auto style = New<CfgBubbleItem>();
        style->id = row.Int("id");
        style->name = row.Text("name");
        style->iconName = row.Text("iconName");
        style->vip = row.Int("vip");
        style->vipOff = CommonUtils::ParseVector3(row.Text("vipOff"));
        style->off = CommonUtils::ParseVector3(row.Text("off"));
        style->chatOff = CommonUtils::ParseVector3(row.Text("chatOff"));
        // A missing attribute leaves the item's default of 1 by 1; a given size goes up to whole
        // units, so 80.2 by 40 becomes 81 by 40.
        if (row.Has("size")) style->size = RoundedUp(CommonUtils::ParseVector2(row.Text("size")));
        if (row.Has("itemSize")) style->itemSize = RoundedUp(CommonUtils::ParseVector2(row.Text("itemSize")));
        if (row.Has("follow")) style->followOff = CommonUtils::ParseVector2(row.Text("follow"));
        bubbleCfg2Id[style->id] = std::move(style);
    }
}

Ptr<CfgBubbleItem> BubbleMgr::StyleOf(int id) const {
    if (const auto found = bubbleCfg2Id.find(id); found != bubbleCfg2Id.end()) return found->second;
    const auto fallback = bubbleCfg2Id.find(DefaultStyle);
    return fallback == bubbleCfg2Id.end() ? nullptr : fallback->second;
}

BubbleVerdict BubbleMgr::Choose(const CfgBubbleItem& style) {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    // This test comes before the VIP one, so a player whose level is below that of the style
    // already worn gets Unchanged, not NoVip.
    if (!me || me->mChatBubbleType == style.id) return BubbleVerdict::Unchanged;
    if (me->VipLevel() < style.vip) return BubbleVerdict::NoVip;
    // Set before the request goes out, so a second tap on the same style is Unchanged and sends
    // nothing.
    me->mChatBubbleType = style.id;
    const auto dto = GetDto<BubbleDto>();
    dto->bubbleType = style.id;
    dto->userId = me->userId;
    GetLogic<ChatLogic>().SetBubble(dto);
    return BubbleVerdict::Go;
}

}  // namespace tamsel
