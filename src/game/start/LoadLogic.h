// The requests of the start-up, and the entry into the game.
#pragma once

#include "client/ABaseLogic.h"
#include "client/BaseDto.h"
#include "common/Hook.h"
#include "engine/scene/Routine.h"

namespace tamsel {

/// Carries the loading window's call-back through a step that is no request to the game server.
class LoadDto final : public BaseDto {};

class LoadLogic final : public ABaseLogic {
public:
    /// The player is in the game, with a dog, after the start or the adoption of a first dog.
    static inline Hook<void()> GameEntered;
    // The steps, in their order. Each completion reaches `callback` with its LoadProgress.
    void HandShake(ParamDtoDelegate callback);
    void LoadRoot(ParamDtoDelegate callback);
    /// With the account that this device remembers, or with none.
    void Login(ParamDtoDelegate callback);
    void Login(ParamDtoDelegate callback, const std::string& userName, const std::string& pwd);
    void UpdRes(ParamDtoDelegate callback);
    void GetAchieve(ParamDtoDelegate callback);
    void GetUserData(ParamDtoDelegate callback);
    void GetBag(ParamDtoDelegate callback);
    void LoadLvls(ParamDtoDelegate callback);

    /// Takes a new player to the choice of pets, and any other straight in.
    void EnterGame();
    /// The entry itself. The choice of pets calls it once they are adopted.
    void ChoosePetsCallBack();
    void ShowLoginContent();

private:
    void LoginSuccess(BaseDto& dto);
    Routine OpenHouse(Ptr<BaseDto> dto);
    void OpenPetChoice();
    Routine AfterEntry();

    std::string loginShowContent;
};

}  // namespace tamsel
