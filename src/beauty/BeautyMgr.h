// The beauty contest's records and rules: the contestants of this visit, kept in pages of 20 by number and fetched as
// the player walks toward the end of what is known; the contest's state; the rank list; the two vote histories; and
// the find by number. It knows no window: the contest's requests leave from here, each with the call-back of the
// window that asked; pages of contestants are asked for only while the contest window answers `SendGet`, and the
// scene and the window listen to its events.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "beauty/BeautyConst.h"
#include "beauty/BeautyData.h"
#include "beauty/ContestWalk.h"
#include "client/BaseDto.h"
#include "common/DateTime.h"
#include "common/Engine.h"
#include "common/Hook.h"
#include "common/Manager.h"
#include "common/Value.h"
#include "engine/scene/Node.h"

namespace tamsel {

class BagItem;
class JSONObject;
class PetData;

class BeautyMgr final : public Manager<BeautyMgr> {
public:
    using Page = std::map<int, Ptr<BeautyData>>;

    /// The contest window sends a get request from that start offset, with its own call-back.
    static inline Hook<void(int start)> SendGet;
    /// The window: the find is over, the find panel closes, and no more rank rows are to be asked for.
    static inline Event<> FindFinished, FindPanelCloses, RankRowsEnded;

    /// The page of a number, from 1: 1 to 20 are page 1.
    static int PageOf(int no);

    // The requests: each hands its reply to `shown` after the Action has read it.

    /// Why a dog cannot enter, or a vote cannot be cast.
    enum class SignUpVerdict { Go, NotSignUpTime, Entered, NoPet, LowLevel, NoBone };
    enum class VoteVerdict { Go, NotVoteTime, LowLevel, NoBone };

    /// The entries from `start`; the walk's platforms read them when they come.
    void SendBeautyGetMsg(int start, ParamDtoDelegate shown);
    /// The rank rows after the `held` ones.
    void SendGetRankInfoMsg(int held, ParamDtoDelegate shown);
    /// The player's two vote histories.
    void SendGetVoteInfoMsg(ParamDtoDelegate shown);
    /// Thursday and Friday by the server's clock.
    static bool InRegisterTime();
    /// Whether the sign-up may open: in its days, and for a player who has not entered this week.
    SignUpVerdict CheckRegister() const;
    /// Whether `pet` may enter, and the player holds the bones of an entry.
    static SignUpVerdict CheckSignUp(const Ptr<PetData>& pet);
    /// Checks that and enters `pet` in its clothes; the bones leave with the request and come back unless it
    /// succeeds. Unless the player had entered
    /// already, the page where the new entry stands is asked for next. Anything but `Go` sent nothing.
    SignUpVerdict SendBeautyApplyMsg(const Ptr<PetData>& pet, ParamDtoDelegate shown);
    /// Thursday to Sunday 22:00 by the server's clock.
    static bool InVoteTime();
    /// What a vote costs in paid bones, after that many paid votes.
    static int VoteCost(int btyCnt) { return (btyCnt - 1) / 10 + 2; }
    /// The first vote ticket of the bag, or null.
    static Ptr<BagItem> VoteTicket();
    /// Whether the player may vote now, with a ticket or else with paid bones.
    static VoteVerdict CheckVote(bool withTicket);
    /// Checks that and votes for the entry `no` of `votedUserId`, with the bag's first ticket if `withTicket` and it
    /// holds one: the ticket, or else the paid bones of the vote, leave at once and come back unless the vote
    /// succeeds. A success counts for the day's task. Anything but `Go` sent nothing.
    VoteVerdict SendBeautyVoteMsg(int no, int votedUserId, bool withTicket, ParamDtoDelegate shown);

    // A visit

    /// Starts a visit: forgets the rank list and asks for page 1.
    void EnterBeauty();
    /// Ends a visit by the window's way back: the contest street goes, and the visit's pages with it.
    void Exit();
    /// Drops the visit's pages and flags.
    void GC();

    // The pages

    /// Asks for the page; true only when it was served without a request.
    bool LoadBeautyData(int idx);
    void AddData(int no, Ptr<BeautyData> data);
    /// Null for a number without a record.
    Ptr<BeautyData> GetDataByNo(int no) const;
    int M_nCurrNo() const { return m_nCurrNo; }
    /// Standing within 5 of the highest known number asks for the next page, once a visit.
    void SetM_nCurrNo(int value);
    const std::map<int, Page>& Pages() const { return mDict; }

    // Finding a number

    /// Asks for the page of a number beyond the known ones; true when it did.
    bool FindRQ(int no);
    /// The find is over: the scene stands at the number.
    void FindDirect(int findRQNo);
    /// The find brought nothing.
    void FindFail();
    /// What a page that came means for the find of `no` under way: the scene stands at the number found (or at the
    /// highest known), or the find ends without.
    enum class FindResult { NoFind, Failed, Found };
    FindResult FindAnswered(int no);

    // The replies

    void ParseBeautyGetMsg(const JSONObject& json);
    void ParseBeautySignUpMsg(const JSONObject& json);
    void ParseBeautyVoteMsg(const JSONObject& json);
    void ParseBeautyRankMsg(const JSONObject& json);
    void ParseGetBeautyVoteInfoMsg(const JSONObject& json);
    void DoBeautySignUpFail();

    Ptr<BeautyData> ParseBeautyData(const JsonTable& table, bool isFormServer, bool isAdd);
    void ParsePetData(const JsonTable& petJson, BeautyData& data) const;
    void ParseUserData(const JsonTable& userJson, BeautyData& data) const;
    std::vector<Ptr<BeautyData>> ParseVoteData(const JsonTable& hash, bool isVoteData) const;
    /// The ranking order: more votes first, then the earlier change.
    static bool VoteBiger(const BeautyData& b1, const BeautyData& b2);
    void SortAndUpdateData();

    bool BeautyIsFinished() const { return beautyIsFinished; }
    bool IsNeedUpdateList() const { return isNeedUpdateList; }
    void SetIsNeedUpdateList(bool value) { isNeedUpdateList = value; }
    int CurrentBeautyNO() const { return currentBeautyNO; }
    bool HasParticipateBeauty() const { return hasParticipateBeauty; }
    const std::vector<Ptr<BeautyData>>& GetVoteInfoList() const { return voteInfoList; }
    const std::vector<Ptr<BeautyData>>& GetBeVotedInfoList() const { return beVotedInfoList; }

    // The player's dog on the contest street (scene/BeautyWalk.cpp)

    /// A walk starts at that speed, or ends at 0.
    void CallOnStartMove(float v);
    void CallOnMoving(float v);
    /// Where a vote's coins are made: the player's dog, while the contest street is shown.
    Ref<Node> GetCoinParent() const;
    /// The contest street stands at the number, and the wait is over.
    void BeautySetStart(int no);

    /// The walk along the contest street of this visit.
    ContestWalk walk;

    int m_nMaxNo = 1;
    int m_nMinNo = 1;
    std::vector<int> requestedIdList;
    DateTime nowServerTime;
    bool notHaveNewData = false;
    bool isInFindState = false;
    bool isFindFail = false;
    bool isNeedCheckData = false;
    std::vector<Ptr<BeautyData>> lst;
    std::map<int, JsonTable> userRankDataDic;

private:
    /// After a sign-up: the page of the last entry, unless the player had entered already.
    void AskForNewEntry();
    /// Counts the records of the top page from its start.
    void RecountMaxNo();
    /// Reads an entry into a new record; the entry names the contest, too.
    Ptr<BeautyData> EntryRecord(const JsonTable& table);
    std::vector<Ptr<BeautyData>> Ranked(const std::vector<Ptr<BeautyData>>& records) const;

    std::map<int, Page> mDict;
    int m_nCurrNo = 0;
    bool beautyIsFinished = false;
    bool isNeedUpdateList = false;
    int currentBeautyNO = 0;
    std::vector<Ptr<BeautyData>> voteInfoList, beVotedInfoList;
    bool hasParticipateBeauty = false;
    std::map<int, std::string> mDictRecord;
    std::map<int, bool> mRecordFlag;
};

}  // namespace tamsel
