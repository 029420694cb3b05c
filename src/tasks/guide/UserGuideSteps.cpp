// Where the guide's steps lead: the rooms, windows and dogs that a step shows before the overlay points at them.
#include "bag/ui/BagUI.h"
#include "house/House.h"
#include "house/HouseCamera.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"
#include "shop/Shop.h"
#include "tasks/guide/UserGuideUI.h"
#include "world/tasks/UserGuideMgr.h"

namespace tamsel {
namespace {

/// The bath guide sends the player to the shop's bath goods for a brush, and brushes once it is bought.
constexpr ShopPlace BathGoods{0, 0, 2};
/// The bag's page of shampoos and brushes.
constexpr int BathGoodsPage = 1;
/// Where the room camera shows the bathroom's door.
constexpr float BathroomDoorX = 515;

void ShowBathroomDoor() {
    const Ref<House> house = House::i();
    if (const Ref<HouseCamera> camera = house ? house->GetHouseCamera() : nullptr) camera->MoveX2(BathroomDoorX);
}

}  // namespace

void UserGuideUI::PrepareBathStep(int step) {
    if (step == 1) ShowBathroomDoor();
    if (step == UserGuideMgr::BathBagStep) BagUI::OpenUI(BagUITypeDef::FEED, BathGoodsPage);
    if (step == UserGuideMgr::BathOpenShopStep) ShopUI::OpenUI(BathGoods);
    if (step == UserGuideMgr::BathCloseShopStep && ShopUI::i()) ShopUI::i()->OnClickClose();
}

Ref<Node> UserGuideUI::DogToTouch() {
    const Ref<PetAICtrl> scene = PetAICtrl::i();
    if (!scene) return nullptr;
    scene->AllPetGotoScreen(false);
    const Ref<NNPetAI> dog = scene->CurrPetAI();
    return dog ? &dog->GetNode() : nullptr;
}

}  // namespace tamsel
