// What the channel adapters and the loading window do around native calls.
#pragma once

#include <string>

#include "common/Engine.h"
#include "ui/WidgetTypes.h"

namespace tamsel {

class BaseDto;

namespace PlatTools {

/// Whether the answer to a "pay" call reports a success.
bool IsPaid(const BaseDto& dto);
/// Its button asks the server for the credit. With no text it says PAY_SUCCESS.
void AlertPaySuccess(const std::string& hindWord = {});

/// Puts the game server's account into a channel's answer, and hands that to the loading window.
void ReportLogin(BaseDto& dto, const std::string& userName, const std::string& pwd);
/// Has the channel show its floating menu, once its welcome has gone.
void ShowGameCenterSoon();
/// Gives the button the channel's own colours.
void InitPlatLoginSpr(Ref<Button> btnPlatLogin);

}  // namespace PlatTools
}  // namespace tamsel
