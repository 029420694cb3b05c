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
#include "relations/Relations.h"
#include "social/Social.h"
#include "world/pet/PetData.h"

namespace tamsel {
namespace {

// Answers what the game's tools ask about the selected pet, the house and the bag, and closes what
// is open when the player taps. The lookups written here are made anew at each call, so no window
// or scene is held between calls. Where one is missing, the answer is null, false or empty, and
// the tools must be ready for that.
Ptr<PetData> SelectedPetOfScene() {
    const Ref<PetAICtrl> scene = PetAICtrl::i();
    const Ref<NNPetAI> pet = scene ? scene->CurrPetAI() : nullptr;
    return pet ? pet->mPetData() : nullptr;
}

UIFollowTarget::PetNodes NodesOfPet(const Ref<NNPetAI>& petAI) {
    // A pet without its model controller counts as no pet, since the head node is read through
    // that controller.
    if (!petAI || !petAI->petModeCtrl) return {};
    return {petAI->petModeCtrl->mTfHead, petAI->GetNode()};
}

}  // namespace

void Wiring::ConnectGameHooks() {
    // The game's tools
    TsBaseFG::CloseOnFingerDown.Connect(&BagUI::CloseOnFingerDown);
    TsBaseFG::CloseOnTap.Connect([] {
        BagUI::CloseOnTap();
        // The chat is clicked only while it is not small, and the relation window is left only
        // while it shows.
        if (const Ref<InterUI> inter = InterUI::i(); inter && inter->IsShowInter()) inter->ExitInter();
        if (const Ref<ChatUI> chat = ChatUI::i(); chat && !chat->chatContentSmall()) chat->ClickChatContent();
        TrainUI::CloseOnTap();
    });
    GlobalParameters::SelectedPetOfScene.Connect(SelectedPetOfScene);
    UIFollowTarget::NodesOfPet.Connect(NodesOfPet);
    GameHelper::RoomMidDepth.Connect(&House::RoomMidDepth);
    GameTool::IsInHouse.Connect([] { return House::i() != nullptr; });
    FreeScreen::OpenBag.Connect([]() -> const Node* {
        const Ref<BagUI> bag = BagUI::i();
        return bag ? &bag->GetNode() : nullptr;
    });
}

}  // namespace tamsel
