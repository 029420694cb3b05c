/*
 * Turns a requested state into a scene and a location. SetState only notes the request;
 * ApplyRequest carries it out, from a repeating timer or from WaitToSwitch at the end of a frame.
 * Switch then runs the old state's leave handler, loads the scene and runs the new state's enter
 * handler, after which the location changes and the request is cleared.
 */
#include "game/StateManager.h"

#include "common/DebugTool.h"
#include "engine/scene/Scenes.h"
#include "game/GlobalParameters.h"
#include "game/tool/Flow.h"

namespace tamsel {
namespace {

using SceneState = StateManager::SceneState;

constexpr float TestSeconds = 0.5f;

struct StateRow {
    SceneState state;
    const char* name;
    const char* scene;
    Location location;
};

// A null scene marks a state that changes only the location: Lobby2Floor loads nothing. Four
// states share "House", so going between them keeps the modes that are on.
constexpr StateRow States[] = {
    {SceneState::Global, "Global", "Global", Location::None},
    {SceneState::Lobby, "Lobby", "House", Location::Lobby},
    {SceneState::Lobby2Floor, "Lobby2Floor", nullptr, Location::Lobby2},
    {SceneState::BathRoom, "BathRoom", "House", Location::BathRoom},
    {SceneState::BedRoom, "BedRoom", "House", Location::BedRoom},
    {SceneState::Yard, "Yard", "House", Location::Yard},
    {SceneState::Street, "Street", "Street", Location::Street},
    {SceneState::Park, "Park", "Park", Location::Park},
    {SceneState::Beauty, "Beauty", "Beauty", Location::Beauty},
    {SceneState::CharmShowTime, "CharmShowTime", "CharmShowTime", Location::CharmShowTime},
    {SceneState::Race, "Race", "Race", Location::Race},
    {SceneState::BroadJump, "BroadJump", "BroadJump", Location::BroadJump},
    {SceneState::TravelScene, "TravelScene", "TravelScene", Location::Travel},
};

// Invalid and End have no row and give null.
const StateRow* FindRow(SceneState state) {
    const StateRow* row = std::ranges::find(States, state, &StateRow::state);
    return row == std::end(States) ? nullptr : row;
}

std::string_view NameOf(SceneState state) {
    if (const StateRow* row = FindRow(state)) return row->name;
    return state == SceneState::End ? "End" : "Invalid";
}

}  // namespace

REGISTER_COMPONENT(StateManager);

void StateBase::Leave() const {
    // A copy is called, so the handler may replace or clear the event while it runs.
    if (const OnSwitchState handler = OnLeaveEvent) handler();
}

void StateBase::Enter() const {
    if (const OnSwitchState handler = OnEnterEvent) handler();
}

// The entries exist from construction on, so handlers can be set before Awake.
StateManager::StateManager() {
    for (const StateRow& row : States)
        if (row.scene) mStateDic[row.state].sceneName = row.scene;
}

void StateManager::Awake() {
    sm_instance = this;
    InvokeRepeating(TestSeconds, TestSeconds, &StateManager::ApplyRequest);
}

void StateManager::SetState(SceneState dest) {
    // The first request wins: Street and then Park before the next tick leads to Street. The
    // request is cleared only at the end of ApplyRequest, so one made by a handler during the
    // switch is dropped too.
    if (m_wantedState == SceneState::Invalid) m_wantedState = dest;
}

StateBase* StateManager::GetStateBase(SceneState state) {
    // The pointer stays good, as a map does not move its entries.
    return mStateDic.contains(state) ? &mStateDic.at(state) : nullptr;
}

Routine StateManager::WaitToSwitch() {
    co_await EndOfFrame();
    // The timer may have applied the request earlier in this frame; lastState then stays as it
    // was.
    if (m_wantedState == SceneState::Invalid) co_return;
    // Must come before ApplyRequest, which overwrites mCurrentState.
    lastState = mCurrentState;
    ApplyRequest();
}

void StateManager::ApplyRequest() {
    const SceneState dest = m_wantedState;
    if (dest == SceneState::Invalid) return;

    DebugTool::Log("[StateManager.ApplyRequest] current : {} , wanted : {}", NameOf(mCurrentState), NameOf(dest));
    const StateRow* row = FindRow(dest);
    if (!row) {
        DebugTool::LogError("cant change state to {}", NameOf(dest));
    } else if (dest != SceneState::Global) {
        Switch(mCurrentState, dest);
        // Comes after Switch, so the leave and enter handlers run before the location is changed.
        GlobalParameters::SetCurLocation(row->location);
    }
    mCurrentState = dest;
    m_wantedState = SceneState::Invalid;
}

// A handler that fails must not leave the request to be tried again for ever.
void StateManager::Switch(SceneState fromState, SceneState toState) {
    const StateBase* to = GetStateBase(toState);
    // Lobby2Floor ends here, before the leave handler of the state it comes from.
    if (!to) return;
    if (const StateBase* from = GetStateBase(fromState)) Guard([from] { from->Leave(); });
    DebugTool::Log("[SwitchState.Switch] loading : {} , loaded scene : {} , new scene : {} , states : {} -> {}",
                   Scenes::IsLoading(), Scenes::Current(), to->sceneName, NameOf(fromState), NameOf(toState));
    // What held a mode in the scene that goes is gone with it.
    if (to->sceneName != Scenes::Current()) Modes::EndAll();
    GameTool::LoadLevel(to->sceneName);
    Guard([to] { to->Enter(); });
}

}  // namespace tamsel
