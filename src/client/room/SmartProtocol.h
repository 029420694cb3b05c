// A visit to a room: where to connect and what to join, and the SMART_EVENT that reports each step.
#pragma once

#include "client/ABaseLogic.h"
#include "client/AbstractBaseAction.h"
#include "client/BaseConst.h"
#include "client/TsEventType.h"
#include "engine/scene/Routine.h"

namespace tamsel {

struct ConnectConst : BaseConst {
    static constexpr char MSG_VAL[] = "connect";
    static constexpr char CMD_CONNECT[] = "1", CMD_LOST_CONNECT[] = "2";
    static constexpr char REASON[] = "reason";
    static constexpr char REASON_UNKNOWN[] = "unknown", REASON_IDLE[] = "idle";
};

struct SocketLoginConst : BaseConst {
    static constexpr char MSG_VAL[] = "login";
    static constexpr char ERROR_CODE_SMART[] = "errorCode";
    static constexpr char ERR_NO_EXIST[] = "1", ERR_BAD_PASSWORD[] = "3";
};

struct JoinRoomConst : BaseConst {
    static constexpr char MSG_VAL[] = "join_room";
};

struct ExitRoomConst : BaseConst {
    static constexpr char MSG_VAL[] = "exit_room";
};

struct SocketConst : BaseConst {
    static constexpr char MSG_VAL[] = "socket_msg";
};

struct SmartConst : BaseConst {
    static constexpr char CMD_CONNECT[] = "1", CMD_DISCONNECT[] = "2", CMD_LOGIN[] = "3";
    static constexpr char RS_USER[] = "user";
};

/// Whether the client picked the room, or the player.
enum class JoinRoomType { QuickEnter, Specified };

class SmartDto final : public BaseDto {
public:
    SmartDto();

    std::string ip;
    std::string zone = "101";
    int port;
    std::string roomId = "1";
    int loginRand = 0;
    JoinRoomType joinRoomType = JoinRoomType::QuickEnter;
};

/// Fill `smartDto` and call QuickEnter. The listener of SMART_EVENT takes the further steps.
class SmartLogic final : public ABaseLogic {
public:
    /// Connects; a second later if it first has to leave another room.
    void QuickEnter();
    void Login(const std::string& userName, const std::string& pwd, const std::string& zone, RequestFields param);
    void JoinRoom();
    void ExitRoom();
    void Disconnect();

    const Ptr<SmartDto> smartDto = New<SmartDto>();

private:
    void Connect();
    Routine ConnectSoon();

    RoutineHandle pendingConnect;
};

class SmartEventAction final : public AbstractBaseAction {
    void DoSuccess(BaseDto& dto) override;
    void DoFail(BaseDto& dto) override;

    void ConnectRet(BaseDto& dto);
    void LoginRet(BaseDto& dto);
    void JoinRoomRet(BaseDto& dto);
    void ExitRoomRet(BaseDto& dto);
    void SocketRet(BaseDto& dto);
    void Raise(SmartEvent event, BaseDto& dto, std::string errorCode = {});
};

}  // namespace tamsel
