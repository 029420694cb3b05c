// The sending side of a module: one method for each command.
#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "client/BaseDto.h"

namespace tamsel {

class LogicMgr;

/// `void Buy(const Ptr<ShopDto>& dto) { SendHTTPRequest(dto, ShopConst::MSG_VAL, ShopConst::CMD_BUY); }`
class ABaseLogic : public Tracked {
public:
    virtual void SetLogicMgr(LogicMgr& mgr) { logicMgr = &mgr; }

protected:
    TsClient& Client() const;

    /// To the game server.
    void SendHTTPRequest(const Ptr<BaseDto>& dto);
    void SendHTTPRequest(const Ptr<BaseDto>& dto, std::string_view msg, std::string_view cmd);
    /// To the room server.
    void SendSocketRequest(const Ptr<BaseDto>& dto);
    void SendSocketRequest(const Ptr<BaseDto>& dto, std::string_view msg, std::string_view cmd);

private:
    LogicMgr* logicMgr = nullptr;  // the owner
};

/// Keeps one object of each Logic class for as long as the client lives.
class LogicMgr {
public:
    explicit LogicMgr(TsClient& owner) : client(owner) {}

    template <std::derived_from<ABaseLogic> T>
    T& GetLogic() {
        std::unique_ptr<ABaseLogic>& logic = logicDict[typeid(T)];
        if (!logic) {
            logic = std::make_unique<T>();
            logic->SetLogicMgr(*this);
        }
        return static_cast<T&>(*logic);
    }

    TsClient& client;

private:
    std::map<std::type_index, std::unique_ptr<ABaseLogic>> logicDict;
};

}  // namespace tamsel
