/*
 * Draws the exchange window and its rows from the state in ZExchangeMgr. Start draws what is
 * already held and then asks the server, whose reply draws everything again through FreshUI. A tap
 * on a row checks the offer, then either says why not or asks for a confirmation that sends the
 * exchange. The tap itself changes no number on the row.
 */
#include "activities/exchange/ui/ZExchangeUI.h"

#include "activities/events/ui/ActivityRows.h"
#include "engine/widgets/Sprite.h"
#include "game/tool/Pictures.h"
#include "shop/Shop.h"
#include "ui/TsUIWrapContent.h"
#include "ui/WindowKit.h"
#include "world/items/ItemMgr.h"

namespace tamsel {
namespace {

// Handed out by reference, so each read sees the manager's counts of that moment.
const ZExchangeData& State() {
    return ZExchangeMgr::i().data;
}

}  // namespace

REGISTER_COMPONENT(ZExchangeUI);
REGISTER_COMPONENT(ZExchangeItem);

void ZExchangeUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, tfTop, tfHelp, tfExchage, textScore, textTopic, exchangeContent);
    BIND_HANDLERS(bind, OnClickHelp, CloseHelpUI, OpenPay, GC);
}

void ZExchangeUI::Awake() {
    // The window starts on the offers, with the help page hidden.
    CloseHelpUI();
}

void ZExchangeUI::Start() {
    InitText();
    SendRefreshMsg();
}

void ZExchangeUI::SendRefreshMsg() {
    ZExchangeMgr::i().AskState(Callback(&ZExchangeUI::FreshUI));
}

void ZExchangeUI::RefreshCurrentPanel() {
    InitText();
}

void ZExchangeUI::InitText() {
    textScore->SetText(fmt::format("{}: {}", LocalLang::CREDIT, State().nowVal));
    initTopic();
    InitFourthPage();
}

void ZExchangeUI::initTopic() {
    textTopic->SetText(LocalLang::EXCHANGE_VIP_POINT);
}

void ZExchangeUI::InitFourthPage() {
    TsUIWrapContent::List rows;
    for (const Ptr<CfgExchangeItem>& offer : ZExchangeMgr::i().exchangeList) {
        // Offers whose item ItemMgr does not know get no row, though they stay in the manager's
        // list.
        if (!ItemMgr::i().HasItem(offer->itemId)) continue;
        auto row = New<ZExchangeWrapData>();
        row->cfgItem = offer;
        // Looks at the limit alone: with maxCnt 3, counts 0 to 2 can receive and 3 cannot. Points
        // and bones only grey the button, in Init.
        row->btnState =
            State().getCnt(offer->id) < offer->maxCnt ? ReceiveBtnState::CanReceive : ReceiveBtnState::CannotReceive;
        rows.push_back(row);
    }
    exchangeContent->SetItemList(rows);
}

void ZExchangeUI::OnClickHelp() {
    SetActive(tfHelp, true);
    SetActive(tfExchage, false);
    SetActive(tfTop, false);
}

void ZExchangeUI::CloseHelpUI() {
    SetActive(tfHelp, false);
    SetActive(tfExchage, true);
    SetActive(tfTop, true);
}

void ZExchangeUI::OpenPay() {
    CloseUI();
    ShopUI::OpenUI(0, 4, 0);
}

// A row

void ZExchangeItem::Bind(Binder& bind) {
    BIND_FIELDS(bind, textNum, textNeed, textNeedBone, textName, ttIcon, button, spNew);
    BIND_HANDLERS(bind, OnClickBtn);
}

void ZExchangeItem::SetData(const Ptr<TsWrapItemData>& data, int) {
    mData = data.As<ZExchangeWrapData>();
    if (!mData) return;
    Init();
    SetReceiveBtnState(mData->btnState);
}

void ZExchangeItem::Init() {
    const Ptr<CfgExchangeItem> offer = GetCfgItemData();
    if (!offer) return;
    textName->SetText(NameOf(offer->itemId));
    textNeed->SetText(fmt::format("{}: {}", LocalLang::CREDIT, offer->need));
    textNeedBone->SetText(fmt::format("{}: {}", LocalLang::BONE, offer->bone));
    // Reads as made/allowed, for example "2/5".
    textNum->SetText(std::to_string(State().getCnt(offer->id)) + "/" + std::to_string(offer->maxCnt));
    GameTool::LoadAndSetIconTexure(offer->itemId, ttIcon);
    SetActive(spNew, offer->isNew);
    // Short of points or bones it still says why when tapped, but it does not look ready.
    button->SetGrey(CanReceive() && ZExchangeMgr::i().CheckExchange(*offer) != ZExchangeMgr::Verdict::Exchange);
}

// Other states, such as None, leave the button as it was.
void ZExchangeItem::SetReceiveBtnState(ReceiveBtnState state) {
    if (state == ReceiveBtnState::CannotReceive) button->SetInteractable(false);
    if (state == ReceiveBtnState::CanReceive) button->SetInteractable(true);
}

// False without an offer. A player short of points still gets true, since only the limit counts
// here.
bool ZExchangeItem::CanReceive() const {
    const Ptr<CfgExchangeItem> offer = GetCfgItemData();
    return offer && State().getCnt(offer->id) < offer->maxCnt;
}

void ZExchangeItem::OnClickBtn() {
    const Ptr<CfgExchangeItem> offer = GetCfgItemData();
    if (!offer) return;
    using Verdict = ZExchangeMgr::Verdict;
    // Weighed anew at the tap, because the points and bones may have changed since the row was
    // drawn.
    switch (ZExchangeMgr::i().CheckExchange(*offer)) {
        case Verdict::Exchanged: return TipMgr::i().Alert(LocalLang::EXCHANGED);
        case Verdict::TooFewPoints: return TipMgr::i().Alert(LocalLang::JIFEN_NOT_RECEIVED(offer->need));
        case Verdict::PoorBone: return TipMgr::i().Alert(LocalLang::POOR_BONE);
        case Verdict::Exchange: break;
    }
    // The confirmation keeps the id by value and calls a static method, so it does not depend on
    // what this row holds, or whether it still exists, when the player answers.
    TipMgr::i().ConfirmWithCancel(LocalLang::IF_COMBINE(NameOf(offer->itemId)),
                                  [id = offer->id] { SendItemExchangeItemMsg(id); }, {});
}

void ZExchangeItem::SendItemExchangeItemMsg(int id) {
    ZExchangeMgr::i().Exchange(id);
}

}  // namespace tamsel
