/*
 * Turns the friend actions into requests and applies their replies to FrdMgr's lists. The sending
 * methods of FrdLogic share one Send, FrdDto picks the request body by the command, and FrdAction
 * changes the lists when a reply succeeds, taking the user from what was sent. The static Do
 * methods work on the lists alone, which lets SendBlack apply a black-listing before its request.
 */
#include "social/FrdProtocol.h"

#include <cmath>

#include "common/DebugTool.h"
#include "game/Root.h"
#include "social/FrdMgr.h"
#include "social/SocialFacts.h"
#include "world/Facts.h"
#include "world/platform/TsPlat.h"
#include "world/user/UserConst.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

/// The device's degrees as the near players' request sends them: times 100000, rounded up.
double Degrees(float degrees) {
    // Rounding goes toward the larger number: 31.5 degrees gives 3150000 exactly, while a product
    // of -1.5 gives -1.
    return std::ceil(degrees * 100000.0f);
}

int TargetOf(const BaseDto& dto) {
    return dto.Sent().Int(FrdConst::T_USER_ID);
}

}  // namespace

Ptr<JSONObject> FrdDto::GetSendJSONObject() {
    if (cmd == FrdConst::CMD_GET) return Request();
    if (cmd == FrdConst::CMD_GET_NEAR) {
        const LocationInfo place = Root::DeviceLocation();
        return Request({{UserConst::POS_X, Degrees(place.latitude)}, {UserConst::POS_Y, Degrees(place.longitude)}});
    }
    for (const std::string_view withUser :
         {FrdConst::CMD_ADD, FrdConst::CMD_DEL, FrdConst::CMD_BLACK, FrdConst::CMD_ACCEPT})
        if (cmd == withUser) return Request({{FrdConst::T_USER_ID, m_tUserId}});
    // Command 7 ends here as well: no method of FrdLogic sends it.
    return nullptr;
}

// Sending

void FrdLogic::Send(std::string_view cmd, int tUserId) {
    const auto dto = Client().GetDto<FrdDto>();
    dto->m_tUserId = tUserId;
    dto->uiCallback = [](BaseDto& reply) { FrdMgr::i().FrdCallBack(reply); };
    SendHTTPRequest(dto, FrdConst::MSG_VAL, cmd);
}

void FrdLogic::GetFrd() {
    Send(FrdConst::CMD_GET);
}

void FrdLogic::GetNear() {
    Send(FrdConst::CMD_GET_NEAR);
}

void FrdLogic::AddFrd(int tUserId) {
    DebugTool::Log("[AddFrd] {}", tUserId);
    Send(FrdConst::CMD_ADD, tUserId);
}

void FrdLogic::DelFrd(int tUserId) {
    Send(FrdConst::CMD_DEL, tUserId);
}

void FrdLogic::BlackFrd(int tUserId) {
    Send(FrdConst::CMD_BLACK, tUserId);
}

void FrdLogic::AcceptFrd(int tUserId) {
    Send(FrdConst::CMD_ACCEPT, tUserId);
}

// The lists' changes

void FrdLogic::DoAddFrd(int tUserId, const JsonTable& json) {
    Ptr<UserData> user;
    if (json) user = UserMgr::i().ParseUserData(json.Table(UserConst::DATA), false);
    // Each source is asked only when the one before gave no record. With none at all nobody is
    // added, and only the sorting and the count run.
    if (!user) user = UserMgr::i().GetUserData(tUserId);
    if (!user) user = FrdMgr::StreetUserData(tUserId);
    DoAddFrd(user);
    FrdMgr::i().FreshFrdNumForAchievement();
}

void FrdLogic::DoAddFrd(const Ptr<UserData>& userdata) {
    if (!userdata) return;
    // Holds until ParseOnline next reads a time for this friend.
    userdata->mIsOnline = true;
    FrdMgr::i().AddData(FrdConst::TYPE_FRD, New<FrdItemData>(userdata), true);
    DebugTool::Log("[FrdLogic.DoAddFrd] {} is a friend", userdata->userId);
}

void FrdLogic::DoDelete(int tUserId) {
    FrdMgr::i().DelData(FrdConst::TYPE_FRD, tUserId);
    // One delete command serves both lists and names neither, so the user is taken off both;
    // DelData ignores a list without the id.
    FrdMgr::i().DelData(FrdConst::TYPE_BLACK, tUserId);
    DebugTool::Log("[FrdLogic.DoDelete] {}", tUserId);
}

namespace {

void MoveTo(int type, int tUserId) {
    FrdMgr& mgr = FrdMgr::i();
    // The entry comes from the lookup by id, not from a list. Without an entry the user is only
    // taken off the friend and near lists.
    if (const Ptr<FrdItemData> entry = mgr.GetToBlackData(tUserId)) mgr.AddData(type, entry, true);
    mgr.DelData(FrdConst::TYPE_FRD, tUserId);
    mgr.DelData(FrdConst::TYPE_NEAR, tUserId);
}

}  // namespace

void FrdLogic::DoBlack(int tUserId) {
    MoveTo(FrdConst::TYPE_BLACK, tUserId);
    DebugTool::Log("[FrdLogic.DoBlack] {}", tUserId);
}

void FrdLogic::DoBlacked(int tUserId) {
    MoveTo(FrdConst::TYPE_BLACKED, tUserId);
    DebugTool::Log("[FrdLogic.DoBlacked] {}", tUserId);
}

// Replies

void FrdAction::DoSuccess(BaseDto& dto) {
    const int target = TargetOf(dto);
    DebugTool::Log("[FrdAction.DoSuccess] {} for {}", dto.cmd, target);
    const JsonTable& reply = dto.Recd();
    if (dto.cmd == FrdConst::CMD_GET) {
        FrdMgr::i().ParseFrdGet(reply);
    } else if (dto.cmd == FrdConst::CMD_ADD) {
        // Success here means that the request went through, not that the user is a friend: the
        // friend list gains the user only with command 5 or 7.
        FrdMgr::i().AddSend(target);
        Facts::Tell(FriendAdded{});
    } else if (dto.cmd == FrdConst::CMD_DEL) {
        FrdLogic::DoDelete(target);
    } else if (dto.cmd == FrdConst::CMD_BLACK) {
        FrdLogic::DoBlack(target);
    } else if (dto.cmd == FrdConst::CMD_ACCEPT || dto.cmd == FrdConst::CMD_ADD_SUCC) {
        FrdLogic::DoAddFrd(target, reply);
    } else if (dto.cmd == FrdConst::CMD_GET_NEAR) {
        FrdMgr::i().ParseFrdGetNear(reply);
    }
    FrdMgr::i().SetChanged();
}

void FrdAction::DoFail(BaseDto& dto) {
    AbstractBaseAction::DoFail(dto);
    DebugTool::Log("[FrdAction.DoFail] {} for {}", dto.cmd, TargetOf(dto));
}

}  // namespace tamsel
