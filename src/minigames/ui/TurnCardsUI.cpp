/*
 * Runs a card game in fixed stages: the cards are dealt face up, the player may set some aside at
 * a price, the rest are turned down, gathered and spread again, and one is picked. The manager
 * holds the items, the costs and the award, while each card's isValid tells whether it still takes
 * part. Picking opens only when both the shuffle and the server's award are done, in whichever
 * order they finish. Afterwards the remaining cards are revealed and the start button becomes the
 * way out.
 */
#include "minigames/ui/TurnCardsUI.h"

#include "common/CommonUtils.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/tool/Pictures.h"
#include "minigames/MiniGameMgr.h"
#include "minigames/ui/MiniGameKit.h"
#include "ui/Refusals.h"
#include "ui/TSTweenTool.h"
#include "ui/WindowKit.h"

namespace tamsel {
namespace {

using namespace LocalLang::MiniGames;

// In seconds. TurnHalf is half of a card's turn, so waits that must cover a whole turn last at
// least 1 second.
constexpr float DealPause = 0.5f, TurnHalf = 0.5f, Gather = 0.5f, ShakeStep = 0.1f;
constexpr Color Brown = Color::Hex(0x703c02);

MiniGameMgr& Mgr() {
    return MiniGameMgr::i();
}

/// Tells why the cards set aside cannot be paid for; false when they can.
bool Unpayable(MiniGameMgr::TurnCardsVerdict verdict) {
    using enum MiniGameMgr::TurnCardsVerdict;
    if (verdict == Go) return false;
    // A verdict other than Go and NoGold gets the message about bones.
    TipMgr::i().Alert(verdict == NoGold ? NO_ENOUGH_GOLD_TO_ABANDON : NO_ENOUGH_BONE_TO_ABANDON);
    return true;
}

}  // namespace

// One place per card, 140 apart. Start and Shuffle index it by card, so the window must not hold
// more cards than there are places.
const std::vector<Vec3> TurnCardsUI::cardsPos = {{-320, 15, 0}, {-180, 15, 0}, {-40, 15, 0},
                                                 {100, 15, 0},  {240, 15, 0},  {380, 15, 0}};

REGISTER_COMPONENT(TurnCardsItem);
REGISTER_COMPONENT(TurnCardsUI);

// A card

void TurnCardsItem::Bind(Binder& bind) {
    BIND_FIELDS(bind, bgForward, bgBack, item, itemParent, flagAbandon, mLight, btn);
    BIND_HANDLERS(bind, OnBtnClick, OnCardSelect);
}

// Lays the card face down with its picture already set, ready for the TurnOverCard(1) that Deal
// calls next.
void TurnCardsItem::Init(const std::string& id) {
    SetActive(mLight, false);
    ShowAside(false);
    SetActive(bgBack, true);
    SetActive(itemParent, false);
    SetItem(id);
    isValid = true;
}

void TurnCardsItem::SetItem(const std::string& id) {
    itemId = id;
    GameTool::LoadAndSetIconTexure(id, item);
}

// Direction 1 turns the face up and 2 turns it down; other values, and cards out of play, are
// ignored.
void TurnCardsItem::TurnOverCard(int direction) {
    if (!isValid || (direction != 1 && direction != 2)) return;
    const Ref<Node> back = &bgBack->GetNode();
    StartRoutine(direction == 1 ? Turn(back, itemParent) : Turn(itemParent, back));
}

// The side in view turns from 0 to 90 degrees, where it is edge-on, and the other takes over from
// -90 to 0, so the swap is not seen. The nodes are passed by value because the routine goes on
// after its caller has returned.
Routine TurnCardsItem::Turn(Ref<Node> from, Ref<Node> to) {
    to->SetActive(false);
    from->SetActive(true);
    TSTweenTool::SetTweenRotation(*from, 0, TurnHalf, Vec3(0), Vec3(0, 90, 0), Ease::Linear);
    co_await Seconds(TurnHalf);
    to->SetLocalEuler(Vec3(0, -90, 0));
    to->SetActive(true);
    TSTweenTool::SetTweenRotation(*to, 0, TurnHalf, Vec3(0, -90, 0), Vec3(0), Ease::Linear);
    from->SetActive(false);
    from->SetLocalEuler(Vec3(0));
}

void TurnCardsItem::SetButton(bool shown) {
    SetActive(btn, shown);
}

// A card out of play stays untouchable even when asked to be pickable, so LetPick can call this on
// the whole row.
void TurnCardsItem::SetPickable(bool on) {
    Widget::Of(GetNode()).SetTouchable(on && isValid);
}

void TurnCardsItem::Move(Vec3 from, Vec3 to, float seconds) {
    TSTweenTool::SetTweenPosition(GetNode(), 0, seconds, from, to, Ease::Linear);
}

// Four jolts of 0.1 seconds, each starting from the same place and reaching up to 50 units along
// both axes. The last line puts the card back exactly, since Shuffle moves it on from there.
Routine TurnCardsItem::Shake(Vec3 place) {
    for (int n = 0; n < 4; ++n) {
        const Vec3 shaken = place + Vec3(CommonUtils::GetRandomInt(-50, 50), CommonUtils::GetRandomInt(-50, 50), 0);
        TSTweenTool::SetTweenPosition(GetNode(), 0, ShakeStep, place, shaken, Ease::Linear);
        co_await Seconds(ShakeStep);
    }
    GetNode().SetLocalPosition(place);
}

Routine TurnCardsItem::PlaySelectAnim() {
    // The turn must start before isValid is cleared, as TurnOverCard ignores invalid cards.
    // Clearing it then makes RevealRest pass over the picked card.
    TurnOverCard(1);
    AudioFactory::i()->PlaySound("Audio/Sound/fanpai");
    isValid = false;
    // Waits out both halves of the turn, so the light appears behind a face that is fully up; it
    // then makes two rounds in 3 seconds.
    co_await Seconds(1);
    SetActive(mLight, true);
    TSTweenTool::SetTweenRotation(*mLight, 0, 3, Vec3(0), Vec3(0, 0, 720), Ease::Linear);
}

void TurnCardsItem::OnBtnClick() {
    AudioFactory::i()->PlayBtnClickOk();
    isAside ? DoRecover() : DoAbandon();
}

void TurnCardsItem::DoAbandon() {
    // At least three cards must stay in play: with four left one more may go, with three the
    // manager is not even asked.
    if (Mgr().ValidCards() <= 3 || !Mgr().DoAbandon(itemId)) return NoticeUI::INote(CANNOT_ABANDON_CARD);
    ShowAside(true);
    if (const Ref<TurnCardsUI> window = TurnCardsUI::i()) window->SetCost(Mgr().costGold, Mgr().costBone);
}

// Taking a card back has no lower limit to check; the window is then given the manager's new
// costs.
void TurnCardsItem::DoRecover() {
    Mgr().DoRecover(itemId);
    ShowAside(false);
    if (const Ref<TurnCardsUI> window = TurnCardsUI::i()) window->SetCost(Mgr().costGold, Mgr().costBone);
}

// Keeps isAside and isValid opposite, so a card set aside is left out of the shuffle, the picking
// and the final reveal until it is recovered.
void TurnCardsItem::ShowAside(bool aside) {
    isAside = aside;
    isValid = !aside;
    SetActive(flagAbandon, aside);
    Widget::Of(*itemParent).SetGrey(aside);
    btn->SetSprite(MiniGameKit::Sprite(aside ? "btn_recover" : "btn_forbid"));
    btn->SetText(aside ? RECOVER_CARD : ABANDON_CARD);
    if (const Ref<Label> caption = btn->GetLabel()) caption->SetColor(aside ? Color::White : Brown);
}

void TurnCardsItem::OnCardSelect() {
    // Blocks a second click on this card before the window blocks the whole row.
    SetPickable(false);
    if (const Ref<TurnCardsUI> window = TurnCardsUI::i()) window->PlaySelectAnim(*this);
}

// The window

void TurnCardsUI::OpenUI() {
    AddUI();
}

void TurnCardsUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, labelTips, labelSpendGold, labelSpendBones, labelTips2, btnStart, tips, cardItems);
    BIND_HANDLERS(bind, OnClickStart, OnClickOK, OnClickCancel, CloseUI);
}

void TurnCardsUI::Start() {
    MiniGameKit::PlayGameMusic();
    labelTips->SetText(COST_TIPS);
    SetCost(0, 0);
    btnStart->SetText(START_TURN_CARDS);
    SetActive(tips, false);
    // Stays locked until Deal has finished, so the game cannot be started without cards.
    btnStart->SetInteractable(false);
    for (size_t place = 0; place < cardItems.size(); ++place) {
        cardItems[place]->GetNode().SetLocalPosition(cardsPos[place]);
        cardItems[place]->SetButton(false);
        cardItems[place]->SetPickable(false);
    }
    SendGetItemMsg();
}

void TurnCardsUI::OnDestroy() {
    MiniGameKit::RestoreMusic();
}

void TurnCardsUI::CloseUI() {
    GC();
}

void TurnCardsUI::SendGetItemMsg() {
    Mgr().GetAllItems(Callback(&TurnCardsUI::GetItemCallBack));
}

void TurnCardsUI::GetItemCallBack(BaseDto& dto) {
    // Deal reads an item for each card from the manager, so it starts only after this check.
    if (!dto.IsSuccess() || !Mgr().CardsDealt()) return Refused(dto);
    StartRoutine(Deal());
}

void TurnCardsUI::Refused(const BaseDto& dto) {
    if (dto.IsSuccess())
        NoticeUI::INote(LocalLang::CANT_OPT);
    else
        Refusals::Tell(dto);
    CloseUI();
}

Routine TurnCardsUI::Deal() {
    for (size_t place = 0; place < cardItems.size(); ++place) {
        cardItems[place]->Init(Mgr().itemList[place]);
        cardItems[place]->TurnOverCard(1);
        // Half the length of a turn, so each card starts while the one before is still turning.
        co_await Seconds(DealPause);
    }
    // Lets the last card finish its turn before the player can act. With six cards the deal takes
    // 6 x 0.5 + 1 = 4 seconds.
    co_await Seconds(1);
    btnStart->SetInteractable(true);
    for (const Ref<TurnCardsItem>& card : cardItems) {
        card->SetButton(true);
        card->SetPickable(false);
    }
}

void TurnCardsUI::SetCost(int gold, int bone) {
    labelSpendGold->SetText(std::to_string(gold));
    labelSpendBones->SetText(std::to_string(bone));
}

void TurnCardsUI::OnClickStart() {
    AudioFactory::i()->PlayBtnClickOk();
    // The same button starts the game and, once SetCanClose has run, leaves it.
    if (isCanClose) return CloseUI();
    if (!Unpayable(Mgr().CheckTurnCardsCost())) ShowSpendTips();
}

void TurnCardsUI::ShowSpendTips() {
    const int gold = Mgr().costGold, bone = Mgr().costBone;
    // With nothing to pay there is nothing to confirm, so the game starts at once.
    if (gold == 0 && bone == 0) return OnStart();
    // Only the parts that cost something are named: 200 gold and 0 bones give the gold alone, and
    // two parts are joined by a space.
    std::vector<std::string> price;
    if (gold != 0) price.push_back(SOME_GOLDS(gold));
    if (bone != 0) price.push_back(SOME_BONES(bone));
    labelTips2->SetText(SPEND_TO_START(fmt::format("{}", fmt::join(price, " "))));
    SetActive(tips, true);
}

void TurnCardsUI::OnClickOK() {
    AudioFactory::i()->PlayBtnClickOk();
    SetActive(tips, false);
    OnStart();
}

void TurnCardsUI::OnClickCancel() {
    AudioFactory::i()->PlayBtnClickOk();
    SetActive(tips, false);
}

void TurnCardsUI::OnStart() {
    btnStart->SetInteractable(false);
    labelTips->SetText(HAVE_COST_TIPS);
    // The shuffle runs only if the message went out; otherwise SendTurnCardsMsg has already
    // unlocked the button and restored the text.
    if (SendTurnCardsMsg()) StartRoutine(Shuffle());
}

/// False, with nothing sent, when the purse no longer holds the price; the player may set cards aside again.
bool TurnCardsUI::SendTurnCardsMsg() {
    // The price is checked again on sending, as the purse may have changed while the question was
    // open.
    if (!Unpayable(Mgr().SendTurnCardsMsg(Callback(&TurnCardsUI::AwardCallBack)))) return true;
    btnStart->SetInteractable(true);
    labelTips->SetText(COST_TIPS);
    return false;
}

void TurnCardsUI::AwardCallBack(BaseDto& dto) {
    // A refusal closes the window even if the shuffle is still running, since without an award no
    // card could be picked.
    if (!dto.IsSuccess() || Mgr().awardItemId.empty()) return Refused(dto);
    awarded = true;
    LetPick();
}

Routine TurnCardsUI::Shuffle() {
    const Vec3 first = cardsPos.front();
    for (const Ref<TurnCardsItem>& card : cardItems) {
        // The buttons go from all cards, but only those in play turn down and gather; cards set
        // aside stay where they are.
        card->SetButton(false);
        if (!card->IsValid()) continue;
        card->TurnOverCard(2);
        card->Move(card->GetNode().LocalPosition(), first, Gather);
    }
    // Covers the whole turn and the shorter gathering, so the shaking starts with the cards face
    // down and together.
    co_await Seconds(1);
    for (const Ref<TurnCardsItem>& card : cardItems)
        if (card->IsValid()) card->StartRoutine(card->Shake(first));
    // Leaves the 0.4 seconds of shaking time to end before the cards are moved again.
    co_await Seconds(2);
    // Each card returns to its own place; what it will show is decided later, by the pick.
    for (size_t place = 0; place < cardItems.size(); ++place)
        if (cardItems[place]->IsValid()) cardItems[place]->Move(first, cardsPos[place], Gather);
    co_await Seconds(Gather);
    shuffled = true;
    LetPick();
}

/// Only once the award has come, so that the picked card shows what was won.
void TurnCardsUI::LetPick() {
    if (!shuffled || !awarded) return;
    for (const Ref<TurnCardsItem>& card : cardItems) card->SetPickable(true);
}

// Whichever card is picked receives the awarded item, so the choice does not change the win. The
// picture is replaced while the card is still face down, and the row is locked first so that no
// second card can be picked.
void TurnCardsUI::PlaySelectAnim(TurnCardsItem& card) {
    for (const Ref<TurnCardsItem>& each : cardItems) each->SetPickable(false);
    card.SetItem(Mgr().awardItemId);
    Mgr().TakeAward();
    card.StartRoutine(card.PlaySelectAnim());
    StartRoutine(RevealRest());
}

Routine TurnCardsUI::RevealRest() {
    // Gives the picked card its turn and a moment alone before the others open.
    co_await Seconds(3);
    for (const Ref<TurnCardsItem>& card : cardItems) {
        // Skips the picked card and those set aside. The others get their new item before they
        // turn, so the old picture is not shown.
        if (!card->IsValid()) continue;
        card->SetItem(Mgr().DrawRemaining());
        card->TurnOverCard(1);
        card->SetPickable(false);
    }
    SetCanClose();
}

void TurnCardsUI::SetCanClose() {
    btnStart->SetInteractable(true);
    btnStart->SetText(BTN_OK);
    isCanClose = true;
}

}  // namespace tamsel
