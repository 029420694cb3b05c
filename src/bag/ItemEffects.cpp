/*
 * Turns the server's answer to a used item into what the player sees: a notice, an alert, a
 * redrawn dog or a new one in the scene. Show is the way in and picks a helper by the item's type
 * and sub-type. A dog's data and its engine are separate: the helpers change the data whether or
 * not the dog is in the scene, and skip the drawing when EngineOfPet finds no engine.
 * FreshExtendBagCard also stands alone, for slots that were gained without a card.
 */
#include "bag/ItemEffects.h"

#include <algorithm>

#include "bag/BagLogic.h"
#include "bag/PetEngines.h"
#include "bag/ui/BagUI.h"
#include "game/Hud.h"
#include "game/Root.h"
#include "items/Items.h"
#include "lang/LocalLang.h"
#include "pet/Pet.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"
#include "shop/Shop.h"
#include "ui/NoticeUI.h"
#include "ui/TipMgr.h"
#include "world/items/BagMgr.h"
#include "world/items/ItemMgr.h"
#include "world/pet/PetData.h"
#include "world/pet/PetDataMgr.h"
#include "world/user/UserMgr.h"

namespace tamsel::ItemEffects {
namespace {

// Runs for whatever was used. A reply whose item id has no description brings no notice.
void AnnouncePrize(const JsonTable& reply) {
    const auto prize = ItemMgr::i().GetItemDes(reply.Text(BagConst::ITEM_ID));
    if (!prize) return;
    NoticeUI::INote(LocalLang::MiniGames::FANFANLE_TIPS_SUCC + prize->name);
    Root::Poll();
}

void FillNeeds(PetData& pet) {
    pet.FillCareValues();
    NoticeUI::INote(LocalLang::STATE_HAVE_BE_FULL);
}

/// Caring for another player's dog in that player's house earns hearts.
void RewardCare(const PetData& pet, int hearts) {
    // Either condition alone rules out the hearts: the player's own house, or the player's own dog
    // met in another house.
    if (UserMgr::i().IsMyRoom() || pet.m_UserId() == UserMgr::i().strMyUserId()) return;
    const auto ai = EngineOfPet(pet.PetKey());
    if (const Ref<PropManager> props = PropManager::i(); props && ai) props->CreatPickedCare(hearts, &ai->GetNode());
}

void Rouse(const PetData& pet) {
    const auto ai = EngineOfPet(pet.PetKey());
    if (!ai) return;
    // The timer is reset before the check, so that the dog responds now to values that have just
    // changed.
    ai->ResetChkStateTime();
    ai->CheckState();
}

// Draws pet.sign as it stands, so the caller changes the data first; TakePill empties it and calls
// this to remove the sign.
void ShowSigns(const PetData& pet) {
    if (const auto ai = EngineOfPet(pet.PetKey()))
        PetFactory::FreshSign(pet.sign, ai->basePetScript.As<BasePetScript>()->mPetMaterials);
}

void ShowSize(const PetData& pet) {
    if (const auto ai = EngineOfPet(pet.PetKey())) PetFactory::UpdatePetFbxScale(ai);
}

void ShowGlow(PetData& pet) {
    if (const auto ai = EngineOfPet(pet.PetKey())) PetFactory::FreshParticle(ai->GetNode(), pet);
}

void Cure(PetData& pet) {
    // Illness and needs are put right before Rouse, whose state check should find a healthy dog.
    pet.SetSick(false);
    FillNeeds(pet);
    Rouse(pet);
    // The sickness bar is looked up among the things that follow the dog, and is redrawn only if
    // the dog has one.
    if (const auto ai = EngineOfPet(pet.PetKey()))
        if (const Ref<Node> bar = ai->GetFollowItem(SickUI::GetName(pet)))
            if (const auto sick = bar->GetComponent<SickUI>()) sick->Fresh();
    RewardCare(pet, 2);
}

void SendToSleep(const JsonTable& reply, PetData& pet) {
    FillNeeds(pet);
    // The start of the sleep is taken from the server's clock, not the device's, and kept as text.
    pet.sickSleepTime = BaseData::nowServerDateTime.ToString();
    if (PetAICtrl::i()) SickUI::Open(PetAICtrl::i()->CurrPetAI());
    const auto dto = GetDto<PetDto>();
    dto->petId = pet.m_nPetId;
    GetLogic<PetLogic>().SendSickSleep(dto);
    // A reply without the dog's data ends here: the needs are filled and the sleep is sent, but
    // the menu and the bag stay open and no experience, coins or hearts appear.
    if (!reply.Has(PetConst::DATA)) return;
    Hud::CloseMenu();
    BagUI::Unact();
    Rouse(pet);
    if (const auto ai = EngineOfPet(pet.PetKey()); ai && PropManager::i()) {
        PropManager::i()->CreatPickedExp(reply.Int("user_exp"), &ai->GetNode(), pet.m_nPetId);
        PropManager::i()->CreatPickedCoin(reply.Int("game_money"), &ai->GetNode(), CoinSource::TouchPet);
    }
    RewardCare(pet, 1);
}

void TakePill(const BagItem& pill, PetData& pet) {
    if (pill.Sub() == ConsumablesSubs::ChengZhangKuaiLe) pet.m_bGrow = true;
    // The stage is set before ShowSize below, which draws the dog at its new scale.
    if (pill.Sub() == ConsumablesSubs::FanLaoHuanTong) pet.SetFbxScaleStage(1);
    if (pill.Sub() != ConsumablesSubs::QingChunYongZhu) ShowSize(pet);
    // The tests by id are independent of those by sub-type and come after them, so for a pill that
    // matches both, the id decides whether the dog grows.
    if (pill.sId == ItemConstants::ITEM_ID_20a01001) pet.m_bGrow = false;
    if (pill.sId == ItemConstants::ITEM_ID_20a01002) {
        pet.sign.clear();
        ShowSigns(pet);
    }
    if (pill.sId == ItemConstants::ITEM_ID_20a01003) {
        pet.particle.clear();
        pet.ClearParticleObj();
    }
    NoticeUI::INote(LocalLang::SPECIAL_PILLS_USE_SUCCESS(pill.Std()->Name()));
}

void WashOffSoot(PetData& pet) {
    if (!pet.IsBomed()) return;
    // The expiry is cleared before the engine is looked for, so that a dog outside the scene is
    // rid of the soot in its data too.
    pet.boonExpire = {};
    const auto ai = EngineOfPet(pet.PetKey());
    if (!ai) return;
    ai->basePetScript.As<BasePetScript>()->RecoverBome();
    // The clothes are restored after the body has its own look back.
    PetDressMgr::i()->RecoverPetAllDress(ai->GetNode());
}

/// The reply's record of the dog has been read by now.
void ShowOnPet(const JsonTable& reply, const BagItem& item, PetData& pet) {
    using namespace ConsumablesSubs;
    // Sub-types are told apart only within a type, and Show has already made sure of Consumables.
    // One without a case changes nothing on the dog.
    switch (item.Sub()) {
        case Medicine: return Cure(pet);
        case SuperChunChun: return SendToSleep(reply, pet);
        case ChengZhangKuaiLe:
        case FanLaoHuanTong:
        case QingChunYongZhu: return TakePill(item, pet);
        case SpecialShampoo: return WashOffSoot(pet);
        case MysteriousBlessing: return ShowGlow(pet);
        case MysteriousSign:
        case MysteriousSignCustom:
        case MysteriousSignColor:
        case MysteriousSignColorCustom: return ShowSigns(pet);
    }
}

void FinishPowerPurchase() {
    // Power used without this mark from the shop ends here, with no notice and no shop window
    // closed.
    if (!ShopMgr::i().TakeAutoUse()) return;
    NoticeUI::INote(LocalLang::ENERGY_HAS_RAISED);
    if (const auto shop = ShopUI::i()) shop->OnClickClose();
}

/// Enters the reply's dogs, and gives those that were not about before.
std::vector<Ptr<PetData>> ParsePetsData(const JsonTable& reply) {
    // The known dogs are listed before the reply is parsed, since parsing enters the new ones and
    // they would then look known. With A and B known and A, B and C in the reply, only C is given
    // back.
    const auto before = UserMgr::i().MyUserData()->GetAllVisablePetDatas(false);
    const auto IsDogAlreadyExits = [&](const Ptr<PetData>& pet) {
        return std::ranges::any_of(before, [&](const Ptr<PetData>& known) { return known->PetKey() == pet->PetKey(); });
    };
    auto pets = PetDataMgr::i().ParsePetsData(reply.Table(PetConst::DATA));
    std::erase_if(pets, IsDogAlreadyExits);
    return pets;
}

void WelcomeDogs(const JsonTable& reply) {
    // Parsed before the scene is looked for, so that the dogs are entered even when there is no
    // scene to put them in.
    const auto newcomers = ParsePetsData(reply);
    const Ref<PetAICtrl> scene = PetAICtrl::i();
    if (!scene) return;
    for (const Ptr<PetData>& pet : newcomers) PetFactory::GeneratePetByType(pet->m_PetType(), scene->mTfThis(), true);
}

void ShowCard(const BagDto& dto, const BagItem& card) {
    using namespace OtherSubs;
    const UserData& player = *UserMgr::i().MyUserData();
    switch (card.Sub()) {
        case Dog: return WelcomeDogs(dto.Recd());
        case AdoptCard: return TipMgr::i().Alert(LocalLang::ADOPT_CARD_USE_SUCESS(player.maxAdoptNumber()));
        case PostponeCard: return TipMgr::i().Alert(LocalLang::POST_CARD_USE_SUCESS);
        case ExpCard: Hud::ShowDoubleExp(true); return;
        case ExtensionBagCard: return FreshExtendBagCard(dto);
        case ExtensionDepotCard: return TipMgr::i().Alert(LocalLang::DEPOT_CARD_USE_SUCESS);
        case VipExtremeCard: return TipMgr::i().Alert(LocalLang::SUPER_VIP_USE_SUCCESS(player.vipExtremeCardExpire));
        // The package is entered first, so that FreshEgg finds its contents.
        case EGG: UserMgr::i().ParseGiftPackageData(dto); return BagLogic::FreshEgg();
    }
}

}  // namespace

void Show(const BagDto& dto, const BagItem& item, const Ptr<PetData>& pet) {
    AnnouncePrize(dto.Recd());
    if (item.Type() == ItemTypes::Other) ShowCard(dto, item);
    if (item.Type() == ItemTypes::Consumables && pet) ShowOnPet(dto.Recd(), item, *pet);
    // Power needs no dog, so this stands apart from the line above; with a dog given, both run.
    if (item.Is(ItemTypes::Consumables, ConsumablesSubs::Power)) FinishPowerPurchase();
}

void FreshExtendBagCard(const BagDto& dto) {
    // BagUI listens to this event and reads the room from BagMgr again, so the new size must be in
    // BagMgr by now.
    BagMgr::BagGridNumberChanged(BagMgr::i().GetBagGrid(dto.bagType, dto.bagSub));
    TipMgr::i().Alert(LocalLang::BAG_EXT_CARD_USE_SUCESS);
}

}  // namespace tamsel::ItemEffects
