// The game's one network client. The root object owns it, pumps it, and makes a new one after a logout.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "client/ABaseLogic.h"
#include "client/AbstractBaseAction.h"
#include "client/ClientHost.h"
#include "client/EventManager.h"
#include "engine/scene/Component.h"

namespace tamsel {

class HTTPClientManager;
class RootMgr;
class SocketClientManager;

/// Hosts the routines of classes that are no components. The root object adopts its node.
class TsEngineClient final : public Component {
    void Awake() override;
};

/// Main thread only: workers move and decode bytes, and never see it.
class TsClient final : public Tracked {
public:
    /// It becomes the client of GameBridge. In thread-safe mode no worker decodes replies and nothing is queued.
    explicit TsClient(std::unique_ptr<ClientHost> host, bool threadSafeMode = false);
    ~TsClient() override;

    void Init(TsCfgData& tsCfgData) { host->Init(tsCfgData); }
    /// Every 0.1 s: at most one request out, one reply in, one download and one queued call.
    void Pump();
    /// For the quit, after which no frame pumps: sends what waits, and reads every reply and runs what it queued,
    /// until nothing is left or `patience` has passed. `meanwhile` is called every tenth of a second or so while a
    /// reply is awaited. Returns whether nothing is left.
    bool Settle(std::chrono::milliseconds patience, const std::function<void()>& meanwhile = {});
    /// A request is queued or under way, or a reply is still being decoded, handled, or waits in the queue of calls
    /// that its handling left: until these are done, what the game shows may not be what the server holds.
    bool IsBusy() const;
    /// For the logout: leaves the game, forgets the cookies and the posts under way, and leaves the room server.
    void GC();

    /// Takes a HandShakeDto.
    void HandShake(const Ptr<BaseDto>& dto);
    /// Without a network the request is answered before this returns.
    void SendHTTP(const Ptr<BaseDto>& dto);
    void SendHTTP(const Ptr<JSONObject>& json);
    void SendSocket(const Ptr<BaseDto>& dto);
    bool ClientNetAble() const;

    /// `client.AddEventListener<TsEventType::HAND_SHAKE>(&CallFunctions::HandShake);`
    template <TsEventType Type>
    void AddEventListener(std::function<void(const EventParam<Type>&)> call) {
        eventManager.AddEventListener<Type>(std::move(call));
    }
    void RemoveEventListener(TsEventType type) { eventManager.RemoveEventListener(type); }

    // These run at once, except from within the handling of a reply: then they queue, in order, one for each pump.
    template <TsEventType Type>
    void DispatchEvent(EventParam<Type> param = {}) {
        eventManager.DispatchEvent<Type>(std::move(param));
    }
    void DispatchToMainThread(MainThreadEvent call) { eventManager.Dispatch(std::move(call)); }
    void DispatchToMainThread(ParamDtoDelegate call, BaseDto& dto);
    /// Whether a dispatch would run at once.
    bool IsMainThread() const { return !eventManager.IsDeferring(); }

    RoutineHandle StartRoutine(Routine routine);

    template <class T>
    Ptr<T> GetDto() const {
        return dtoMgr.GetDto<T>();
    }
    template <class T>
    T& GetLogic() {
        return logicMgr.GetLogic<T>();
    }

    /// For the transports: runs the handling of a reply with its dispatches queued, and reports what it throws.
    void HandleReply(const std::function<void()>& handle);
    /// For the transports: raises the event of a result that no Action may see, such as a stopped server.
    bool InterceptReply(const Ptr<JSONObject>& json);

    const std::unique_ptr<ClientHost> host;
    const bool isThreadSafeMode;
    const Ref<TsEngineClient> engineClient;
    EventManager eventManager;
    LogicMgr logicMgr{*this};
    ActionMgr actionMgr{*this};
    DtoMgr dtoMgr{*this};
    const std::unique_ptr<HTTPClientManager> httpManager;
    const std::unique_ptr<SocketClientManager> socketManager;
    const std::unique_ptr<RootMgr> rootMgr;

    bool isEnterGame = false;
    // Folders on the download server.
    std::string imgFolder = "img/";
    std::string imgFamilyFolder = "family/";
    std::string fileFolder;

private:
    void Register(const Ptr<BaseDto>& dto);
    void NetUnable(const Ptr<JSONObject>& json);
};

}  // namespace tamsel
