/*
 * Fills four tables from XML, once each, and answers lookups in them by id or name. SetXml hands
 * the text to the derived class's Load, which turns rows into map entries; the state table then
 * also works out for every pair of states whether one may follow the other and which action joins
 * them. That step reads the action table, and AI rows keep pointers into the state table, so the
 * order in LoadAITables matters. Lookups return pointers into the maps, or null.
 */
#include "petai/scene/AICfgMgr.h"

#include <algorithm>

#include "common/CommonUtils.h"
#include "common/DebugTool.h"
#include "common/Xml.h"
#include "engine/resource/Resources.h"

namespace tamsel {
namespace {

/// "1_6,,6_1,7" gives (1, 6) and (6, 1).
std::vector<FromToData> ParseFromTo(const std::vector<std::string>& items) {
    std::vector<FromToData> pairs;
    for (const std::string& item : items) {
        const std::vector<std::string> ends = CommonUtils::Split(item, '_');
        // An item needs exactly two non-empty ends, so both "7" and "1_" are dropped.
        if (ends.size() == 2 && !ends[0].empty() && !ends[1].empty())
            pairs.push_back({CommonUtils::ParseInt(ends[0]), CommonUtils::ParseInt(ends[1])});
    }
    return pairs;
}

// Skips empty items but keeps order and repeats: "2,,5,2" gives (2, 5, 2).
std::vector<int> ParseIds(const std::vector<std::string>& items) {
    std::vector<int> ids;
    for (const std::string& item : items)
        if (!item.empty()) ids.push_back(CommonUtils::ParseInt(item));
    return ids;
}

/// Every row of the table, with its numbers read as the tables write them.
std::vector<XmlRow> Rows(std::string_view text) {
    return XMLFactory::ParseXML(text).Children();
}

// The fallback serves only a missing attribute; one that is present but empty still goes to
// ParseInt.
int Number(const XmlRow& row, std::string_view name, int fallback = 0) {
    return row.Has(name) ? CommonUtils::ParseInt(row.Text(name)) : fallback;
}

bool Flag(const XmlRow& row, std::string_view name) {
    return Number(row, name) == 1;
}

// The pointer leads into the map itself. std::map keeps its elements in place, so it outlasts
// later insertions.
template <class Map, class Key>
auto FindRow(const Map& rows, const Key& key, std::string_view missing) -> decltype(&rows.begin()->second) {
    const auto found = rows.find(key);
    if (found != rows.end()) return &found->second;
    DebugTool::LogWarning("{}{}", missing, key);
    return nullptr;
}

}  // namespace

AIActionPosition AITool::GetActionPosBySubType(AIActionSubType sub) {
    using enum AIActionSubType;
    switch (sub) {
        case sFace: return AIActionPosition::Face;
        case sEar: return AIActionPosition::Ear;
        case sTail: return AIActionPosition::Tail;
        default:
            // The three overlay subtypes are handled above, so 1 to 8 and 12 to 15 give FullBody,
            // while 0 or a number outside the enum, such as 16, gives None.
            const int value = static_cast<int>(sub);
            return value >= 1 && value <= 15 ? AIActionPosition::FullBody : AIActionPosition::None;
    }
}

// A "fromto" without one valid pair leaves a list that is present but empty, hence both tests.
// BuildTransTable dereferences the list on the strength of this check.
bool AIActionProp::IsTransition() const {
    return mType == AIActionType::SimpleAction && mSubType == AIActionSubType::sTransition && mFromToList &&
           !mFromToList->empty();
}

template <class Derived>
void AICfgTable<Derived>::Init() {
    if (const std::optional<std::string> text = Resources::FindText(std::string(Derived::Path))) SetXml(*text);
}

template <class Derived>
void AICfgTable<Derived>::SetXml(std::string_view text) {
    if (loaded || text.empty()) return;
    // Load is private in each table, which names this base as a friend. The flag is set only after
    // Load returns, so a load that throws can be tried again.
    static_cast<Derived*>(this)->Load(text);
    loaded = true;
}

// The template's members are defined in this source file, so each table must be instantiated here
// for other sources to link; a new table needs its own line.
template class AICfgTable<AIAnimCfgMgr>;
template class AICfgTable<AIActionCfgMgr>;
template class AICfgTable<AIStateCfgMgr>;
template class AICfgTable<NewAICfgMgr>;

void LoadAITables() {
    AIAnimCfgMgr::i().Init();
    AIActionCfgMgr::i().Init();
    AIStateCfgMgr::i().Init();
    NewAICfgMgr::i().Init();
}

// Animations

void AIAnimCfgMgr::Load(std::string_view text) {
    for (const XmlRow& row : Rows(text)) {
        const AIAnimProp anim{.mId = Number(row, "id"), .mName = row.Text("name"), .mLoop = Flag(row, "loop")};
        // Both maps hold a copy of the row, so that it is found by name or by id. The total counts
        // names.
        mAnimDict1[anim.mName] = anim;
        mAnimDict2[anim.mId] = anim;
    }
    DebugTool::Log("______加载AIAnimCfgMgr完成 共有{}个动画", mTotalAnimCount());
}

const AIAnimProp* AIAnimCfgMgr::GetDataByName(std::string_view name) const {
    return FindRow(mAnimDict1, name, "没有该动画数据 ");
}

const AIAnimProp* AIAnimCfgMgr::GetDataById(int id) const {
    return FindRow(mAnimDict2, id, "没有该动画数据 ");
}

// Actions

void AIActionCfgMgr::Load(std::string_view text) {
    for (const XmlRow& row : Rows(text)) {
        AIActionProp action{
            .mId = Number(row, "id"),
            .mName = row.Text("name"),
            .mDes = row.Text("des"),
            .mType = static_cast<AIActionType>(Number(row, "type")),
            .mSubType = static_cast<AIActionSubType>(Number(row, "subtype")),
            .mMode = static_cast<AIActionSimpleMode>(Number(row, "mode")),
        };
        action.mPosition = AITool::GetActionPosBySubType(action.mSubType);
        if (const std::string fromTo = row.Text("fromto"); !fromTo.empty())
            action.mFromToList = ParseFromTo(CommonUtils::Split(fromTo, ','));
        // Must be tested before the row is stored. A repeated id replaces the earlier row but
        // keeps its first place in the order.
        if (!mActDict.contains(action.mId)) order.push_back(action.mId);
        mActDict[action.mId] = std::move(action);
    }
    DebugTool::Log("______加载AIActionCfgMgr完成 共有{}个动作", mTotalActCount());
}

const AIActionProp* AIActionCfgMgr::GetDataById(int id) const {
    return FindRow(mActDict, id, "没有该动作数据 ");
}

std::vector<const AIActionProp*> AIActionCfgMgr::GetTransActionList() const {
    std::vector<const AIActionProp*> transitions;
    for (const int id : order)
        if (const AIActionProp& action = mActDict.at(id); action.IsTransition()) transitions.push_back(&action);
    return transitions;
}

// States

void AIStateCfgMgr::Load(std::string_view text) {
    for (const XmlRow& row : Rows(text)) {
        // "idle" has three cases: missing gives 0, empty gives INVALID_ACTION_ID, and "7" gives 7.
        AIStateProp state{
            .mId = Number(row, "id"),
            .mName = row.Text("name"),
            .mDes = row.Text("des"),
            .mType = static_cast<AIStateType>(Number(row, "type")),
            .mLoop = Flag(row, "loop"),
            .mIdleActionID =
                row.Has("idle") && row.Text("idle").empty() ? AIConstants::INVALID_ACTION_ID : Number(row, "idle"),
            .mValidOuts = ParseIds(CommonUtils::Split(row.Text("outs"), ',')),
        };
        if (!mStateDict.contains(state.mId)) order.push_back(state.mId);
        mStateDict[state.mId] = std::move(state);
    }
    DebugTool::Log("______加载和解析AIStateCfgMgr完成 共有{}个状态", mTotalStateCount());
    BuildTransTable();
}

// Runs after all rows are in, since a state may name one that comes later in the table.
void AIStateCfgMgr::BuildTransTable() {
    for (const int id : order)
        for (const int out : mStateDict.at(id).mValidOuts)
            if (const auto found = mStateDict.find(out); found != mStateDict.end())
                found->second.mValidIns.push_back(id);

    // Makes a record for every ordered pair, a state with itself included: 3 states give 9
    // records. CanTrans can thus tell a forbidden pair from an unknown one.
    for (const auto& [from, state] : mStateDict)
        for (const auto& [to, unused] : mStateDict)
            mTransTable[from][to] = {.mFromStateId = from,
                                     .mToStateId = to,
                                     .mCanTrans = std::ranges::find(state.mValidOuts, to) != state.mValidOuts.end()};

    const std::vector<const AIActionProp*> transitions = AIActionCfgMgr::i().GetTransActionList();
    DebugTool::Log("共有{}个过渡动画", transitions.size());
    for (const AIActionProp* action : transitions) {
        for (const FromToData& pair : *action->mFromToList) {
            const auto from = mTransTable.find(pair.mFromStateId);
            if (from == mTransTable.end()) continue;
            const auto record = from->second.find(pair.mToStateId);
            // Only an allowed pair takes an action; "fromto" does not itself permit a change. If
            // two actions name the same pair, the later one in the table wins.
            if (record != from->second.end() && record->second.mCanTrans) record->second.mTransActionId = action->mId;
        }
    }

    // A way that has no action of its own takes that of the way back.
    const int count = mTotalStateCount();
    for (int from = 1; from <= count; ++from) {
        for (int to = 1; to <= count; ++to) {
            AITransData* there = const_cast<AITransData*>(FindTrans(from, to));
            const AITransData* back = FindTrans(to, from);
            if (!there || !back || !there->mCanTrans || there->mTransActionId != AIConstants::INVALID_ACTION_ID)
                continue;
            // If 1 to 6 has action 40 and 6 to 1 is allowed but has none, 6 to 1 gets 40 with
            // mIsConverse set. A pair that lends already has an action and so never borrows, which
            // makes the result independent of the visiting order.
            if (back->mCanTrans && back->mTransActionId != AIConstants::INVALID_ACTION_ID) {
                there->mTransActionId = back->mTransActionId;
                there->mIsConverse = true;
            }
        }
    }
}

// Looks up without logging, because a missing pair is normal while the table is built; the public
// callers report it themselves.
const AITransData* AIStateCfgMgr::FindTrans(int fromStateId, int toStateId) const {
    const auto from = mTransTable.find(fromStateId);
    if (from == mTransTable.end()) return nullptr;
    const auto record = from->second.find(toStateId);
    return record == from->second.end() ? nullptr : &record->second;
}

const AIStateProp* AIStateCfgMgr::GetDataById(int id) const {
    return FindRow(mStateDict, id, "没有该状态数据 ");
}

// Logs only an unknown pair; a known but forbidden one gives a silent false.
bool AIStateCfgMgr::CanTrans(int fromStateId, int toStateId) const {
    if (const AITransData* record = FindTrans(fromStateId, toStateId)) return record->mCanTrans;
    DebugTool::Log("不能从 {} 状态到 {} 状态", fromStateId, toStateId);
    return false;
}

// A record also comes back for a forbidden pair, so callers must still look at mCanTrans.
const AITransData* AIStateCfgMgr::GetTransData(int fromStateId, int toStateId) const {
    const AITransData* record = FindTrans(fromStateId, toStateId);
    if (!record) DebugTool::LogWarning("不能从 {} 状态到 {} 状态", fromStateId, toStateId);
    return record;
}

// AIs

void NewAICfgMgr::Load(std::string_view text) {
    for (const XmlRow& row : Rows(text)) {
        AIProp ai{.mId = Number(row, "id"),
                  .mName = row.Text("name"),
                  .mDes = row.Text("des"),
                  .mDftStateId = Number(row, "dftstate", AIConstants::INVALID_STATE_ID)};
        for (const XmlRow& child : row.Children()) {
            AIStateNode node{.mId = Number(child, "state"),
                             .mRandomActs = ParseIds(CommonUtils::Split(child.Text("randacts"), ','))};
            // Null, with a warning, for an unknown state; the node and its id are kept all the
            // same.
            node.mProp = AIStateCfgMgr::i().GetDataById(node.mId);
            ai.mStates.push_back(node.mId);
            ai.mStateNodes[node.mId] = std::move(node);
        }
        // The map copies the name as its key before the assignment moves the row. A later AI of
        // the same name replaces the earlier one.
        mAIDict[ai.mName] = std::move(ai);
    }
    DebugTool::Log("______加载NewAICfgMgr完成 共有 {} 种AI", mTotalAICount());
}

const AIProp* NewAICfgMgr::GetDataByName(std::string_view name) const {
    return FindRow(mAIDict, name, "没有该AI数据 ");
}

}  // namespace tamsel
