/*
 * Free functions that keep no state of their own. The two for pets go through the pet controller's
 * list of keys, skip keys with no pet bound, and do nothing when there is no controller.
 */
#include "items/toys/ToyParts.h"

#include "client/resource/EngineTools.h"
#include "game/GlobalParameters.h"
#include "items/ItemScene.h"
#include "petai/NAIConst.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"

namespace tamsel::ToyParts {

using namespace NAIBehaviorConst;
using namespace NAIStateConst;

Ref<Node> MakeShadow(Node& toy, float scale) {
    const Ref<Node> shadow = EngineTools::GetResources<Node>("ItemRes/Other/shadow");
    if (!shadow) return nullptr;
    shadow->SetParent(toy.Parent(), Keep::LocalPose);
    shadow->SetLocalScale(Vec3(scale));
    return shadow;
}

float FloorY() {
    return ItemScene::PlayFloorY();
}

void LineUpWatchers(const Ref<NNPetAI>& player, Ref<Node> toy, float x, float z) {
    const Ref<PetAICtrl> pets = PetAICtrl::i();
    if (!pets) return;
    const auto& list = pets->mPetList();
    for (std::size_t k = 0; k < list.size(); ++k) {
        const Ref<NNPetAI> pet = pets->GetBind(list[k]);
        if (!pet || pet == player) continue;
        NAICmdBase& view = NAICmdMgr::i().GetAICmd(pet, BEHAVIOR_VIEW_PLAY_BALL);
        view.targetTf = toy;
        NAIUtils::SetState(pet, STATE_STAND, BEHAVIOR_VIEW_PLAY_BALL);
        const float height = pet->GetNode().LocalPosition().y;
        // The place depends on the index in the whole list, so the player leaves a gap. With x 0
        // and the player second of three, the watchers stand at -50 and -90; each keeps its own
        // height.
        pet->GetNode().SetLocalPosition({x - 50 - 20 * static_cast<float>(k), height, z - 30});
        pet->GetNode().SetLocalEuler(Vec3(0));
    }
}

void FreeAllPets() {
    const Ref<PetAICtrl> pets = PetAICtrl::i();
    if (!pets) return;
    for (const std::string& key : pets->mPetList())
        if (const Ref<NNPetAI> pet = pets->GetBind(key)) NAIUtils::SetState(pet, STATE_AI);
}

}  // namespace tamsel::ToyParts
