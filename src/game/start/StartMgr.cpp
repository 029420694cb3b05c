/*
 * Passes the loading window's calls on to LoadLogic, which does the work. It keeps no state, and
 * `done` is moved along untouched.
 */
#include "game/start/StartMgr.h"

#include "client/GameBridge.h"
#include "game/start/LoadLogic.h"

namespace tamsel {
namespace {

LoadLogic& Logic() {
    return GetLogic<LoadLogic>();
}

}  // namespace

void StartMgr::Send(LoadProgress step, ParamDtoDelegate done) {
    using enum LoadProgress;
    // A step without a case here sends nothing, and its `done` is not run.
    switch (step) {
        case HAND_SHAKE: return Logic().HandShake(std::move(done));
        case LOADED_ROOT: return Logic().LoadRoot(std::move(done));
        case LOGIN: return Logic().Login(std::move(done));
        // Both steps of the resource update make the same request.
        case UPD_RES_ING:
        case LOADED_UPD_RES: return Logic().UpdRes(std::move(done));
        case LOAD_ACHIEVE: return Logic().GetAchieve(std::move(done));
        case LOAD_USER: return Logic().GetUserData(std::move(done));
        case LOAD_BAG: return Logic().GetBag(std::move(done));
        case LOAD_LVL: return Logic().LoadLvls(std::move(done));
    }
}

void StartMgr::LogIn(const std::string& userName, const std::string& pwd, ParamDtoDelegate done) {
    // The same request as the LOGIN step, but with the name and password given.
    Logic().Login(std::move(done), userName, pwd);
}

void StartMgr::EnterGame() {
    Logic().EnterGame();
}

void StartMgr::PetsChosen() {
    Logic().ChoosePetsCallBack();
}

}  // namespace tamsel
