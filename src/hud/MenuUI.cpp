/*
 * Runs the bag button and the ring of entries around it. A click on the button flips menuState and
 * plays the ring's tweens one way or the other; once a fold has finished, ReverseEnd switches the
 * ring off, tells MainUI and puts the button's sprite back. menuState changes before the tweens
 * start, so it tells where the ring is heading, not what is still on screen. The entries open the
 * bag in a given mode or the shop, and a change of location comes in through FreshUI.
 */
#include "hud/MenuUI.h"

#include "bag/ui/BagUI.h"
#include "engine/tween/WidgetTweens.h"
#include "game/GameFacts.h"
#include "game/GlobalParameters.h"
#include "game/Modes.h"
#include "house/House.h"
#include "hud/HudTools.h"
#include "hud/MainUI.h"
#include "petai/scene/PetAICtrl.h"
#include "shop/Shop.h"
#include "ui/WindowKit.h"
#include "world/Facts.h"
#include "world/items/BagMgr.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

using hud::ClickSound;

/// The slot of the ring that the paint entry of the place takes.
constexpr std::size_t PaintSlot = 3;

}  // namespace

REGISTER_COMPONENT(MenuUI);

void MenuUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, btnMain, corner, ring, btnPaint, btnYardPaint, entries);
    BIND_HANDLERS(bind, OnClickMainButton, OnReleaseMainButton, OnClickDress, OnClickFeed, OnClickShop, OnClickPaint,
                  OnClickYardPaint, OnClickMarket);
}

Ref<Node> MenuUI::mainBtnTf() const {
    return btnMain ? Ref<Node>(btnMain->GetNode()) : nullptr;
}

void MenuUI::Awake() {
    GlobalParameters::ChangeLocationEvent.Add(this, [this](Location loc) { FreshUI(loc); });
    ring->SetActive(false);
}

// The event and the sounds belong to the click. MenuOpen and MenuClose raise and play nothing
// themselves, so a fold started by FreshUI is silent.
void MenuUI::OnClickMainButton() {
    if (menuState == MenuState::Open) {
        MenuClose();
        if (!menuStateEvent.IsEmpty()) menuStateEvent(false);
        AudioFactory::i()->PlaySound(AudioConst::CLOSE_BAG);
        return;
    }
    MenuOpen();
    if (!menuStateEvent.IsEmpty()) menuStateEvent(true);
    Facts::Tell(MenuOpened{});
    AudioFactory::i()->PlaySound(AudioConst::OPEN_BAG);
}

void MenuUI::MenuOpen() {
    const bool inYard = GlobalParameters::CurLocation() == Location::Yard;
    SetActive(btnYardPaint, inYard);
    SetActive(btnPaint, !inYard);
    // PlayRing moves what stands in entries, so the slot must hold this place's paint button
    // before it runs. Slots count from zero: 3 is the fourth entry, and a shorter list is left
    // alone.
    if (entries.size() > PaintSlot) entries[PaintSlot] = inYard ? btnYardPaint : btnPaint;
    menuState = MenuState::Open;
    ring->SetActive(true);
    PlayRing(true);
    if (const auto hud = MainUI::i()) hud->OnMenuUI(false);
    ChangeMainSpriteToMainOn();
}

// menuState turns to None before the bag is shut, so a FoldRing call that arrives meanwhile
// returns at once instead of playing the fold again.
void MenuUI::MenuClose() {
    menuState = MenuState::None;
    PlayRing(false);
    if (BagUI::IsOpen()) BagUI::Unact();
}

void MenuUI::FoldRing() {
    if (menuState != MenuState::Open) return;
    menuState = MenuState::None;
    PlayRing(false);
}

void MenuUI::PlayRing(bool forwards) {
    if (const auto grow = ring->GetComponent<TweenScale>()) {
        grow->Play(forwards);
        if (!forwards) grow->SetOnFinished(Callback(&MenuUI::ReverseEnd));
    }
    for (const Ref<Node>& entry : entries)
        if (const auto move = entry ? entry->GetComponent<TweenPosition>() : nullptr) move->Play(forwards);
}

// If the ring was opened again during the fold, menuState is Open and this late call must leave
// the ring on.
void MenuUI::ReverseEnd() {
    if (menuState == MenuState::Open) return;
    ring->SetActive(false);
    if (const auto hud = MainUI::i()) hud->OnMenuUI(true);
    ChangeMainSpriteToMain();
}

void MenuUI::ChangeMainSprite(const std::string& spriteName) {
    hud::SetIcon(btnMain->GetNode(), spriteName);
    // While a dropping is carried to it, the bag button is a bin and says so.
    const Ref<Node> caption = btnMain->GetNode().FindDescendant("caption");
    // The test is on the prefix, so a longer sprite name that begins with SPRITE_NAME_DUST gets
    // the bin's caption too.
    if (const Ref<Label> label = caption ? caption->GetComponent<Label>() : nullptr)
        label->SetText(spriteName.starts_with(Hud::SPRITE_NAME_DUST) ? LocalLang::DROPPING_BIN
                                                                     : LocalLang::Hud::HUD_BAG);
}

void MenuUI::FreshUI(Location loc) {
    if (const auto house = House::i(); house && house->bIsNeedCloseBag) return MenuClose();
    if (BagUI::IsOpen()) BagUI::FreshBagUI(loc);
}

void MenuUI::Hide() {
    GetNode().SetActive(false);
}

void MenuUI::Show() {
    GetNode().SetActive(true);
}

void MenuUI::SetCovered(bool covered) {
    corner->SetActive(!covered);
}

// The entries of the ring.

void MenuUI::OnClickDress() {
    const Ref<PetAICtrl> pets = PetAICtrl::i();
    if (!pets || !pets->MyPetAI()) return TipMgr::i().Alert(LocalLang::NO_CHOOSE_PET);
    pets->EnterDressMode();
    // A refusal (the dog is busy with a yard toy) has told the player why; no wardrobe opens for a dog that is not
    // there.
    if (!Modes::In(Mode::Dressing)) return;
    BagUI::OpenUI(BagUITypeDef::DRESS, 0);
    ClickSound();
}

void MenuUI::OnClickFeed() {
    BagUI::OpenUI(BagUITypeDef::FEED, 0);
    Facts::Tell(FeedBagOpened{});
    ClickSound();
}

void MenuUI::OnClickShop() {
    if (const auto bag = BagUI::i(); bag && bag->IsSaleState()) bag->OnClickRecycle();
    BagMgr::i().CommitSale();
    ShopUI::OpenUI();
    ClickSound();
}

void MenuUI::OnClickPaint() {
    OpenPaint(BagUITypeDef::PAINT);
}

void MenuUI::OnClickYardPaint() {
    OpenPaint(BagUITypeDef::PAINT_YARD);
}

// MenuOpen swaps the paint buttons for the yard alone, so in the park the house's button still
// shows and is refused here.
void MenuUI::OpenPaint(BagUITypeDef mode) {
    if (!UserMgr::i().IsMyRoom() || GlobalParameters::CurLocation() == Location::Park)
        return TipMgr::i().Alert(LocalLang::CANT_OPT);
    BagUI::OpenUI(mode, 0);
    ClickSound();
}

}  // namespace tamsel
