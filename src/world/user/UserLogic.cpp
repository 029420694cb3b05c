/*
 * Builds the body of each user command and starts visits, profile reads and picture uploads. A
 * caller fills a UserDto, a UserLogic method sends it under a command, and GetSendJSONObject picks
 * the fields which that command carries. Uploads take another path: they go through a FileDto
 * straight to the HTTP manager and the download server's address. Visits share visitTime, which
 * spaces them out, and the wait screen, which is raised before the request goes out.
 */
#include <cmath>

#include "client/GameBridge.h"
#include "client/http/FileDto.h"
#include "client/http/HTTPClientManager.h"
#include "common/Coding.h"
#include "common/TsCfgMgr.h"
#include "ui/Refusals.h"
#include "ui/WaitUI.h"
#include "world/Facts.h"
#include "world/platform/IPlatform.h"
#include "world/platform/TsPlat.h"
#include "world/user/FindPwdConst.h"
#include "world/user/UserFacts.h"
#include "world/user/UserMgr.h"
#include "world/user/UserProtocol.h"

namespace tamsel {
namespace {

using namespace UserConst;

constexpr double SecondsBetweenVisits = 2;

// Positions travel as whole numbers, rounded up: a product of 12.3 is sent as 13, and -12.3 as
// -12. The parser divides by the same POS_MULITY, so a position can come back slightly larger than
// it was.
int Scaled(float degrees) {
    return static_cast<int>(std::ceil(degrees * POS_MULITY));
}

// `serverPath` travels in the dto, while `file` is handed to UploadFile. The sender is the player,
// also for a family's picture, and `familyId` is 0 for the player's own. The callback is moved
// into the dto, which hears the reply.
void Upload(const char* cmd, const std::string& serverPath, const std::string& file, int familyId,
            ParamDtoDelegate callback) {
    const auto dto = GetDto<FileDto>();
    dto->cmd = cmd;
    dto->userId = UserMgr::i().MyUserId();
    dto->file = serverPath;
    dto->familyId = familyId;
    dto->netResponseCallback = std::move(callback);
    const std::string& server = TsCfgMgr::i().tsCfgData.downServer;
    GameBridge::tsClient->httpManager->UploadFile(server, FileConst::FILE_KEY, file, "application/octet-stream", dto);
}

}  // namespace

// The first matching command decides which fields are sent, so a field set on the dto for another
// command is ignored. A command that is not listed gets the plain Request(). A new command that
// needs fields must be added here.
Ptr<JSONObject> UserDto::GetSendJSONObject() {
    const JsonTable::Entry user{BaseConst::USER_ID, userId}, host{BaseConst::T_USER_ID, visitId};
    if (cmd == CMD_GET)
        return Request({{POS_X, Scaled(latitude)}, {POS_Y, Scaled(longitude)}, {BaseConst::MIEI, TsPlat::GetMIEI()}});
    // A visit names either the host or one of the host's pets. UserMgr::VisitByUserId sets the
    // flag and fills visitId; VisitBypetId fills petId instead.
    if (cmd == CMD_VISIT) return isVisitByUserId ? Request({host}) : Request({{BaseConst::T_PETS_ID, petId}});
    if (cmd == CMD_GET_T_USER_DATA) return Request({host});
    if (cmd == CMD_HELP_CLEAN) return Request({host, {BaseConst::ITEM_ID, shitId}});
    if (cmd == CMD_UPLOAD_HEAD || cmd == CMD_QUESTION_MARK || cmd == CMD_UPD_SVIP_MONTH) return Request({user});
    if (cmd == CMD_GET_USER_INFO || cmd == CMD_VIP_DAILY_PACKAGE || cmd == CMD_GET_DAILY_POWER)
        return Request({{BaseConst::T_USER_ID, userId}});
    if (cmd == CMD_CHG_INFO) return ProfileRequest();
    if (cmd == CMD_EXP) return Request({user, {EXP, userExp}, {BaseConst::PETS_ID, petsId}, {"exp", petsExp}});
    if (cmd == CMD_COIN) return Request({user, {COIN, userCoin}});
    if (cmd == CMD_USER_CARE) return Request({user, {CARE, userCare}});
    if (cmd == CMD_ROBOT)
        return Request({{"robot_type", robotType},
                        {"robot_func_type", robotFuncType},
                        {BaseConst::ITEM_ID, batteryId},
                        {"idx", batteryIndx}});
    if (cmd == CMD_GIFT_PACKAGE) return Request({{GIFT_PACKAGE, inputValue}});
    if (cmd == CMD_SET_TRADE_PWD) return Request({{TRADE_PWD, pwd}});
    if (cmd == CMD_CHG_TRADE_PWD) return Request({{TRADE_PWD, pwd}, {OLD_PWD, oldPwd}});
    if (cmd == CMD_VUNGLE) return Request({{BaseConst::HTTP_URL, url}, {BaseConst::MIEI, TsPlat::GetMIEI()}});
    return Request();
}

// Sends only what was filled in, so an unset field is absent from the request. An empty string
// still counts as filled in and is sent. The texts go out in Base64, which is also how the parser
// reads the name, sign, address and birthday.
Ptr<JSONObject> UserDto::ProfileRequest() const {
    const auto json = Request();
    const auto addTyped = [&](const char* key, const std::optional<std::string>& typed) {
        if (typed) json->Add(key, CommonUtils::Base64Encode(*typed));
    };
    addTyped(BaseConst::NICK_NAME, nickName);
    if (sexChange) json->Add(GENDER, *sexChange);
    addTyped(SIGN, sign);
    addTyped(ADDRESS, address);
    addTyped(BIRTHDAY, birthday);
    TsPlat::GetCurrentPlatform().AddPlatParam(*json);
    return json;
}

void UserLogic::SendFindTradePwd(const Ptr<BaseDto>& dto) {
    SendHTTPRequest(dto, FindPwdConst::MSG_VAL, FindPwdConst::CMD_FIND_TRADE_PWD);
}

void UserLogic::Visit(const Ptr<UserDto>& dto) {
    if (dto->visitId == UserMgr::i().MyUserId()) return;
    // A visit that comes too soon is dropped without a message. Only a visit that goes ahead
    // restarts the clock: after one at 10.0 s, a try at 11.5 s is dropped and one at 12.1 s
    // passes.
    if ((DateTime::Now() - visitTime).TotalSeconds() < SecondsBetweenVisits) return;
    // The home is told of the departure before the request is sent, and only if the player stands
    // in a room of their own home.
    if (const Location here = UserMgr::PlayerLocation(); UserMgr::i().IsMyRoom() && IsHome(here))
        UserMgr::LeavesHome(here);
    visitTime = DateTime::Now();
    // The callback below lowers the wait screen only when the visit fails; after a success it is
    // left showing.
    WaitUI::i()->SetShow(true);
    // A visit that did not happen leaves the player where they were, and says so.
    dto->uiCallback = [](BaseDto& reply) {
        if (reply.IsSuccess()) return;
        WaitUI::i()->SetShow(false);
        Refusals::Tell(reply);
    };
    Send(dto, CMD_VISIT);
}

void UserLogic::GetUserInfo(int userId, bool useCache) {
    // With the cache allowed, a kept record of any age ends the call here, and no request or
    // callback follows.
    if (useCache && UserMgr::i().HasUserData(userId)) return;
    const auto dto = GetDto<UserDto>();
    dto->userId = userId;
    Send(dto, CMD_GET_USER_INFO);
}

void UserLogic::UploadHead(const std::string& nativiePath, const std::string& file, ParamDtoDelegate callback) {
    Upload(FileConst::CMD_HEAD, nativiePath, file, 0, std::move(callback));
    // Told right after the upload is handed over, without looking at its outcome, which goes to
    // `callback`. A family's picture tells no such fact.
    Facts::Tell(HeadUploaded{});
}

void UserLogic::UploadFamilyHead(const std::string& nativiePath, const std::string& file, int familyId,
                                 ParamDtoDelegate callback) {
    Upload(FileConst::CMD_FAMILY_HEAD, nativiePath, file, familyId, std::move(callback));
}

}  // namespace tamsel
