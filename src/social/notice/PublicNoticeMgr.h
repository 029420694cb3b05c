// The public notices: a record a type (the system's, the players'), merged by id, at most 200 from the newest. The
// players' notices are read from a cache file of the day when there is one; the system's come with the recent world
// messages at their head.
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

class PublicNoticeDto;
class UserData;

class PublicNoticeData final : public TsWrapItemData {
public:
    /// A null table leaves the notice as it is.
    void Parse(const JsonTable& table);
    /// A notice made from a world message's words: a flower sent is told, with its sender as the author.
    void ParseContent(const std::string& content);
    JsonTable ToLocalTable() const;
    /// The author and the words, as the edition sets them side by side.
    std::string Content() const;
    std::string DisplayPublishTime() const;
    /// The house that its Visit leads to: the author's, or the sender of the flowers; 0 for none.
    int VisitedUserId() const;

    std::string publishTime;
    std::string word;
    int type = 0;
    int lantern = 0;
    Ptr<UserData> userData;
    bool fromWorld = false;  ///< Made from a world message.
};

class PublicNoticeRecord {
public:
    static constexpr int REQUEST_MAX_INTERVAL = 5;

    /// Not filled today.
    bool IsInValid() const;
    /// Never filled, or the minutes of the time since (0 to 59) above five.
    bool NeedUpdateUI() const;
    JsonTable ToTable() const;
    void Save() const {}

    int type = 0;
    DateTime lastFreshTime;
    int maxId = 0;
    std::vector<Ptr<PublicNoticeData>> datas;
};

class PublicNoticeMgr final : public Manager<PublicNoticeMgr> {
public:
    enum class PublicNoticeType { SystemNotice = 1, PublicNotice = 2 };
    static constexpr char FILE_NAME[] = "public_notice";
    static constexpr int COUNT_LIMIT = 200;

    static void GC() { Drop(); }
    /// Registers the cache file of each type; at every login.
    void InitFiles();
    static std::string GetFileKey(int type);
    static std::string GetFileName(int type);

    PublicNoticeRecord& GetRecord(int type);
    int GetMaxId(int type) { return GetRecord(type).maxId; }
    bool NeedUpdateUI(int type) { return GetRecord(type).NeedUpdateUI(); }

    static void ParseDatas(const JsonTable& datas, std::vector<Ptr<PublicNoticeData>>& listData);
    /// A get or publish reply; its world messages stand at the head of the system's list, once each.
    void ParseData(const PublicNoticeDto& dto);
    /// The poll's "gg_data", on the main thread.
    void ParseRecord(const JsonTable& table);
    void ParseRecordMainThread(const JsonTable& table);
    static Ptr<PublicNoticeData> ParseWorldDataToSystemNotice(const JsonTable& worldTable);
    void AddWorldDataToNoticeList(const JsonTable& worldTable);
    /// A delete reply.
    void DelMsg(const PublicNoticeDto& dto);

    // Requests. `shown` is the window's and hears the reply after the records have taken it in.

    /// The notices of `type`: `held` shows what is known at once, and the request goes unless `limitTime` and they
    /// were asked for lately.
    void Ask(int type, bool limitTime, ParamDtoDelegate held, ParamDtoDelegate shown);
    /// Whether the player's bones, bound ones counted, pay for a notice.
    static bool CanPublish();
    /// Publishes `content` among the notices of `type`, its bones taken ahead. False, and nothing sent, without them.
    bool Publish(int type, const std::string& content, ParamDtoDelegate shown = {});
    /// Takes a notice down.
    void Delete(const PublicNoticeData& notice, ParamDtoDelegate shown = {});

private:
    PublicNoticeRecord InitLocalData(int type);
    void AddWorldRows(int type, const JsonList& world);

    std::map<int, PublicNoticeRecord> records2Type;
};

}  // namespace tamsel
