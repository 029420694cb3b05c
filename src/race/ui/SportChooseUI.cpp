/*
 * Sends the player to the broad jump or the race scene, and closes itself after any tap except a
 * refused race.
 */
#include "race/ui/SportChooseUI.h"

#include "game/GlobalParameters.h"
#include "minigames/Minigames.h"
#include "race/RaceConst.h"
#include "race/scene/RaceScene.h"
#include "ui/WindowKit.h"
#include "world/pet/PetData.h"

namespace tamsel {

REGISTER_COMPONENT(SportChooseUI);

void SportChooseUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, btnRace, btnJump, btnClose);
    BIND_HANDLERS(bind, OnBtnClick);
}

// Having no selected dog counts as too low a level.
bool SportChooseUI::CanRace() {
    const Ptr<PetData> pet = GlobalParameters::CurSelectedMyPetData();
    return pet && pet->level() >= RaceConst::RACE_LOWEST_LEVEL;
}

void SportChooseUI::OnBtnClick(Node& control) {
    if (&control == &btnJump->GetNode()) {
        BroadJumpScene::OpenUI();
    } else if (&control == &btnRace->GetNode()) {
        // Returning here skips RemoveUI, so the choice stays open behind the alert.
        if (!CanRace()) return TipMgr::i().Alert(LocalLang::RACE::RACE_NOT_ENOUGH_LEVEL(RaceConst::RACE_LOWEST_LEVEL));
        RaceScene::OpenScene();
    }
    // The close button matches neither branch and comes straight here.
    RemoveUI();
}

}  // namespace tamsel
