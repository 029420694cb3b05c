#include "client/EventManager.h"

namespace tamsel {

void EventManager::Raise(TsEventType type, std::any param) {
    const auto listener = callFuncEventTypeDict.find(type);
    if (listener != callFuncEventTypeDict.end()) Dispatch(std::bind_front(listener->second, std::move(param)));
}

Ptr<BaseDto> EventManager::GetDto(std::int64_t requestId) const {
    const auto waiting = dtoEventDict.find(requestId);
    return waiting == dtoEventDict.end() ? nullptr : waiting->second;
}

Ptr<BaseDto> EventManager::TakeDto(std::int64_t requestId) {
    Ptr<BaseDto> dto = GetDto(requestId);
    dtoEventDict.erase(requestId);
    return dto;
}

void EventManager::Dispatch(MainThreadEvent call) {
    if (IsDeferring())
        DispatchToMainThread(std::move(call));
    else
        call();
}

void EventManager::ExecuteMainEvents() {
    if (mainThreadEventsList.empty()) return;
    const MainThreadEvent call = std::move(mainThreadEventsList.front());
    mainThreadEventsList.pop_front();
    Shielded("queued call", call);
}

void EventManager::Shielded(std::string_view where, const std::function<void()>& call) {
    Guarded(where, [&] {
        try {
            call();
        } catch (const engine::FileError& error) {
            if (!onFileTrouble) throw;
            onFileTrouble(error);
        }
    });
}

}  // namespace tamsel
