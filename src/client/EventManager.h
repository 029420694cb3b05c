// The client's three tables: the listener of each event, the requests that wait for a reply, and the queued calls.
#pragma once

#include <any>
#include <deque>
#include <map>

#include "client/BaseDto.h"
#include "client/TsEventType.h"
#include "engine/device/Files.h"

namespace tamsel {

using MainThreadEvent = std::function<void()>;

class EventManager {
public:
    /// While one exists, whatever is dispatched is queued. Replies are handled under one, so that no listener and no
    /// window sees a reply's data half taken in.
    class Deferral {
    public:
        explicit Deferral(EventManager& manager) : events(manager) { ++events.deferrals; }
        Deferral(const Deferral&) = delete;
        ~Deferral() { --events.deferrals; }

    private:
        EventManager& events;
    };

    /// An event has one listener: a second replaces the first.
    template <TsEventType Type>
    void AddEventListener(std::function<void(const EventParam<Type>&)> call) {
        callFuncEventTypeDict[Type] = [call](const std::any& param) { call(std::any_cast<EventParam<Type>>(param)); };
    }
    void RemoveEventListener(TsEventType type) { callFuncEventTypeDict.erase(type); }

    /// An event without a listener is dropped.
    template <TsEventType Type>
    void DispatchEvent(EventParam<Type> param = {}) {
        Raise(Type, std::move(param));
    }

    /// Has a request wait under its id.
    void AddEventListener(const Ptr<BaseDto>& dto) { dtoEventDict[dto->RequestId()] = dto; }
    /// The request that waits under this id, or null. TakeDto also ends its wait.
    Ptr<BaseDto> GetDto(std::int64_t requestId) const;
    Ptr<BaseDto> TakeDto(std::int64_t requestId);

    bool IsDeferring() const { return deferrals > 0; }
    /// Runs the call now, or queues it under a Deferral.
    void Dispatch(MainThreadEvent call);
    /// Always queues.
    void DispatchToMainThread(MainThreadEvent call) { mainThreadEventsList.push_back(std::move(call)); }
    /// Runs the oldest queued call, and no other.
    void ExecuteMainEvents();
    bool HasQueuedEvents() const { return !mainThreadEventsList.empty(); }

    /// Takes what keeps the game's own files from being read or kept while a reply or a queued call is handled, so
    /// that the player is told what to mend; without it, that is a caught fault like any other.
    std::function<void(const engine::FileError&)> onFileTrouble;
    /// Runs the call, reporting what it throws; a FileError goes to onFileTrouble.
    void Shielded(std::string_view where, const std::function<void()>& call);

private:
    void Raise(TsEventType type, std::any param);

    std::map<TsEventType, std::function<void(const std::any&)>> callFuncEventTypeDict;
    std::map<std::int64_t, Ptr<BaseDto>> dtoEventDict;
    std::deque<MainThreadEvent> mainThreadEventsList;
    int deferrals = 0;
};

}  // namespace tamsel
