// The message boards of the houses: a record an owner for the run, filled by every reply of the board's module, at
// most 200 messages from the newest. Nothing is kept on disk.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "client/BaseDto.h"
#include "common/DateTime.h"
#include "common/Manager.h"
#include "common/Value.h"
#include "ui/TsUIWrapContent.h"

namespace tamsel {

class MsgBoradDto;
class UserData;

/// One message and its writer.
class MsgBoradData final : public TsWrapItemData {
public:
    virtual void Init(const std::string& /*key*/) {}
    /// A null table leaves the message as it is.
    void Parse(const JsonTable& table);
    JsonTable ToLocalTable() const;
    /// The writer and the words, as the edition sets them side by side.
    std::string Content() const;
    std::string DisplayPublishTime() const;

    int realIndex = 0;  ///< Where its row showed it last.
    std::string publishTime;
    Ptr<UserData> userData;
    std::string word;
};

class MsgBoradRecord {
public:
    JsonTable ToTable() const;
    void Save(int /*userId*/) const {}

    bool init = false;
    DateTime lastFreshTime;  ///< The least date until a reply has filled it.
    int maxId = 0;
    std::vector<Ptr<MsgBoradData>> datas;
};

/// Why a message is not left on a board. Anything but `Go` sent nothing.
enum class BoardVerdict { Go, Empty, TooLong };

class MsgBoradMgr final : public Manager<MsgBoradMgr> {
public:
    static constexpr char FILE_NAME[] = "msg_borad";
    static constexpr int REQUEST_MAX_INTERVAL = 5;
    static constexpr int COUNT_LIMIT = 200;

    static void GC() { Drop(); }
    /// -1 is the owner of the house being visited.
    MsgBoradRecord& GetRecord(int userId);
    int GetMaxId(int userId) { return GetRecord(userId).maxId; }
    /// Never filled, or the minutes of the time since (0 to 59) above five.
    bool NeedUpdateUI(int userId);
    static void ParseDatas(const JsonTable& datas, std::vector<Ptr<MsgBoradData>>& listData);
    /// Any reply of the module. A delete or clear takes effect on the board that the reply names.
    void ParseData(const MsgBoradDto& dto);
    /// On the visited owner's board.
    void DelData(int id);
    void ClearDatas();
    /// A message deleted ahead of a reply that did not agree, back on the visited owner's board.
    void PutBack(const Ptr<MsgBoradData>& message);

    // Requests. `shown` is the window's and hears the reply after the records have taken it in.

    /// The characters that a message may have.
    static int WordLimit();
    /// The board of `userId`: `held` shows what is known at once, and the request goes unless `limitTime` and the
    /// board was asked for lately.
    void Ask(int userId, bool limitTime, ParamDtoDelegate held, ParamDtoDelegate shown);
    /// Leaves the words typed on the visited owner's board, cleaned of dirty words.
    BoardVerdict Leave(const std::string& typed, ParamDtoDelegate shown = {});
    /// Deletes a message of the player's own board. It leaves the board at once, and comes back if the server does not
    /// agree; the request tells where its row stood.
    void Delete(const Ptr<MsgBoradData>& message, ParamDtoDelegate shown = {});
    /// Empties the player's own board.
    void Clear(ParamDtoDelegate shown = {});

    static std::string GetFileKey(int userId) { return std::string(FILE_NAME) + "_" + std::to_string(userId); }
    static std::string GetFileName(int userId);

private:
    void InitLocalData(MsgBoradRecord& record, int userId);
    static void InitFiles(int userId);
    static void Remove(MsgBoradRecord& record, int id);

    std::map<int, MsgBoradRecord> msgBoradRecord2UserId;
    bool isFirstTime = true;
};

/// A guard robot that still runs and forbids messages keeps strangers from writing to its owner.
bool ForbidsMessagesFrom(const UserData& owner, bool isFriend);

}  // namespace tamsel
