// The receiving side of a module: every reply to its key passes through one Action.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "client/BaseDto.h"

namespace tamsel {

class ActionMgr;

/// Its handlers run on the main thread and may change the managers' data. What they dispatch is queued, and so runs
/// ahead of the request's own call-backs.
class AbstractBaseAction : public Tracked {
public:
    /// Sets the server clock, settles what the request took ahead, runs the handler of the result, and releases the
    /// call-backs whatever the result.
    virtual void DoProcess(BaseDto& dto);

    void SetActionMgr(ActionMgr& mgr) { actionMgr = &mgr; }
    void SetDoProcessEndDelegate(ParamDtoDelegate call) { doProcessEnd = std::move(call); }

protected:
    virtual void DoSuccess(BaseDto&) {}
    /// The server refused; `retType` says why.
    virtual void DoFail(BaseDto& dto);
    /// The server could not be reached.
    virtual void DoNative(BaseDto& dto);

    TsClient& Client() const;

private:
    ActionMgr* actionMgr = nullptr;  // the owner
    ParamDtoDelegate doProcessEnd;
};

/// Binds module keys to Action classes, and makes each Action when its first reply comes.
class ActionMgr {
public:
    explicit ActionMgr(TsClient& owner) : client(owner) {}

    template <std::derived_from<AbstractBaseAction> T>
    void AddAction(const std::string& msg) {
        actionTypeDict[msg] = []() -> std::unique_ptr<AbstractBaseAction> { return std::make_unique<T>(); };
    }

    /// Null if the key is not bound.
    Ref<AbstractBaseAction> GetAction(const std::string& msg);

    TsClient& client;
    /// Runs after the call-backs of every reply. Set it before the first.
    ParamDtoDelegate doProcessEnd;

private:
    std::map<std::string, std::unique_ptr<AbstractBaseAction> (*)()> actionTypeDict;
    std::map<std::string, std::unique_ptr<AbstractBaseAction>> actionDict;
};

}  // namespace tamsel
