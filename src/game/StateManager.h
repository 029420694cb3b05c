// The one way to another scene: `StateManager::GetInstance()->SetState(StateManager::SceneState::Street)`.
#pragma once

#include <map>

#include "common/Delegates.h"
#include "common/Engine.h"
#include "engine/scene/Component.h"

namespace tamsel {

using OnSwitchState = VoidVoidDelegate;

/// A state that has a scene. A feature's manager may set the two handlers; the second runs before the scene is there.
struct StateBase {
    std::string sceneName;
    OnSwitchState OnLeaveEvent = {}, OnEnterEvent = {};

    void Leave() const;
    void Enter() const;
};

/// Applies at most one request every half second.
class StateManager final : public Component {
public:
    enum class SceneState {
        Invalid,
        Global,
        Lobby,
        Lobby2Floor,
        BathRoom,
        BedRoom,
        Yard,
        Street,
        Park,
        Beauty,
        CharmShowTime,
        Race,
        BroadJump,
        TravelScene,
        End
    };

    StateManager();
    static Ref<StateManager> GetInstance() { return sm_instance; }

    /// It is dropped if another request is still waiting.
    void SetState(SceneState dest);
    /// Applies the request at the end of this frame instead.
    Routine WaitToSwitch();
    /// Null for a state without a scene.
    StateBase* GetStateBase(SceneState state);

    SceneState CurrentState() const { return mCurrentState; }
    void ResetState() { mCurrentState = SceneState::Invalid; }

    SceneState mCurrentState = SceneState::Invalid;
    /// Only WaitToSwitch sets it.
    SceneState lastState = SceneState::Invalid;

private:
    void Awake() override;
    void ApplyRequest();
    void Switch(SceneState fromState, SceneState toState);

    static inline Ref<StateManager> sm_instance;

    std::map<SceneState, StateBase> mStateDic;
    SceneState m_wantedState = SceneState::Invalid;
};

}  // namespace tamsel
