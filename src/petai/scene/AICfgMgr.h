// The four tables of the location AIs: their clips by id, their actions, their postures and which may follow which, and
// for each AI its first state and the actions it may draw in each. Each is loaded once per run.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Engine.h"
#include "common/Manager.h"

namespace tamsel {

namespace AIConstants {
inline constexpr std::string_view XML_AI = "xml/newAI/cfg_ai";
inline constexpr std::string_view XML_STATE = "xml/newAI/cfg_aistate";
inline constexpr std::string_view XML_ACTION = "xml/newAI/cfg_aiaction";
inline constexpr std::string_view XML_ANIMATION = "xml/newAI/cfg_aianimation";
inline constexpr int INVALID_ACTION_ID = -1;
inline constexpr int INVALID_STATE_ID = -1;
}  // namespace AIConstants

enum class AIActionType { SimpleAction = 0, ComplexAction = 1 };
enum class AIActionSubType {
    None = 0,
    sSit = 1,
    sGetDown = 2,
    sLieDown = 3,
    sLegInAir = 4,
    sStand = 5,
    sMove = 6,
    sTransition = 7,
    sInteract = 8,
    sFace = 9,
    sEar = 10,
    sTail = 11,
    cCare = 12,
    cIA_pet2pet = 13,
    cIA_pet2obj = 14,
    cIA_pet2human = 15,
};
enum class AIActionPosition { None = 0, FullBody = 1, Face = 2, Ear = 3, Tail = 4 };
enum class AIActionSimpleMode { Once = 0, Default = Once, Loop = 2, Start_End = 5, Start_Loop_End = 7 };
enum class AIStateType { None = 0, Normal = 1, Move = 2, OnFurniture = 3 };

namespace AITool {
AIActionPosition GetActionPosBySubType(AIActionSubType sub);
}

struct AIAnimProp {
    int mId = 0;
    std::string mName;
    bool mLoop = false;
};

struct FromToData {
    int mFromStateId = 0, mToStateId = 0;
    bool operator==(const FromToData&) const = default;
};

struct AIActionProp {
    /// A simple change of posture that says between which states it goes.
    bool IsTransition() const;

    int mId = 0;
    std::string mName, mDes;
    AIActionType mType = AIActionType::SimpleAction;
    AIActionSubType mSubType = AIActionSubType::None;
    AIActionPosition mPosition = AIActionPosition::None;
    AIActionSimpleMode mMode = AIActionSimpleMode::Once;
    /// Absent unless the row says "fromto"; its items that are no "from_to" pair are left out.
    std::optional<std::vector<FromToData>> mFromToList;
};

struct AIStateProp {
    int mId = 0;
    std::string mName, mDes;
    AIStateType mType = AIStateType::None;
    bool mLoop = false;
    int mIdleActionID = 0;  ///< an empty "idle" gives INVALID_ACTION_ID
    std::vector<int> mValidOuts, mValidIns;
};

struct AITransData {
    int mFromStateId = 0, mToStateId = 0;
    bool mCanTrans = false;
    int mTransActionId = AIConstants::INVALID_ACTION_ID;
    bool mIsConverse = false;  ///< the action was found for the way back
};

struct AIStateNode {
    int mId = 0;
    std::vector<int> mRandomActs;
    const AIStateProp* mProp = nullptr;  ///< null when the state table lacks the state
};

struct AIProp {
    int mId = 0;
    std::string mName, mDes;
    int mDftStateId = AIConstants::INVALID_STATE_ID;
    std::vector<int> mStates;
    std::map<int, AIStateNode> mStateNodes;
};

/// What the four managers share: the loaded flag and the loading from the resources or a text.
template <class Derived>
class AICfgTable : public Manager<Derived> {
public:
    /// Loads the file of the table, unless it is loaded already.
    void Init();
    /// Does nothing once loaded, or for an empty text.
    void SetXml(std::string_view text);
    bool mIsLoad() const { return loaded; }

private:
    bool loaded = false;
};

class AIAnimCfgMgr : public AICfgTable<AIAnimCfgMgr> {
public:
    static constexpr std::string_view Path = AIConstants::XML_ANIMATION;

    bool HasAnim(std::string_view name) const { return mAnimDict1.contains(name); }
    bool HasAnim(int id) const { return mAnimDict2.contains(id); }
    /// Null, with a warning, when there is no such row.
    const AIAnimProp* GetDataByName(std::string_view name) const;
    const AIAnimProp* GetDataById(int id) const;
    int mTotalAnimCount() const { return static_cast<int>(mAnimDict1.size()); }

private:
    friend class AICfgTable<AIAnimCfgMgr>;
    void Load(std::string_view text);

    std::map<std::string, AIAnimProp, std::less<>> mAnimDict1;
    std::map<int, AIAnimProp> mAnimDict2;
};

class AIActionCfgMgr : public AICfgTable<AIActionCfgMgr> {
public:
    static constexpr std::string_view Path = AIConstants::XML_ACTION;

    bool HasAct(int id) const { return mActDict.contains(id); }
    const AIActionProp* GetDataById(int id) const;
    /// In the order of the table.
    std::vector<const AIActionProp*> GetTransActionList() const;
    int mTotalActCount() const { return static_cast<int>(mActDict.size()); }

private:
    friend class AICfgTable<AIActionCfgMgr>;
    void Load(std::string_view text);

    std::map<int, AIActionProp> mActDict;
    std::vector<int> order;
};

/// Needs the action table loaded first, for the changes of posture.
class AIStateCfgMgr : public AICfgTable<AIStateCfgMgr> {
public:
    static constexpr std::string_view Path = AIConstants::XML_STATE;

    bool HasState(int id) const { return mStateDict.contains(id); }
    const AIStateProp* GetDataById(int id) const;
    /// False for a pair that the table lacks.
    bool CanTrans(int fromStateId, int toStateId) const;
    const AITransData* GetTransData(int fromStateId, int toStateId) const;
    int mTotalStateCount() const { return static_cast<int>(mStateDict.size()); }

private:
    friend class AICfgTable<AIStateCfgMgr>;
    void Load(std::string_view text);
    void BuildTransTable();
    const AITransData* FindTrans(int fromStateId, int toStateId) const;

    std::map<int, AIStateProp> mStateDict;
    std::vector<int> order;
    std::map<int, std::map<int, AITransData>> mTransTable;
};

/// Needs the state table loaded first.
class NewAICfgMgr : public AICfgTable<NewAICfgMgr> {
public:
    static constexpr std::string_view Path = AIConstants::XML_AI;

    bool HasAI(std::string_view name) const { return mAIDict.contains(name); }
    const AIProp* GetDataByName(std::string_view name) const;
    int mTotalAICount() const { return static_cast<int>(mAIDict.size()); }

private:
    friend class AICfgTable<NewAICfgMgr>;
    void Load(std::string_view text);

    std::map<std::string, AIProp, std::less<>> mAIDict;
};

/// Loads the four tables, each after those that it needs; a table loaded already is kept.
void LoadAITables();

}  // namespace tamsel
