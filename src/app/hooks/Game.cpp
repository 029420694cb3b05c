// The answers to the hooks of the game's tools.
#include "app/hooks/Hooks.h"
#include "bag/ui/BagUI.h"
#include "game/FreeScreen.h"
#include "game/GameHelper.h"
#include "game/GameTool.h"
#include "game/GlobalParameters.h"
#include "game/TsBaseFG.h"
#include "game/UIFollowTarget.h"
#include "house/House.h"
#include "pet/training/TrainUI.h"
#include "petai/NNPetAI.h"
#include "petai/body/PetModelCtrl.h"
#include "petai/scene/PetAICtrl.h"
#include "world/pet/PetData.h"

namespace tamsel {
namespace {

/// In the street the bag is a case of its own, which a finger down beside it closes.
void CloseOnFingerDown() {
    if (GlobalParameters::CurLocation() != Location::Street || !BagUI::i()) return;
    BagUI::Unact();
    BagUI::RemoveUI();
}

void CloseOnTap() {
    if (GlobalParameters::CurLocation() != Location::Street && BagUI::i()) BagUI::i()->OnClickBG();
    // TODO(relations): if InterUI shows its interaction menu, leave the interaction
    // TODO(park): close the interaction window under the park's pet root, then collapse the expanded chat panel
    if (const Ref<TrainUI> train = TrainUI::i(); GlobalParameters::isTrainMode && train && train->IsShown())
        if (train->IsForward()) train->OnclickCover();
}

Ptr<PetData> SelectedPetOfScene() {
    const Ref<PetAICtrl> scene = PetAICtrl::i();
    const Ref<NNPetAI> pet = scene ? scene->CurrPetAI() : nullptr;
    return pet ? pet->mPetData() : nullptr;
}

UIFollowTarget::PetNodes NodesOfPet(const Ref<NNPetAI>& petAI) {
    if (!petAI || !petAI->petModeCtrl) return {};
    return {petAI->petModeCtrl->mTfHead, petAI->GetNode()};
}

std::optional<float> RoomMidDepth() {
    const Ref<House> house = House::i();
    if (!house) return {};
    return (house->actScope[2] + house->actScope[3]) / 2.0f;
}

}  // namespace

void Wiring::ConnectGameHooks() {
    // The game's tools
    TsBaseFG::CloseOnFingerDown.Connect(CloseOnFingerDown);
    TsBaseFG::CloseOnTap.Connect(CloseOnTap);
    GlobalParameters::SelectedPetOfScene.Connect(SelectedPetOfScene);
    UIFollowTarget::NodesOfPet.Connect(NodesOfPet);
    GameHelper::RoomMidDepth.Connect(RoomMidDepth);
    GameTool::IsInHouse.Connect([] { return House::i() != nullptr; });
    FreeScreen::OpenBag.Connect([]() -> const Node* {
        const Ref<BagUI> bag = BagUI::i();
        return bag ? &bag->GetNode() : nullptr;
    });
}

}  // namespace tamsel
