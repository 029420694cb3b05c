// What using an item means, by its kind, and what is checked and asked first.
#include "bag/BagUse.h"

#include <algorithm>

#include "bag/BagFacts.h"
#include "bag/BagLogic.h"
#include "bag/PetEngines.h"
#include "bag/ui/BagUI.h"
#include "common/CommonUtils.h"
#include "common/audio/AudioFactory.h"
#include "engine/widgets/Canvas.h"
#include "game/GameHelper.h"
#include "game/GlobalParameters.h"
#include "house/paint/PaintMgr.h"
#include "house/robot/RobotMgr.h"
#include "items/Items.h"
#include "lang/LocalLang.h"
#include "pet/Pet.h"
#include "petai/NNPetAI.h"
#include "ui/NoticeUI.h"
#include "ui/TipMgr.h"
#include "world/Facts.h"
#include "world/items/BagMgr.h"
#include "world/items/ItemMgr.h"
#include "world/pet/PetData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

/// Blank signs, which only tell what they are for.
constexpr std::string_view BlankSigns[] = {"21500000", "21700000"};
// Counts both colour kinds together; see UseSign.
constexpr int MaxColourSigns = 2;

void Use(const Ptr<BagItem>& item, const Ptr<PetData>& pet) {
    BagUse::i().UseDisposableBagItem(item, pet);
}

/// These tell the player what is missing.
bool HasPetHere() {
    if (!GlobalParameters::NoMyPetInCurLoc()) return true;
    TipMgr::i().Alert(LocalLang::NO_MY_PET_CUR_SCENE);
    return false;
}

// On null the player has already been told, so callers just stop.
Ptr<PetData> SelectedPet() {
    Ptr<PetData> pet = GlobalParameters::CurSelectedPetData();
    if (!pet) TipMgr::i().Alert(LocalLang::NO_CHOOSE_PET);
    return pet;
}

// The order matters: with no pet here, the player gets that one message and is not also asked to
// choose one.
Ptr<PetData> SelectedPetAtHand() {
    return HasPetHere() ? SelectedPet() : nullptr;
}

// `pet` must not be null. The dialog keeps the pet that it named, so a change of selection while
// it is open does not move the item to another one. Cancelling does nothing.
void AskThenUse(TextKey question, const Ptr<BagItem>& item, const Ptr<PetData>& pet) {
    TipMgr::i().ConfirmWithCancel(question(pet->m_NickName, item->Std()->Name()), [item, pet] { Use(item, pet); }, {});
}

// The selected pet may belong to somebody else, hence the check of its owner before a unit is
// spent.
void UsePill(const Ptr<BagItem>& item) {
    const auto pet = SelectedPetAtHand();
    if (!pet) return;
    if (pet->m_UserId() != UserMgr::i().strMyUserId()) return TipMgr::i().Alert(LocalLang::LACK_SEL_PET);
    Use(item, pet);
}

// Asks only if the pet already has a particle; otherwise the blessing is used at once.
void UseBlessing(const Ptr<BagItem>& item) {
    const auto pet = SelectedPetAtHand();
    if (!pet) return;
    if (pet->particle.empty()) return Use(item, pet);
    AskThenUse(LocalLang::USE_PARTICLE_TIP, item, pet);
}

// `pet.sign` holds ids joined by "_". Each is parsed and masked down to its kind, so three ids of
// which two have the wanted kind give 2.
int CountSigns(const PetData& pet, int kind) {
    return static_cast<int>(std::ranges::count_if(text::Split(pet.sign, '_'), [&](const std::string& id) {
        return (CommonUtils::ParseInt16(id) & ItemConstants::TYPE_SUB_MASK) == kind;
    }));
}

void UseSign(const Ptr<BagItem>& item) {
    using namespace ItemConstants;
    // Tested before any pet is looked for, so the description shows even when none is here or
    // selected.
    if (std::ranges::count(BlankSigns, item->sId) > 0) return TipMgr::i().Alert(item->Std()->Des());
    const auto pet = SelectedPetAtHand();
    if (!pet) return;
    if (pet->sign.empty()) return Use(item, pet);
    // A system sign on the pet decides the question before colours are counted, so the limit below
    // applies only to pets without one.
    if (CountSigns(*pet, TYPE_SIGN_SYSTEM) > 0) return AskThenUse(LocalLang::USE_SIGN_CONFIRM, item, pet);

    const bool isColour = item->Sub() >= ConsumablesSubs::MysteriousSignColor;
    // One sign of each colour kind makes 1 + 1 = 2, which already reaches the limit. Signs that
    // are not coloured skip this test.
    if (isColour && CountSigns(*pet, TYPE_SIGN_COLOR) + CountSigns(*pet, TYPE_SIGN_COLOR_CUSTOME) >= MaxColourSigns)
        return;
    AskThenUse(LocalLang::USE_SIGN_CONFIRM_ADD, item, pet);
}

std::string NameOfItem(const std::string& itemId) {
    const auto description = ItemMgr::i().GetItemDes(itemId);
    return description ? description->name : "";
}

/// Why a card, a chest or a key cannot be used; empty if it can.
std::string Obstacle(const BagItem& item) {
    const std::vector<std::string>& required = item.Std()->requiredItem;
    if (item.Sub() == OtherSubs::AdoptCard &&
        UserMgr::i().MyUserData()->maxAdoptNumberForever() >= GlobalParameters::ADOPT_CARD_MAX())
        return LocalLang::CANT_USE_ADOPT_CARD();
    // Every listed key must be in the bag: with two listed and one owned, the chest stays shut. An
    // empty list passes, so such a chest needs no key.
    if (item.Sub() == OtherSubs::Chest &&
        !std::ranges::all_of(required, [](const std::string& id) { return BagMgr::i().IsHasItem(id); }))
        return LocalLang::HAVE_NO_CHEST_KEY();
    if (item.Sub() == OtherSubs::ChestKey && !required.empty())
        return LocalLang::CAN_OPEN_SOME_CHEST(item.Std()->Name(), NameOfItem(required.front()));
    return {};
}

/// Things land in the middle of the view, or of the part of it that an open bag leaves free, so that the player sees
/// a bowl put down from the bag and the dog that comes to it.
float DropScreenX() {
    constexpr float Middle = 512;
    if (!BagUI::IsOpen()) return Middle;
    // Takes the middle of the width beside the bag and converts it to pixels: a canvas 1000 wide
    // with a bag of 600 gives 200, or 400 at two pixels per unit. On a wide canvas the minimum
    // holds it at Middle.
    return std::min(Middle, (Canvas::ScreenSize().x - BagUI::Width) / 2 * Canvas::PixelsPerUnit());
}

}  // namespace

void BagUse::AskHostBag(int hostId, ParamDtoDelegate shown) {
    GetLogic<BagLogic>().GetHostBag(hostId, std::move(shown));
}

// `position` matters only to consumables and `callback` only to furniture. True does not mean that
// a unit was used: the item may still wait for an answer in a dialog, or have been turned down
// with a message.
bool BagUse::SwitchItem(Ptr<BagItem> item, Vec3 position, [[maybe_unused]] Action callback) {
    if (!item || item->IsExpire()) return false;
    switch (item->Type()) {
        case ItemTypes::Cloth: return SwitchCloth(item);
        case ItemTypes::Consumables: UseConsumablesBagItem(item, position); return true;
        case ItemTypes::Paint: return PaintMgr::i().Place(item, true, false, std::move(callback));
        case ItemTypes::Other: UseOtherBagItem(item); return true;
        default: return true;
    }
}

bool BagUse::SwitchCloth(const Ptr<BagItem>& item) {
    if (!HasPetHere()) return false;
    const Ptr<PetData> selected = GlobalParameters::CurSelectedMyPetData();
    // A worn garment can be switched only while its wearer is selected. This also guarantees that
    // `selected` is not null where the engine of a used garment is fetched below.
    if (item->IsUsed() && (!selected || selected->m_nPetId != item->PetsId())) {
        NoticeUI::INote(LocalLang::DRESS_IS_USING);
        return false;
    }
    const Ref<NNPetAI> ai = item->IsUsed() ? EngineOfPet(selected->PetKey()) : EngineInDressing();
    if (!ai) return true;
    if (ai->mPetData()->IsBomed()) {
        TipMgr::i().Alert(LocalLang::PET_CANNOT_DRESS);
        return true;
    }
    // The records are not changed here: DressCallBack notes who wore what, updates the wardrobes
    // and collects the change until SubmitChangeCloth sends it.
    PetDressMgr::i()->HandleDressEvent(ai->GetNode(), BagItems{item}, BagMgr::i().Callback(&BagMgr::DressCallBack),
                                       false);
    AudioFactory::i()->PlaySound(AudioConst::ON_CLOTH);
    return true;
}

// The branches differ in what they demand of a pet: none for Power, a selected one for medicine,
// the player's own for pills. The default passes on whatever is selected, even null. Shampoo and
// brush are only selected here, not used up.
void BagUse::UseConsumablesBagItem(Ptr<BagItem> item, Vec3 worldPos) {
    using namespace ConsumablesSubs;
    switch (item->Sub()) {
        case Food:
        case Water:
        case Ball:
        case Frisbee:
        case ToyDoll:
        case Balloon: return PutIntoScene(item, worldPos);
        case Medicine:
        case SuperChunChun:
        case SpecialShampoo:
            if (const auto pet = SelectedPet()) Use(item, pet);
            return;
        case Power: return Use(item, nullptr);
        case Shampoo:
        case HairBrush: return BagMgr::i().SelectBathItemEvt(item);
        case ChengZhangKuaiLe:
        case FanLaoHuanTong:
        case QingChunYongZhu: return UsePill(item);
        case Battery:
            // The call-back is copied and tested first, since nobody may have set it.
            if (const auto call = RobotMgr::i().switchBatteryCbk) call(item);
            return;
        case MysteriousBlessing: return UseBlessing(item);
        case MysteriousSign:
        case MysteriousSignCustom:
        case MysteriousSignColor:
        case MysteriousSignColorCustom: return UseSign(item);
        default: return Use(item, GlobalParameters::CurSelectedPetData());
    }
}

void BagUse::PutIntoScene(const Ptr<BagItem>& item, Vec3 worldPos) {
    AddItemToScene(item, worldPos);
    Facts::Tell(ItemPutDown{});
    // Must be read before SetLocation, which overwrites the answer.
    const bool wasInBag = item->GetLocation() == Location::None;
    item->SetLocation(GlobalParameters::CurLocation());
    // Only balloons stay where they were left.
    if (wasInBag && item->Sub() == ConsumablesSubs::Balloon) GetLogic<BagLogic>().SubmitPlace({item});
}

// An entry with no units left creates nothing.
void BagUse::AddItemToScene(const Ptr<BagItem>& item, Vec3 worldPos) {
    if (item->Num() <= 0) return;
    ItemManager::i().CreateItem(item, worldPos);
}

bool BagUse::ShowsAPlace() {
    if (GameUtils::ActiveCamera()) return true;
    NoticeUI::INote(LocalLang::CANT_OPT);
    return false;
}

void BagUse::DropItemToScene(Ptr<BagItem> item) {
    if (!ShowsAPlace()) return;
    const auto draw = [](int from, int below) { return static_cast<float>(CommonUtils::GetRandomInt(from, below)); };
    const bool inPark = GlobalParameters::CurLocation() == Location::Park;
    // Outside the park the distance varies: a draw of 50 gives 120 + 75 = 195.
    const float distance = inPark ? 800 : 120 + 1.5f * draw(0, 100);
    const Vec3 ahead = GameUtils::GetWorldPosNearCamera(Vec3(DropScreenX(), 512, distance));
    // Beside an open bag the free part of the view is narrow, and what lands keeps to it.
    const float spread = inPark ? 1.f : BagUI::IsOpen() ? 1.5f : 5.f;
    // A draw of 4 shifts the item by 4 in the park, by 6 beside an open bag and by 20 otherwise.
    const float aside = draw(-10, 10) * spread;
    const float nearer = draw(-10, 0) * 10;
    // Only x and z come from the point ahead; the height is taken from the floor, so the tilt of
    // the camera does not decide it.
    SwitchItem(item, Vec3(ahead.x + aside, GlobalParameters::CurFloorPositionY() + 50, ahead.z + nearer));
}

void BagUse::UseOtherBagItem(Ptr<BagItem> item) {
    // Comes first, so that the player is not asked to confirm a use that cannot happen. Eggs then
    // go straight to their own window without this question.
    if (const std::string obstacle = Obstacle(*item); !obstacle.empty()) return NoticeUI::INote(obstacle);
    if (item->Sub() == OtherSubs::EGG) return BagLogic::OpenEgg(item);
    TipMgr::i().ConfirmWithTitle(LocalLang::GAME_TIPS, LocalLang::SURE_TO_USE_ITEM_NO_TARGET(item->Std()->Name()),
                                 Callback([this, item] { SureToUseOtherItem(item); }));
}

void BagUse::SureToUseOtherItem(Ptr<BagItem> item) {
    using namespace OtherSubs;
    if (item->Sub() == VipExtremeCard && !UserMgr::i().MyUserData()->IsVip())
        return TipMgr::i().ConfirmWithNoTitle(LocalLang::VIP::VIP_U_ARE_NOT_VIP, {});
    constexpr int Usable[] = {VipExtremeCard, AdoptCard, PostponeCard, ExpCard, ExtensionDepotCard, Chest};
    // Kinds outside the list use up nothing. The pet may be null here.
    if (std::ranges::count(Usable, item->Sub()) > 0) Use(item, GlobalParameters::CurSelectedPetData());
}

// The helper `Use` comes through here too, with `tab` left at its default. None of the paths above
// lowers the count, as BagLogic does that.
void BagUse::UseDisposableBagItem(const Ptr<BagItem>& item, const Ptr<PetData>& pet, TypeSub tab) {
    GetLogic<BagLogic>().UseDisposableBagItem(item, pet, tab);
}

void BagUse::BuyExtendBagCard(TypeSub tab) {
    GetLogic<BagLogic>().BuyExtendBagCard(tab);
}

// SwitchItem merely returns false for an expired item; the offer to repair it has to be made
// through this call.
void BagUse::ItemExpire(const Ptr<BagItem>& item, std::function<void(const Ptr<BagItem>&)> repaired) {
    GetLogic<BagLogic>().ItemExpire(item, std::move(repaired));
}

void BagUse::SubmitPlace(const BagItems& changed) {
    GetLogic<BagLogic>().SubmitPlace(changed);
}

// The owner is read from the item, so the same call serves the player's furniture and a host's.
void BagUse::FindIn(const Ptr<BagItem>& item, int level, std::function<void()> refused) {
    GetLogic<BagLogic>().ReqFindPaintItem(item, level, std::move(refused));
}

void BagUse::Harvest(const Ptr<BagItem>& item, std::function<void()> refused) {
    GetLogic<BagLogic>().HarvestPaint(item, std::move(refused));
}

}  // namespace tamsel
