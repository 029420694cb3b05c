/*
 * Draws the market window and turns its clicks into calls on `TradeMgr`, which holds the trades,
 * pages and limits. A tab is drawn at once from what the manager knows; a fetch may follow, and
 * its reply comes back through `TradeUICallBack`, which draws again without asking again.
 * Purchases go through a confirmation, a check and the password panel before they are sent. Rows
 * and slots keep the trade they show, so that a click can hand it on. The details panel shows a
 * turning model where there is one, and an icon otherwise.
 */
#include "store/TradeUI.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "client/BaseData.h"
#include "common/CommonUtils.h"
#include "common/audio/AudioConst.h"
#include "game/GlobalParameters.h"
#include "game/Hud.h"
#include "game/tool/Pictures.h"
#include "game/tool/SceneTools.h"
#include "pet/Pet.h"
#include "petai/NNPetAI.h"
#include "store/StoreFacts.h"
#include "ui/Refusals.h"
#include "ui/WindowKit.h"
#include "world/Facts.h"
#include "world/items/ItemMgr.h"
#include "world/pet/PetData.h"
#include "world/user/UserMgr.h"

namespace tamsel {
namespace {

constexpr int AddPanelDepth = 4;
constexpr float TurnSpeed = 100;  ///< Degrees a second.

/// The kind of trades that a fetch asked for, if the reply is to one.
std::optional<TradeType> FetchedKind(const TradeDto& reply) {
    // Just these three commands set `tradeType` to a kind worth reading. In other replies it may
    // still be its default 0, which must not be taken for a kind.
    const bool fetch = reply.cmd == TradeConst::CMD_GET_NEW || reply.cmd == TradeConst::CMD_GET_PAST ||
                       reply.cmd == TradeConst::CMD_GET_MY;
    if (!fetch) return std::nullopt;
    return static_cast<TradeType>(reply.tradeType);
}

// The name of the sprite for the trade's currency; whatever is not bones counts as coins.
std::string FlagOf(const TradeData& trade) {
    return trade.priceType == TradeConst::PRICE_TYPE_BONE ? "bone" : "coin";
}

/// "hours:minutes" left, unpadded; a trade that has ended reads 0:0.
std::string TimeLeft(const TradeData& trade) {
    // Measured against the server's time, so a wrong clock on the device does not matter. The
    // lower bound of 0 keeps an ended trade from showing negative time.
    const double minutes =
        std::max(0.0, (CommonUtils::DateParse(trade.expire) - BaseData::nowServerDateTime).TotalMinutes());
    const auto whole = static_cast<long>(minutes);
    // Seconds are cut off and days are not split out: 125.7 minutes read "2:5", and 3000 minutes
    // read "50:0".
    return fmt::format("{}:{}", whole / 60, whole % 60);
}

// The dog's own name comes first. An item whose standard data is not found gives an empty name, as
// does a trade with neither.
std::string NameOf(const TradeData& trade) {
    if (trade.petData) return trade.petData->m_NickName;
    return trade.item && trade.item->Std() ? trade.item->Std()->Name() : "";
}

/// A dog's grade: purebred, or else how mixed.
std::string BloodOf(const PetData& pet) {
    if (pet.chunZhong > 0) return fmt::format("{}: {}", LocalLang::PURE_BLOOD(), pet.chunZhong);
    return fmt::format("{}: {}", LocalLang::MIXED_DEGREE(), pet.hunXue);
}

/// What a row or the details say under the name.
std::string DescriptionOf(const TradeData& trade) {
    // The trade's own text wins over the dog's grade, and that over the item's standard text.
    // `ShowTradeDes` differs for dogs: it shows the grade and the text together.
    if (!trade.itemDes.empty()) return trade.itemDes;
    if (trade.petData) return BloodOf(*trade.petData);
    return trade.item && trade.item->Std() ? trade.item->Std()->Des() : "";
}

// A trade with neither an item nor a dog leaves the picture as it is.
void ShowIcon(const TradeData& trade, const Ref<Picture>& picture) {
    if (trade.item) return GameTool::LoadAndSetIconTexure(trade.item->sId, picture);
    if (trade.petData) GameTool::LoadAndSetIconTexure(BreedItemOf(*trade.petData), picture);
}

/// A trade of the market's list.
class TradeWrapItem final : public TsBaseUI {
public:
    void Bind(Binder& bind) override {
        BIND_FIELDS(bind, userName, expireTime, price, itemDes, lblName, flagMoney, texIcon, itemLastNum, btnBuy);
        BIND_HANDLERS(bind, OnClickBuy, OnClickRow);
    }
    // A null trade hides the row. Spare rows of a short page are cleared this way, and the row
    // then ignores clicks because it holds no trade.
    void SetData(const Ptr<TradeData>& trade) {
        mData = trade;
        GetNode().SetActive(trade != nullptr);
        if (!trade) return;
        // Other players' words are shown as they were typed.
        userName->SetText(trade->userData ? trade->userData->m_NickName : "");
        lblName->SetText(NameOf(*trade));
        price->SetText(CommonUtils::MoneyText(trade->price));
        itemDes->SetText(DescriptionOf(*trade));
        flagMoney->SetSprite(FlagOf(*trade));
        expireTime->SetText(TimeLeft(*trade));
        ShowIcon(*trade, texIcon);
        // Items that wear down or are used up by degrees show what is left as a bar. The share is
        // held to 0 to 1, so 1.2 fills the bar and no more.
        const bool bar = trade->item && trade->item->Std() && trade->item->Std()->IsBar();
        itemLastNum->GetNode().SetActive(bar);
        if (bar) itemLastNum->SetValue(std::clamp(trade->item->Per(), 0.f, 1.f));
        // The player's own trades appear in the list too, but cannot be bought. A trade whose
        // seller is unknown keeps the button.
        btnBuy->GetNode().SetActive(!trade->userData || trade->userData->strUserId() != UserMgr::i().strMyUserId());
    }

private:
    void OnClickBuy() {
        // The window may be gone by the time the click arrives, so both it and the trade are
        // tested.
        if (const auto window = TradeUI::i(); window && mData) window->AskToBuy(mData);
    }
    void OnClickRow() {
        if (!mData) return;
        UISound::Play(AudioConst::MSG_BTN_CLICK);  // a row is no button
        TradeMgr::i().ShowTradeDes(mData);
    }

    Ptr<TradeData> mData;
    Ref<Label> userName, expireTime, price, itemDes, lblName;
    Ref<Sprite> flagMoney;
    Ref<Picture> texIcon;
    Ref<ProgressBar> itemLastNum;
    Ref<Button> btnBuy;
};

/// One of the player's sale slots.
class MyTradeItem final : public TsBaseUI {
public:
    void Bind(Binder& bind) override {
        BIND_FIELDS(bind, objOverdue, objCross, iconDisc, lblSlotName, lblItemPrice, sprMoneyFlag, texIcon);
        BIND_HANDLERS(bind, AddItem);
    }
    // Null stands for a free slot, which shows the cross in place of a trade. Everything that
    // differs between the two states is set on each call, because cells are used again for other
    // trades.
    void SetData(const Ptr<TradeData>& trade) {
        mData = trade;
        objCross->SetActive(!trade);
        iconDisc->SetActive(trade != nullptr);
        SetActive(sprMoneyFlag, trade != nullptr);
        lblSlotName->SetText(trade ? NameOf(*trade) : "");
        lblItemPrice->SetText(trade ? CommonUtils::MoneyText(trade->price) : "");
        objOverdue->SetActive(trade && trade->IsOverdue());
        // The rest reads the trade, which a free slot does not have.
        if (!trade) return;
        sprMoneyFlag->SetSprite(FlagOf(*trade));
        ShowIcon(*trade, texIcon);
    }

private:
    // A taken slot asks what to do with its trade; a free one starts a new listing.
    void AddItem() {
        AudioFactory::i()->PlayBtnClickOk();
        if (mData) return TradeMgr::i().ShowChoicePanel(mData);
        TradeMgr::i().OpenAddItemPanel();  // tests for a free slot
    }

    Ptr<TradeData> mData;
    Ref<Node> objOverdue, objCross, iconDisc;
    Ref<Label> lblSlotName, lblItemPrice;
    Ref<Sprite> sprMoneyFlag;
    Ref<Picture> texIcon;
};

}  // namespace

REGISTER_COMPONENT(MarketUI);
REGISTER_COMPONENT(TradeUI);
REGISTER_COMPONENT(TradeWrapItem);
REGISTER_COMPONENT(MyTradeItem);

void MarketUI::OpenUI() {
    Hud::CloseMenu();
    BagUI::RemoveUI();
    AddUI();
}

// The window may be closed already, in which case only the bag panel goes.
void MarketUI::CloseUI() {
    BagUI::RemoveUI();
    if (const auto window = i()) window->GC();
}

void MarketUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, tradeUI);
}

void TradeUI::Bind(Binder& bind) {
    BIND_FIELDS(bind, tabItems, tabPets, tabMyItems, panelDes, tradeItemList, myTradeItemList, listRoot, myListRoot,
                emptyNote, lblEmptyNote, lblItemDes, lblDesName, lblCurrentPage, texDes, iconDes, modelView,
                itemObjParent, btnLeftPage, btnRightPage, jumpInput, lblCoin, lblBone, lblBindBone, shadowDepth1,
                panelAddItem, chooseTypePanel, objFlagCoin, objFlagBone, btnConfirmAddItem, priceInput, itemDesInput,
                lblItemName, lblPriceType, lblFee, lblTime, texAddedItem, myPetsList, noPetsNote, btnAddFood,
                btnAddDress, btnAddPaint, btnAddYardPaint, btnAddPets, inputPwdPanel, setPwdPanel, chgPwdPanel,
                fogotPwdPanel, inputPwdInput, setPwdInput, chgPwdOldInput, chgPwdNewInput, fogotPwdInput);
    BIND_HANDLERS(bind, OnClickItems, OnClickPets, OnClickMyItems, OnClickLeftPage, OnClickRightPage, OnClickRefresh,
                  JumpPage, OnClickCloseDes, OnClickClose, OnListEnd, OnClickAddItem, OnClickAddFood, OnClickAddDress,
                  OnClickAddPaint, OnClickAddYardPaint, OnClickAddPets, OnClickLeftTime, OnClickRightTime,
                  OnClickChooseCoin, OnClickChooseBone, OnClickConfirmAddItem, CloseAddPanel, OnClickChooseItem,
                  OnClickChoosePet, OnClickCloseChoice, InputCorrectPwd, OnClickSetTradePwd, OnClickSetPwdBtnOK,
                  OnClickCloseInputPwd, OnClickCloseSetPwd, OnClickInputPwdBtnChgPwd, OnClickInputPwdBtnFogotPwd,
                  OnClickChgPwdBtnOK, OnClickFogotPwdBtnOK, OnClickCloseChgPwd, OnClickCloseFogotPwd, OnPressLeft,
                  OnPressRight);
}

// The labels follow the player's money while the window lives. The handlers hold `this`, so
// `OnDestroy` must remove each of them, or a later change of money would reach a window that is
// gone.
void TradeUI::Awake() {
    instance = Ref<TradeUI>(this);
    MoneyData::GoldChanged.Add(this, [this](int value) { lblCoin->SetText(CommonUtils::MoneyText(value)); });
    MoneyData::BoneChanged.Add(this, [this](int value) { lblBone->SetText(CommonUtils::MoneyText(value)); });
    MoneyData::BindBoneChanged.Add(this, [this](int value) { lblBindBone->SetText(CommonUtils::MoneyText(value)); });
}

void TradeUI::OnDestroy() {
    MoneyData::GoldChanged.Remove(this);
    MoneyData::BoneChanged.Remove(this);
    MoneyData::BindBoneChanged.Remove(this);
}

// The labels are filled here because the handlers from `Awake` run only when an amount changes.
void TradeUI::Start() {
    ShowMoney();
    Facts::Tell(MarketOpened{});
    for (const Ref<Node>& panel :
         {panelDes, chooseTypePanel, panelAddItem, inputPwdPanel, setPwdPanel, chgPwdPanel, fogotPwdPanel})
        panel->SetActive(false);
    SetShadow(1);
    OnTab(TradeType::ITEMS, true);
    // Own trades are fetched at once, since the number of free slots depends on them. False keeps
    // the reply from pulling the player away from the first tab.
    SendGetMyDataMsg(false);
}

void TradeUI::CloseUI() {
    TradeMgr::ClearData();
    MarketUI::CloseUI();
}

// Without player data the labels keep what they show.
void TradeUI::ShowMoney() {
    const Ptr<UserData> player = UserMgr::i().MyUserData();
    if (!player) return;
    lblCoin->SetText(CommonUtils::MoneyText(player->moneyData->Gold()));
    lblBone->SetText(CommonUtils::MoneyText(player->moneyData->Bone()));
    lblBindBone->SetText(CommonUtils::MoneyText(player->moneyData->BindBone()));
}

// Depth 1 is the bare window and has no shadow; any greater depth darkens what lies behind the
// open panel.
void TradeUI::SetShadow(int depth) {
    shadowDepth1->SetActive(depth > 1);
}

// Shows the known trades of the kind from page 1, then asks for more if `send` is set and the
// limit allows. Replies pass false; with true, a reply could set off the next request.
void TradeUI::OnTab(TradeType type, bool send) {
    AudioFactory::i()->PlayBtnClickOk();
    TradeMgr& market = TradeMgr::i();
    market.OnTab(type);
    SetTabsState(type);
    // The limit is tested only when something is to be sent, so a redraw after a reply does not
    // touch it.
    if (!send || !market.CanDoTabRefresh(type)) return;
    if (type == TradeType::MYITEM) return SendGetMyDataMsg(true);
    SendGetNewDataMsg(type);
}

void TradeUI::SetTabsState(TradeType type) {
    tabItems->SetChecked(type == TradeType::ITEMS);
    tabPets->SetChecked(type == TradeType::PETS);
    tabMyItems->SetChecked(type == TradeType::MYITEM);
}

// Draws one page of the market. A page that is not known is drawn as an empty list and not
// refused.
void TradeUI::SetTradePages(TradeType type, int page, const TradeMgr::Pages& pages) {
    SetTabsState(type);
    SetPageNumber(page, static_cast<int>(pages.size()));
    const auto found = pages.find(page);
    // Must live as long as `list`, which refers to it when the page is not found.
    const TradeMgr::TradeList none;
    const TradeMgr::TradeList& list = found == pages.end() ? none : found->second;
    tradeItemList->SetActive(true);
    myTradeItemList->SetActive(false);
    const auto rows = RowsOf<TradeWrapItem>(listRoot, list.size());
    // `RowsOf` may hand back more rows than the page has trades; the surplus gets null and hides.
    for (size_t k = 0; k < rows.size(); ++k) rows[k]->SetData(k < list.size() ? list[k] : nullptr);
    // Must be set before `ShowListNote`, which reads it.
    listEmpty = list.empty();
    ShowListNote();
    tradeItemList->GetComponent<ScrollView>()->ScrollTo(0);
}

// Own trades fill one page of slots, so the page number is fixed at "1 / 1" and both arrows are
// off.
void TradeUI::SetMyTradePages(const std::vector<Ptr<MyWrapTradeData>>& rows) {
    SetTabsState(TradeType::MYITEM);
    SetPageNumber(1, 1);
    tradeItemList->SetActive(false);
    myTradeItemList->SetActive(true);
    ShowListNote();
    // Own trades that have not come would offer slots that may be taken.
    std::vector<Ptr<TradeData>> slots;
    // The slots of all rows are joined into one list, in which null entries are free slots. Until
    // the fetch has succeeded the list stays empty and all cells are hidden.
    if (TradeMgr::i().FetchOf(TradeType::MYITEM) == TradeFetch::Fetched)
        for (const auto& row : rows) slots.insert(slots.end(), row->myDataList.begin(), row->myDataList.end());
    const auto cells = RowsOf<MyTradeItem>(myListRoot, slots.size());
    for (size_t k = 0; k < cells.size(); ++k) {
        cells[k]->GetNode().SetActive(k < slots.size());
        if (k < slots.size()) cells[k]->SetData(slots[k]);
    }
}

// A failed fetch shows its note on any tab. An empty list is noted just when the fetch has
// succeeded and the tab is not the player's own, whose free slots speak for themselves. While a
// fetch is on its way there is no note, as nothing is known yet.
void TradeUI::ShowListNote() {
    const TradeMgr& market = TradeMgr::i();
    const TradeType type = market.CurrentType();
    const TradeFetch fetch = market.FetchOf(type);
    const bool own = type == TradeType::MYITEM;
    const bool failed = fetch == TradeFetch::Failed;
    emptyNote->SetActive(failed || (fetch == TradeFetch::Fetched && !own && listEmpty));
    lblEmptyNote->SetText(failed ? LocalLang::MARKET_NOT_FETCHED() : LocalLang::MARKET_EMPTY());
}

void TradeUI::SetPageNumber(int page, int max) {
    // A kind without trades has no pages, yet page 1 is shown: page 1 of 0 becomes "1 / 1" with
    // both arrows off. Page 2 of 3 has both on.
    max = std::max(max, page);
    lblCurrentPage->SetText(fmt::format("{} / {}", page, max));
    btnLeftPage->SetInteractable(page > 1);
    btnRightPage->SetInteractable(page < max);
}

void TradeUI::OnClickLeftPage() {
    TradeMgr::i().GoToForwardPage();
}
void TradeUI::OnClickRightPage() {
    TradeMgr::i().GoToNextPage();
}
void TradeUI::OnClickRefresh() {
    TradeMgr::i().DoRefresh();
}

// Tests no limit itself; whoever calls it must have done so.
void TradeUI::DoRefresh(TradeType type) {
    if (type == TradeType::MYITEM) return SendGetMyDataMsg(true);
    SendGetNewDataMsg(type);
}

void TradeUI::JumpPage() {
    const std::string typed = jumpInput->Text();
    // Input such as "-1" or "2a" is ignored. The cast matters because `isdigit` is undefined for
    // negative values, which bytes of non-Latin text can be where `char` is signed.
    if (typed.empty() ||
        !std::ranges::all_of(typed, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return;
    TradeMgr& market = TradeMgr::i();
    market.JumpToPage(CommonUtils::ParseInt(typed));
    // Shows the page the manager settled on, which need not be the one typed.
    jumpInput->SetText(std::to_string(market.CurrentPage()));
}

// Older trades are fetched only from the last known page: at the end of page 2 of 3 the next page
// is already there. Own trades come all at once and have nothing older to fetch.
void TradeUI::OnListEnd() {
    const TradeMgr& market = TradeMgr::i();
    const TradeType type = market.CurrentType();
    if (type == TradeType::MYITEM || market.CurrentPage() < market.GetCurrentTradeMaxPage()) return;
    SendGetPastDataMsg(type);
}

// The note is drawn again after asking, because the request changes what is known of the kind and
// an earlier failure note no longer applies.
void TradeUI::SendGetNewDataMsg(TradeType type) {
    TradeMgr::i().AskNewer(type, ReplyAs<TradeDto>(Callback(&TradeUI::TradeUICallBack)));
    ShowListNote();
}

void TradeUI::SendGetPastDataMsg(TradeType type) {
    TradeMgr::i().AskOlder(type, ReplyAs<TradeDto>(Callback(&TradeUI::TradeUICallBack)));
}

void TradeUI::SendGetMyDataMsg(bool fresh) {
    // Kept for the reply, which brings the own trades to the front only when this is set. One flag
    // serves all such requests, so the latest call decides.
    needFresh = fresh;
    TradeMgr::i().AskMine(ReplyAs<TradeDto>(Callback(&TradeUI::TradeUICallBack)));
    ShowListNote();
}

// Asks for a confirmation, then for the password. The callback holds its own pointer to the trade,
// which keeps it alive while the question is open, even if the list changes.
void TradeUI::AskToBuy(const Ptr<TradeData>& trade) {
    const auto currency = trade->priceType == TradeConst::PRICE_TYPE_BONE ? LocalLang::BONE : LocalLang::GOLD;
    const auto ask = LocalLang::TRADE::TRADE_CONFIRM_BUY(NameOf(*trade), trade->price, currency());
    TipMgr::i().Confirm(ask, Callback([this, trade] {
                            // Checked when the player confirms, not when the question opens, as
                            // the money may have changed in between. `Buy` checks once more after
                            // the password.
                            if (const TradeVerdict verdict = TradeMgr::i().CheckBuy(*trade);
                                verdict != TradeVerdict::Go)
                                return Tell(verdict);
                            ShowInputPwdPanel(true, trade, FROM_BUY);
                        }));
}

void TradeUI::BuyItem(const Ptr<TradeData>& trade) {
    SendBuyItemMsg(trade);
}

// Takes the password from the input panel as typed. If the purchase is held back, the verdict is
// told at once; otherwise the outcome comes with the reply.
void TradeUI::SendBuyItemMsg(const Ptr<TradeData>& trade) {
    Tell(TradeMgr::i().Buy(trade, inputPwdInput->Text(), ReplyAs<TradeDto>(Callback(&TradeUI::TradeUICallBack))));
}

void TradeUI::Tell(TradeVerdict verdict) {
    using namespace LocalLang::TRADE;
    switch (verdict) {
        case TradeVerdict::NoBones: return NoticeUI::INote(TRADE_NO_ENOUGH_BONE_BUY);
        case TradeVerdict::NoGold: return NoticeUI::INote(TRADE_NO_ENOUGH_GOLD_BUY);
        case TradeVerdict::NoRoomForDog: return NoticeUI::INote(TRADE_NO_ENOUGH_PETS_CAPACITY);
        case TradeVerdict::NoBonesForFee: return NoticeUI::INote(TRADE_NO_ENOUGH_BONE);
        case TradeVerdict::NoGoldForFee: return NoticeUI::INote(TRADE_NO_ENOUGH_GOLD);
        case TradeVerdict::PriceTooLow: return TipMgr::i().Alert(LocalLang::SALE_PRICE_MUST_MORE_THAN_2);
        // Both are silent: for `Go` the reply brings the news, and a listing of nothing has no
        // message.
        case TradeVerdict::NothingChosen:
        case TradeVerdict::Go: return;
    }
}

// Runs after the manager has taken the reply in, so it just draws and tells.
void TradeUI::TradeUICallBack(TradeDto& dto) {
    // Must come before the general test for failure, which would treat a wrong password as an
    // ordinary refusal and not offer the panel again.
    if (dto.retType == TradeConst::RET_TYPE_PWD_ERR) {
        NoticeUI::INote(LocalLang::PWD_ERR);
        return ShowPwdPanel(inputPwdPanel, true);
    }
    if (!dto.IsSuccess()) return Refused(dto);
    // The pointer form of `any_cast` gives null, and does not throw, when the reply carries no
    // kind.
    const auto* asked = std::any_cast<TradeType>(&dto.uiCallbackParam);
    if (dto.cmd == TradeConst::CMD_GET_NEW && asked) return OnTab(*asked, false);
    // Older trades extend the kind's pages; the arrows say so, while the page shown stays.
    if (dto.cmd == TradeConst::CMD_GET_PAST) {
        const TradeMgr& market = TradeMgr::i();
        // If the new trades start a second page, "1 / 1" becomes "1 / 2" and the right arrow comes
        // on.
        return SetPageNumber(market.CurrentPage(), market.GetCurrentTradeMaxPage());
    }
    if (dto.cmd == TradeConst::CMD_GET_MY && needFresh) return OnTab(TradeType::MYITEM, false);
    if (dto.cmd == TradeConst::CMD_ADD) {
        NoticeUI::INote(LocalLang::TRADE::TRADE_SUCC_ADD_ITEM);
        const TradeType type = asked ? *asked : TradeType::ITEMS;
        // Shows the tab of the kind just listed, then fetches newer trades so that the listing can
        // appear. This fetch passes by the tab limit, which might otherwise hold it back.
        OnTab(type, false);
        return SendGetNewDataMsg(type);
    }
    if (dto.cmd == TradeConst::CMD_TRADE || dto.cmd == TradeConst::CMD_OFF) {
        // A purchase rings up as in the shop.
        if (dto.cmd == TradeConst::CMD_TRADE) AudioFactory::i()->PlaySound(AudioConst::PAY);
        NoticeUI::INote(dto.cmd == TradeConst::CMD_TRADE ? LocalLang::TRADE::TRADE_SUCC_BUY_ITEM()
                                                         : LocalLang::TRADE::TRADE_SUCC_OFF_ITEM());
        // The manager has already removed the trade, so drawing the same page again is enough to
        // make it vanish.
        TradeMgr::i().FreshCurrentPage();
    }
}

// Redraws only when the failed fetch was for the kind in view; a failure of another kind must not
// disturb the page. `ToldWhy` keeps the player from getting two notices for one refusal.
void TradeUI::Refused(TradeDto& reply) {
    // The page shown stays as it was, and says that its kind did not come.
    if (const auto kind = FetchedKind(reply); kind && *kind == TradeMgr::i().CurrentType())
        TradeMgr::i().FreshCurrentPage();
    if (!TradeAction::ToldWhy(reply)) Refusals::Tell(reply);
}

// Shows a model if one can be made and the icon if not; `showedObj` decides between them and is
// also what `Update` turns.
void TradeUI::ShowTradeDes(const Ptr<TradeData>& trade) {
    lblItemDes->SetText(trade->petData ? BloodOf(*trade->petData) + "\n" + trade->itemDes : DescriptionOf(*trade));
    lblDesName->SetText(NameOf(*trade));
    ShowIcon(*trade, texDes);
    showedObj = ShowModel(*trade);
    modelView->SetActive(showedObj != nullptr);
    iconDes->SetActive(showedObj == nullptr);
    panelDes->SetActive(true);
    SetShadow(2);
}

Ref<Node> TradeUI::ShowModel(const TradeData& trade) {
    // The last model goes first, even if no new one follows, so that two never stand in the view
    // together.
    GameTool::DestroyAllChild(itemObjParent);
    const bool wearable = trade.item && trade.item->Type() == ItemTypes::Cloth;
    // A dog for sale is shown itself; clothes are shown on the player's selected dog. For anything
    // else, or when no dog is selected, there is no model and the icon is used.
    const Ptr<PetData> pet = trade.petData ? trade.petData
                             : wearable    ? GlobalParameters::CurSelectedMyPetData()
                                           : nullptr;
    if (!pet) return nullptr;
    const Ref<Node> model = PetFactory::GeneratePetByData(pet, itemObjParent, 1, true, false);
    if (!model) return nullptr;
    model->SetLocalPosition({});
    model->SetLocalEuler(Vec3(0));
    if (const auto ai = model->GetComponent<NNPetAI>()) ai->SetAI("select", true);
    // Puts the clothes on the model only; the player's dog data is just read to build it.
    if (wearable) PetDressMgr::i()->HandleDressEvent(*model, pet->m_PetType(), trade.item->sId);
    return model;
}

// Just notes that a button is held and which way to turn. The turning is done in `Update`, and the
// release of the button ends it.
void TradeUI::Turn(bool pressed, int direction) {
    if (pressed) AudioFactory::i()->PlayBtnClickOk();
    isCanRotate = pressed;
    rotateFlag = direction;
}

void TradeUI::Update() {
    if (!isCanRotate || !showedObj) return;
    const Vec3 euler = showedObj->LocalEuler();
    // Scaled by the real time since the last frame, so the speed does not depend on the frame
    // rate: with direction 1, a frame of 0.02 seconds turns the model by 2 degrees.
    showedObj->SetLocalEuler(euler + Vec3(0, TurnSpeed * rotateFlag * Time::RealDelta(), 0));
}

void TradeUI::OnClickCloseDes() {
    panelDes->SetActive(false);
    // Stops the turning even if the button's release never arrives; otherwise the next model shown
    // would start turning by itself.
    isCanRotate = false;
    SetShadow(1);
    GameTool::DestroyAllChild(itemObjParent);
    // The model was destroyed with its parent's children, so the reference is cleared and `Update`
    // has nothing left to turn.
    showedObj = nullptr;
}

}  // namespace tamsel
