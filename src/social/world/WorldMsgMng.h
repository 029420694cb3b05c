// The world messages received and still to be shown on the broadcast line, in three queues: those about the player,
// those of big gifts, and the rest. The latest id seen outlives the program on this device, so that the server
// leaves out what was shown already.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "common/Hook.h"
#include "common/Manager.h"
#include "ui/TsUIWrapContent.h"

namespace tamsel {

class JsonTable;

/// One world message: its text is the message id's, filled with its parameters.
class WorldMsgData : public TsWrapItemData {
public:
    /// Parts the text into the message id and its parameters; an empty text changes nothing.
    void SetContent(const std::string& text);
    const std::string& Content() const { return content; }
    /// The text to show, made once. A message whose text cannot be filled shows the text as it stands.
    const std::string& FormatMsg();
    /// A parameter, or the empty text.
    std::string Param(std::size_t n) const { return n < paramArr.size() ? paramArr[n] : std::string(); }

    std::vector<std::string> paramArr;
    std::string msgId;
    std::string itemId, userId, tUserId;  ///< Of flowers given.
    std::string end;                      ///< The flowers' description, after the text.
    std::string gmtCreate;
    bool isMy = false;  ///< Taken from the player's own list.

private:
    std::string content;
    std::string formatMsg;
};

class WorldMsgMng : public Manager<WorldMsgMng> {
public:
    /// Messages this old by the server's clock are not shown.
    static constexpr int MaxAgeMinutes = 15;

    WorldMsgMng() { InitMaxId(); }
    void InitMaxId();
    /// Takes the "world_msg_data" and "wgiftdata" of a poll's reply, and has the broadcast line play them.
    void ParseData(const JsonTable& recd);
    /// The next message to play, or null: one about the player first, even while another plays, then big gifts,
    /// then the rest.
    Ptr<WorldMsgData> TakeNext(bool playing);

    /// The broadcast line is to play what has come.
    static inline Hook<void()> Arrived;

    std::deque<Ptr<WorldMsgData>> worldDataList, world100DataList, myWorldDataList;
    int maxId = 0;
    std::map<int, bool> hasAdded;  ///< The ids of the reply being read, against one that comes twice.
};

}  // namespace tamsel
