// The records of the broad jump's rank list and of the story's four tables.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/Engine.h"
#include "ui/TsUIWrapContent.h"

namespace tamsel {

class UserData;

/// One player of the broad jump's rank list.
struct BroadJumpInfoData final : TsWrapItemData {
    int userId = 0;
    int rank = 0;  ///< From 1.
    Ptr<UserData> userData;
    float score = 0;  ///< The best length in metres, to 2 decimals.

    /// The higher score first: -1, 0 or 1.
    static int Compare(const BroadJumpInfoData* l, const BroadJumpInfoData* r);
    int CompareTo(const BroadJumpInfoData* other) const { return Compare(this, other); }
};

/// A story: its passages, the first where it starts, and what the player must have played before.
struct MiniStoryItem {
    int id = 0;
    std::vector<int> processList;
    /// Groups by place: each names passages of which one must lie on a path played before.
    std::map<int, std::vector<int>> conditionDic;
    bool canReplay = false;
};

struct MiniStoryBaseItem {
    int id = 0;
    std::string content;
};

struct MiniStoryProcessItem : MiniStoryBaseItem {
    bool isEnd = false;
    std::vector<int> optionList;
    std::vector<int> awardList;  ///< Costs-table ids; an ending passage applies the first.
};

struct MiniStoryOptionItem : MiniStoryBaseItem {
    bool isEnd = false;
    /// One passage id, or several "id_weight" of which one is drawn.
    std::vector<std::string> next;
    std::vector<int> consumeList;
    /// One costs-table id, or several "id_weight".
    std::vector<std::string> awardList;
};

struct MiniStoryConsumeItem : MiniStoryBaseItem {
    /// What the server does with it; the client keeps it unread.
    std::string msgContent;
};

}  // namespace tamsel
