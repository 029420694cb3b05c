// The leader boards: one record a board with its rows and the player's own rank, fetched again after 04:30 each
// day, and the beauty cups reported to the server once a day.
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

class PhbDto;

/// One row of a board. Its value stands in the field of its board's type.
class PhbData final : public TsWrapItemData {
public:
    /// Nothing for a null table.
    void Parese(const JsonTable& tab, int type);
    JsonTable ToTable() const;
    /// Rank, plate, nick name and value, as the window's columns show them.
    std::vector<std::string> GetValues() const;
    int RowValue() const;

    int rank = 0, platId = 0;
    std::string nickName;
    int level = 0, coin = 0, poup = 0, care = 0, beautyCup = 0, val = 0;
    int type = 0;
};

class PhbRecord {
public:
    /// Stale once 04:30 has passed since the last fetch.
    bool NeedUpdate(DateTime now = DateTime::Now()) const;
    int Count() const { return static_cast<int>(datas.size()); }
    /// The cache file's form. The game never writes it: `Save` does nothing.
    JsonTable ToTable() const;
    void Save() const {}

    int type = 0;
    int myRank = 0;          ///< Below 1: not among the ranked.
    DateTime lastFreshTime;  ///< The least date until the first fetch.
    std::vector<Ptr<PhbData>> datas;
};

class PhbMgr final : public Manager<PhbMgr> {
public:
    enum class PhbType { LEVEL = 1, COIN, POUP, CARE, BEAUTY_CUP };

    /// Made on first use, from its cache file if there is one.
    PhbRecord& GetRecord(int type);
    /// A fetch's reply: the rows replace the board's, or follow them when the request had `isMust`.
    void Parse(const PhbDto& dto);
    /// The account 10000 is left out; the others are ranked by arrival.
    static void ParseDatas(const JsonList& datas, PhbRecord& phbRecord, bool isAdd);
    /// Whether the board was fetched on another day.
    bool NeedUpdateUI(int type);
    /// The board of `type`, asked of the server when it is stale, always given `isMust`; otherwise `shown` hears at
    /// once that what is held stands.
    void Ask(int type, bool isMust, ParamDtoDelegate shown);

    static std::string GetFileKey(int type);
    static std::string GetFileName(int type);

    /// Once on each day of the month.
    static bool IsCanSendCupMsg(DateTime now = DateTime::Now());
    static void RecordSendCupMsgTime();
    /// Tells the ranking how many beauty cups the player holds, once on each day of the month.
    static void SendCupCount(int beautyCups);

    static void GC() { Drop(); }

private:
    void InitLocalData(PhbRecord& record);

    std::map<int, PhbRecord> records2Type;
};

}  // namespace tamsel
