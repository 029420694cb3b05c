// The street's cache of house cards and its requests, the finds by plate, and a visit from its entry to its exit.
#include "street/StreetMgr.h"

#include <array>

#include "client/BaseData.h"
#include "client/GameBridge.h"
#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "game/GlobalParameters.h"
#include "game/Hud.h"
#include "game/StateManager.h"
#include "lang/LocalLang.h"
#include "petai/scene/PetAICtrl.h"
#include "street/StreetFacts.h"
#include "street/StreetProtocol.h"
#include "ui/TipMgr.h"
#include "ui/WaitUI.h"
#include "world/Facts.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

/// A block is not asked for again sooner than this.
constexpr double ResendSeconds = 10;
/// Replies with houses that a block may get in one visit.
constexpr int RepliesPerVisit = 2;
/// How long after the first block its neighbours are asked for.
constexpr float NeighboursAfterSeconds = 1;

void ShowWait(bool shown) {
    if (const Ref<WaitUI> wait = WaitUI::i()) wait->SetShow(shown);
}

bool InStreet() {
    return GlobalParameters::CurLocation() == Location::Street;
}

int MyPlate() {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    return me ? me->nPlate : 0;
}

}  // namespace

StreetMgr::StreetMgr() {
    // The street's scene state runs the entry and the exit for as long as this manager lives.
    if (const Ref<StateManager> states = StateManager::GetInstance()) {
        if (StateBase* street = states->GetStateBase(StateManager::SceneState::Street)) {
            street->OnEnterEvent = Callback(&StreetMgr::EnterStreet);
            street->OnLeaveEvent = Callback(&StreetMgr::Exit);
        }
    }
}

StreetMgr::~StreetMgr() = default;

int StreetMgr::m_StartPlate() const {
    return _nStartPlate == -1 ? MyPlate() : _nStartPlate;
}

void StreetMgr::StartAtOwnHouse() {
    if (const Ptr<UserData> me = UserMgr::i().MyUserData()) _nStartPlate = me->nPlate;
}

// The cache of cards and its requests

bool StreetMgr::RecordInvalid(int record) const {
    return record < StreetConst::RECORD_START || (m_nMaxPlate > 0 && record > m_nMaxPlate);
}

bool StreetMgr::RecordAlreadySend(int record) const {
    const auto asked = m_RQList.find(record);
    return asked != m_RQList.end() && (DateTime::Now() - asked->second).TotalSeconds() < ResendSeconds;
}

Ptr<HomeInfoData> StreetMgr::GetHomeInfoData(int plate, bool fresh) {
    const int record = GetRecordNo(plate);
    const auto block = mDictStreet.find(record);
    if (block == mDictStreet.end()) {
        DebugTool::LogError("没有门牌{}所在的记录{}", plate, record);
        if (!fresh && SendRecordRQ(record, -1, false) && !InStreet()) ShowWait(true);
        return nullptr;
    }
    // Walking into the middle of a block brings its neighbours.
    if (!fresh && plate == record + StreetConst::RECORD_CNT / 2) {
        SendRecordRQ(record - StreetConst::RECORD_CNT, -1, false);
        SendRecordRQ(record + StreetConst::RECORD_CNT, -1, false);
    }
    const auto card = block->second.find(plate);
    return card == block->second.end() ? nullptr : card->second;
}

bool StreetMgr::SendRecordRQ(int record, int plate, bool isFirst) {
    if (RecordInvalidOrExist(record) || RecordAlreadySend(record)) return false;
    m_RQList[record] = DateTime::Now();
    // A block that keeps coming back without houses is not asked for again in this visit.
    if (const auto replies = getRecordCntDict.find(record);
        replies != getRecordCntDict.end() && replies->second >= RepliesPerVisit)
        return false;
    GetLogic<StreetLogic>().GetRecord(record, plate, Callback(&StreetMgr::StreetCallBack), isFirst);
    return true;
}

void StreetMgr::StreetCallBack(BaseDto& dto) {
    const StreetDto& reply = dto.ParseDto<StreetDto>();
    if (InStreet() && (reply.isFirst || reply.m_nRecord == GetRecordNo(m_nCurrPlate))) {
        CardsChanged();
        if (GameBridge::tsClient) GameBridge::tsClient->StartRoutine(AskNeighboursLater(GetRecordNo(reply.m_nPlate)));
    }
    // Also outside the street, where the request put the spinner up.
    ShowWait(false);
}

Routine StreetMgr::AskNeighboursLater(int record) {
    co_await Seconds(NeighboursAfterSeconds);
    SendRecordRQ(record - StreetConst::RECORD_CNT, -1, false);
    SendRecordRQ(record + StreetConst::RECORD_CNT, -1, false);
}

void StreetMgr::ParseStreetDto(BaseDto& dto) {
    const int record = dto.GetSend<int>(StreetConst::START_PLATE);
    ++getRecordCntDict[record];
    std::string askedAt = dto.GetRecd<std::string>(StreetConst::NOW_SERVER_TIME);
    if (askedAt.empty()) askedAt = BaseData::nowServerTime;
    const JsonTable table = {
        {StreetConst::ZONE_LIST, dto.Recd().List(StreetConst::DATA)},
        {StreetConst::MAX_PLATE, dto.GetRecd<int>(StreetConst::MAX_PLATE)},
        {StreetConst::MIN_PLATE, dto.GetRecd<int>(StreetConst::MIN_PLATE)},
        {StreetConst::LAST_RQ_VAL, dto.GetRecd<int>(StreetConst::LAST_RQ_VAL)},
        {StreetConst::LAST_RQ_TIME, askedAt},
    };
    ParseStreetHt(&table);
}

void StreetMgr::ParseStreetHt(const JsonTable* table) {
    if (!table || !*table) return DebugTool::Log("Hashtable为空");
    if (table->Has(StreetConst::MAX_PLATE) && table->Has(StreetConst::MIN_PLATE)) {
        m_nMaxPlate = table->Int(StreetConst::MAX_PLATE);
        m_nMinPlate = table->Int(StreetConst::MIN_PLATE);
    }
    if (table->Has(StreetConst::LAST_RQ_TIME) && IsStreetDataExpired(table->Text(StreetConst::LAST_RQ_TIME), -1))
        return DebugTool::Log("本条记录过期");
    const JsonList zones = table->List(StreetConst::ZONE_LIST);
    if (!zones) return DebugTool::Log("ArrayList为空");
    UserMgr& users = UserMgr::i();
    // An element that is no player table is passed over.
    for (const JsonTable& player : zones.Tables()) {
        const int userId = player.Int(StreetConst::USER_ID);
        const Ptr<UserData> user =
            users.HasUserData(userId) ? users.GetUserData(userId) : users.ParseUserData(player, false);
        if (!user) continue;
        const auto card = New<HomeInfoData>(user);
        mDictStreet[GetRecordNo(card->m_nPlate)][card->m_nPlate] = card;
        m_streetUdtDict[user->userId] = user;
    }
}

bool StreetMgr::IsStreetDataExpired(const std::string& lastRQTime, int diff) {
    const DateTime asked = CommonUtils::DateParse(lastRQTime);
    const DateTime now = BaseData::nowServerDateTime;
    const double limitMinutes = diff >= 0 && diff <= 35 ? diff * 10 + 10 : 360;
    return asked.Year() != now.Year() || asked.DayOfYear() != now.DayOfYear() ||
           (now - asked).TotalMinutes() >= limitMinutes;
}

Ptr<UserData> StreetMgr::GetStreetUserData(int userId) const {
    const auto user = m_streetUdtDict.find(userId);
    return user == m_streetUdtDict.end() ? nullptr : user->second;
}

// Finds by plate

bool StreetMgr::FindRQ(int plate) {
    const int record = GetRecordNo(plate);
    std::vector<int> needed;
    for (const int block : {record - StreetConst::RECORD_CNT, record, record + StreetConst::RECORD_CNT})
        if (!RecordInvalidOrExist(block) && !RecordAlreadySend(block)) needed.push_back(block);
    for (const int block : needed) SendFindRQ(plate, block, static_cast<int>(needed.size()));
    return !needed.empty();
}

bool StreetMgr::SendFindRQ(int plate, int record, int cnt) {
    if (cnt < 1 || cnt > 3) return false;
    m_RQList[record] = DateTime::Now();
    GetLogic<StreetLogic>().GetRecord(record, cnt, plate, Callback(&StreetMgr::FindCallBack), false);
    return true;
}

void StreetMgr::FindCallBack(BaseDto& dto) {
    const int cnt = dto.GetSend<int>(StreetConst::FIND_RQ_CNT);
    if (!IsFindRQ(cnt)) return;
    if (++m_nFindRQCnt < cnt) return;
    m_nFindRQCnt = 0;
    FindDirect(dto.GetSend<int>(StreetConst::FIND_RQ_PLATE));
    ShowWait(false);
}

void StreetMgr::FindDirect(int plate) {
    RedrawMarks(plate);
    StartAt(plate);
    FindEnded();
    if (!GetHomeInfoData(plate, false)) TipMgr::i().Alert(LocalLang::Street::STREET_TIP5);
}

void StreetMgr::FindFail() {
    FindEnded();
}

// A visit of the street

void StreetMgr::EnterStreet() {
    // The race's challenge may have counted a step of the street's panel in its own scene.
    ResetLoadProcess();
    walk.ResetWalk();
    RedrawMarks(m_StartPlate());
    if (const Ref<PetAICtrl> pets = PetAICtrl::i()) pets->InitAI(AILocation::Street, true);
    mCurrHomeInfo = nullptr;
    m_nMinPlate = StreetConst::RECORD_START;
    HideOtherUI();
    // Only the street's and the race's scenes have the panel, so in the scene that is leaving this opens nothing.
    OpenPanel();
    ShowWait(true);
    LoadStreetData();
    LoadFriends();
    Facts::Tell(StreetEntered{});
    if (const Ptr<UserData> me = UserMgr::i().MyUserData()) Hud::ShowUser(me);
    UserMgr::i().SetCurVisitUserId(UserMgr::i().MyUserId());
}

void StreetMgr::LoadStreetData() {
    ParseStreetLocal();
    if (m_StartPlate() == 0) _nStartPlate = MyPlate();
    SendRecordRQ(GetRecordNo(m_StartPlate()), m_StartPlate(), true);
    ShowWait(true);
}

void StreetMgr::HideOtherUI() {
    if (!GameBridge::tsClient) return;
    GameBridge::tsClient->DispatchToMainThread([] {
        CloseBag();
        Hud::ShowMenu(false);
    });
}

void StreetMgr::AddLoadProcess() {
    if (++mEnterProcess < LOAD_PROCESS_CNT) return;
    mEnterProcess = 0;
    StreetSetStart(m_StartPlate());
    FreshFriends();
    if (GameBridge::tsClient) GameBridge::tsClient->StartRoutine(GenPetsOnStreet());
}

void StreetMgr::Exit() {
    HandCacheToRace(mDictStreet);
    LeaveStreet();
    ClearScene();
    ClosePanel();
    SaveFriends();
    GC();
}

void StreetMgr::GC() {
    ClearTreasureCasedDict();
    getRecordCntDict.clear();
}

void StreetMgr::GCData() {
    mDictStreet.clear();
    m_RQList.clear();
    ClearTreasureCasedDict();
    getRecordCntDict.clear();
}

void StreetMgr::EnterHome(int plate, int userId) {
    mCurrHomeInfo = nullptr;
    m_nCurrPlate = plate;
    DebugTool::Log("[StreetMgr.EnterHome] VisitHome {}", userId);
}

// Nothing of the street is kept on the device, so what it holds is always stale and the entry asks again.
bool StreetMgr::ParseStreetLocal() {
    lastReqVal = 0;
    return true;
}

void StreetMgr::SetEffectParent(const Ref<Node>& transform) {
    EffectParent(transform);
}

Ptr<UserData> StreetMgr::PopSteetUser() {
    if (streetUserList.empty()) {
        GetLogic<StreetLogic>().GetOnline();
        return nullptr;
    }
    Ptr<UserData> user = std::move(streetUserList.front());
    streetUserList.erase(streetUserList.begin());
    return user;
}

Ptr<UserData> StreetMgr::GetDataForRace() {
    if (streetUserList.empty()) {
        GetLogic<StreetLogic>().GetOnline();
        return nullptr;
    }
    return streetUserList[CommonUtils::GetRandomInt(0, static_cast<int>(streetUserList.size()))];
}

}  // namespace tamsel
