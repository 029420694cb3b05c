// The market window's selling half: the add panel, the player's own trades, and the trade password.
#include <algorithm>
#include <array>

#include "account/login/LoginProtocol.h"
#include "common/Coding.h"
#include "common/CommonUtils.h"
#include "game/tool/Pictures.h"
#include "pet/Pet.h"
#include "petai/NNPetAI.h"
#include "petai/scene/PetAICtrl.h"
#include "store/TradeUI.h"
#include "ui/WidgetTools.h"
#include "ui/WindowKit.h"
#include "world/items/BagMgr.h"
#include "world/items/ItemMgr.h"
#include "world/items/ItemPayment.h"
#include "world/pet/PetData.h"
#include "world/pet/PetDataMgr.h"
#include "world/user/UserMgr.h"
#include "world/user/UserProtocol.h"

namespace tamsel {
namespace {

constexpr int LeastPrice = 2;
/// Row 0 is the day's first listing and row 1 every later one; rows 2 and on are longer listings.
constexpr int FirstLongRow = 2;

int FirstRow() {
    return GetLogic<TradeLogic>().IfCanUseCoin() ? 0 : 1;
}

/// A dog that goes on sale leaves the house; another with a model becomes the chosen one.
void SendAway(const Ptr<PetData>& pet) {
    const Ptr<UserData> player = UserMgr::i().MyUserData();
    player->RemovePetData(pet);
    PetDataMgr::i().RemovePetData(pet);
    const Ref<PetAICtrl> scene = PetAICtrl::i();
    if (!scene) return;
    if (const Ref<NNPetAI> ai = scene->GetBind(pet->PetKey())) {
        scene->ReleaseBind(pet->PetKey());
        ai->GetNode().Destroy();
    }
    if (player->CurSelPetData() != pet) return;
    for (const Ptr<PetData>& other : player->GetAllVisablePetDatas(false))
        if (const Ref<NNPetAI> ai = scene->GetBind(other->PetKey())) {
            player->SetCurSelPetData(other);
            return scene->SetCurrPetAI(ai);
        }
}

/// A dog is sold without its clothes. One that is not about is undressed in the bag's records alone.
void Undress(const PetData& pet) {
    const BagItems cloths = BagMgr::i().GetPetCloths(pet);
    if (cloths.empty()) return;
    const Ref<PetAICtrl> scene = PetAICtrl::i();
    if (const Ref<NNPetAI> ai = scene ? scene->GetBind(pet.PetKey()) : nullptr)
        PetDressMgr::i()->HandleDressEvent(ai->GetNode(), cloths, {}, false);
    BagMgr::i().DressCallBack({}, cloths);
}

/// The player's own dogs that may be sold: one must stay at home.
std::vector<Ptr<TradeData>> SaleableDogs() {
    const Ptr<UserData> player = UserMgr::i().MyUserData();
    std::vector<Ptr<TradeData>> dogs;
    for (const Ptr<PetData>& pet : player->GetAllVisablePetDatas(false)) {
        if (pet->m_UserId() != player->strUserId()) continue;  // fostered here
        auto trade = New<TradeData>();
        trade->petData = pet;
        trade->userData = player;
        dogs.push_back(trade);
    }
    if (dogs.size() < 2) dogs.clear();
    return dogs;
}

void TakeBack(const Ptr<PetData>& pet) {
    if (!UserMgr::Exists() || !UserMgr::i().MyUserData()) return;
    UserMgr::i().MyUserData()->AddPetData(pet);
    PetDataMgr::i().AddPetData(pet);
    if (const Ref<PetAICtrl> scene = PetAICtrl::i()) scene->GenPetAtMySittingRoom(pet);
}

}  // namespace

REGISTER_COMPONENT(MyTradePetWrapItem);

void MyTradePetWrapItem::Bind(Binder& bind) {
    BIND_FIELDS(bind, texHead, lblName);
    BIND_HANDLERS(bind, AddTradePet);
}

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
    GetLogic<TradeLogic>().AddSoldItem(mData);
}

void TradeUI::OpenAddItemPanel(bool igNore) {
    TradeLogic& logic = GetLogic<TradeLogic>();
    if (!igNore && logic.GetMyCurrentItemNum() >= logic.GetMyMaxItemNum())
        return NoticeUI::INote(LocalLang::TRADE::TRADE_ARRIVE_MAX_ITEM_NUM);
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
    mSoldItem = New<TradeData>();
    btnConfirmAddItem->SetInteractable(true);
}

void TradeUI::OnClickAddPets() {
    CloseBag();
    SetBagBtnSprite(btnAddPets);
    const std::vector<Ptr<TradeData>> dogs = SaleableDogs();
    const auto rows = RowsOf<MyTradePetWrapItem>(myPetsList, std::max<size_t>(dogs.size(), 1));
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
    if (BagUI::i()) BagUI::i()->OnClickClose();
    BagUI::OpenUI(mode, 0);
    if (const auto bag = BagUI::i()) bag->SetMarketPlacement(true);
}

void TradeUI::SetBagBtnSprite(const Ref<Toggle>& chosen) {
    for (const Ref<Toggle>& kind : {btnAddFood, btnAddDress, btnAddPaint, btnAddYardPaint, btnAddPets})
        kind->SetChecked(kind == chosen);
}

void TradeUI::CloseBag() {
    if (const auto bag = BagUI::i()) {
        bag->SetMarketPlacement(false);
        bag->OnClickClose();
    }
}

void TradeUI::ShowFeeRow() {
    const TradeFeeData* fee = GetLogic<TradeLogic>().GetFeeData(mFeeIdx);
    if (!fee) return;
    lblTime->SetText(LocalLang::TRADE::TRADE_TIME_LIMIT(fee->time));
    lblFee->SetText(std::to_string(fee->feeCount) + (fee->feeType == TradeConst::PRICE_TYPE_COIN
                                                         ? LocalLang::TRADE::TRADE_FEE_COIN()
                                                         : LocalLang::TRADE::TRADE_FEE_BONE()));
}

void TradeUI::OnClickLeftTime() {
    if (mFeeIdx < FirstLongRow) return;
    mFeeIdx = mFeeIdx == FirstLongRow ? FirstRow() : mFeeIdx - 1;
    ShowFeeRow();
}

void TradeUI::OnClickRightTime() {
    if (mFeeIdx >= GetLogic<TradeLogic>().GetFeeDataMaxIdx()) return;
    mFeeIdx = mFeeIdx < FirstLongRow ? FirstLongRow : mFeeIdx + 1;
    ShowFeeRow();
}

void TradeUI::SetPriceType(int type) {
    priceType = type;
    const bool bones = type == TradeConst::PRICE_TYPE_BONE;
    objFlagBone->SetActive(bones);
    objFlagCoin->SetActive(!bones);
    lblPriceType->SetText(bones ? LocalLang::BONE() : LocalLang::GOLD());
}

void TradeUI::SetSoldItem(const Ptr<TradeData>& trade) {
    if (!panelAddItem->IsActive() || !trade) return;
    mSoldItem = trade;
    SetActive(texAddedItem, true);
    if (trade->petData) {
        GameTool::LoadAndSetIconTexure(BreedItemOf(*trade->petData), texAddedItem);
        return lblItemName->SetText(trade->petData->m_NickName);
    }
    GameTool::LoadAndSetIconTexure(trade->item->sId, texAddedItem);
    lblItemName->SetText(trade->item->Std()->Name());
    if (trade->itemDes.empty()) itemDesInput->SetText(trade->item->Std()->Des());
}

void TradeUI::SetSoldTradeData() {
    mSoldItem->type = mSoldItem->item ? TradeType::ITEMS : TradeType::PETS;
    mSoldItem->userData = UserMgr::i().MyUserData();
    mSoldItem->price = CommonUtils::ParseInt(priceInput->Text());
    mSoldItem->priceType = priceType;
    mSoldItem->itemDes = itemDesInput->Text();
    const TradeFeeData* fee = GetLogic<TradeLogic>().GetFeeData(mFeeIdx);
    mSoldItem->timeLimit = fee ? fee->id : 0;
}

void TradeUI::OnClickConfirmAddItem() {
    SetSoldTradeData();
    if (!mSoldItem->item && !mSoldItem->petData) return;
    const TradeFeeData* fee = GetLogic<TradeLogic>().GetFeeData(mFeeIdx);
    const MoneyData& money = *UserMgr::i().MyUserData()->moneyData;
    if (fee && fee->feeType == TradeConst::PRICE_TYPE_BONE && money.Bone() < fee->feeCount)
        return NoticeUI::INote(LocalLang::TRADE::TRADE_NO_ENOUGH_BONE);
    if (fee && fee->feeType == TradeConst::PRICE_TYPE_COIN && money.Gold() < fee->feeCount)
        return NoticeUI::INote(LocalLang::TRADE::TRADE_NO_ENOUGH_GOLD);
    if (mSoldItem->price < LeastPrice) return TipMgr::i().Alert(LocalLang::SALE_PRICE_MUST_MORE_THAN_2);
    ShowInputPwdPanel(true, mSoldItem, FROM_SALE);
}

void TradeUI::ListSoldItem(const Ptr<TradeData>& trade) {
    // The sale that was confirmed, even if the panel has been opened afresh while the password was asked for.
    if (!trade->item && !trade->petData) return;
    if (trade->petData) Undress(*trade->petData);
    SendAddItemMsg(trade);
    GetLogic<TradeLogic>().SetAddedDataId(trade->id);
    btnConfirmAddItem->SetInteractable(false);
    CloseAddPanel();
}

void TradeUI::SendAddItemMsg(const Ptr<TradeData>& trade) {
    const auto dto = GetDto<TradeDto>();
    dto->timeLimit = trade->timeLimit;
    dto->id = trade->id;
    const bool again = trade->id != 0;
    if (trade->item) {
        dto->tradeType = TradeConst::TYPE_ITEM;
        dto->itemId = trade->item->sId;
        dto->itemIdx = std::to_string(trade->item->idx);
        // One piece of a stack goes on sale and the rest stays in the bag; anything else goes whole, uses and all. A
        // listing again takes nothing more: its piece left the bag the first time.
        if (const auto held = again ? nullptr : BagMgr::i().GetItemByKey(trade->item->key))
            dto->Prepay(held->IsAdditive() && held->Num() > 1 ? ItemPayment::Units({held})
                                                              : ItemPayment::Whole({held}));
    } else {
        dto->tradeType = TradeConst::TYPE_PETS;
        dto->petId = trade->petData->m_nPetId;
        SendAway(trade->petData);
    }
    dto->des = CommonUtils::Base64Encode(trade->itemDes);
    dto->moneyType = trade->priceType;
    dto->price = trade->price;
    dto->userId = UserMgr::i().MyUserId();
    dto->pwd = inputPwdInput->Text();
    dto->uiCallbackParam = static_cast<TradeType>(dto->tradeType);
    const Ptr<PetData> dog = trade->item ? nullptr : trade->petData;
    // A refused listing leaves the piece, or the dog, where it was; one listed again never left.
    dto->netResponseCallback = [dog, again](BaseDto& reply) {
        if (!reply.IsSuccess() && dog && !again) TakeBack(dog);
    };
    dto->uiCallback = Callback(&TradeUI::TradeUICallBack);
    GetLogic<TradeLogic>().SendAddItemMsg(dto);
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
    const Ptr<TradeData> trade = GetLogic<TradeLogic>().GetSelectesTradeData();
    if (!trade) return;
    trade->userData = UserMgr::i().MyUserData();
    OpenAddItemPanel(true);
    // What is listed again is already chosen.
    CloseBag();
    SetBagBtnSprite(nullptr);
    SetSoldItem(trade);
}

void TradeUI::OnClickChoosePet() {
    OnClickCloseChoice();
    const Ptr<TradeData> trade = GetLogic<TradeLogic>().GetSelectesTradeData();
    if (!trade) return;
    const auto dto = GetDto<TradeDto>();
    dto->userId = UserMgr::i().MyUserId();
    dto->id = trade->id;
    dto->uiCallback = Callback(&TradeUI::TradeUICallBack);
    GetLogic<TradeLogic>().SendRemoveItemMsg(dto);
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
    if (!market) return;
    const bool asking = std::ranges::any_of(std::array{inputPwdPanel, setPwdPanel, chgPwdPanel, fogotPwdPanel},
                                            [](const Ref<Node>& shown) { return shown->IsActive(); });
    Node& front = asking ? *market : bag->GetNode();
    front.SetSiblingIndex(front.Parent()->ChildCount() - 1);
}

void TradeUI::ShowInputPwdPanel(bool visible, Ptr<TradeData> trade, int purpose) {
    from = purpose;
    tradeData = std::move(trade);
    inputPwdInput->SetText("");
    // Without a password there is nothing to ask, and the request goes at once.
    if (visible && UserMgr::i().MyUserData()->tradePwd.empty()) return InputCorrectPwd();
    ShowPwdPanel(inputPwdPanel, visible);
}

void TradeUI::InputCorrectPwd() {
    ShowPwdPanel(inputPwdPanel, false);
    if (from == FROM_BUY && tradeData) return GetLogic<TradeLogic>().BuyItem(tradeData);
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

void TradeUI::OnClickChgPwdBtnOK() {
    const std::string old = chgPwdOldInput->Text(), fresh = chgPwdNewInput->Text();
    if (old.empty()) return TipMgr::i().Alert(LocalLang::INPUT_OLD_PWD);
    if (!UserMgr::i().MyUserData()->IsCorrectTradePwd(old)) return TipMgr::i().Alert(LocalLang::OLD_PWD_ERROR);
    if (fresh.empty()) return TipMgr::i().Alert(LocalLang::INPUT_NEW_PWD);
    if (!GameTool::ValidPsw({chgPwdNewInput})) return;
    const auto dto = GetDto<UserDto>();
    dto->pwd = fresh;
    dto->oldPwd = old;
    dto->uiCallback = Callback(&TradeUI::ChgPwdCallback);
    GetLogic<UserLogic>().SendChgTradePwd(dto);
}

void TradeUI::ChgPwdCallback(BaseDto& dto) {
    if (!dto.IsSuccess()) return TipMgr::i().Alert(LocalLang::SET_FAILED);
    ShowPwdPanel(chgPwdPanel, false);
    TipMgr::i().Alert(LocalLang::MODIFY_SUCC);
}

void TradeUI::OnClickFogotPwdBtnOK() {
    if (fogotPwdInput->Text().empty()) return TipMgr::i().Alert(LocalLang::INPUT_NEW_PWD);
    if (!GameTool::ValidPsw({fogotPwdInput}) || isFinding) return;
    isFinding = true;
    const auto dto = GetDto<FindPwdDto>();
    dto->pwd = fogotPwdInput->Text();
    dto->uiCallback = Callback(&TradeUI::FindCallback);
    GetLogic<UserLogic>().SendFindTradePwd(dto);
}

void TradeUI::FindCallback(BaseDto& dto) {
    isFinding = false;
    if (!dto.IsSuccess()) return TipMgr::i().Alert(LocalLang::SEND_MAIL_FAIL);
    ShowPwdPanel(fogotPwdPanel, false);
    TipMgr::i().Alert(LocalLang::FIND_SUCCESS_HINT);
}

void TradeUI::OnClickCloseSetPwd() {
    ShowPwdPanel(setPwdPanel, false);
}

void TradeUI::OnClickSetPwdBtnOK() {
    if (setPwdInput->Text().empty()) return TipMgr::i().Alert(LocalLang::INPUT_PSW);
    if (!GameTool::ValidPsw({setPwdInput})) return;
    const auto dto = GetDto<UserDto>();
    dto->pwd = setPwdInput->Text();
    dto->uiCallback = Callback(&TradeUI::SetPwdCallback);
    GetLogic<UserLogic>().SendSetTradePwd(dto);
}

void TradeUI::SetPwdCallback(BaseDto& dto) {
    if (!dto.IsSuccess()) return TipMgr::i().Alert(LocalLang::SET_FAILED);
    ShowPwdPanel(setPwdPanel, false);
    TipMgr::i().Alert(LocalLang::SET_SUCCESS);
}

}  // namespace tamsel
