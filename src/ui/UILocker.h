// Named locks on the interface, and the base of the click handlers that honour them.
#pragma once

#include <set>
#include <string>

#include "common/Delegates.h"
#include "common/Engine.h"
#include "engine/scene/Component.h"

namespace tamsel {

class UILocker {
public:
    static void LockUI(const std::string& locker) { s_Lockers.insert(locker); }
    static void UnlockUI(const std::string& locker) { s_Lockers.erase(locker); }
    static void UnlockAll() { s_Lockers.clear(); }
    static bool IsLocked() { return !s_Lockers.empty(); }

    /// Runs `call` three frames after it has been started.
    static Routine Delay(VoidVoidDelegate call);

private:
    static inline std::set<std::string> s_Lockers;
};

/// Answers the clicks on its node's widget, unless a lock is held.
class HostBehaviourClicker : public Component {
protected:
    void Awake() override;

    virtual void OnClick_Lock() {}
    virtual bool PlayAudio() { return true; }
    virtual std::string AudioName() const { return "audio/sound_effect/button"; }

private:
    void OnClick();
};

}  // namespace tamsel
