/*
 * Makes a bubble for another player's dog, fills it once and then shows or hides it as the dog
 * moves across the screen. OpenUI creates it and sets the references that Start depends on:
 * without an owner, Start destroys the node. Update then repeats only the visibility test, and
 * OnDestroy takes back the registration that OpenUI made with the dog's NNPetAI.
 */
#include "street/ui/StreetPetInfoUI.h"

#include "common/CommonUtils.h"
#include "common/Constants.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/GameHelper.h"
#include "game/GlobalParameters.h"
#include "game/Root.h"
#include "game/UIFollowTarget.h"
#include "game/tool/Pictures.h"
#include "petai/NNPetAI.h"
#include "street/scene/StreetPet.h"
#include "street/ui/StreetUI.h"
#include "ui/UIConst.h"
#include "ui/WindowKit.h"
#include "world/pet/PetData.h"
#include "world/user/UserData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

constexpr char Name[] = "StreetPetInfoUI";
constexpr double MetresShownAsMetres = 1000;
/// How high over the dog's head the bubble floats: clear of the plate signs in the gardens behind. The distance sits
/// beside the owner's picture, so the bubble is no taller with it than without.
constexpr float AboveHead = 100;

/// The player's own place: the record's, or where the device is when the record lacks either coordinate.
std::pair<double, double> MyPlace() {
    const Ptr<UserData> me = UserMgr::i().MyUserData();
    if (me && me->m_nPosX != 0 && me->m_nPosY != 0) return {me->m_nPosX, me->m_nPosY};
    const LocationInfo device = Root::DeviceLocation();
    // Latitude stands where m_nPosX does and longitude where m_nPosY does, so either source gives
    // GetDistance the same order.
    return {device.latitude, device.longitude};
}

}  // namespace

REGISTER_COMPONENT(StreetPetInfoUI);

Ref<StreetPetInfoUI> StreetPetInfoUI::OpenUI(const Ref<StreetPet>& pet, const Ref<Node>& transform) {
    if (!pet || !transform || !pet->m_user || pet->m_user->userId == UserMgr::i().MyUserId()) return nullptr;
    const Ref<Node> node = Instantiate(UIConst::GetUIPath(Name), GlobalParameters::Instance()->itemToFollow);
    node->SetLocalPosition(Vec3(0));
    // The name carries the pet's key, or the owner's id when the walker has no pet record.
    node->SetName(std::string(Name) + (pet->m_pet ? pet->m_pet->PetKey() : pet->m_user->strUserId()));
    const Ref<StreetPetInfoUI> bubble = node->GetComponent<StreetPetInfoUI>();
    bubble->tfParent = transform;
    bubble->streetPet = pet;
    bubble->petAI = transform->GetComponent<NNPetAI>();
    if (bubble->petAI) bubble->petAI->AddFollowItem(node);
    return bubble;
}

std::string StreetPetInfoUI::DistanceText(double metres) {
    // Fractions are cut off, not rounded: 1000.9 gives "1000m", 1001 gives "1km" and so does 1999.
    const auto whole = static_cast<long long>(metres);
    return whole <= MetresShownAsMetres ? std::to_string(whole) + "m" : std::to_string(whole / 1000) + "km";
}

void StreetPetInfoUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, sprVip, icon, objLocation, lbLocation, goFollow, bubble);
    BIND_HANDLERS(bind, OnClickUI);
}

void StreetPetInfoUI::Start() {
    const Ptr<UserData> owner = streetPet ? streetPet->m_user : nullptr;
    if (!owner) return GetNode().Destroy();
    // The default picture stands until GetHeadImg receives one, and stays if none comes.
    GameTool::InitDefaultUserHeadImg(owner, icon);
    GameTool::GetHeadImg(owner, Callback(&StreetPetInfoUI::GetHeadImg));
    const int vip = owner->VipLevel();
    SetActive(sprVip, vip > 0);
    if (vip > 0) sprVip->SetSprite("vip" + std::to_string(vip));

    // Measured once, so the text does not follow later changes of place.
    const std::optional<double> metres = OwnerDistance();
    SetActive(objLocation, metres.has_value());
    if (metres) lbLocation->SetText(DistanceText(*metres));
    UIFollowTarget::AddToPetHead(petAI, goFollow, metres ? 10 : 0, AboveHead, 0, 5, true);
    // Tested at once, so that the bubble need not wait for the first Update to be hidden at the
    // sides.
    ShowWhileInTheOpen();
}

void StreetPetInfoUI::Update() {
    ShowWhileInTheOpen();
}

void StreetPetInfoUI::ShowWhileInTheOpen() {
    if (!bubble || !tfParent) return;
    const float x = GameUtils::WorldToScreenPoint(tfParent->Position()).x;
    // SideColumns is in interface units but x is in pixels, hence the scale. A column of 100 units
    // at 2 pixels each, on a screen 2000 wide, leaves the bubble visible from 200 to 1800.
    const float margin = StreetUI::SideColumns * Canvas::PixelsPerUnit();
    SetActive(bubble, x >= margin && x <= Constants::screenWidth() - margin);
}

std::optional<double> StreetPetInfoUI::OwnerDistance() const {
    const UserData& owner = *streetPet->m_user;
    const auto [myX, myY] = MyPlace();
    // A place counts as unknown only when both coordinates are 0, so an owner on the equator still
    // has a distance. Start has checked the owner before this dereferences it.
    if ((owner.m_nPosX == 0 && owner.m_nPosY == 0) || (myX == 0 && myY == 0)) return std::nullopt;
    return CommonUtils::GetDistance(myX, myY, owner.m_nPosX, owner.m_nPosY);
}

void StreetPetInfoUI::GetHeadImg(const Ptr<Texture>& picture) {
    if (picture && icon) icon->SetTexture(picture);
}

void StreetPetInfoUI::OnClickUI() {
    if (streetPet) streetPet->OnClickPet();
}

void StreetPetInfoUI::OnDestroy() {
    // Undoes AddFollowItem, so that the dog's NNPetAI does not keep a destroyed node among its
    // followers.
    if (petAI) petAI->RemoveFollowItem(&GetNode());
}

}  // namespace tamsel
