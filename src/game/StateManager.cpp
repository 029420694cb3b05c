#include "game/StateManager.h"

#include "common/DebugTool.h"
#include "game/GlobalParameters.h"
#include "game/tool/Flow.h"

namespace tamsel {
namespace {

using SceneState = StateManager::SceneState;

constexpr float TestSeconds = 0.5f;

struct StateRow {
    SceneState state;
    const char* scene;
    Location location;
};

constexpr StateRow States[] = {
    {SceneState::Global, "Global", Location::None},
    {SceneState::Lobby, "House", Location::Lobby},
    {SceneState::Lobby2Floor, nullptr, Location::Lobby2},
    {SceneState::BathRoom, "House", Location::BathRoom},
    {SceneState::BedRoom, "House", Location::BedRoom},
    {SceneState::Yard, "House", Location::Yard},
    {SceneState::Street, "Street", Location::Street},
    {SceneState::Park, "Park", Location::Park},
    {SceneState::Beauty, "Beauty", Location::Beauty},
    {SceneState::CharmShowTime, "CharmShowTime", Location::CharmShowTime},
    {SceneState::Race, "Race", Location::Race},
    {SceneState::BroadJump, "BroadJump", Location::BroadJump},
    {SceneState::TravelScene, "TravelScene", Location::Travel},
};

}  // namespace

REGISTER_COMPONENT(StateManager);

void StateBase::Leave() const {
    if (const OnSwitchState handler = OnLeaveEvent) handler();
}

void StateBase::Enter() const {
    if (const OnSwitchState handler = OnEnterEvent) handler();
}

StateManager::StateManager() {
    for (const StateRow& row : States)
        if (row.scene) mStateDic[row.state].sceneName = row.scene;
}

void StateManager::Awake() {
    sm_instance = this;
    InvokeRepeating(TestSeconds, TestSeconds, &StateManager::ApplyRequest);
}

void StateManager::SetState(SceneState dest) {
    if (m_wantedState == SceneState::Invalid) m_wantedState = dest;
}

StateBase* StateManager::GetStateBase(SceneState state) {
    return mStateDic.contains(state) ? &mStateDic.at(state) : nullptr;
}

Routine StateManager::WaitToSwitch() {
    co_await EndOfFrame();
    if (m_wantedState == SceneState::Invalid) co_return;
    lastState = mCurrentState;
    ApplyRequest();
}

void StateManager::ApplyRequest() {
    const SceneState dest = m_wantedState;
    if (dest == SceneState::Invalid) return;

    const StateRow* row = std::ranges::find(States, dest, &StateRow::state);
    if (row == std::end(States)) {
        DebugTool::LogError("cant change state to End");
    } else if (dest != SceneState::Global) {
        Switch(mCurrentState, dest);
        GlobalParameters::SetCurLocation(row->location);
    }
    mCurrentState = dest;
    m_wantedState = SceneState::Invalid;
}

// A handler that fails must not leave the request to be tried again for ever.
void StateManager::Switch(SceneState fromState, SceneState toState) {
    const StateBase* to = GetStateBase(toState);
    if (!to) return;
    if (const StateBase* from = GetStateBase(fromState)) Guard([from] { from->Leave(); });
    GameTool::LoadLevel(to->sceneName);
    Guard([to] { to->Enter(); });
}

}  // namespace tamsel
