// The market window's selling half: the add panel, the player's own trades, and the trade password.
#include <algorithm>
#include <array>

#include "common/Coding.h"
#include "common/CommonUtils.h"
#include "common/Constants.h"
#include "game/tool/Pictures.h"
#include "store/TradeUI.h"
#include "ui/WidgetTools.h"
#include "ui/WindowKit.h"
#include "world/items/ItemMgr.h"
#include "world/pet/PetData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

/// Row 0 is the day's first listing and row 1 every later one; rows 2 and on are longer listings.
constexpr int FirstLongRow = 2;

// Asks TradeMgr afresh on each call, so the first row follows CanUseCoin at that moment. Rows 0
// and 1 stand for the same place in the list of times, and the window offers just one of them.
int FirstRow() {
    return TradeMgr::i().CanUseCoin() ? 0 : 1;
}

/// The player's own dogs that may be sold: one must stay at home.
std::vector<Ptr<TradeData>> SaleableDogs() {
    const Ptr<UserData> player = UserMgr::i().MyUserData();
    std::vector<Ptr<TradeData>> dogs;
    for (const Ptr<PetData>& pet : player->GetAllVisablePetDatas(false)) {
        // Skipped before the count below, so a fostered dog does not help to make a dog saleable:
        // one own dog and two fostered ones still give an empty list.
        if (pet->m_UserId() != player->strUserId()) continue;  // fostered here
        auto trade = New<TradeData>();
        trade->petData = pet;
        trade->userData = player;
        dogs.push_back(trade);
    }
    // With a single own dog the list is emptied, since that one must stay. With two, both are
    // offered, because either may be the one that goes.
    if (dogs.size() < 2) dogs.clear();
    return dogs;
}

}  // namespace

REGISTER_COMPONENT(MyTradePetWrapItem);

void MyTradePetWrapItem::Bind(Binder& bind) {
    BIND_FIELDS(bind, texHead, lblName);
    BIND_HANDLERS(bind, AddTradePet);
}

// Null empties and hides the row. RowsOf returns every existing row and removes none, so after a
// longer list the spare rows must be cleared this way.
void MyTradePetWrapItem::SetData(const Ptr<TradeData>& trade) {
    mData = trade;
    GetNode().SetActive(trade != nullptr);
    if (!trade) return;
    GameTool::LoadAndSetIconTexure(BreedItemOf(*trade->petData), texHead);
    lblName->SetText(trade->petData->m_NickName);
}

void MyTradePetWrapItem::AddTradePet() {
    if (!mData) return;
    UISound::Play(AudioConst::MSG_BTN_CLICK);  // a card is no button
    // The card goes through TradeMgr and does not touch the window itself; SetSoldItem is what
    // puts a trade into the add panel.
    TradeMgr::i().AddSoldItem(mData);
}

// With igNore the check for a free slot is skipped, which OnClickChooseItem uses to list one of
// the player's own trades again. The panel always opens on the feed bag with its fields reset.
void TradeUI::OpenAddItemPanel(bool igNore) {
    if (!igNore && !TradeMgr::i().HasFreeSlot()) return NoticeUI::INote(LocalLang::TRADE::TRADE_ARRIVE_MAX_ITEM_NUM);
    ResetAddItemPanel();
    ShowBagFor(BagUITypeDef::FEED);
    panelAddItem->SetActive(true);
    SetShadow(4);
}

void TradeUI::ResetAddItemPanel() {
    SetPriceType(TradeConst::PRICE_TYPE_COIN);
    lblItemName->SetText(LocalLang::TRADE_PICK_HINT());
    mFeeIdx = FirstRow();
    ShowFeeRow();
    priceInput->SetText(DFT_PRICE);
    itemDesInput->SetText("");
    SetActive(texAddedItem, false);
    // A new object, not a cleared one: a sale already confirmed may still be held in tradeData
    // while its password is asked for, and clearing it in place would change that sale.
    mSoldItem = New<TradeData>();
    // Undoes the disabling in ListSoldItem, so the next sale can be confirmed.
    btnConfirmAddItem->SetInteractable(true);
}

void TradeUI::OnClickAddPets() {
    CloseBag();
    SetBagBtnSprite(btnAddPets);
    const std::vector<Ptr<TradeData>> dogs = SaleableDogs();
    const auto rows = RowsOf<MyTradePetWrapItem>(myPetsList, std::max<size_t>(dogs.size(), 1));
    // Rows past the last dog get null and hide themselves: with three rows and two dogs, the third
    // is hidden.
    for (size_t k = 0; k < rows.size(); ++k) rows[k]->SetData(k < dogs.size() ? dogs[k] : nullptr);
    myPetsList->SetActive(true);
    SetActive(noPetsNote, dogs.empty());
}

void TradeUI::ShowBagFor(BagUITypeDef mode) {
    using enum BagUITypeDef;
    myPetsList->SetActive(false);
    SetBagBtnSprite(mode == FEED    ? btnAddFood
                    : mode == DRESS ? btnAddDress
                    : mode == PAINT ? btnAddPaint
                                    : btnAddYardPaint);
    // An open bag is closed first so that it comes up again in the new mode. The instance is asked
    // for again after opening, not kept from before.
    if (BagUI::i()) BagUI::i()->OnClickClose();
    BagUI::OpenUI(mode, 0);
    if (const auto bag = BagUI::i()) bag->SetMarketPlacement(true);
}

// Compares each toggle with the chosen one, so at most one stays checked; a null choice matches
// none and clears all five.
void TradeUI::SetBagBtnSprite(const Ref<Toggle>& chosen) {
    for (const Ref<Toggle>& kind : {btnAddFood, btnAddDress, btnAddPaint, btnAddYardPaint, btnAddPets})
        kind->SetChecked(kind == chosen);
}

void TradeUI::CloseBag() {
    if (const auto bag = BagUI::i()) {
        // The market placement is taken back before closing, while the bag is still at hand.
        // ShowBagFor can leave this out because it sets the placement again right after reopening.
        bag->SetMarketPlacement(false);
        bag->OnClickClose();
    }
}

void TradeUI::ShowFeeRow() {
    const TradeFeeData* fee = TradeMgr::GetFeeData(mFeeIdx);
    // Without a fee row for the index, both labels keep their earlier text.
    if (!fee) return;
    lblTime->SetText(LocalLang::TRADE::TRADE_TIME_LIMIT(fee->time));
    lblFee->SetText(std::to_string(fee->feeCount) + (fee->feeType == TradeConst::PRICE_TYPE_COIN
                                                         ? LocalLang::TRADE::TRADE_FEE_COIN()
                                                         : LocalLang::TRADE::TRADE_FEE_BONE()));
}

void TradeUI::OnClickLeftTime() {
    if (mFeeIdx < FirstLongRow) return;
    // From row 2 the step goes to whichever short row applies, 0 or 1; from row 4 it goes simply
    // to 3.
    mFeeIdx = mFeeIdx == FirstLongRow ? FirstRow() : mFeeIdx - 1;
    ShowFeeRow();
}

void TradeUI::OnClickRightTime() {
    if (mFeeIdx >= TradeMgr::GetFeeDataMaxIdx()) return;
    // Both short rows lead to row 2. A plain increment would take row 0 to row 1, the same short
    // listing at its later fee.
    mFeeIdx = mFeeIdx < FirstLongRow ? FirstLongRow : mFeeIdx + 1;
    ShowFeeRow();
}

// Any type other than bone is shown as coin. The choice reaches the trade only when
// SetSoldTradeData copies it on confirming.
void TradeUI::SetPriceType(int type) {
    priceType = type;
    const bool bones = type == TradeConst::PRICE_TYPE_BONE;
    objFlagBone->SetActive(bones);
    objFlagCoin->SetActive(!bones);
    lblPriceType->SetText(bones ? LocalLang::BONE() : LocalLang::GOLD());
}

void TradeUI::SetSoldItem(const Ptr<TradeData>& trade) {
    // A pick that arrives while the add panel is closed is dropped, so callers must open the panel
    // first.
    if (!panelAddItem->IsActive() || !trade) return;
    mSoldItem = trade;
    SetActive(texAddedItem, true);
    if (trade->petData) {
        GameTool::LoadAndSetIconTexure(BreedItemOf(*trade->petData), texAddedItem);
        return lblItemName->SetText(trade->petData->m_NickName);
    }
    GameTool::LoadAndSetIconTexure(trade->item->sId, texAddedItem);
    lblItemName->SetText(trade->item->Std()->Name());
    // Offers the item's standard description as a starting text when the trade brings none of its
    // own.
    if (trade->itemDes.empty()) itemDesInput->SetText(trade->item->Std()->Des());
}

// Copies the panel's fields into mSoldItem, which is the very object handed to SetSoldItem. An
// item decides the type before a dog does, and timeLimit takes the fee row's id, not its index, or
// 0 without a row.
void TradeUI::SetSoldTradeData() {
    mSoldItem->type = mSoldItem->item ? TradeType::ITEMS : TradeType::PETS;
    mSoldItem->userData = UserMgr::i().MyUserData();
    mSoldItem->price = CommonUtils::ParseInt(priceInput->Text());
    mSoldItem->priceType = priceType;
    mSoldItem->itemDes = itemDesInput->Text();
    const TradeFeeData* fee = TradeMgr::GetFeeData(mFeeIdx);
    mSoldItem->timeLimit = fee ? fee->id : 0;
}

void TradeUI::OnClickConfirmAddItem() {
    // Must come before CheckListing, which judges the trade as filled in from the panel.
    SetSoldTradeData();
    if (const TradeVerdict verdict = TradeMgr::i().CheckListing(*mSoldItem); verdict != TradeVerdict::Go)
        return Tell(verdict);
    ShowInputPwdPanel(true, mSoldItem, FROM_SALE);
}

void TradeUI::ListSoldItem(const Ptr<TradeData>& trade) {
    // The sale that was confirmed, even if the panel has been opened afresh while the password was asked for.
    if (!SendAddItemMsg(trade)) return;
    btnConfirmAddItem->SetInteractable(false);
    CloseAddPanel();
}

bool TradeUI::SendAddItemMsg(const Ptr<TradeData>& trade) {
    const TradeVerdict verdict =
        TradeMgr::i().List(trade, inputPwdInput->Text(), ReplyAs<TradeDto>(Callback(&TradeUI::TradeUICallBack)));
    Tell(verdict);
    return verdict == TradeVerdict::Go;
}

void TradeUI::CloseAddPanel() {
    panelAddItem->SetActive(false);
    SetShadow(1);
    CloseBag();
}

void TradeUI::ShowChoicePanel() {
    chooseTypePanel->SetActive(true);
    SetShadow(3);
}

void TradeUI::OnClickCloseChoice() {
    chooseTypePanel->SetActive(false);
    SetShadow(1);
}

void TradeUI::OnClickChooseItem() {
    OnClickCloseChoice();
    const Ptr<TradeData> trade = TradeMgr::i().SelectedMyItem();
    if (!trade) return;
    trade->userData = UserMgr::i().MyUserData();
    // Opening resets mSoldItem and brings up the feed bag, so closing the bag and setting the
    // chosen trade have to follow it.
    OpenAddItemPanel(true);
    // What is listed again is already chosen.
    CloseBag();
    SetBagBtnSprite(nullptr);
    SetSoldItem(trade);
}

// Takes the selected trade down from the market; no dog is chosen here. With nothing selected,
// only the choice panel closes.
void TradeUI::OnClickChoosePet() {
    OnClickCloseChoice();
    if (const Ptr<TradeData> trade = TradeMgr::i().SelectedMyItem())
        TradeMgr::i().TakeDown(trade, ReplyAs<TradeDto>(Callback(&TradeUI::TradeUICallBack)));
}

// The trade password.

void TradeUI::ShowPwdPanel(const Ref<Node>& panel, bool on) {
    panel->SetActive(on);
    // The bag beside the add panel stands on the market's layer, in front of it: a password asked for meanwhile comes
    // in front of the bag, and the bag comes forward again once no password is asked for.
    const Ref<BagUI> bag = BagUI::i();
    if (!bag) return;
    const Ref<Node> layer = bag->GetNode().Parent();
    Ref<Node> market = GetNode();
    while (market && market->Parent() != layer) market = market->Parent();
    // The climb looks for the ancestor of this window that is a sibling of the bag. If they share
    // no layer it ends at null, and the order stays as it is.
    if (!market) return;
    // All four panels are checked, not just the one switched, since closing one may leave another
    // open that must stay in front.
    const bool asking = std::ranges::any_of(std::array{inputPwdPanel, setPwdPanel, chgPwdPanel, fogotPwdPanel},
                                            [](const Ref<Node>& shown) { return shown->IsActive(); });
    Node& front = asking ? *market : bag->GetNode();
    // Moves the node to the last place among its siblings: with five children, to index 4.
    front.SetSiblingIndex(front.Parent()->ChildCount() - 1);
}

void TradeUI::ShowInputPwdPanel(bool visible, Ptr<TradeData> trade, int purpose) {
    // The purpose and the trade are kept until InputCorrectPwd runs, at once or after the player
    // has typed.
    from = purpose;
    tradeData = std::move(trade);
    inputPwdInput->SetText("");
    // Without a password there is nothing to ask, and the request goes at once.
    if (visible && UserMgr::i().MyUserData()->tradePwd.empty()) return InputCorrectPwd();
    ShowPwdPanel(inputPwdPanel, visible);
}

// Compares no password itself. It hides the panel and sends the kept trade on to be bought or
// listed; without a trade it does nothing more.
void TradeUI::InputCorrectPwd() {
    ShowPwdPanel(inputPwdPanel, false);
    if (from == FROM_BUY && tradeData) return TradeMgr::i().BuyItem(tradeData);
    if (from == FROM_SALE && tradeData) ListSoldItem(tradeData);
}

void TradeUI::OnClickCloseInputPwd() {
    ShowPwdPanel(inputPwdPanel, false);
}

void TradeUI::OnClickSetTradePwd() {
    // One that is set already can only be changed.
    if (!UserMgr::i().MyUserData()->tradePwd.empty()) return OnClickInputPwdBtnChgPwd();
    setPwdInput->SetText("");
    ShowPwdPanel(setPwdPanel, true);
}

// The change replaces the asking panel, and its callback does not resume the waiting purchase or
// sale.
void TradeUI::OnClickInputPwdBtnChgPwd() {
    ShowPwdPanel(inputPwdPanel, false);
    chgPwdOldInput->SetText("");
    chgPwdNewInput->SetText("");
    ShowPwdPanel(chgPwdPanel, true);
}

void TradeUI::OnClickInputPwdBtnFogotPwd() {
    ShowPwdPanel(inputPwdPanel, false);
    ShowPwdPanel(chgPwdPanel, false);
    fogotPwdInput->SetText("");
    ShowPwdPanel(fogotPwdPanel, true);
}

// The verdict covers only what is known before sending. The outcome comes later in ChgPwdCallback,
// and until it succeeds the panel stays open with its texts.
void TradeUI::OnClickChgPwdBtnOK() {
    Tell(TradeMgr::i().ChangeTradePwd(chgPwdOldInput->Text(), chgPwdNewInput->Text(),
                                      Callback(&TradeUI::ChgPwdCallback)),
         LocalLang::INPUT_NEW_PWD);
}

void TradeUI::ChgPwdCallback(BaseDto& dto) {
    if (!dto.IsSuccess()) return TipMgr::i().Alert(LocalLang::SET_FAILED);
    ShowPwdPanel(chgPwdPanel, false);
    TipMgr::i().Alert(LocalLang::MODIFY_SUCC);
}

void TradeUI::OnClickFogotPwdBtnOK() {
    Tell(TradeMgr::i().FindTradePwd(fogotPwdInput->Text(), Callback(&TradeUI::FindCallback)), LocalLang::INPUT_NEW_PWD);
}

void TradeUI::FindCallback(BaseDto& dto) {
    if (!dto.IsSuccess()) return TipMgr::i().Alert(LocalLang::SEND_MAIL_FAIL);
    ShowPwdPanel(fogotPwdPanel, false);
    TipMgr::i().Alert(LocalLang::FIND_SUCCESS_HINT);
}

void TradeUI::OnClickCloseSetPwd() {
    ShowPwdPanel(setPwdPanel, false);
}

void TradeUI::OnClickSetPwdBtnOK() {
    Tell(TradeMgr::i().SetTradePwd(setPwdInput->Text(), Callback(&TradeUI::SetPwdCallback)), LocalLang::INPUT_PSW);
}

void TradeUI::Tell(TradePwdVerdict verdict, TextKey none) {
    switch (verdict) {
        case TradePwdVerdict::NoPwd: return TipMgr::i().Alert(none);
        case TradePwdVerdict::NoOldPwd: return TipMgr::i().Alert(LocalLang::INPUT_OLD_PWD);
        case TradePwdVerdict::WrongOldPwd: return TipMgr::i().Alert(LocalLang::OLD_PWD_ERROR);
        case TradePwdVerdict::BadLength:
            return TipMgr::i().Alert(LocalLang::PSW_LIMIT(Constants::LIMIT_PSW_NUM, Constants::LIMIT_PSW_MAX));
        // Neither verdict shows a message; after Go, the callback given with the request reports
        // the result.
        case TradePwdVerdict::Busy:
        case TradePwdVerdict::Go: return;
    }
}

void TradeUI::SetPwdCallback(BaseDto& dto) {
    if (!dto.IsSuccess()) return TipMgr::i().Alert(LocalLang::SET_FAILED);
    ShowPwdPanel(setPwdPanel, false);
    TipMgr::i().Alert(LocalLang::SET_SUCCESS);
}

}  // namespace tamsel
