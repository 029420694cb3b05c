/*
 * Runs the board's panel, mostly by passing things on: taps go to the board or the handbook, and a
 * colour picked up on the board goes to the cards. InitUI is the one place that fills the cards,
 * at the start and again after a card is combined. The other methods rely on what it leaves
 * behind, since an active card node means a card in use.
 */
#include "travel/board/ui/TravelMainUI.h"

#include "engine/widgets/Sprite.h"
#include "game/Root.h"
#include "travel/Travel.h"
#include "travel/board/TravelMapScene.h"
#include "travel/ui/TravelCombineUI.h"
#include "travel/ui/TravelHandBookUI.h"
#include "ui/WindowKit.h"

namespace tamsel {

REGISTER_COMPONENT(TravelMainUI);
REGISTER_COMPONENT(TravelBlackBackgroundUI);

void TravelMainUI::CloseUI() {
    // Start hid this button, so closing brings it back, but only if the panel is really open.
    if (i()) TravelMgr::ShowGoToButton(true);
    RemoveUI();
}

void TravelMainUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, handBookRotateSprite, spExitBtn, grid, closeBgTrans, openBgTrans, arrItemLt);
    BIND_HANDLERS(bind, OnClickGo, OnClickHandBook, OnClickOpenColorBg, OnClickCloseColorBg, OnClickExit);
}

void TravelMainUI::Awake() {
    closeBgTrans->SetActive(true);
    openBgTrans->SetActive(false);
    handBookRotateSprite->GetNode().SetActive(false);
    KeepExitClearOfNotch();
    // A card combined: the bar is filled again, and the card shows as collected.
    TravelMgr::i().journey.CardCombined.Add(this, [this](int) { InitUI(); });
}

void TravelMainUI::KeepExitClearOfNotch() {
    // A notch takes the same margin at either end of a screen held sideways; the way out stands at the right edge, so
    // it moves in by it.
    const int notch = Root::NotchMargin();
    const Ref<Node> exit = spExitBtn->GetNode().Parent();
    // The margin is subtracted from the present offset, so this must run once per panel: a margin
    // of 40 turns an offset of -20 into -60, and a second run would make it -100.
    if (notch != 0 && exit) Widget::Of(*exit).EditLayout().offset.x -= static_cast<float>(notch);
}

void TravelMainUI::Start() {
    TravelMgr::ShowGoToButton(false);
    m_data = TravelMgr::i().GetCountryDataByMapId(TravelMgr::i().m_nCurrentMapId);
    InitUI();
}

void TravelMainUI::InitUI() {
    m_data = TravelMgr::i().GetCountryDataByMapId(TravelMgr::i().m_nCurrentMapId);
    if (!m_data) return;
    const auto cards = TravelMgr::i().GetTravelCombineWrapDataDict(m_data->nMapId, TravelConst::COLOR_COMBINE);
    // The slots are fixed and the data varies: with five slots and three cards, slots 0 to 2 are
    // filled and 3 and 4 hidden. The layout is updated afterwards, when it is settled which slots
    // show.
    for (int i = 0; i < static_cast<int>(arrItemLt.size()); ++i) {
        const bool shown = i < static_cast<int>(cards.size());
        arrItemLt[i]->GetNode().SetActive(shown);
        if (shown) arrItemLt[i]->SetData(cards[i], i);
    }
    Widget::Of(*grid).UpdateLayout();
}

int TravelMainUI::ShownCards() const {
    return static_cast<int>(
        std::ranges::count_if(arrItemLt, [](const auto& card) { return card->GetNode().IsActive(); }));
}

void TravelMainUI::OnClickGo() {
    if (const Ref<TravelMapScene> board = TravelMapScene::i()) board->DoRand();
}

void TravelMainUI::OnClickHandBook() {
    TravelHandBookUI::OpenUI();
}

void TravelMainUI::ShowColors(bool shown) {
    for (const auto& card : arrItemLt) card->SetShowColor(shown);
    closeBgTrans->SetActive(shown);
    openBgTrans->SetActive(!shown);
}

void TravelMainUI::OnClickOpenColorBg() {
    ShowColors(true);
}

void TravelMainUI::OnClickCloseColorBg() {
    ShowColors(false);
}

void TravelMainUI::OnClickExit() {
    const Ref<TravelMapScene> board = TravelMapScene::i();
    if (!board) return;
    // Hidden slots are left out because they may still hold the data of an earlier fill.
    const bool uncollected = std::ranges::any_of(
        arrItemLt, [](const auto& card) { return card->GetNode().IsActive() && card->CanBeCombine(); });
    if (!uncollected) return board->ExitManual();
    // The board is looked up again when the player confirms, since it may have gone while the
    // question stood open.
    TipMgr::i().Confirm(LocalLang::IF_EXIT_WILL_CLEAR_COLOR, Callback([] {
                            if (const Ref<TravelMapScene> scene = TravelMapScene::i()) scene->ExitManual();
                        }));
}

void TravelMainUI::ShowHandBookBlink() {
    handBookRotateSprite->GetNode().SetActive(true);
    // Stops the earlier countdown. With a second souvenir 0.6 seconds after the first, the old
    // routine would otherwise end the new blink after 0.4 seconds instead of 1.
    blink.Stop();
    blink = StartRoutine(HideBlink());
}

Routine TravelMainUI::HideBlink() {
    co_await Seconds(BlinkSeconds);
    handBookRotateSprite->GetNode().SetActive(false);
}

void TravelMainUI::GetColor(int type) {
    for (const auto& card : arrItemLt) card->GetColor(type);
}

}  // namespace tamsel
