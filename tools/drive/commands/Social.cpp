// The friend panel as entering the street opens it.
#include "social/Social.h"
#include "client/BaseData.h"
#include "client/GameBridge.h"
#include "client/room/SmartProtocol.h"
#include "client/room/SocketClientManager.h"
#include "common/CommonUtils.h"
#include "engine/scene/Routine.h"
#include "game/start/CallFunctions.h"
#include "tools/drive/Commands.h"
#include "world/platform/TsPlat.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"
#include "world/user/UserProtocol.h"

namespace drive {
namespace {

using namespace tamsel;

// The game has to be running before the panel can open. The half second lets it settle before the
// next step; a journey that depends on a list's contents should wait for them with a condition.
DRIVE_COMMAND(Friends, "friends", "opens the friend panel and asks for its lists, without the street around it") {
    driver.Start();
    FrdListUI::OpenUI();
    driver.Wait(0.5);
}

}  // namespace
}  // namespace drive
