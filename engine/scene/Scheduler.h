// Resumes the routines whose wait is over. Internal to the scene; components start routines through Component.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Routine.h"

namespace engine {

class Component;

/// A routine stops when its host's node is deactivated; a delayed call goes on.
enum class TaskKind { Routine, Call };

struct RoutineTask {
    Routine routine;
    Routine::Handle innermost;
    Ref<Component> host;
    TaskKind kind = TaskKind::Routine;
    uint64_t id = 0;
    Wait wait;
    int64_t waitFrame = 0;
    bool ended = false;
};

class Scheduler {
public:
    /// Runs the routine up to its first wait.
    RoutineHandle Start(Component& host, Routine routine, TaskKind kind);
    void Stop(const Component& host, TaskKind kind);
    RoutineTask* FindRunning(uint64_t id) const;

    void ResumeWaiting() { ResumeDue(false); }
    void ResumeAtFrameEnd() { ResumeDue(true); }

    /// Frees what has ended. No routine may be running.
    void Sweep();

private:
    void ResumeDue(bool frameEnd);
    static void Resume(RoutineTask& task);

    std::vector<std::unique_ptr<RoutineTask>> tasks;  // in order of id
};

}  // namespace engine
