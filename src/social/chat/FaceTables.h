// The faces that a player may send to the room, and the styles of the bubble over a player's dog (xml/faceCfg,
// xml/cfg_bubble), with the player's choice of a style. Both tables are read at start-up.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/Engine.h"
#include "common/Manager.h"
#include "ui/TsUIWrapContent.h"

namespace tamsel {

class FaceData {
public:
    int id = 0;
    std::string name, iconName;
};

class FacePrototypeTable : public Manager<FacePrototypeTable> {
public:
    void SetXml(std::string_view xml);
    /// The faces in the table's order.
    static std::vector<Ptr<FaceData>> ReadFaces(std::string_view xml);
    /// Null for an id that the table lacks.
    Ptr<FaceData> GetPrototype(int id) const;

private:
    std::map<int, Ptr<FaceData>> faceDict;
};

class CfgBubbleItem final : public TsWrapItemData {
public:
    std::string name, iconName;
    int vip = 0;
    Vec3 vipOff{0}, off{0}, chatOff{0};
    Vec2 size{1}, itemSize{1}, followOff{1};
};

/// Why a bubble style is not chosen. Anything but `Go` sent nothing.
enum class BubbleVerdict {
    Go,
    Unchanged,  ///< the player's style already, or no player
    NoVip,      ///< the style asks for a higher VIP level
};

class BubbleMgr : public Manager<BubbleMgr> {
public:
    /// The style that a bubble draws when a player's is not in the table.
    static constexpr int DefaultStyle = 1;

    void SetXml(std::string_view xml);
    /// The style of that id, or else the default one; null only without a table.
    Ptr<CfgBubbleItem> StyleOf(int id) const;
    /// Makes `style` the player's at once, before the server answers, and tells the server.
    static BubbleVerdict Choose(const CfgBubbleItem& style);

    std::map<int, Ptr<CfgBubbleItem>> bubbleCfg2Id;
};

}  // namespace tamsel
