/*
 * Builds the body of each activity request and takes its reply to CommonActivityMgr.
 * GetSendJSONObject chooses the fields by the dto's command, so the command has to be set before
 * the body is built. Each of the three outcomes in ActivityAction lowers
 * CommonActivityMgr::isSending first, whichever command was answered.
 */
#include "activities/events/ActivityProtocol.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "activities/events/CommonActivityMgr.h"
#include "lang/LocalLang.h"
#include "ui/TipMgr.h"

namespace tamsel {
namespace {

using Key = ActivityConst;

bool IsOneOf(std::string_view cmd, std::initializer_list<std::string_view> commands) {
    return std::ranges::find(commands, cmd) != commands.end();
}

}  // namespace

Ptr<JSONObject> ActivityDto::GetSendJSONObject() {
    // These commands need only the id of a row, record or box. Commands that match no case here,
    // such as "1" and "18", go out without fields of their own.
    if (IsOneOf(cmd, {"2", "3", "4", "5", "8", "10", "11", "12", "13", "16"})) return Request({{Key::ID, id}});
    if (cmd == Key::CMD_ITEM2ITEM) return Request({{Key::ID, id}, {Key::ITEM_ID_LIST, itemId}});
    // The boat number travels in the dto's id but goes out under "lz_number".
    if (cmd == Key::CMD_DRAGON_BOAT_CHOOSE) return Request({{Key::LONGZHOU_NUMBER, id}});
    return Request();
}

Ptr<ActivityDto> NewActivityDto(int id, ParamDtoDelegate shown) {
    const auto dto = GetDto<ActivityDto>();
    dto->id = id;
    dto->uiCallback = std::move(shown);
    return dto;
}

const char* ActivityLogic::CommandOf(int activityType) {
    // The position is the row type, so the order matters: type 1 gives "4" and type 6 gives "10".
    // Position 0 is the plain state request. Type 7 has no command here, as SendExItem2Item sends
    // item exchanges together with their bag keys.
    static constexpr std::array<const char*, 9> commands{Key::CMD_GET,
                                                         Key::CMD_PAYPOINT2ITEM,
                                                         Key::CMD_ONLINE_PACKAGE,
                                                         Key::CMD_ACTPOINT2ITEM,
                                                         Key::CMD_BUY_ACT_POINT,
                                                         Key::CMD_REGISTER,
                                                         Key::CMD_BUY,
                                                         "",
                                                         Key::CMD_DAILY_AWARD};
    // Types outside the table, such as -1 or 9, get the same empty text as type 7, which callers
    // can test for.
    if (activityType < 0 || activityType >= static_cast<int>(commands.size())) return "";
    return commands[activityType];
}

void ActivityAction::DoSuccess(BaseDto& dto) {
    CommonActivityMgr::isSending = false;
    if (IsOneOf(dto.cmd, {"1", "3", "4", "7", "8", "9", "10", "11", "14", "15", "16", "17", "18"}))
        CommonActivityMgr::i().ParseCommonActivityMsg(dto);
    // Box purchases are kept out of the list above because they also tell the player that the
    // purchase went through; the state is taken in before the message.
    if (dto.cmd == Key::CMD_BUY_BOX_ONE || dto.cmd == Key::CMD_BUY_BOX_TEN) {
        CommonActivityMgr::i().ParseCommonActivityMsg(dto);
        TipMgr::i().Alert(LocalLang::BUY_SUCC);
    }
}

void ActivityAction::DoFail(BaseDto& dto) {
    CommonActivityMgr::isSending = false;
    AbstractBaseAction::DoFail(dto);
}

// Without an answer a box request is over too, or the boxes would stay deaf until the next reply.
void ActivityAction::DoNative(BaseDto& dto) {
    CommonActivityMgr::isSending = false;
    AbstractBaseAction::DoNative(dto);
}

}  // namespace tamsel
