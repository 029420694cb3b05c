// What the loading window asks of the start-up: each step's request, the login with a channel's account, and the
// entry into the game.
#pragma once

#include <string>

#include "client/BaseDto.h"
#include "common/Manager.h"
#include "world/user/LoadProgress.h"

namespace tamsel {

class StartMgr final : public Manager<StartMgr> {
public:
    /// Sends what that step of the start waits for; its completion reaches `done` with its LoadProgress.
    void Send(LoadProgress step, ParamDtoDelegate done);
    /// The login step with the account that a channel's own login gave.
    void LogIn(const std::string& userName, const std::string& pwd, ParamDtoDelegate done);
    /// Takes a new player to the choice of pets, and any other straight in.
    void EnterGame();
    /// The first dogs are adopted: the entry itself.
    void PetsChosen();
};

}  // namespace tamsel
