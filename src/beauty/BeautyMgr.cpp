/*
 * Keeps the contestants of a visit to the beauty contest, its rank list and the player's vote
 * histories, all filled from server replies. EnterBeauty clears the last visit and asks for the
 * first page; walking near the last known number or searching for a higher one asks for more. The
 * replies turn into records filed by page and number in mDict, where GetDataByNo finds them. Rank
 * rows are kept as they came in userRankDataDic, and lst is rebuilt from them after each change. A
 * vote's reply therefore updates both the street and the list.
 */
#include "beauty/BeautyMgr.h"

#include <algorithm>
#include <cmath>

#include "beauty/BeautyFacts.h"
#include "common/Coding.h"
#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "common/JSONObject.h"
#include "lang/LocalLang.h"
#include "petai/scene/PetAICtrl.h"
#include "ui/TipMgr.h"
#include "world/Facts.h"
#include "world/Location.h"
#include "world/pet/PetTypeCfgMgr.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

/// A page counts as complete when it holds a full page of records.
bool IsComplete(const BeautyMgr::Page* page) {
    // A page that was never loaded, passed as null, is incomplete too.
    return page && static_cast<int>(page->size()) >= BtyConst::RECORD_CNT;
}

/// A time that is missing or does not read counts as the earliest of all.
DateTime TimeOf(const std::string& text) {
    return CommonUtils::DateParse(text);
}

/// The head texture of a breed, or of the default breed when that one is unknown or out of use.
std::string PetHeadOf(int type) {
    const PetTypeCfgMgr& types = PetTypeCfgMgr::i();
    // The row can still be missing for the default breed; the texture name is then empty.
    const auto row = types.GetDataById(types.HasId(type) ? type : PetTypeCfgMgr::DftTypeId);
    return row ? row->m_strHeadTex : std::string();
}

/// Inserts `record` before the first placed one that it goes before, or at the end.
template <class GoesBefore>
void InsertInOrder(std::vector<Ptr<BeautyData>>& placed, Ptr<BeautyData> record, GoesBefore goesBefore) {
    // `placed` must already be in order. The predicate decides ties: one that is true for equals
    // puts the newcomer before them, a strict one puts it after.
    const auto at =
        std::ranges::find_if(placed, [&](const Ptr<BeautyData>& other) { return goesBefore(*record, *other); });
    placed.insert(at, std::move(record));
}

}  // namespace

// Pages count from 1: numbers 1 to 20 give page 1, and 21 gives 21 / 20 = 1.05, rounded up to 2.
// The cast matters, since a whole-number division would drop the fraction before the rounding.
int BeautyMgr::PageOf(int no) {
    return static_cast<int>(std::ceil(static_cast<float>(no) / BtyConst::RECORD_CNT));
}

// A visit

void BeautyMgr::EnterBeauty() {
    // What a visit that ended otherwise than by the way back left behind must not show in this one.
    GC();
    // GC leaves the rank rows and the list built from them alone, so they are emptied here.
    lst.clear();
    userRankDataDic.clear();
    isNeedUpdateList = false;
    if (const Ref<PetAICtrl> pets = PetAICtrl::i()) pets->InitAI(AILocation::Beauty, true);
    // Until the first reply arrives the street is taken to reach from 1 to 1.
    m_nMaxNo = BtyConst::RECORD_START;
    m_nMinNo = BtyConst::RECORD_START;
    walk.Reset();
    // The walk probes numbers through GetDataByNo, so a miss is an ordinary answer and not an
    // error.
    walk.SetEntries([this](int no) { return GetDataByNo(no) != nullptr; });
    if (LoadBeautyData(1)) walk.Refill();
}

// Forgets the pages, what was requested and the state of a search. Clearing requestedIdList is
// what lets the next visit ask for the same pages again.
void BeautyMgr::GC() {
    mDict.clear();
    requestedIdList.clear();
    mDictRecord.clear();
    mRecordFlag.clear();
    notHaveNewData = false;
    isInFindState = false;
    isFindFail = false;
    isNeedCheckData = false;
}

// The pages

bool BeautyMgr::LoadBeautyData(int idx) {
    // No page is kept between visits: every page comes from the server.
    SendGet(BtyConst::RECORD_CNT * (idx - 1));
    // False means that the page is not there yet: it arrives later through ParseBeautyGetMsg. The
    // request carries the count of records to skip, so page 3 asks from 40.
    return false;
}

void BeautyMgr::AddData(int no, Ptr<BeautyData> data) {
    // Records without a valid number, a dog or a house card are dropped, so whoever reads mDict
    // can use both pointers unchecked.
    if (no < BtyConst::RECORD_START || !data || !data->m_petdata || !data->m_data) return;
    // A record with the same number replaces the old one; this is how a vote's reply renews a
    // contestant.
    mDict[PageOf(no)][no] = std::move(data);
    RecountMaxNo();
}

void BeautyMgr::RecountMaxNo() {
    if (mDict.empty()) return;
    const auto& [top, page] = *mDict.rbegin();
    // Counts the entries of the highest page instead of reading their numbers: page 3 with 7
    // entries gives 7 + 20 * 2 = 47. This holds as long as that page is filled from its first
    // number on.
    m_nMaxNo = static_cast<int>(page.size()) + BtyConst::RECORD_CNT * (top - 1);
}

Ptr<BeautyData> BeautyMgr::GetDataByNo(int no) const {
    if (const auto page = mDict.find(PageOf(no)); page != mDict.end())
        if (const auto record = page->second.find(no); record != page->second.end()) return record->second;
    DebugTool::LogWarning("没有选美数据 {}", no);
    return nullptr;
}

// Besides storing the number, this loads the street ahead of the player, asking for the next page
// when five or fewer contestants remain.
void BeautyMgr::SetM_nCurrNo(int value) {
    // With 40 contestants known, standing at 35 is near the end and 34 is not. Below one full page
    // nothing more is requested.
    const bool nearTheEnd = m_nMaxNo >= BtyConst::RECORD_CNT && m_nMaxNo - value <= 5;
    // Paging also waits while isNeedCheckData is set, that is, after a search has brought entries.
    if (!beautyIsFinished && value != m_nCurrNo && nearTheEnd && !isNeedCheckData) {
        if (notHaveNewData) {
            DebugTool::LogError("没有更多的选美数据！");
        } else {
            // A full last page leads to the one after it, 40 / 20 + 1 = 3; a partly filled one is
            // asked for again, as 47 / 20 + 1 is also 3.
            const int next = m_nMaxNo / BtyConst::RECORD_CNT + 1;
            const auto page = mDict.find(next);
            // The list keeps each step of the player from sending the same request again while the
            // reply is under way.
            if (std::ranges::find(requestedIdList, next) == requestedIdList.end() &&
                !IsComplete(page == mDict.end() ? nullptr : &page->second)) {
                LoadBeautyData(next);
                requestedIdList.push_back(next);
            }
        }
    }
    // The number is stored in every case, whether or not a page was requested.
    m_nCurrNo = value;
}

// Finding a number

bool BeautyMgr::FindRQ(int no) {
    // False tells the caller that the number lies within the known range and that no request was
    // sent.
    if (no <= m_nMaxNo) return false;
    isInFindState = true;
    isFindFail = false;
    SendGet(no - no % BtyConst::RECORD_CNT);
    return true;
}

// The walk moves to the number even if no contestant has it; the player is told afterwards.
void BeautyMgr::FindDirect(int findRQNo) {
    FindPanelCloses();
    walk.SetStart(findRQNo);
    FindFinished();
    if (!GetDataByNo(findRQNo)) TipMgr::i().Alert(LocalLang::Street::STREET_TIP5);
}

void BeautyMgr::FindFail() {
    FindFinished();
}

// The replies

void BeautyMgr::ParseBeautyGetMsg(const JSONObject& json) {
    const JsonTable& reply = json.Recd();
    // Must be read before the entries, because ParseBeautyData stamps their pages with it.
    nowServerTime = reply.Date(BtyConst::NOW_SERVER_TIME);
    beautyIsFinished = reply.Int(BtyConst::FINISHED) == BtyConst::FINISHED_YES;
    const JsonTable entries = reply.Table(BtyConst::DATA);
    if (isInFindState) {
        if (!entries || entries.IsEmpty()) {
            // A search without a result returns before notHaveNewData could be set, so it does not
            // stop the ordinary paging.
            isFindFail = true;
            return;
        }
        isNeedCheckData = true;
    }
    if (!beautyIsFinished) {
        // Only a reply with no table at all ends the paging; a table that is present but empty
        // does not.
        if (!entries && !isInFindState) {
            DebugTool::LogWarning("没有最新的选美数据，不再发送请求！");
            notHaveNewData = true;
            return;
        }
        for (const auto& [key, entry] : entries ? entries.Entries() : std::vector<JsonTable::Entry>{}) {
            if (const JsonTable* table = entry.If<JsonTable>())
                ParseBeautyData(*table, true, true);
            else
                DebugTool::LogWarning("没有获取到选美数据 key ： {}", key);
        }
        return;
    }
    // A closed contest numbers its street by rank.
    std::vector<Ptr<BeautyData>> field;
    for (const auto& [key, entry] : entries ? entries.Entries() : std::vector<JsonTable::Entry>{})
        if (const JsonTable* table = entry.If<JsonTable>()) field.push_back(ParseBeautyData(*table, true, false));
    // The sign-up numbers are given up here: votes of 5, 9 and 7 become numbers 3, 1 and 2.
    const std::vector<Ptr<BeautyData>> ranked = Ranked(field);
    for (int place = 0; place < static_cast<int>(ranked.size()); ++place) AddData(place + 1, ranked[place]);
    if (!ranked.empty() && ranked.front()->m_data->m_strUserId == UserMgr::i().strMyUserId())
        Facts::Tell(BeautyContestWon{});
    // The reply holds the whole final field, so there is no further page to ask for.
    notHaveNewData = true;
}

// isAdd is false for a closed contest, whose records must be ranked before they get a number.
Ptr<BeautyData> BeautyMgr::ParseBeautyData(const JsonTable& table, bool isFormServer, bool isAdd) {
    const Ptr<BeautyData> data = EntryRecord(table);
    DebugTool::LogWarning("[BeautyMgr.ParseBeautyData] sign_id {}", data->m_nApplyNO);
    if (isFormServer) {
        const int page = PageOf(data->m_nApplyNO);
        mDictRecord[page] = nowServerTime.ToString();
        mRecordFlag[page] = true;
    }
    if (isAdd) AddData(data->m_nApplyNO, data);
    return data;
}

Ptr<BeautyData> BeautyMgr::EntryRecord(const JsonTable& table) {
    auto data = New<BeautyData>();
    data->m_petdata = New<PetData>();
    // Overwritten by every entry read, those of rank rows and votes included, so it holds the id
    // of the last one.
    currentBeautyNO = table.Int(BtyConst::ID);
    data->m_nVote = table.Int(BtyConst::TICKETS);
    data->m_nApplyNO = table.Int(BtyConst::SIGN_UP_NUMBER);
    // Without this table the record still has an empty dog and card, so AddData accepts it if its
    // number is valid.
    if (const JsonTable inner = table.Table(BtyConst::DATA_JSON)) {
        // The dog must be read before the user, since ParseUserData picks the head picture by the
        // dog's breed.
        ParsePetData(inner.Table(BtyConst::PETS_DATA), *data);
        data->m_Clothes = inner.Text(BtyConst::CLOTHES);
        ParseUserData(inner.Table(BtyConst::USER_DATA), *data);
    }
    return data;
}

void BeautyMgr::ParsePetData(const JsonTable& petJson, BeautyData& data) const {
    PetData& pet = *data.m_petdata;
    if (!petJson) return;
    pet.SetPetType(petJson.Int("type"));
    pet.m_NickName = petJson.Base64Text("pets_name");
    const JsonTable inner = petJson.Table("pets_data_json");
    // Each missing level ends the reading, and what was read before it stays; the rest keeps the
    // defaults of PetData.
    if (!inner) return;
    pet.SetFbxScaleStage(inner.Int("fbx_scale"));
    const JsonTable skin = inner.Table("skin");
    if (!skin) return;
    pet.skinBase = skin.Text("base");
    pet.skinBlend = skin.Text("blend");
    pet.alpha = skin.Int("alpha");
    pet.mask = skin.Text("mask");
    pet.sign = skin.Text("sign");
    pet.particle = skin.Text("particle");
    pet.particleColor = skin.Text("particle_color");
    pet.footPrintColor = skin.Text("foot_color");
}

void BeautyMgr::ParseUserData(const JsonTable& userJson, BeautyData& data) const {
    HomeInfoData& card = *data.m_data;
    // The card and its user record hold many of the same values, and both are filled because the
    // record is read through either.
    UserData& user = *card.m_userdata;
    if (userJson) {
        card.m_strUserName = user.m_NickName = userJson.Base64Text("nick_name");
        data.updateTime = userJson.Text(BtyConst::GMT_MODIFIED);
        user.userId = userJson.Int("user_id");
        card.m_strUserId = std::to_string(user.userId);
        card.m_nLv = userJson.Int("user_level");
        user.SetLv(card.m_nLv);
        card.m_nPlate = user.nPlate = userJson.Int("plate");
        card.m_nCare = userJson.Int("user_care");
        user.SetCare(card.m_nCare);
        card.m_nPopular = user.m_nPopu = userJson.Int("user_popu");
        user.m_nGender = userJson.Int("user_gender");
        // Odd values give true: 1 is true, 0 and 2 are false.
        card.m_bGender = user.m_nGender % 2 == 1;
        // A user record carries its picture's address encoded, as everywhere else.
        user.m_strHeadImg = CommonUtils::URLDecode(userJson.Text("head_img"));
        user.m_nHeadImgVer = userJson.Int("head_img_ver");
        // The family name stands either in the user's row itself or one level down; without both
        // it is empty.
        const JsonTable family = userJson.Has("family_name") ? userJson : userJson.Table("user_data_json");
        card.m_strFamName = user.m_strFamilyName = family ? family.Base64Text("family_name") : std::string();
    }
    // Outside the test above, so a record without user data gets a head picture too. Without a
    // dog, type 0 is looked up.
    card.m_strPetHead = PetHeadOf(data.m_petdata ? data.m_petdata->m_PetType() : 0);
}

std::vector<Ptr<BeautyData>> BeautyMgr::ParseVoteData(const JsonTable& hash, bool isVoteData) const {
    std::vector<Ptr<BeautyData>> votes;
    if (!hash) return votes;
    for (const auto& [key, value] : hash.Entries()) {
        const JsonTable* entry = value.If<JsonTable>();
        if (!entry) continue;
        // m_petdata stays null in a vote, so these records must not be treated as contestants.
        auto vote = New<BeautyData>();
        UserData& user = *vote->m_data->m_userdata;
        vote->userId = user.userId = entry->Int("user_id");
        vote->m_data->m_strUserId = std::to_string(vote->userId);
        vote->m_data->m_strUserName = user.m_NickName = entry->Base64Text("nick_name");
        vote->m_nVote = entry->Int(BtyConst::TICKETS);
        user.m_strHeadImg = CommonUtils::URLDecode(entry->Text("head_img"));
        user.m_nHeadImgVer = entry->Int("head_img_ver");
        vote->updateTime = entry->Text(BtyConst::GMT_MODIFIED);
        vote->isVoteInfo = isVoteData;
        // Newest first; of equal times the one read later first.
        InsertInOrder(votes, std::move(vote), [](const BeautyData& mine, const BeautyData& other) {
            return TimeOf(other.updateTime) <= TimeOf(mine.updateTime);
        });
    }
    return votes;
}

// More votes win, and of equal votes the earlier time. A missing time counts as the earliest and
// so wins a tie. Two full equals each go before the other, which suits InsertInOrder but breaks
// the strict ordering that std::sort demands.
bool BeautyMgr::VoteBiger(const BeautyData& b1, const BeautyData& b2) {
    if (b1.m_nVote != b2.m_nVote) return b1.m_nVote > b2.m_nVote;
    return TimeOf(b1.updateTime) <= TimeOf(b2.updateTime);
}

std::vector<Ptr<BeautyData>> BeautyMgr::Ranked(const std::vector<Ptr<BeautyData>>& records) const {
    std::vector<Ptr<BeautyData>> ranked;
    for (const Ptr<BeautyData>& record : records)
        InsertInOrder(ranked, record,
                      [](const BeautyData& mine, const BeautyData& other) { return VoteBiger(mine, other); });
    return ranked;
}

// Builds new records from the kept rows each time, so pointers taken from an earlier lst no longer
// follow the list.
void BeautyMgr::SortAndUpdateData() {
    std::vector<Ptr<BeautyData>> records;
    for (const auto& [userId, entry] : userRankDataDic) records.push_back(EntryRecord(entry));
    lst = Ranked(records);
    for (int place = 0; place < static_cast<int>(lst.size()); ++place) lst[place]->rankId = place + 1;
}

void BeautyMgr::ParseBeautyRankMsg(const JSONObject& json) {
    const JsonTable rows = json.Recd().Table(BtyConst::DATA);
    if (!rows) {
        DebugTool::LogError("选美没有最新的排行榜信息！");
        return RankRowsEnded();
    }
    // Replies add up: a new user joins the rows already held, and a known one is replaced. The key
    // must be the user id, as ParseBeautyVoteMsg looks owners up by it.
    for (const auto& [key, value] : rows.Entries())
        if (const JsonTable* entry = value.If<JsonTable>()) userRankDataDic[CommonUtils::ParseInt(key)] = *entry;
    SortAndUpdateData();
}

void BeautyMgr::ParseBeautyVoteMsg(const JSONObject& json) {
    const JsonTable& reply = json.Recd();
    // Read before the entry, so the player's own data is renewed even when the reply brings no
    // entry.
    if (const JsonTable user = reply.Table(BtyConst::USER_DATA)) UserMgr::i().ParseUserData(user, true);
    const JsonTable entry = reply.Table(BtyConst::DATA);
    if (!entry) return;
    const Ptr<BeautyData> record = EntryRecord(entry);
    AddData(record->m_nApplyNO, record);
    const int owner = CommonUtils::ParseInt(record->m_data->m_strUserId);
    // An owner whose row has not been loaded is not added, as the list holds only what the rank
    // replies brought.
    if (!userRankDataDic.contains(owner)) return;
    userRankDataDic[owner] = entry;
    SortAndUpdateData();
    isNeedUpdateList = true;
}

void BeautyMgr::ParseGetBeautyVoteInfoMsg(const JSONObject& json) {
    // Both lists are emptied first, so a reply without histories leaves none of the old votes on
    // show.
    voteInfoList.clear();
    beVotedInfoList.clear();
    const JsonTable histories = json.Recd().Table(BtyConst::DATA).Table(BtyConst::VOTE_DATA_JSON);
    if (const JsonTable received = histories.Table(BtyConst::BE_VOTED_DATA); received && !received.IsEmpty())
        beVotedInfoList = ParseVoteData(received, false);
    const JsonTable cast = histories.Table(BtyConst::VOTE_DATA);
    if (!cast || cast.IsEmpty()) return;
    voteInfoList = ParseVoteData(cast, true);
    // A vote that the player gave the own entry is one it received, too.
    const int me = UserMgr::i().MyUserId();
    // The list runs newest first, so this finds the player's latest vote for the own entry, and
    // only that one is copied.
    const auto own =
        std::ranges::find_if(voteInfoList, [me](const Ptr<BeautyData>& vote) { return vote->userId == me; });
    if (own == voteInfoList.end()) return;
    // A separate record is needed because isVoteInfo differs between the two lists. The user data
    // is copied by value, so the two share nothing there.
    auto copy = New<BeautyData>();
    copy->userId = (*own)->userId;
    *copy->m_data->m_userdata = *(*own)->m_data->m_userdata;
    copy->m_data->m_strUserId = (*own)->m_data->m_strUserId;
    copy->m_data->m_strUserName = (*own)->m_data->m_strUserName;
    copy->m_nVote = (*own)->m_nVote;
    copy->updateTime = (*own)->updateTime;
    copy->isVoteInfo = false;
    InsertInOrder(beVotedInfoList, std::move(copy), [](const BeautyData& mine, const BeautyData& other) {
        // Strict, unlike in ParseVoteData: among votes of the same time the copy goes last.
        return TimeOf(other.updateTime) < TimeOf(mine.updateTime);
    });
}

// The reply's content is not needed; its arrival alone counts as success.
void BeautyMgr::ParseBeautySignUpMsg(const JSONObject&) {
    Facts::Tell(BeautyContestJoined{});
}

// A refusal is taken to mean that the player already has an entry, and this is remembered in
// hasParticipateBeauty.
void BeautyMgr::DoBeautySignUpFail() {
    hasParticipateBeauty = true;
    TipMgr::i().Alert(LocalLang::BEAUTY_HAS_PARTICIPATE);
}

}  // namespace tamsel
