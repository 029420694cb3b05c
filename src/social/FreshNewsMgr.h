// The news of each house: what happened around it, as the server keeps it. A record a house owner, read from the
// cache file when there is one, filled by the "msg" 1 replies, at most 200 news from the newest.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "client/Protocol.h"
#include "common/DateTime.h"
#include "common/Manager.h"
#include "social/AbstractRecordData.h"
#include "social/MsgConst.h"

namespace tamsel {

class FreshNewsRecord {
public:
    /// The cache file's form. The game never writes it: `Save` does nothing.
    JsonTable ToTable() const;
    void Save(int /*userId*/) const {}

    int type = 0;
    bool init = false;
    DateTime lastFreshTime;  ///< The least date until a reply has filled it.
    int maxId = 0;
    std::vector<Ptr<FreshNewsData>> datas;
};

class FreshNewsMgr : public Manager<FreshNewsMgr> {
public:
    static constexpr char FILE_NAME[] = "fresh_news";
    static constexpr int REQUEST_MAX_INTERVAL = 5;
    static constexpr int COUNT_LIMIT = 200;
    enum class FreshNewsType { FreshNews = 1, SendGift = 2 };

    void GC() { Drop(); }
    /// -1 is the owner of the house being visited.
    FreshNewsRecord& GetRecord(int userId);
    int GetMaxId(int userId) { return GetRecord(userId).maxId; }
    /// Whether the visited owner's news are to be asked for again: never filled, or the minutes of the time since
    /// (0 to 59, not the whole minutes) above five.
    bool NeedUpdateUI();
    /// The news of `userId` for the news window's tab `type`: `held` shows what is known at once, and the request
    /// goes unless `limitTime` and the news was asked for lately.
    void Ask(int userId, bool limitTime, const std::string& type, ParamDtoDelegate held, ParamDtoDelegate shown);
    static void ParseDatas(const JsonTable& datas, std::vector<Ptr<FreshNewsData>>& listData);
    void ParseData(const BaseDto& dto);

    static std::string GetFileKey(int userId) { return std::string(FILE_NAME) + "_" + std::to_string(userId); }
    static std::string GetFileName(int userId);

private:
    void InitLocalData(int userId, FreshNewsRecord& record);
    static void InitFiles(int userId);

    std::map<int, FreshNewsRecord> record2UserId;
};

class FreshNewsDto final : public BaseDto {
public:
    Ptr<JSONObject> GetSendJSONObject() override;

    bool needToLimitTime = true;
    int curMaxId = 0;
    ParamDtoDelegate uiLocalDataCallback;  ///< Shown at once, before the reply.
    std::string type = MsgConst::TYPE_FRESH_NEWS;
};

class FreshNewsLogic final : public ABaseLogic {
public:
    void GetFreshNewsData(const Ptr<FreshNewsDto>& dto);
};

class FreshNewsAction final : public AbstractBaseAction {
    void DoSuccess(BaseDto& dto) override;
};

}  // namespace tamsel
