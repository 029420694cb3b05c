// What a tap on an item in the bag means: selling it, offering it to the market, handing it to a window that
// asked for one, taking it back from the scene, repairing, dressing, placing, or using it.
#include <algorithm>

#include "bag/BagFacts.h"
#include "bag/BagLogic.h"
#include "bag/BagUse.h"
#include "bag/ui/BagItemAttr.h"
#include "bag/ui/BagUI.h"
#include "common/CommonUtils.h"
#include "common/TsCfgMgr.h"
#include "common/audio/AudioConst.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "game/GameHelper.h"
#include "game/GlobalParameters.h"
#include "game/Hud.h"
#include "game/tool/Money.h"
#include "house/House.h"
#include "house/paint/PaintMgr.h"
#include "house/robot/RobotMgr.h"
#include "items/Items.h"
#include "pet/Pet.h"
#include "petai/scene/PetAICtrl.h"
#include "ui/WindowKit.h"
#include "world/Facts.h"
#include "world/items/BagMgr.h"
#include "world/pet/PetData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

using enum BagUITypeDef;
using namespace ConsumablesSubs;

// Step, in screen units, by which a dressed item lands left or right of the middle; SltBagItem
// multiplies it by a random factor.
constexpr int DressSpread = 50;
// PlayWith uses BallHeight for both toys and only the depth differs, FrisbeeZ for the yard-only
// toy and BallZ for the other.
constexpr float BallHeight = 100, FrisbeeZ = -1050, BallZ = -45;

// The yard is not a room here, so a caller that allows it must test for it separately, as PlayWith
// does.
bool IsHouseRoom(Location location) {
    using enum Location;
    return location == Lobby || location == Lobby2 || location == BedRoom || location == BathRoom;
}

// Rests on the numeric order of the subs: everything from PetBlessing to MysteriousSignColorCustom
// counts, so a new sub numbered between them is caught here too.
bool IsBlessingOrSign(const BagItem& item) {
    return item.Type() == ItemTypes::Consumables && item.Sub() >= PetBlessing &&
           item.Sub() <= MysteriousSignColorCustom;
}

/// Whether the dog's sign holds a part that a player put on, which the pill can take off.
bool HasRemovableSign(const PetData& pet) {
    // The sign is a list of numbers joined by "_". An empty sign, or an empty part such as the
    // middle one of "a__b", counts as nothing to remove.
    return std::ranges::any_of(text::Split(pet.sign, '_'), [](const std::string& part) {
        if (part.empty()) return false;
        // The mask leaves only the type and sub, so that all variants of one kind fall into the
        // same inclusive range below.
        const int kind = CommonUtils::ParseInt16(part) & ItemConstants::TYPE_SUB_MASK;
        return kind >= ItemConstants::TYPE_SIGN_SPECIAL && kind <= ItemConstants::TYPE_SIGN_COLOR_CUSTOME;
    });
}

/// Glow items are tried out by the configured test account alone; everyone else reads what they do.
bool IsTestAccount() {
    // Without the test for an empty setting, an unset account would match a player whose own id is
    // still empty.
    const std::string& id = TsCfgMgr::i().tsCfgData.testAccountId;
    return !id.empty() && id == UserMgr::i().strMyUserId();
}

void SureToUseItem(const Ptr<BagItem>& item) {
    BagUse::i().SwitchItem(item);
}

/// The dog that an item is meant for; without one the player is told.
Ptr<PetData> PetFor() {
    // The alert is already shown when this returns null, so callers just stop.
    const Ptr<PetData> pet = GlobalParameters::CurSelectedPetData();
    if (!pet) TipMgr::i().Alert(LocalLang::NO_CHOOSE_PET);
    return pet;
}

// The answer comes later, so the callback holds its own pointer to the item. Nothing is used
// unless the player confirms.
void AskToUseOn(const Ptr<BagItem>& item, const std::string& question) {
    TipMgr::i().ConfirmWithTitle(LocalLang::GAME_TIPS, question, [item] { SureToUseItem(item); });
}

// Two pills are told apart by their sub and three by their full id; any other gets an empty text.
std::string PillQuestion(const BagItem& pill, const PetData& pet) {
    if (pill.Sub() == ChengZhangKuaiLe) return LocalLang::CHENGZHANGKUAILE_TIPS(pet.m_NickName);
    if (pill.Sub() == FanLaoHuanTong) return LocalLang::FANLAOHUANTONG_TIPS(pet.m_NickName);
    if (pill.sId == ItemConstants::ITEM_ID_20a01001) return LocalLang::QINGCHUNYONGZHU_TIPS(pet.m_NickName);
    if (pill.sId == ItemConstants::ITEM_ID_20a01002) return LocalLang::USE_CLEAR_SIGN_TIPS(pet.m_NickName);
    if (pill.sId == ItemConstants::ITEM_ID_20a01003) return LocalLang::USE_CLEAR_PARTICLE_TIPS(pet.m_NickName);
    return {};
}

// What the pill would take off is checked before the question, so the player is never asked to
// spend one on a dog without a removable sign or particle.
void UsePill(const Ptr<BagItem>& pill) {
    const Ptr<PetData> pet = PetFor();
    if (!pet) return;
    if (pill->sId == ItemConstants::ITEM_ID_20a01002 && !HasRemovableSign(*pet))
        return TipMgr::i().Alert(LocalLang::NO_DEL_SIGN);
    if (pill->sId == ItemConstants::ITEM_ID_20a01003 && pet->particle.empty())
        return TipMgr::i().Alert(LocalLang::NO_DEL_PARTICLE);
    AskToUseOn(pill, PillQuestion(*pill, *pet));
}

void UseOnPet(const Ptr<BagItem>& item) {
    const Ptr<PetData> pet = PetFor();
    if (!pet) return;
    // These refusals pass an empty callback: the box only informs, and the item is kept.
    if (item->Sub() == SuperChunChun && pet->m_Spirit() == PetSpriteState::Happy)
        return TipMgr::i().ConfirmWithNoTitle(LocalLang::TIP_STATE_IS_FULL_CANT_USE_CHUNCHUN, {});
    // Only these two subs need hunXue of at least 1; the colour signs that also arrive here go
    // straight to the question.
    if ((item->Sub() == MysteriousSign || item->Sub() == MysteriousSignCustom) && pet->hunXue < 1)
        return TipMgr::i().ConfirmWithNoTitle(LocalLang::ONLY_USE_HUNXUE, {});
    AskToUseOn(item, LocalLang::SURE_TO_USE_ITEM(pet->m_NickName, item->Std()->Name()));
}

// A tap uses the item only while the bath window is open. Before that, each tap merely brings the
// player one step nearer: into the house, then into the bath window.
void UseBathItem(const Ptr<BagItem>& item) {
    const Location here = GlobalParameters::CurLocation();
    if (here == Location::Park) return NoticeUI::INote(LocalLang::CANT_OPT);
    if (!IsHouseRoom(here)) {
        // Confirming moves the player to the lobby and leaves the item unused. The house is looked
        // up only then, as it may be gone by the time of the answer.
        return TipMgr::i().ConfirmWithTitle(LocalLang::GAME_TIPS, LocalLang::CANT_CLEAN_OUT_ROOM, [] {
            if (const auto house = House::i()) house->EnterFloor1Lobby();
        });
    }
    if (!GlobalParameters::CurSelectedPetData()) return TipMgr::i().Alert(LocalLang::NO_CHOOSE_PET);
    if (BatheUI::i()) return static_cast<void>(BagUse::i().SwitchItem(item));
    // In the bathroom the window opens at once; from another room the player is asked first.
    if (here == Location::BathRoom) {
        BatheUI::OpenUI();
    } else {
        TipMgr::i().Confirm(LocalLang::IF_ENTER_BATH_MODE, [] { BatheUI::OpenUI(); });
    }
    // Runs in both cases, whether the window was opened or the question merely put.
    Hud::CloseMenu();
}

void UsePower(const Ptr<BagItem>& item) {
    const UserData& player = *UserMgr::i().MyUserData();
    // Power may stand above its maximum, hence the comparison by "at least": 100 of 100 and 120 of
    // 100 are refused, 99 of 100 goes on to the question.
    if (player.Power() >= player.MaxPower()) return NoticeUI::INote(LocalLang::POWER_IS_FULL_CANT_USE);
    AskToUseOn(item, LocalLang::SURE_TO_USE_ITEM_NO_TARGET(item->Std()->Name()));
}

void PlayWith(const Ptr<BagItem>& toy) {
    const Location here = GlobalParameters::CurLocation();
    const bool frisbee = toy->Sub() == Frisbee;
    // The frisbee needs the yard; the other toy may be used in the yard or in a house room.
    if (frisbee && here != Location::Yard) return NoticeUI::INote(LocalLang::ENTER_YARD_PLAY_FRISBEE);
    if (!frisbee && !IsHouseRoom(here) && here != Location::Yard)
        return NoticeUI::INote(LocalLang::ENTER_LOBBY_PLAY_BALL);
    if (!BagUse::ShowsAPlace()) return;
    // The toy appears level with the camera's horizontal position, so it comes into play where the
    // player is looking.
    const float x = GameUtils::ActiveCamera()->GetNode().Position().x;
    BagUse::i().SwitchItem(toy, Vec3(x, BallHeight, frisbee ? FrisbeeZ : BallZ));
}

}  // namespace

// The tests form a ladder in which the first match ends the tap, so their order is the priority:
// sale mode, trading, a window waiting for a blessing, the robot's window, and only then ordinary
// use through SltBagItem.
void BagUI::OnClickGoodsItem(BagItemAttr& cell) {
    // The mark moves before the cell's content is looked at, so an empty cell can take it as well.
    if (gItemSelectedObj) gItemSelectedObj->SetSelected(false);
    cell.SetSelected(true);
    gItemSelectedObj = Ref<BagItemAttr>(&cell);
    const Ptr<BagItem> item = cell.Item();
    if (!item) return;
    // The item is captured by the callback because SaleCall needs it after the sale, when the cell
    // may show something else.
    if (cell.IsSale()) return BagMgr::i().SaleItem(item->key, [this, item] { SaleCall(item); });
    if (House::IsTrading()) {
        if (item->IsUsed()) return NoticeUI::INote(LocalLang::TRADE::TRADE_CANNOT_ADD_USED_ITEM);
        if (!item->IsTradeable()) return NoticeUI::INote(LocalLang::TRADE::TRADE_CANNOT_ADD_BIND_ITEM);
        return SellAtMarket(item);
    }
    if (IsBlessingOrSign(*item)) {
        // These two ids only show their description, even when a window above would take a
        // blessing.
        if (item->sId == "21500000" || item->sId == "21700000") return NoticeUI::INote(item->Std()->Des());
        // A waiting window has first claim. If none takes the item, the two blessing subs are
        // dealt with below, and the signs fall through to the ordinary checks.
        if (TakeBlessing(item)) return;
        if (item->Sub() == PetBlessing) return NoticeUI::INote(item->Std()->Des());
        if (item->Sub() == MysteriousBlessing) return OfferGlow(cell);
    }
    const bool isBattery = item->Is(ItemTypes::Consumables, Battery);
    if (RobotMgr::IsWindowOpen())
        return isBattery ? SltBagItem(cell) : void();  // the robot's window takes batteries only
    if (isBattery) return TipMgr::i().ConfirmWithNoTitle(LocalLang::JUST_CAN_USE_IN_ROBOT_UI, {});
    // The card is refused once the count has reached the limit: with a limit of 8, a player at 7
    // may still use one.
    if (item->Is(ItemTypes::Other, OtherSubs::AdoptCard) &&
        UserMgr::i().MyUserData()->maxAdoptNumberForever() >= GlobalParameters::ADOPT_CARD_MAX())
        return TipMgr::i().Alert(LocalLang::ADOPT_CARD_GET_MAX);
    const Ref<PetAICtrl> scene = PetAICtrl::i();
    const bool isGrooming = item->Is(ItemTypes::Consumables, Shampoo) || item->Is(ItemTypes::Consumables, HairBrush);
    // During a bath at home only shampoo and hair brush pass. The scene can be absent, so it is
    // tested first.
    if (scene && scene->mIsInBath && GlobalParameters::IsHomeLocation() && !isGrooming)
        return TipMgr::i().Alert(LocalLang::BATH::CANNOT_USE_OTHER_ITEM);
    SltBagItem(cell);
}

void BagUI::OfferGlow(BagItemAttr& cell) {
    const Ptr<BagItem> item = cell.Item();
    if (!IsTestAccount()) return NoticeUI::INote(item->Std()->Des());
    const Ptr<PetData> pet = PetFor();
    if (!pet) return;
    // The cell may be gone when the player answers, so it is held by a reference that is tested
    // before use.
    const Ref<BagItemAttr> held(&cell);
    TipMgr::i().ConfirmWithTitle(
        LocalLang::GAME_TIPS, LocalLang::SURE_TO_USE_ITEM(pet->m_NickName, item->Std()->Name()), Callback([this, held] {
            if (held) SltBagItem(*held);
        }));
}

// Taking a placed item back comes before any use, so a second tap undoes the first. Only what
// survives these checks is handled by the bag's mode.
void BagUI::SltBagItem(BagItemAttr& cell) {
    const Ptr<BagItem> item = cell.Item();
    if (item->Is(ItemTypes::Other, OtherSubs::AirTicket)) return NoticeUI::INote(LocalLang::ONLY_USE_IN_TRAVEL);
    // An expired consumable is not taken back here even if in use; it goes on to the expiry step
    // below.
    if (item->IsUsed() && item->Type() == ItemTypes::Consumables && !item->IsExpire()) {
        ItemManager::i().RecoverItem(item, true);
        return AudioFactory::i()->PlaySound(AudioConst::BACK);
    }
    // Unlike consumables, paint items are taken back even when expired. House paint is exempt and
    // goes on to be switched.
    if (item->IsUsed() && item->Type() == ItemTypes::Paint && !item->IsHousePaintItem()) {
        PaintMgr::i().UnPlace(item);
        return AudioFactory::i()->PlaySound(AudioConst::BACK);
    }
    if (item->IsExpire()) return BagUse::i().ItemExpire(item, [](const Ptr<BagItem>&) { FreshBagUI(); });
    if (gNowType == DRESS) {
        const Vec2 screen = Screen::Size();
        // On a screen 1080 wide, a random factor of 3 gives x = 540 + 150 = 690.
        const float x = std::floor(screen.x / 2) + static_cast<float>(CommonUtils::GetRandomInt(-5, 5) * DressSpread);
        BagUse::i().SwitchItem(item, Vec3(x, std::floor(screen.y / 2), -1000));
        return;
    }
    if (gNowType != FEED) {
        if (!BagUse::ShowsAPlace()) return;
        const Ref<BagItemAttr> held(&cell);
        // The callback marks the item as used; the result says whether it was placed, and the fact
        // is told only if it was.
        const bool placed = BagUse::i().SwitchItem(item, GameUtils::GetWorldPosNearScreenCenter(),
                                                   [this, item, held] { SwitchItemCallback(item, held); });
        if (!placed) return;
        Facts::Tell(FurniturePlaced{item->sId});
        return;
    }
    UseInFeedMode(item);
}

void BagUI::UseInFeedMode(const Ptr<BagItem>& item) {
    // Anything but a consumable has no special rule in feed mode and is dropped into the scene.
    if (item->Type() != ItemTypes::Consumables) return BagUse::i().DropItemToScene(item);
    switch (item->Sub()) {
        case Shampoo:
        case HairBrush: return UseBathItem(item);
        case TrainCookies: return TipMgr::i().Alert(LocalLang::CANT_USE_TRAIN_COOKIES_OUT_TRAIN);
        case Power: return UsePower(item);
        case Medicine:
        case SuperChunChun:
        case MysteriousSign:
        case MysteriousSignCustom:
        case MysteriousSignColor:
        case MysteriousSignColorCustom: return UseOnPet(item);
        case Ball:
        case Frisbee: return PlayWith(item);
        // Needs a selected dog but, unlike Shampoo, neither a bath nor a certain room.
        case SpecialShampoo:
            if (const auto pet = PetFor()) AskToUseOn(item, LocalLang::SPECIAL_SHAMPOO_TIPS(pet->m_NickName));
            return;
        case ChengZhangKuaiLe:
        case FanLaoHuanTong:
        case QingChunYongZhu: return UsePill(item);
        // Also the end of the way for a MysteriousBlessing confirmed in OfferGlow while the bag is
        // in feed mode.
        default: return BagUse::i().DropItemToScene(item);
    }
}

void BagUI::SwitchItemCallback(const Ptr<BagItem>& item, Ref<BagItemAttr> cell) {
    // An item without a model id leaves no mark and opens no paint window.
    if (item->Std()->fbxId.empty()) return;
    item->isUse = true;
    // The item itself is marked even if its cell is gone; the cell only mirrors that.
    if (cell) cell->SetUsed(true);
    if (!item->IsMutexPaintItem()) PaintMgr::i().OpenPaintUI();
}

void BagUI::SaleCall(const Ptr<BagItem>& item) {
    // A paint item may still stand in the scene when it is sold, so it is removed there too.
    if (item->Type() == ItemTypes::Paint) PaintMgr::i().UnPlace(item);
}

void BagUI::ExtendBag() {
    // The tab is copied now because both values are shared by the whole program and may change
    // before the player answers; the room goes to the tab that was on show when asked.
    const TypeSub tab{static_cast<int>(gNowType), gNowSub};
    // A card already in the bag is used first; buying is offered only without one.
    if (const Ptr<BagItem> card = BagMgr::i().GetDataByItemId(ItemConstants::ITEM_ID_EXTENSION_BAG_CARD))
        return TipMgr::i().Confirm(LocalLang::CONFIRM_EXTEND_BAG,
                                   [card, tab] { BagUse::i().UseDisposableBagItem(card, nullptr, tab); });
    TipMgr::i().Confirm(GameTool::GetBuySomeMoneyHint(ItemConstants::ITEM_ID_EXTENSION_BAG_CARD),
                        [tab] { BagUse::i().BuyExtendBagCard(tab); });
}

}  // namespace tamsel
